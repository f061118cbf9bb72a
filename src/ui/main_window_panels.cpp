// The command buttons: a row of tool buttons above the list, or the lettered buttons
// in three framed groups beside it (Appearance chooses).
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <iterator>

#include "core/display_scale_win32.h"
#include "ui/main_window.h"
#include "ui/resource_ids.h"

namespace {

struct ToolButton {
    const char* caption;
    const char* hint;
    WORD id;
};

constexpr ToolButton kToolButtons[] = {
    {"Add", "Add Macro", IDM_ADD},
    {"Script", "Modify Macro Using Scripting Editor", IDM_SCRIPT_EDITOR},
    {"Copy", "Copy Macro", IDM_COPY},
    {"Delete", "Delete Macro", IDM_REMOVE},
    {"Print", "Print Macro List", IDM_PRINT},
    {"Import", "Import Macros", IDM_IMPORT},
    {"Export", "Export Macros", IDM_EXPORT},
    {"Help", "Help", IDM_HELP_CONTENTS},
    {"Open", "Open Macro File", IDM_OPEN_FILE},
    {"New", "New Macro File", IDM_NEW_FILE},
    {"Look", "Appearance", IDM_APPEARANCE},
    {"Edit", "Modify Macro Directly", IDM_MODIFY},
    {"Recap", "Recapture Macro", IDM_RECAPTURE},
    {"Act", "Activate Macro", IDM_ACTIVATE},
    {"Sort", "Sort Order", IDM_SORT},
    {"Name", "Rename Macro", IDM_RENAME},
};

struct LetterButton {
    const char* caption;
    WORD id;
    int group;  // 0 Create, 1 Change, 2 Delete
};

constexpr LetterButton kLetterButtons[] = {
    {"&Add Macro", IDM_ADD, 0},
    {"Cop&y Macro", IDM_COPY, 0},
    {"&Scripting Editor", IDM_SCRIPT_EDITOR, 1},
    {"Modify &Directly", IDM_MODIFY, 1},
    {"Re&capture Macro", IDM_RECAPTURE, 1},
    {"Re&name Macro", IDM_RENAME, 1},
    {"Acti&vate Macro", IDM_ACTIVATE, 1},
    {"R&emove Macro", IDM_REMOVE, 2},
};
constexpr const char* kGroupCaptions[] = {"Create Macro", "Change Macro", "Delete Macro"};

HWND Child(HWND parent, const char* cls, const char* text, DWORD style, WORD id, DWORD exStyle = 0) {
    HWND child =
        CreateWindowExA(exStyle, cls, text, WS_CHILD | style, 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return child;
}

}  // namespace

void MainWindow::CreatePanels() {
    tooltip_ =
        CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, GetModuleHandleA(nullptr), nullptr);
    for (const ToolButton& b : kToolButtons) {
        HWND button = Child(hwnd_, "BUTTON", b.caption, BS_PUSHBUTTON, b.id);
        speedButtons_.push_back(button);
        if (!tooltip_) continue;
        TOOLINFOA tool{};
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = hwnd_;
        tool.uId = reinterpret_cast<UINT_PTR>(button);
        tool.lpszText = const_cast<char*>(b.hint);
        SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // A frame paints only its edge and caption: what lies beneath it (the page) shows inside,
    // and the frames go beneath the buttons they hold.
    for (const char* caption : kGroupCaptions)
        letterButtons_.push_back(Child(hwnd_, "BUTTON", caption, BS_GROUPBOX, 0, WS_EX_TRANSPARENT));
    for (const LetterButton& b : kLetterButtons)
        letterButtons_.push_back(Child(hwnd_, "BUTTON", b.caption, BS_PUSHBUTTON, b.id));
    for (std::size_t g = 0; g < std::size(kGroupCaptions); ++g)
        SetWindowPos(letterButtons_[g], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Only the Macros page shows the list and, of the two panels, the one Appearance chose.
void MainWindow::ShowPanels(bool show) {
    const bool speed = app_.settings->UseSpeed != 0;
    if (list_) ShowWindow(list_, show ? SW_SHOW : SW_HIDE);
    for (HWND b : speedButtons_) ShowWindow(b, show && speed ? SW_SHOW : SW_HIDE);
    for (HWND b : letterButtons_) ShowWindow(b, show && !speed ? SW_SHOW : SW_HIDE);
}

// The list and the chosen panel share the Macros page (`page`, in client coordinates).
void MainWindow::LayoutPanels(const RECT& page) {
    const DisplayScale scale = ScreenDisplayScale();
    const int width = page.right - page.left;
    const int height = page.bottom - page.top;
    const bool speed = app_.settings->UseSpeed != 0;
    ShowPanels(!wizardPageShown_);
    if (speed) {
        const int top = scale.Px(35);
        MoveWindow(list_, page.left + scale.Px(2), page.top + top, width - scale.Px(4), height - scale.Px(37), TRUE);
        // One row: the buttons narrow down to share a narrow page rather than fall off its end.
        const int count = static_cast<int>(speedButtons_.size());
        const int step = count > 0 ? std::min(scale.Px(46), (width - scale.Px(4)) / count) : 0;
        int x = page.left + scale.Px(2);
        for (HWND b : speedButtons_) {
            MoveWindow(b, x, page.top + scale.Px(4), std::max(0, step - scale.Px(2)), scale.Px(27), TRUE);
            x += step;
        }
        return;
    }
    const int panel = scale.Px(161);
    MoveWindow(list_, page.left + scale.Px(2), page.top + scale.Px(1), width - scale.Px(171), height - scale.Px(2),
               TRUE);
    const int left = page.left + width - panel;
    // The buttons of each frame in kLetterButtons' order: Create 2, Change 5, Delete 1.
    const int groupRows[] = {2, 5, 1};
    int top = page.top - scale.Px(2);
    std::size_t button = 3;
    for (int g = 0; g < 3; ++g) {
        const int groupHeight = scale.Px(24 + 30 * groupRows[g]);
        MoveWindow(letterButtons_[static_cast<std::size_t>(g)], left, top, panel - scale.Px(4), groupHeight, TRUE);
        for (int r = 0; r < groupRows[g]; ++r, ++button)
            MoveWindow(letterButtons_[button], left + scale.Px(10), top + scale.Px(18 + 30 * r), panel - scale.Px(24),
                       scale.Px(26), TRUE);
        top += groupHeight + scale.Px(6);
    }
}
