/*
 * Builds and runs a modal window of command families spread over tabs, each family shown as an
 * owner-drawn picture button beside a labelled push button. Show creates every tab's buttons up
 * front and keeps them per tab in pages_, and ShowTab hides all but the current tab's buttons. A
 * click on either button of a family reaches OnCommand, which decodes the tab and index from the
 * control id and calls Press. Press hands the family's command kind to the caller's addLine and,
 * after a confirmed line, asks the Added question; a No ends the wizard.
 */
#include "editor/scripting_wizard_win32.h"

#include <commctrl.h>

#include <initializer_list>
#include <vector>

#include "core/help_win32.h"
#include "editor/dialog_view_win32.h"
#include "editor/family_pictures_win32.h"
#include "wizards/scripting_wizard.h"

namespace {

constexpr int kTabs = 200;
constexpr int kExit = 201;
constexpr int kHelpButton = 202;
constexpr int kFirstFamily = 300;   // the labels: + tab * 20 + button
constexpr int kFirstPicture = 500;  // the picture buttons beside them, numbered alike
constexpr int kWidth = 560;
constexpr int kHeight = 400;
// Families sit 40 pixels apart, six to a column, so a seventh family starts a second column 262
// pixels to the right.
constexpr int kRowsPerColumn = 6;

class ScriptingWizard : public DialogView {
public:
    explicit ScriptingWizard(const std::function<bool(int)>& addLine) : addLine_(addLine) {}

    void Show(HWND owner) {
        // The tab control's window class is registered only through InitCommonControlsEx with
        // ICC_TAB_CLASSES, so this must come before the AddControl that creates the tabs.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES};
        InitCommonControlsEx(&controls);
        if (!CreateFrame(owner, "Scripting Wizard", {kWidth, kHeight})) return;
        AddControl("STATIC", "What would you like to do?", SS_LEFT, RECT{12, 10, kWidth - 12, 28}, -1);
        tabs_ = AddControl(WC_TABCONTROLA, "", WS_TABSTOP | WS_CLIPSIBLINGS, RECT{10, 32, kWidth - 10, kHeight - 50},
                           kTabs);
        const auto& all = ScriptingTabs();
        pages_.resize(kScriptingTabCount);
        for (int t = 0; t < kScriptingTabCount; ++t) {
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            // TCITEMA takes a non-const text pointer, so the caption is copied into a local string
            // that outlives the TCM_INSERTITEMA send.
            std::string caption(all[static_cast<std::size_t>(t)].caption);
            item.pszText = caption.data();
            SendMessageA(tabs_, TCM_INSERTITEMA, static_cast<WPARAM>(t), reinterpret_cast<LPARAM>(&item));
            const auto buttons = all[static_cast<std::size_t>(t)].buttons;
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                const int row = static_cast<int>(i) % kRowsPerColumn;
                const int left = 24 + (static_cast<int>(i) / kRowsPerColumn) * 262;
                const int top = 70 + 40 * row;
                // Example: family 7 on tab 2 is in row 1 of column 1, so left is 286 and top is
                // 110, the id is 47, the picture id is 547 and the label id is 347. Ids stay
                // distinct only while a tab holds fewer than 20 families.
                const int id = t * 20 + static_cast<int>(i);
                // Drawn here, so the text shows nowhere; a screen reader speaks it.
                HWND picture = AddControl("BUTTON", PictureButtonName(buttons[i]), BS_OWNERDRAW | WS_TABSTOP,
                                          RECT{left, top, left + 32, top + 32}, kFirstPicture + id);
                HWND label = AddControl("BUTTON", std::string(buttons[i].label), BS_PUSHBUTTON | BS_LEFT | WS_TABSTOP,
                                        RECT{left + 38, top + 3, left + 250, top + 29}, kFirstFamily + id);
                // Each family pushes its picture and then its label, so every page holds its
                // buttons in pairs.
                pages_[static_cast<std::size_t>(t)].push_back(picture);
                pages_[static_cast<std::size_t>(t)].push_back(label);
            }
        }
        AddControl("BUTTON", "E&xit", BS_PUSHBUTTON | WS_TABSTOP,
                   RECT{kWidth - 180, kHeight - 40, kWidth - 100, kHeight - 14}, kExit);
        AddControl("BUTTON", "&Help", BS_PUSHBUTTON | WS_TABSTOP,
                   RECT{kWidth - 90, kHeight - 40, kWidth - 10, kHeight - 14}, kHelpButton);
        ShowTab(kFirstShownTab);
        // Index 1 is the first family's label on the first shown tab, and it is the control handed
        // to RunModal.
        RunModal(pages_[kFirstShownTab][1]);
    }

private:
    // Only the shown tab's buttons are visible, so only their letters answer to Alt.
    void ShowTab(int tab) {
        // TCM_SETCURSEL does not send TCN_SELCHANGE, so the pages are swapped here by hand and
        // tab_ records the tab now visible.
        SendMessageA(tabs_, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
        for (int t = 0; t < kScriptingTabCount; ++t)
            for (HWND b : pages_[static_cast<std::size_t>(t)]) ShowWindow(b, t == tab ? SW_SHOW : SW_HIDE);
        tab_ = tab;
    }

    // A picture button: the push button's frame, pressed or not, with the family's drawing on it.
    bool DrawPicture(const DRAWITEMSTRUCT& item) const {
        // Example: control 523 gives id 23, which is tab 1 and family 3. An id past the tabs, or a
        // family that the tab lacks, returns false, and the message goes on to DialogView.
        const int id = static_cast<int>(item.CtlID) - kFirstPicture;
        if (item.CtlType != ODT_BUTTON || id < 0 || id >= 20 * kScriptingTabCount) return false;
        const auto& tab = ScriptingTabs()[static_cast<std::size_t>(id / 20)];
        if (static_cast<std::size_t>(id % 20) >= tab.buttons.size()) return false;
        RECT face = item.rcItem;
        const bool pushed = (item.itemState & ODS_SELECTED) != 0;
        DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
        RECT picture = face;
        // The inset of 4, or 5 while the button is pressed, goes through scale_.Px, so the picture
        // shrinks one step more on each side while the button is held down.
        const int inset = scale_.Px(pushed ? 5 : 4);
        InflateRect(&picture, -inset, -inset);
        DrawFamilyPicture(item.hDC, picture, PictureOf(tab.buttons[static_cast<std::size_t>(id % 20)].button));
        if (item.itemState & ODS_FOCUS) {
            RECT focus = face;
            InflateRect(&focus, -scale_.Px(2), -scale_.Px(2));
            DrawFocusRect(item.hDC, &focus);
        }
        return true;
    }

    void Press(int tab, int button) {
        const FamilyButton& family =
            ScriptingTabs()[static_cast<std::size_t>(tab)].buttons[static_cast<std::size_t>(button)];
        // addLine_ answers false when the kind's dialog was not confirmed; the wizard then stays
        // as it is and asks nothing.
        if (!addLine_(family.commandKind)) return;
        // Only a No ends the wizard, with true; a Yes leaves it open for another command.
        if (!Boxes().AskYesNo("Added", kAddedQuestion)) EndModal(true);
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // A WM_DRAWITEM for a picture button is answered TRUE here; any other owner-drawn item
        // goes on to DialogView.
        if (message == WM_DRAWITEM && DrawPicture(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
        if (message == WM_NOTIFY) {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->idFrom == kTabs && header->code == TCN_SELCHANGE) {
                // The tab control has already changed its selection when TCN_SELCHANGE arrives, so
                // the selection is read back and the matching page is shown.
                ShowTab(static_cast<int>(SendMessageA(tabs_, TCM_GETCURSEL, 0, 0)));
                return 0;
            }
        }
        return DialogView::HandleMessage(message, wParam, lParam);
    }

    void OnCommand(int id, int notification) override {
        // Exit and Cancel both end the wizard with false, unlike the No answer after a line was
        // added, which ends it with true.
        if (id == kExit || id == kIdCancel) return EndModal(false);
        if (id == kHelpButton) {
            OpenHelp(hwnd_, "Command Wizard");
            return;
        }
        // Both id ranges decode the same way, so a label and its picture act alike. Any command
        // from these ranges returns here, and it presses only on BN_CLICKED from the tab that is
        // shown.
        for (const int first : {kFirstFamily, kFirstPicture}) {
            if (id < first || id >= first + 20 * kScriptingTabCount) continue;
            const int tab = (id - first) / 20;
            if (tab == tab_ && notification == BN_CLICKED) Press(tab, (id - first) % 20);
            return;
        }
        DialogView::OnCommand(id, notification);
    }

    // Left empty, so an OK command neither adds a line nor closes the wizard.
    void OnOk() override {}

    // Holds a reference to the caller's function, which stays valid because the wizard lives only
    // inside ShowScriptingWizard's call.
    const std::function<bool(int)>& addLine_;
    HWND tabs_ = nullptr;
    std::vector<std::vector<HWND>> pages_;
    // Compared in OnCommand, so commands from buttons on a hidden tab press nothing.
    int tab_ = kFirstShownTab;
};

}  // namespace

void ShowScriptingWizard(HWND owner, const std::function<bool(int kind)>& addLine, MessageBoxes* boxes) {
    ScriptingWizard wizard(addLine);
    // The boxes are set before Show, since Press asks its question through Boxes().
    wizard.UseBoxes(boxes);
    wizard.Show(owner);
}
