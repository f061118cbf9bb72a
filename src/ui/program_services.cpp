#include "ui/program_services.h"

#include "core/messages.h"
#include "core/short_string.h"
#include "player/input_sink_win32.h"
#include "storage/activation_index.h"
#include "ui/system_command_families.h"
#include "ui/command_bridges.h"
#include "ui/main_window.h"
#include "ui/main_window_capture.h"
#include "ui/modifier_release_win32.h"
#include "player/playback_views_win32.h"

namespace {

constexpr UINT_PTR kFirstDispatchTimerId = 101;
constexpr UINT_PTR kStartupTimerId = 110;
constexpr UINT kStartupDelayMs = 5000;

UINT_PTR TimerId(DispatchTimer timer) { return kFirstDispatchTimerId + static_cast<UINT_PTR>(timer); }

}  // namespace

ProgramServices::ProgramServices(AppState& app, MainWindow& mainWindow, const OsFlags& os)
    : app_(app),
      main_(mainWindow),
      hwnd_(mainWindow.Hwnd()),
      os_(os),
      boxes_(mainWindow.Hwnd()),
      icons_(app.appDir),
      systemWindows_(os.isNT),
      systemInput_(std::make_unique<InputSinkWin32>()),
      input_(*systemInput_, settle_),
      layout_(std::make_unique<KeyboardLayoutWin32>()),
      views_(std::make_unique<PlaybackViewsWin32>(mainWindow.Hwnd(), windows_, os.needsAttachInput,
                                                  static_cast<HotKeyRelease&>(*this))) {
    macroFile_ = std::make_unique<MacroFile>(*app.table, *app.settings, hooks_, boxes_, clock_, icons_, files_);
    claim_ = std::make_unique<NetworkClaim>(*app.settings, files_, clock_, boxes_, *this);
    writerClaim_ = std::make_unique<LoadedFileClaim>(*macroFile_, *claim_);
    // A save refused because its macro moved: the list shows the file as it now is.
    macroFile_->SetMovedHandler([this] { main_.ReloadShared(); });
    presenter_ = std::make_unique<PlaybackPresenter>(*views_, static_cast<ApplicationWindows&>(*this), windows_, *app.settings, os.needsAttachInput,
                                                     flags_.inPause);
    playbackWindows_ = std::make_unique<SettlingPlaybackWindows>(*presenter_, settle_);
    player_ = std::make_unique<Player>(PlayerServices{input_, *layout_, clock_, pump_, windows_, *app.settings,
                                                      *playbackWindows_, *this, static_cast<ApplicationWindows&>(*this),
                                                      os.needsAttachInput, AltCodesCompose(),
                                                      static_cast<HotKeyRelease*>(this)});
    DispatcherParts parts{*app.table, *app.settings, hooks_, windows_, input_, *layout_, clock_, pump_, *this,
                          *this,      *this,         *this,  *this,    *this,   *this,   flags_};
    DispatcherOptions options;
    options.needsAttachInput = os.needsAttachInput;
    dispatcher_ = std::make_unique<Dispatcher>(parts, options);
    systemCommands_ = std::make_unique<SystemCommandFamilies>(*player_, hwnd_, windows_, os);
    commands_ = std::make_unique<CommandBridges>(app, mainWindow, *dispatcher_, hooks_, *this, *macroFile_, files_,
                                                 *writerClaim_);
    commands_->Install(*player_);
    typeKeys_ = std::make_unique<TypeKeys>(TypeKeyParts{*app.table, *app.settings, *dispatcher_, hooks_, windows_,
                                                        input_, *layout_, clock_, pump_, *this, *this, *this, *this,
                                                        flags_});
    scheduler_ = std::make_unique<Scheduler>(SchedulerParts{*app.table, *app.settings, *dispatcher_, hooks_, windows_,
                                                            input_, *layout_, clock_, *this, *this, *this, *this,
                                                            *this});
    capture_ = std::make_unique<CaptureHost>(app, mainWindow, *this, *macroFile_, hooks_, boxes_, systemWindows_, clock_,
                                             os.needsAttachInput);
}

ProgramServices::~ProgramServices() = default;

void ProgramServices::LoadMacroFile(const std::string& path) {
    macroFile_->LoadMacroFile(path);
    scheduler_->CheckAndSetTime();
    RebuildMenuTrayIcons();
}

void ProgramServices::SetHotKeys() {
    ::SetHotKeys(*app_.table, hooks_);
    typeKeys_->PublishIndex();
}

void ProgramServices::ReleaseIcons() { macroFile_->ReleaseIcons(); }

void ProgramServices::DoAMessage(const std::string& title, const std::string& text) {
    playbackWindows_->DoAMessage(title, text);
}

void ProgramServices::BringToFront(HWND window, bool attachInput) {
    windows_.FocusHandOver(FromHwnd(window), attachInput);
}

void ProgramServices::OnHookMessage(UINT message, WPARAM wParam, LPARAM lParam) {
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
    std::string buffer = upperCaseNickname;
    dispatcher_->OnRunNickname(buffer);
}

void ProgramServices::StartStartupTimer(std::string startNickname) {
    startNickname_ = std::move(startNickname);
    if (!SetTimer(hwnd_, kStartupTimerId, kStartupDelayMs, nullptr))
        boxes_.Show("Error", "The start-up timer could not be started: the start-up macros will not run.");
}

void ProgramServices::OnTimer(UINT_PTR id) {
    if (id == kCheckTimerId) {
        main_.RefreshDateCaption();
        // Changes made during playback (<MACDEL: and the like) reach the library's TypeKey index here.
        typeKeys_->PublishIndex();
        scheduler_->CheckOutTimerMacros();
        return;
    }
    if (OnNetworkTimer(id)) return;
    KillTimer(hwnd_, id);  // every other timer here is one-shot
    if (id == kStartupTimerId) {
        if (!startNickname_.empty()) RunNickname(startNickname_);
        scheduler_->DoStartUpMacros();
        return;
    }
    for (DispatchTimer timer : {DispatchTimer::Clear, DispatchTimer::ClearWait, DispatchTimer::WaitElapse})
        if (id == TimerId(timer)) dispatcher_->OnTimer(timer);
}

bool ProgramServices::ReadRecord(int k, MacroRecord& record) { return macroFile_->ReadRecord(k, record); }

void ProgramServices::IntoProgram(const PlaybackRequest& request) {
    if (player_->MacroRunning()) return;
    PlaybackState& state = player_->State();
    state.targetWindow = request.targetWindow;
    state.capsLockWasOn = request.capsLockWasOn;
    MacroInHand macro;
    if (request.macroInHand > 0 && request.macroInHand <= app_.table->Count) {
        macro.nickname = Nickname(*app_.settings, request.macroInHand);
        macro.hotKeyCode = app_.table->HotKeys[request.macroInHand - 1];
    }
    player_->IntoProgram(request.script, macro);
}

void ProgramServices::ActivateMe() { main_.ActivateMe(); }

void ProgramServices::StartACapture() { capture_->Run().StartACapture(main_.BrowseMode()); }

bool ProgramServices::Capturing() const { return capture_->Run().Capturing(); }

void ProgramServices::EndCapture() { capture_->Run().OnCaptureEnd(true); }

void ProgramServices::WaitForRelease() { WaitForModifierRelease(flags_.hotKeyModifiersUp); }

void ProgramServices::ResumePause() { presenter_->ResumePause(); }

// Without its timer the in-use or wait flag ends only with its own message from the library.
void ProgramServices::Start(DispatchTimer timer) {
    if (!SetTimer(hwnd_, TimerId(timer), IntervalMs(timer), nullptr))
        boxes_.Show("Error", "A timer of Tapwright could not be started. If hot keys stop working, restart Tapwright.");
}

void ProgramServices::Stop(DispatchTimer timer) { KillTimer(hwnd_, TimerId(timer)); }

bool ProgramServices::RestoreApplication() {
    if (!IsIconic(hwnd_)) return false;
    ShowWindow(hwnd_, SW_RESTORE);
    return true;
}

void ProgramServices::MinimizeApplication() { ShowWindow(hwnd_, SW_MINIMIZE); }

void ProgramServices::ShowMainWindow() { ShowWindow(hwnd_, SW_SHOW); }

void ProgramServices::HideMainWindow() { ShowWindow(hwnd_, SW_HIDE); }

void ProgramServices::ShowRunningIcon(std::string_view) { main_.ShowRunningIcon(true); }

void ProgramServices::ShowIdleIcon(std::string_view) { main_.ShowRunningIcon(false); }
