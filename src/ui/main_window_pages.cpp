// The page control MyPage: "M&acros" (the list and its command panel) and "&Quick Wizards"
// (a picture button per quick wizard). The wizards page turns the editing commands off.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "core/display_scale_win32.h"
#include "ui/main_window.h"
#include "ui/resource_ids.h"

namespace {

constexpr int kMacrosPage = 0;
constexpr int kWizardsPage = 1;

void AddTab(HWND tabs, int index, const char* caption) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(caption);
    SendMessageA(tabs, TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

void MainWindow::CreatePages() {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
    // The tabs never keep the focus: typing goes on reaching the list or the buttons.
    page_ = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_FOCUSNEVER, 0, 0, 0, 0,
                            hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_MAIN_PAGES)),
                            GetModuleHandleA(nullptr), nullptr);
    if (!page_) {
        MessageBoxA(hwnd_, "The Quick Wizards page could not be created.", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    SendMessageA(page_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    AddTab(page_, kMacrosPage, "M&acros");
    AddTab(page_, kWizardsPage, "&Quick Wizards");
    if (!wizardPage_.Create(hwnd_, ScreenDisplayScale()))
        MessageBoxA(hwnd_, "The Quick Wizards page could not be created.", "Error", MB_OK | MB_ICONERROR);
    wizardPage_.AllowWizards(!BrowseMode());
    // The pages' contents are the page control's siblings: it stays beneath them all.
    SetWindowPos(page_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageA(page_, TCM_SETCURSEL, kMacrosPage, 0);
    wizardPageShown_ = false;
}

// FormResize: the page control fills the client area less 4 pixels each way; the answer
// is the part inside it where a page's contents go, in the window's client coordinates.
RECT MainWindow::LayoutPages() {
    const DisplayScale scale = ScreenDisplayScale();
    RECT client;
    GetClientRect(hwnd_, &client);
    const int margin = scale.Px(2);
    const int width = std::max(0, static_cast<int>(client.right) - 2 * margin);
    const int height = std::max(0, static_cast<int>(client.bottom) - 2 * margin);
    RECT area{margin, margin, margin + width, margin + height};
    if (!page_) return area;
    MoveWindow(page_, margin, margin, width, height, TRUE);
    RECT display{0, 0, width, height};
    SendMessageA(page_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    OffsetRect(&display, margin, margin);
    wizardPage_.Place(display);
    return display;
}

void MainWindow::ShowPage(bool wizards) {
    if (page_) SendMessageA(page_, TCM_SETCURSEL, wizards ? kWizardsPage : kMacrosPage, 0);
    MyPageChange();
}

void MainWindow::MyPageChange() {
    wizardPageShown_ = page_ && SendMessageA(page_, TCM_GETCURSEL, 0, 0) == kWizardsPage;
    LayoutChildren();
    wizardPage_.Show(wizardPageShown_);
    // The Macros page gets back what the browse mode allows.
    UpdateCommands();
    if (wizardPageShown_)
        wizardPage_.FocusFirst();
    else if (list_)
        SetFocus(list_);
}

// Alt+A and Alt+Q, the pages' letters, and Ctrl+Tab turn the page from wherever the focus
// is in the window; a modal window's own loop never gets here.
bool MainWindow::OnPageKey(const MSG& msg) {
    if (!page_ || !hwnd_ || !msg.hwnd || GetAncestor(msg.hwnd, GA_ROOT) != hwnd_) return false;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && ctrl) {
        ShowPage(!wizardPageShown_);
        return true;
    }
    // The character, not the key: the key itself still tells the menu bar that Alt was not
    // pressed alone, or its release would open the menu.
    const bool alt = (msg.lParam & (1 << 29)) != 0;
    if (msg.message != WM_SYSCHAR || !alt || ctrl || shift) return false;
    const WPARAM c = msg.wParam | 0x20;
    if (c != 'a' && c != 'q') return false;
    ShowPage(c == 'q');
    return true;
}

LRESULT MainWindow::OnNotify(NMHDR* header) {
    if (header && page_ && header->hwndFrom == page_ && header->code == static_cast<UINT>(TCN_SELCHANGE))
        MyPageChange();
    return 0;
}
