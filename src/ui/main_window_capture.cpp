#include "ui/main_window_capture.h"

#include <commctrl.h>

#include "core/window_system_win32.h"
#include "storage/macro_file.h"
#include "capture/capture_complete_window_win32.h"
#include "capture/capture_option_windows_win32.h"
#include "ui/main_window.h"
#include "ui/named_objects_win32.h"
#include "ui/program_services.h"

namespace {

// The dialog-open flag of the capture forms: the tray modes keep the program up while it shows.
class CaptureFormOpen {
public:
    explicit CaptureFormOpen(DialogFlags& flags) : flags_(flags) { flags_.bits |= kBit; }
    ~CaptureFormOpen() { flags_.bits &= ~kBit; }
    CaptureFormOpen(const CaptureFormOpen&) = delete;
    CaptureFormOpen& operator=(const CaptureFormOpen&) = delete;

private:
    static constexpr unsigned kBit = 1u << 21;
    DialogFlags& flags_;
};

}  // namespace

CaptureHost::CaptureHost(AppState& app, MainWindow& main, ProgramServices& services, MacroFile& macroFile,
                         HookLibrary& hooks, MessageBoxes& boxes, WindowSystemWin32& windows, Clock& clock,
                         bool attachInput)
    : app_(app),
      main_(main),
      services_(services),
      macroFile_(macroFile),
      hooks_(hooks),
      boxes_(boxes),
      windows_(windows),
      attachInput_(attachInput) {
    run_ = std::make_unique<CaptureRun>(
        CaptureParts{*app.table, *app.settings, hooks, *this, files_, *this, services.Claim(), clock, app.places.dataDir});
}

CaptureHost::~CaptureHost() = default;

std::string CaptureHost::ForegroundProgram() { return TopProgramOf(*app_.table); }

void CaptureHost::DoAMessage(const std::string& title, const std::string& text) { services_.DoAMessage(title, text); }

// The user stays in the program being recorded: it gets the focus back after the notice.
void CaptureHost::StartNotice(const std::string& text) {
    HWND target = GetForegroundWindow();
    MessageBoxA(nullptr, text.c_str(), "Start Capture", MB_OK | MB_ICONINFORMATION | MB_TOPMOST | MB_SETFOREGROUND);
    if (target) services_.BringToFront(target, attachInput_);
}

void CaptureHost::ShowRecordingIcon(bool recording) { main_.ShowRecordingIcon(recording); }

// The program steps aside for the window the user records in.
void CaptureHost::BringTargetForward(const std::string& title) {
    HWND hwnd = main_.Hwnd();
    const bool tray = main_.InTrayOrHiddenMode();
    if (title.empty()) {
        ShowWindow(hwnd, tray ? SW_HIDE : SW_MINIMIZE);
        // Not every system hands the activation on by itself: the window that was active
        // before the program is the first other program's window below it.
        if (HWND before = services_.LastOtherForeground(); before && IsWindow(before))
            services_.BringToFront(before, attachInput_);
        return;
    }
    if (tray) ShowWindow(hwnd, SW_HIDE);
    if (HWND target = FindWindowA(nullptr, title.c_str())) services_.BringToFront(target, attachInput_);
}

std::optional<DialogCaptureRequest> CaptureHost::Show(CaptureMacroModel& model) {
    const CaptureFormOpen open(main_.DialogOpen());
    return ShowCaptureMacro(main_.Hwnd(), windows_, model);
}

RecaptureResult CaptureHost::Recapture(int selected) {
    CaptureCommandParts parts{*app_.table, *app_.settings, *this, services_.Claim(), boxes_, *run_, *this, CaptureWindowTitles()};
    const RecaptureResult result = RecaptureMacro(selected, parts);
    if (result.written) MacroSetChanged();
    return result;
}

NewCaptureResult CaptureHost::CaptureForNewMacro(int macro, bool refuseGlobal, MacroRecord& record) {
    CaptureCommandParts parts{*app_.table, *app_.settings, *this, services_.Claim(), boxes_, *run_, *this, CaptureWindowTitles()};
    return CaptureNewMacro(macro, refuseGlobal, record, parts);
}

void CaptureHost::CompleteQuickCapture(MacroRecord& record, const std::string& topProgram) {
    const bool tray = main_.InTrayOrHiddenMode();
    HWND hwnd = main_.Hwnd();
    if (!tray) {
        if (IsIconic(hwnd)) ShowWindow(hwnd, SW_RESTORE);
        ShowWindow(hwnd, SW_HIDE);
    }
    const CaptureCompleteContext context{nullptr, windows_, *app_.table, *app_.settings, hooks_, boxes_, attachInput_};
    const CaptureFormOpen open(main_.DialogOpen());
    ShowCaptureComplete(context, record, topProgram);
    if (!tray) ShowWindow(hwnd, SW_SHOW);
}

void CaptureHost::MacroSetChanged() {
    services_.SetHotKeys();
    services_.StartScheduler();
    services_.RebuildMenuTrayIcons();
    main_.MacroSetChanged();
}

void CaptureHost::ShowAfterCapture(int k) { main_.AfterCapture(k); }

void CaptureHost::Report(const std::string& title, const std::string& text) {
    MessageBoxA(main_.Hwnd(), text.c_str(), title.c_str(), MB_OK | MB_ICONINFORMATION);
}

bool CaptureHost::ReadRecord(int k, MacroRecord& record) { return macroFile_.ReadRecord(k, record); }
bool CaptureHost::WriteRecord(int k, const MacroRecord& record) { return macroFile_.WriteRecord(k, record); }
bool CaptureHost::AppendRecord(const MacroRecord& record) { return macroFile_.AppendRecord(record); }

//--- the main window's steps after a capture

void MainWindow::ShowRecordingIcon(bool recording) {
    // A shared resource icon: loaded when first needed, never freed.
    if (!recordingIcon_) recordingIcon_ = LoadIconA(GetModuleHandleA(nullptr), "RECORDICON");
    if (recording)
        trayIcon_->Set(recordingIcon_ ? recordingIcon_ : runningIcon_, "Macro Is Recording");
    else
        trayIcon_->Set(programIcon_, kProgramTitle);
}

void MainWindow::AfterCapture(int k) {
    if (InTrayOrHiddenMode()) {
        ShowWindow(hwnd_, SW_SHOW);
    } else if (IsIconic(hwnd_)) {
        ShowWindow(hwnd_, SW_RESTORE);
    }
    if (!IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_SHOW);
    services_->BringToFront(hwnd_, os_.needsAttachInput);
    FillList();
    // The list is sorted: the macro's row is found from its record number.
    if (list_ && k > 0) SelectRecord(k);
    skipDeactivateOnce_ = true;
}

void MainWindow::Recapture() {
    // The capture works on record numbers; the list's rows are in sort order.
    const RecaptureResult result = services_->Capture().Recapture(SelectedRecord());
    if (!result.written || !list_) return;
    SelectRecord(result.macro);
}
