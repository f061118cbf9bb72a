/*
 * Shows a modal notice that the guide is a PDF document, with Ok and Cancel buttons;
 * ShowTutorialNotice builds the window on its stack and returns what RunModal reports.
 */
#include "ui/tutorial_notice_window.h"

#include "editor/dialog_view_win32.h"

namespace {

constexpr char kNotice[] =
    "The Tutorial / User Guide is a PDF document.  It opens in the program your computer uses for PDF "
    "files; if none is installed, install a PDF reader first.";

class TutorialNoticeWindow : public DialogView {
public:
    bool Show(HWND owner) {
        // No window, no question: false without a frame.
        if (!CreateFrame(owner, "User Manual Notice", {330, 112})) return false;
        AddControl("STATIC", kNotice, SS_LEFT, RECT{12, 12, 318, 64}, -1);
        HWND ok = AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, RECT{82, 76, 157, 101}, kIdOk);
        AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, RECT{173, 76, 248, 101}, kIdCancel);
        return RunModal(ok);
    }

private:
    // Ok ends the modal loop with true, which Show passes back to the caller.
    void OnOk() override { EndModal(true); }
};

}  // namespace

bool ShowTutorialNotice(HWND owner) {
    TutorialNoticeWindow notice;
    return notice.Show(owner);
}
