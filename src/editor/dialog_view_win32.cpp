/*
 * The Win32 side of the command dialogs. DialogView extends ModalFrame: it creates a frame of its
 * own window class and runs it modally, centred, with the focus on a chosen control. It routes the
 * Ok, Cancel and Help buttons, and reports refusals against the control that fieldControls_ maps
 * to the refused field number. PathChecksWin32 answers path checks by confirming that the file or
 * folder exists and then asking the system for its short name.
 */
#include "editor/dialog_view_win32.h"

#include "core/file_exists_win32.h"
#include "core/help_win32.h"

#include <vector>

namespace {

constexpr char kClassName[] = "TpwCommandDialog";

// The first GetShortPathNameA call, with no buffer, returns the size needed including the
// terminator. The second returns the length copied, without it. Zero or a length not below the
// buffer size is treated as failure, so a path with no short form counts as missing, as does an
// empty one.
std::optional<std::string> ShortPath(std::string_view path, bool folder) {
    const std::string whole(path);
    if (whole.empty()) return std::nullopt;
    if (!(folder ? FolderExists(whole) : FileExists(whole))) return std::nullopt;
    const DWORD needed = GetShortPathNameA(whole.c_str(), nullptr, 0);
    if (needed == 0) return std::nullopt;
    std::vector<char> buffer(needed + 1);
    const DWORD got = GetShortPathNameA(whole.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    if (got == 0 || got >= buffer.size()) return std::nullopt;
    return std::string(buffer.data(), got);
}

}  // namespace

bool DialogView::CreateFrame(HWND owner, const std::string& caption, SIZE client) {
    return CreateModalFrame(owner, caption, client, FrameOptions{kClassName, false});
}

bool DialogView::RunModal(HWND first) {
    CentreOnScreen();
    RunModalFrame([this, first] {
        SetForegroundWindow(hwnd_);
        if (first != nullptr) SetFocus(first);
    });
    // The answer is read once the modal run is over. Cancel has ended it through EndModal(false),
    // so it reads false.
    return EndedWithOk();
}

// Falls back to the frame's own boxes when UseBoxes was never called or was handed null.
MessageBoxes& DialogView::Boxes() { return boxes_ != nullptr ? *boxes_ : ModalFrame::Boxes(); }

void DialogView::Refuse(const Refusal& refusal) {
    const auto control = fieldControls_.find(refusal.field);
    // A refusal whose field number has no entry in fieldControls_ is passed a null control.
    RefuseField(refusal, control != fieldControls_.end() ? GetDlgItem(hwnd_, control->second) : nullptr);
}

LRESULT DialogView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Under WM_NEXTDLGCTL, a nonzero low word of lParam means wParam is the target window itself.
    // Otherwise a nonzero wParam asks for the previous tab stop and zero asks for the next one.
    if (message == WM_NEXTDLGCTL) {
        // A label's mnemonic moves the focus through here, as in a system dialog.
        HWND next =
            LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(hwnd_, GetFocus(), wParam != 0);
        if (next != nullptr) SetFocus(next);
        return 0;
    }
    return ModalFrame::HandleMessage(message, wParam, lParam);
}

void DialogView::AddButtons(int left, int top, const char* helpKeyword) {
    helpKeyword_ = helpKeyword;
    // Three 75 × 25 buttons with 10-pixel gaps, covering 245 pixels from `left`. WS_GROUP starts a
    // new tab group at Ok.
    AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, RECT{left, top, left + 75, top + 25}, kIdOk);
    AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, RECT{left + 85, top, left + 160, top + 25}, kIdCancel);
    AddControl("BUTTON", "&Help", BS_PUSHBUTTON | WS_TABSTOP, RECT{left + 170, top, left + 245, top + 25}, kIdHelp);
}

// OK does not end the dialog here: OnOk decides, after validation. Help does nothing when
// AddButtons was given no keyword.
void DialogView::OnCommand(int id, int) {
    if (id == kIdOk) {
        OnOk();
    } else if (id == kIdCancel) {
        EndModal(false);
    } else if (id == kIdHelp && helpKeyword_ != nullptr) {
        OpenHelp(hwnd_, helpKeyword_);
    }
}

std::optional<std::string> PathChecksWin32::ShortFilePath(std::string_view path) const {
    return ShortPath(path, false);
}

std::optional<std::string> PathChecksWin32::ShortFolderPath(std::string_view path) const {
    return ShortPath(path, true);
}
