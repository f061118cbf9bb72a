#pragma once
// The main window's side of a capture: the run's collaborators over the open macro
// file, the tray and the program's windows.
#include <windows.h>

#include <functional>
#include <memory>

#include "capture/capture_commands.h"
#include "capture/capture_files_win32.h"
#include "capture/capture_run.h"
#include "ui/app_state.h"
#include "ui/main_window_side.h"

class Dispatcher;
class MacroFile;
struct HookLibrary;
struct MessageBoxes;
struct OnTopMessage;
struct SharedFileClaim;
struct WindowSystem;
class WindowSystemWin32;

// What a capture works with.
struct CaptureHostParts {
    AppState& app;
    MainWindowSide& main;
    MacroFile& macroFile;
    HookLibrary& hooks;
    MessageBoxes& boxes;
    SharedFileClaim& claim;
    OnTopMessage& messages;
    WindowSystem& focus;               // hands the focus over once the input sent so far has arrived
    WindowSystemWin32& dialogWindows;  // what the capture forms show over
    Clock& clock;
    const Dispatcher& dispatcher;  // the last other program's window in front
    // A capture wrote a macro: everything built from the macro set is built again.
    std::function<void()> macroSetChanged;
    bool attachInput = false;
};

class CaptureHost : public CaptureWindows, public CaptureMacros, public CaptureMacroForm {
public:
    explicit CaptureHost(CaptureHostParts parts);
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
    void BringToFront(HWND window);

    CaptureHostParts parts_;
    CaptureFilesWin32 files_;
    std::unique_ptr<CaptureRun> run_;
};
