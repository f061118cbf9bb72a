/*
 * Adapts the main window, the hook library, the macro file and the message boxes into the
 * callbacks that the capture run and the capture commands call. The constructor builds one
 * CaptureRun from the stored parts and passes this host to it as two of its collaborators. Capture
 * dialogs are shown inside a CaptureFormOpen guard, so the dialog-open flag is set for as long as
 * they are up. Record reads and writes go straight to the macro file, and the result of each write
 * passes through Written together with the message boxes.
 */
#include "ui/main_window_capture.h"

#include <commctrl.h>

#include "activation/dispatcher.h"
#include "core/unique_handle_win32.h"
#include "core/window_system_win32.h"
#include "storage/macro_file.h"
#include "capture/capture_complete_window_win32.h"
#include "capture/capture_option_windows_win32.h"

namespace {

// The dialog-open flag of the capture forms: the tray modes keep the program up while it shows.
class CaptureFormOpen {
public:
    // Sets bit 21 of the shared flags for this object's lifetime; the destructor clears it again,
    // even when the guarded dialog call leaves by an exception.
    explicit CaptureFormOpen(DialogFlags& flags) : flags_(flags) { flags_.bits |= kBit; }
    ~CaptureFormOpen() { flags_.bits &= ~kBit; }
    CaptureFormOpen(const CaptureFormOpen&) = delete;
    CaptureFormOpen& operator=(const CaptureFormOpen&) = delete;

private:
    static constexpr unsigned kBit = 1u << 21;
    DialogFlags& flags_;
};

}  // namespace

CaptureHost::CaptureHost(CaptureHostParts parts) : parts_(std::move(parts)) {
    // Built from parts_ rather than the parameter, because the parameter has already been moved
    // from and CaptureParts keeps references into the stored parts.
    run_ =
        std::make_unique<CaptureRun>(CaptureParts{*parts_.app.table, *parts_.app.settings, parts_.hooks, *this, files_,
                                                  *this, parts_.claim, parts_.clock, parts_.app.places.dataDir});
}

CaptureHost::~CaptureHost() = default;

std::string CaptureHost::ForegroundProgram() { return TopProgramOf(*parts_.app.table); }

void CaptureHost::DoAMessage(const std::string& title, const std::string& text) {
    parts_.messages.DoAMessage(title, text);
}

void CaptureHost::BringToFront(HWND window) { parts_.focus.FocusHandOver(FromHwnd(window), parts_.attachInput); }

// The user stays in the program being recorded: it gets the focus back after the notice.
void CaptureHost::StartNotice(const std::string& text) {
    // Read before the box appears, because MB_SETFOREGROUND makes the box itself the foreground
    // window.
    HWND target = GetForegroundWindow();
    MessageBoxA(nullptr, text.c_str(), "Start Capture", MB_OK | MB_ICONINFORMATION | MB_TOPMOST | MB_SETFOREGROUND);
    if (target) BringToFront(target);
}

void CaptureHost::ShowRecordingIcon(bool recording) { parts_.main.ShowRecordingIcon(recording); }

// The program steps aside for the window the user records in.
void CaptureHost::BringTargetForward(const std::string& title) {
    HWND hwnd = parts_.main.Hwnd();
    const bool tray = parts_.main.InTrayOrHiddenMode();
    // With no title there is no window to look up, so the dispatcher's last other foreground
    // window is used instead. With a title, FindWindowA needs an exact caption match, and when
    // nothing matches the focus is left where it is.
    if (title.empty()) {
        ShowWindow(hwnd, tray ? SW_HIDE : SW_MINIMIZE);
        // Not every system hands the activation on by itself: the window that was active
        // before the program is the first other program's window below it.
        const HWND before = ToHwnd(parts_.dispatcher.LastOtherForeground());
        if (before && IsWindow(before)) BringToFront(before);
        return;
    }
    if (tray) ShowWindow(hwnd, SW_HIDE);
    if (HWND target = FindWindowA(nullptr, title.c_str())) BringToFront(target);
}

std::optional<DialogCaptureRequest> CaptureHost::Show(CaptureMacroModel& model) {
    // The guard lives until ShowCaptureMacro returns, so the flag covers the whole modal dialog.
    const CaptureFormOpen open(parts_.main.DialogOpen());
    return ShowCaptureMacro(parts_.main.Hwnd(), parts_.dialogWindows, model);
}

RecaptureResult CaptureHost::Recapture(int selected) {
    CaptureCommandParts parts{
        *parts_.app.table,    *parts_.app.settings, *this, parts_.claim, parts_.boxes, *run_, *this,
        CaptureWindowTitles()};
    const RecaptureResult result = RecaptureMacro(selected, parts);
    // The list, the timers and the tray menus are rebuilt only when the recapture actually wrote
    // the record.
    if (result.written) MacroSetChanged();
    return result;
}

NewCaptureResult CaptureHost::CaptureForNewMacro(int macro, bool refuseGlobal, MacroRecord& record) {
    CaptureCommandParts parts{
        *parts_.app.table,    *parts_.app.settings, *this, parts_.claim, parts_.boxes, *run_, *this,
        CaptureWindowTitles()};
    return CaptureNewMacro(macro, refuseGlobal, record, parts);
}

void CaptureHost::CompleteQuickCapture(MacroRecord& record, const std::string& topProgram) {
    const bool tray = parts_.main.InTrayOrHiddenMode();
    HWND hwnd = parts_.main.Hwnd();
    // A minimized window is restored before it is hidden, so the SW_SHOW after the dialog brings
    // it back at its normal size rather than as an icon.
    if (!tray) {
        if (IsIconic(hwnd)) ShowWindow(hwnd, SW_RESTORE);
        ShowWindow(hwnd, SW_HIDE);
    }
    const CaptureCompleteContext context{nullptr,      parts_.dialogWindows, *parts_.app.table, *parts_.app.settings,
                                         parts_.hooks, parts_.boxes,         parts_.attachInput};
    const CaptureFormOpen open(parts_.main.DialogOpen());
    ShowCaptureComplete(context, record, topProgram);
    if (!tray) ShowWindow(hwnd, SW_SHOW);
}

void CaptureHost::MacroSetChanged() { parts_.macroSetChanged(); }

void CaptureHost::ShowAfterCapture(int k) { parts_.main.AfterCapture(k); }

void CaptureHost::Report(const std::string& title, const std::string& text) {
    MessageBoxA(parts_.main.Hwnd(), text.c_str(), title.c_str(), MB_OK | MB_ICONINFORMATION);
}

bool CaptureHost::ReadRecord(int k, MacroRecord& record) { return parts_.macroFile.ReadRecord(k, record); }
bool CaptureHost::WriteRecord(int k, const MacroRecord& record) {
    // The answer is whatever Written makes of the write's outcome; the message boxes are handed to
    // it as well.
    return Written(parts_.macroFile, parts_.macroFile.WriteRecord(k, record), parts_.boxes);
}
bool CaptureHost::AppendRecord(const MacroRecord& record) {
    return Written(parts_.macroFile, parts_.macroFile.AppendRecord(record), parts_.boxes);
}
