#pragma once
// The composition root: the portable subsystems with their Win32 collaborators,
// and the small bridges between them and the main window.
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
#include "ui/app_state.h"
#include "ui/message_boxes_win32.h"
#include "ui/os_flags_win32.h"
#include "ui/tray_icon.h"

class MainWindow;
class InputSinkWin32;
class KeyboardLayoutWin32;
class PlaybackViewsWin32;
class SystemCommandFamilies;
class CommandBridges;
class CaptureHost;

class ProgramServices : public MacroReader,
                        public MacroPlayer,
                        public OnTopMessage,
                        public DispatchUi,
                        public DispatchTimers,
                        public SchedulerHook,
                        public NetworkSync,
                        public SchedulerTimer,
                        public SchedulerAlarm,
                        public TrayIndicator,
                        public HotKeyRelease,
                        public NetworkHost {
public:
    ProgramServices(AppState& app, MainWindow& mainWindow, const OsFlags& os);
    ~ProgramServices() override;

    HookLibrary& Hooks() { return hooks_; }
    Dispatcher& Dispatch() { return *dispatcher_; }

    void LoadMacroFile(const std::string& path);
    MacroFile& File() { return *macroFile_; }
    MessageBoxes& Boxes() { return boxes_; }
    // The scheduler's list of next runs, after a change of timed macros or record numbers.
    void RebuildTimers() { scheduler_->CheckAndSetTime(); }
    void SetHotKeys();
    void ReleaseIcons();

    bool MacroRunning() const override { return player_->MacroRunning(); }
    void RequestAbort() override { player_->RequestAbort(); }
    bool InPause() const { return flags_.inPause; }
    bool PopupShowing() const { return flags_.popupShowing; }
    void DoAMessage(const std::string& title, const std::string& text) override;
    void BringToFront(HWND window, bool attachInput);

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
    void EnableSyncTimer(bool on);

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
    // The last titled foreground window of another program.
    HWND LastOtherForeground() const {
        return static_cast<HWND>(ULongToHandle(dispatcher_->LastOtherForeground()));
    }

private:
    // NetTimer and SyncTimer; false for any other timer.
    bool OnNetworkTimer(UINT_PTR id);
    //--- MacroReader
    bool ReadRecord(int k, MacroRecord& record) override;
    //--- MacroPlayer
    void IntoProgram(const PlaybackRequest& request) override;
    //--- DispatchUi
    void ActivateMe() override;
    void StartACapture() override;
    void MenuTopWindow() override;
    void ResumePause() override;
    int ShowPopupMenu(const MacroRecord& menu, bool fromTrayIcon) override;
    //--- DispatchTimers
    void Start(DispatchTimer timer) override;
    void Stop(DispatchTimer timer) override;
    //--- SchedulerHook
    void ResetIdleMinutes() override { scheduler_->ResetIdle(); }
    //--- SchedulerTimer, SchedulerAlarm
    void EnableCheckTimer(bool on, std::uint32_t intervalMs) override;
    bool PlayWave(const std::string& path, bool wait) override;
    //--- NetworkSync
    bool ChangeCounterMoved() override { return claim_->ChangeCounterMoved(); }
    void ReloadSharedFile() override;
    //--- NetworkHost
    void EnableNetTimer(bool on) override;
    void ReloadShared() override { ReloadSharedFile(); }
    //--- ApplicationWindows (the main window is also the taskbar button's window)
    void ShowTaskbarWindow() override {}
    void HideTaskbarWindow() override {}
    bool RestoreApplication() override;
    void MinimizeApplication() override;
    void ShowMainWindow() override;
    void HideMainWindow() override;
    //--- HotKeyRelease
    void WaitForRelease() override;
    //--- TrayIndicator
    void ShowRunningIcon(std::string_view tooltip) override;
    void ShowIdleIcon(std::string_view tooltip) override;

    static constexpr UINT_PTR kCheckTimerId = 111;
    static constexpr UINT_PTR kNetTimerId = 161;
    static constexpr UINT_PTR kSyncTimerId = 162;
    static constexpr UINT kFirstMenuTrayIconId = 100;

    AppState& app_;
    MainWindow& main_;
    HWND hwnd_;
    OsFlags os_;
    RunFlags flags_;
    std::string startNickname_;

    SystemClock clock_;
    ThreadMessagePump pump_;
    HookLibraryWin32 hooks_;
    MessageBoxesWin32 boxes_;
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
