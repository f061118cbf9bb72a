#pragma once
// The composition root: the portable subsystems with their Win32 collaborators, and
// the few bridges between them and the main window (its show and hide, its tray icon,
// the reload of a shared file).
#include <windows.h>

#include <memory>
#include <string>

#include "activation/dispatcher.h"
#include "activation/scheduler.h"
#include "activation/type_keys.h"
#include "core/clock_win32.h"
#include "win32/message_pump_win32.h"
#include "core/window_system_win32.h"
#include "hook/hook_library_win32.h"
#include "player/application_windows.h"
#include "player/input_drain_win32.h"
#include "player/input_settle.h"
#include "player/playback_presenter.h"
#include "player/player.h"
#include "player/tray_indicator.h"
#include "storage/icon_store_win32.h"
#include "storage/loaded_file_claim.h"
#include "storage/macro_file.h"
#include "storage/network_claim.h"
#include "storage/std_file_access.h"
#include "storage/telling_claim.h"
#include "ui/app_state.h"
#include "ui/main_window_side.h"
#include "ui/main_window_timers.h"
#include "win32/message_boxes_win32.h"
#include "ui/modifier_release_win32.h"
#include "ui/os_flags_win32.h"
#include "ui/tray_icon.h"
#include "ui/wave_alarm_win32.h"

class InputSinkWin32;
class KeyboardLayoutWin32;
class PlaybackViewsWin32;
class SystemCommandFamilies;
class CommandBridges;
class CaptureHost;

// Also the dispatch's way to the scheduler, which is built after it (it plays through the dispatch).
class ProgramServices : public DispatchUi, public TrayIndicator, public NetworkHost, public SchedulerHook {
public:
    ProgramServices(AppState& app, MainWindowSide& mainWindow, const OsFlags& os);
    ~ProgramServices() override;

    HookLibrary& Hooks() { return hooks_; }
    Dispatcher& Dispatch() { return *dispatcher_; }

    void LoadMacroFile(const std::string& path);
    MacroFile& File() { return *macroFile_; }
    MessageBoxes& Boxes() { return boxes_; }
    // Tells the user what a change of the macro file came to; true when it was written.
    bool Saved(WriteStatus status) { return Written(*macroFile_, status, boxes_); }
    // The scheduler's list of next runs, after a change of timed macros or record numbers.
    void RebuildTimers() { scheduler_->CheckAndSetTime(); }
    void SetHotKeys();
    void ReleaseIcons() { macroFile_->ReleaseIcons(); }

    bool MacroRunning() const { return player_->MacroRunning(); }
    void RequestAbort() { player_->RequestAbort(); }
    bool InPause() const { return flags_.inPause; }
    bool PopupShowing() const { return flags_.popupShowing; }
    void DoAMessage(const std::string& title, const std::string& text) { playbackWindows_->DoAMessage(title, text); }
    void BringToFront(HWND window, bool attachInput) { windows_.FocusHandOver(FromHwnd(window), attachInput); }

    void OnHookMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void RunNickname(const std::string& upperCaseNickname);
    void OnTimer(UINT_PTR id);
    void StartStartupTimer(std::string startNickname);
    void StartScheduler() { scheduler_->CheckAndSetTime(); }
    void RestartCheckTimer() { scheduler_->RestartCheckTimer(); }
    WindowSystem& Windows() { return windows_; }
    // The claim every writer of the macro file takes: refused while the file is not
    // loaded, and the network claim in network mode.
    SharedFileClaim& Claim() { return *writerClaim_; }
    // The network claim itself: attaching the sync file, the timers.
    NetworkClaim& Network() { return *claim_; }
    FileAccess& Files() { return files_; }
    MacroFile& Macros() { return *macroFile_; }
    Clock& SystemTime() { return clock_; }
    // SyncTimer: once a minute while automatic synchronization is on.
    void EnableSyncTimer(bool on) { timers_.EnableSyncTimer(on); }
    void ShowCheckTimerFailure() { timers_.ShowCheckTimerFailure(); }

    // The tray icons of the popup menus that ask for one (after every change of the macro set).
    void RebuildMenuTrayIcons();
    void ClearMenuTrayIcons() { menuTrayIcons_.clear(); }
    // The characters typed so far count for no TypeKey (after a wizard made one).
    void ClearTypedText() { typeKeys_->OnTypeKeyChar(1, 0); }
    void OnMenuTrayNotify(UINT id, LPARAM event);
    void OnTaskbarCreated();

    // The recording tray icon's right click ends a capture as its stop key does.
    bool Capturing() const;
    void EndCapture();
    CaptureHost& Capture() { return *capture_; }

private:
    // The parts built from the others, in the order they need each other.
    void BuildPlayback(const AppState& app);
    void BuildActivation(AppState& app);
    // NetTimer and SyncTimer; false for any other timer.
    bool OnNetworkTimer(UINT_PTR id);
    // Everything a change of the macro set by a capture rebuilds.
    void AfterCaptureChange();

    //--- DispatchUi
    void ActivateMe() override { main_.ActivateMe(); }
    void StartACapture() override;
    void ResumePause() override { presenter_->ResumePause(); }
    int ShowPopupMenu(const MacroRecord& menu, bool fromTrayIcon) override;
    //--- SchedulerHook
    void ResetIdleMinutes() override { scheduler_->ResetIdle(); }
    //--- NetworkHost
    void EnableNetTimer(bool on) override { timers_.EnableNetTimer(on); }
    void ReloadShared() override { main_.ReloadShared(); }
    //--- ApplicationWindows (the main window is also the taskbar button's window)
    void ShowTaskbarWindow() override {}
    void HideTaskbarWindow() override {}
    bool RestoreApplication() override;
    void MinimizeApplication() override { ShowWindow(hwnd_, SW_MINIMIZE); }
    void ShowMainWindow() override { ShowWindow(hwnd_, SW_SHOW); }
    void HideMainWindow() override { ShowWindow(hwnd_, SW_HIDE); }
    //--- TrayIndicator
    void ShowRunningIcon(std::string_view) override { main_.ShowRunningIcon(true); }
    void ShowIdleIcon(std::string_view) override { main_.ShowRunningIcon(false); }

    static constexpr UINT kFirstMenuTrayIconId = 100;

    AppState& app_;
    MainWindowSide& main_;
    HWND hwnd_;
    OsFlags os_;
    RunFlags flags_;
    std::string startNickname_;

    SystemClock clock_;
    ThreadMessagePump pump_;
    HookLibraryWin32 hooks_;
    MessageBoxesWin32 boxes_;
    MainWindowTimers timers_;
    WaveAlarmWin32 alarm_;
    ModifierReleaseWin32 release_{flags_.hotKeyModifiersUp};
    Win32IconStore icons_;
    StdFileAccess files_;
    WindowSystemWin32 systemWindows_;
    std::unique_ptr<InputSinkWin32> systemInput_;
    // Everything below sends input and moves the focus through these, so that the input
    // sent so far has reached its window before one of ours shows or takes the focus.
    InputDrainWin32 drain_;
    InputSettle settle_{drain_};
    SettlingWindowSystem windows_{systemWindows_, settle_};
    SettlingInputSink input_;
    std::unique_ptr<KeyboardLayoutWin32> layout_;
    std::unique_ptr<PlaybackViewsWin32> views_;
    std::unique_ptr<MacroFile> macroFile_;
    std::unique_ptr<NetworkClaim> claim_;
    std::unique_ptr<TellingClaim> sharedClaim_;
    std::unique_ptr<LoadedFileClaim> writerClaim_;
    std::unique_ptr<PlaybackPresenter> presenter_;
    std::unique_ptr<SettlingPlaybackWindows> playbackWindows_;
    std::unique_ptr<Player> player_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<SystemCommandFamilies> systemCommands_;
    std::unique_ptr<CommandBridges> commands_;
    std::unique_ptr<TypeKeys> typeKeys_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<CaptureHost> capture_;
    struct MenuTrayIcon {
        int record = 0;
        std::unique_ptr<TrayIcon> icon;
    };
    std::vector<MenuTrayIcon> menuTrayIcons_;
};
