// What the main window redoes after a macro file is loaded and after a capture.
#include "core/short_string.h"
#include "dialogs/key_remapping.h"
#include "dialogs/macro_command_texts.h"
#include "ui/main_window.h"
#include "ui/main_window_capture.h"
#include "ui/named_objects_win32.h"
#include "ui/program_services.h"

//--- after a load

void MainWindow::LoadCurrentMacroFile() {
    LoadAndShow(LoadOrigin::Startup, ReadShortString(app_.settings->CurrentFile));
}

void MainWindow::LoadAndShow(LoadOrigin origin, const std::string& path) {
    Settings& s = *app_.settings;
    const std::string leaving = ReadShortString(s.CurrentFile);
    WriteShortString(s.CurrentFile, path);
    services_->LoadMacroFile(path);  // also the scheduler's times and the popup-menu tray icons
    services_->SetHotKeys();
    captionFileName_ = CaptionName(path);
    for (AfterLoadStep step : AfterLoadSteps(origin)) RunAfterLoadStep(step, path, leaving);
}

void MainWindow::RunAfterLoadStep(AfterLoadStep step, const std::string& path, const std::string& leaving) {
    switch (step) {
        // Claims, change counters and key remapping belong to the file the settings now name.
        case AfterLoadStep::FollowClaim:
            ShowRefusal(services_->Boxes(),
                        services_->Network().AttachSyncFile(ReadShortString(app_.settings->CurrentFile)));
            return;
        case AfterLoadStep::ReopenRemap:
            if (remapping_) remapping_->Open(ReadShortString(app_.settings->CurrentFile));
            return;
        case AfterLoadStep::DropMenuTrayIcons: services_->ClearMenuTrayIcons(); return;
        case AfterLoadStep::ShowInWindow:
            DoCaption();
            FillList();
            return;
        case AfterLoadStep::RememberRecent: RememberRecentFile(leaving, path); return;
    }
}

//--- after a capture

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
