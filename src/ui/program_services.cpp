/*
 * Builds the program's services and routes the main window's events to them. The constructor wires
 * the Win32 pieces through its initializer list, then builds the macro file and its chain of
 * claims, playback, activation and capture, each after the parts it takes by reference. Hook
 * messages go to capture, TypeKeys or the dispatcher. Timer ids go to the scheduler, the network
 * claim, the startup run or the dispatcher. A change of the macro set by a capture or a load is
 * followed by re-timing the scheduler and rebuilding the menus' tray icons.
 */
#include "ui/program_services.h"

#include "core/messages.h"
#include "player/input_sink_win32.h"
#include "storage/activation_index.h"
#include "ui/command_bridges.h"
#include "ui/main_window_capture.h"
#include "player/playback_views_win32.h"
#include "ui/system_command_families.h"

// Members are built in declaration order, not the order written here: input_ needs systemInput_
// and settle_, and views_ needs windows_ and release_, which are all declared earlier; reordering
// the members in the header could hand a part a collaborator that is not yet built.
ProgramServices::ProgramServices(AppState& app, MainWindowSide& mainWindow, const OsFlags& os)
    : app_(app),
      main_(mainWindow),
      hwnd_(mainWindow.Hwnd()),
      os_(os),
      boxes_(mainWindow.Hwnd()),
      timers_(mainWindow.Hwnd(), boxes_),
      icons_(app.appDir),
      systemWindows_(os.isNT),
      systemInput_(std::make_unique<InputSinkWin32>()),
      input_(*systemInput_, settle_),
      layout_(std::make_unique<KeyboardLayoutWin32>()),
      views_(std::make_unique<PlaybackViewsWin32>(mainWindow.Hwnd(), windows_, os.needsAttachInput, release_)) {
    macroFile_ = std::make_unique<MacroFile>(*app.table, *app.settings, hooks_, clock_, icons_, files_);
    // The claims wrap one another: the network claim, a TellingClaim over it that reports through
    // boxes_, and the LoadedFileClaim over the loaded file that Claim() gives to writers.
    claim_ = std::make_unique<NetworkClaim>(*app.settings, files_, clock_, *this);
    sharedClaim_ = std::make_unique<TellingClaim>(*claim_, boxes_, *this);
    writerClaim_ = std::make_unique<LoadedFileClaim>(*macroFile_, *sharedClaim_, boxes_);
    // A save refused because its macro moved: the list shows the file as it now is.
    macroFile_->SetMovedHandler([this] { main_.ReloadShared(); });
    // Playback must come first because the activation context takes *player_ and
    // *playbackWindows_. Capture comes last because it needs *dispatcher_ and *playbackWindows_.
    BuildPlayback(app);
    BuildActivation(app);
    capture_ = std::make_unique<CaptureHost>(CaptureHostParts{
        .app = app,
        .main = mainWindow,
        .macroFile = *macroFile_,
        .hooks = hooks_,
        .boxes = boxes_,
        .claim = *writerClaim_,
        .messages = *playbackWindows_,
        .focus = windows_,
        .dialogWindows = systemWindows_,
        .clock = clock_,
        .dispatcher = *dispatcher_,
        .macroSetChanged = [this] { AfterCaptureChange(); },
        .attachInput = os.needsAttachInput,
    });
}

// Defined here, where the types held by unique_ptr are complete, since deleting them needs their
// full definitions.
ProgramServices::~ProgramServices() = default;

void ProgramServices::BuildPlayback(const AppState& app) {
    // The presenter holds flags_.inPause, the same flag that InPause() reports.
    presenter_ = std::make_unique<PlaybackPresenter>(*views_, *this, windows_, *app.settings, os_.needsAttachInput,
                                                     flags_.inPause);
    // Wraps the presenter in settle_, so input already sent reaches its window before a playback
    // window appears.
    playbackWindows_ = std::make_unique<SettlingPlaybackWindows>(*presenter_, settle_);
    player_ = std::make_unique<Player>(PlayerServices{
        .input = input_,
        .layout = *layout_,
        .clock = clock_,
        .pump = pump_,
        .windows = windows_,
        .settings = *app.settings,
        .playbackWindows = *playbackWindows_,
        .tray = *this,
        .application = *this,
        .needsAttachInput = os_.needsAttachInput,
        .altCodesCompose = AltCodesCompose(),
        .hotKeyRelease = &release_,
    });
}

void ProgramServices::BuildActivation(AppState& app) {
    const ActivationContext context{.table = *app.table,
                                    .settings = *app.settings,
                                    .hooks = hooks_,
                                    .windows = windows_,
                                    .input = input_,
                                    .layout = *layout_,
                                    .clock = clock_,
                                    .pump = pump_,
                                    .records = *macroFile_,
                                    .player = *player_,
                                    .messages = *playbackWindows_,
                                    .timers = timers_,
                                    .flags = flags_};
    DispatcherOptions options;
    options.needsAttachInput = os_.needsAttachInput;
    dispatcher_ = std::make_unique<Dispatcher>(DispatcherParts{context, *this, *this, *claim_}, options);
    systemCommands_ = std::make_unique<SystemCommandFamilies>(*player_, hwnd_, windows_, os_);
    commands_ =
        std::make_unique<CommandBridges>(app, main_, *dispatcher_, hooks_, timers_, *macroFile_, files_, *writerClaim_);
    // The player gets the command bridges here, after the dispatcher they call into exists.
    commands_->Install(*player_);
    // TypeKeys and Scheduler share the dispatcher's context and play through *dispatcher_, so they
    // are built after it.
    typeKeys_ = std::make_unique<TypeKeys>(TypeKeyParts{context, *dispatcher_});
    scheduler_ = std::make_unique<Scheduler>(SchedulerParts{context, *dispatcher_, timers_, alarm_});
}

void ProgramServices::LoadMacroFile(const std::string& path) {
    macroFile_->LoadMacroFile(path);
    // A refused load is shown to the user. The scheduler and tray icons are then rebuilt from
    // whatever table the load left.
    ShowRefusal(boxes_, macroFile_->LoadRefusal());
    scheduler_->CheckAndSetTime();
    RebuildMenuTrayIcons();
}

void ProgramServices::SetHotKeys() {
    ::SetHotKeys(*app_.table, hooks_);
    // After the hot keys are set from the table, the new TypeKey index is published.
    typeKeys_->PublishIndex();
}

void ProgramServices::AfterCaptureChange() {
    SetHotKeys();
    scheduler_->CheckAndSetTime();
    RebuildMenuTrayIcons();
    main_.MacroSetChanged();
}

void ProgramServices::OnHookMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Capture characters and the capture's end go to the running capture, and TypeKey characters
    // go to TypeKeys. Every other message goes to the dispatcher. The wParam and lParam values are
    // narrowed to 32 bits, and lParam is signed for TypeKeys and the dispatcher.
    if (message == UM_CAPTURECHAR) {
        capture_->Run().OnCaptureChar(static_cast<std::uint32_t>(wParam), static_cast<std::uint32_t>(lParam));
        return;
    }
    if (message == UM_CAPTUREEND) {
        capture_->Run().OnCaptureEnd();
        return;
    }
    if (message == UM_TYPEKEYCHAR) {
        typeKeys_->OnTypeKeyChar(static_cast<std::uint32_t>(wParam), static_cast<std::int32_t>(lParam));
        return;
    }
    dispatcher_->HandleMessage(message, static_cast<std::uint32_t>(wParam), static_cast<std::int32_t>(lParam));
}

void ProgramServices::RunNickname(const std::string& upperCaseNickname) {
    // The copy gives OnRunNickname a string of its own, since it takes a non-const reference.
    std::string buffer = upperCaseNickname;
    dispatcher_->OnRunNickname(buffer);
}

void ProgramServices::StartStartupTimer(std::string startNickname) {
    // Kept until the startup timer fires, then run before the startup macros.
    startNickname_ = std::move(startNickname);
    timers_.StartStartupTimer();
}

void ProgramServices::OnTimer(UINT_PTR id) {
    // The check timer repeats, so it is not stopped.
    if (id == MainWindowTimers::kCheckTimerId) {
        main_.RefreshDateCaption();
        // Changes made during playback (<MACDEL: and the like) reach the library's TypeKey index here.
        typeKeys_->PublishIndex();
        scheduler_->CheckOutTimerMacros();
        return;
    }
    // Network timers return before StopOneShot, so they keep repeating. Every id past this point
    // is treated as one-shot and killed before its work runs.
    if (OnNetworkTimer(id)) return;
    timers_.StopOneShot(id);
    if (id == MainWindowTimers::kStartupTimerId) {
        if (!startNickname_.empty()) RunNickname(startNickname_);
        scheduler_->DoStartUpMacros();
        return;
    }
    // Each dispatcher timer is matched through IdOf. An id that matches none of them does nothing.
    for (DispatchTimer timer : {DispatchTimer::Clear, DispatchTimer::ClearWait, DispatchTimer::WaitElapse})
        if (id == MainWindowTimers::IdOf(timer)) dispatcher_->OnTimer(timer);
}

// The network claim's timers: NetTimer keeps a held claim alive, SyncTimer reloads
// the shared file every few minutes.
bool ProgramServices::OnNetworkTimer(UINT_PTR id) {
    if (id == MainWindowTimers::kNetTimerId) {
        claim_->KeepAlive();
        return true;
    }
    if (id != MainWindowTimers::kSyncTimerId) return false;
    // SyncTick weighs each minute's tick against the SyncMinutes setting, and the list is reloaded
    // only when it answers true.
    if (claim_->SyncTick(app_.settings->SyncMinutes)) main_.ReloadShared();
    return true;
}

// The capture starts with the main window's current browse mode.
void ProgramServices::StartACapture() { capture_->Run().StartACapture(main_.BrowseMode()); }

bool ProgramServices::Capturing() const { return capture_->Run().Capturing(); }

void ProgramServices::EndCapture() { capture_->Run().OnCaptureEnd(true); }

bool ProgramServices::RestoreApplication() {
    // True only when the window was minimized and has been restored. A window that is not
    // minimized is left as it is.
    if (!IsIconic(hwnd_)) return false;
    ShowWindow(hwnd_, SW_RESTORE);
    return true;
}
