#pragma once
// The main window's side of a capture: the run's collaborators over the open macro
// file, the tray and the program's windows.
#include <windows.h>

#include <memory>

#include "capture/capture_commands.h"
#include "capture/capture_files_win32.h"
#include "capture/capture_run.h"
#include "ui/app_state.h"

class MainWindow;
class ProgramServices;
class MacroFile;
struct HookLibrary;
struct MessageBoxes;
class WindowSystemWin32;

class CaptureHost : public CaptureWindows, public CaptureMacros, public CaptureMacroForm {
public:
    CaptureHost(AppState& app, MainWindow& main, ProgramServices& services, MacroFile& macroFile, HookLibrary& hooks,
                MessageBoxes& boxes, WindowSystemWin32& windows, Clock& clock, bool attachInput);
    ~CaptureHost() override;

    CaptureRun& Run() { return *run_; }

    // "Re&capture Macro" on list row `selected` (0 none).
    RecaptureResult Recapture(int selected);
    // "Add Macro" with capture: see CaptureNewMacro.
    NewCaptureResult CaptureForNewMacro(int macro, bool refuseGlobal, MacroRecord& record);

    //--- CaptureWindows
    std::string ForegroundProgram() override;
    void DoAMessage(const std::string& title, const std::string& text) override;
    void StartNotice(const std::string& text) override;
    void ShowRecordingIcon(bool recording) override;
    void BringTargetForward(const std::string& title) override;
    void CompleteQuickCapture(MacroRecord& record, const std::string& topProgram) override;
    void MacroSetChanged() override;
    void ShowAfterCapture(int k) override;
    void Report(const std::string& title, const std::string& text) override;
    //--- CaptureMacroForm
    std::optional<DialogCaptureRequest> Show(CaptureMacroModel& model) override;
    //--- CaptureMacros
    bool ReadRecord(int k, MacroRecord& record) override;
    bool WriteRecord(int k, const MacroRecord& record) override;
    bool AppendRecord(const MacroRecord& record) override;

private:
    AppState& app_;
    MainWindow& main_;
    ProgramServices& services_;
    MacroFile& macroFile_;
    HookLibrary& hooks_;
    MessageBoxes& boxes_;
    WindowSystemWin32& windows_;
    bool attachInput_;
    CaptureFilesWin32 files_;
    std::unique_ptr<CaptureRun> run_;
};
