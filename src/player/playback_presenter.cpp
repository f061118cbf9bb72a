#include "player/playback_presenter.h"

namespace {

// Sets a flag for the lifetime of a window, also when the view throws.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

PlaybackPresenter::PlaybackPresenter(PlaybackViews& views, ApplicationWindows& application, WindowSystem& windows,
                                     const Settings& settings, bool needsAttachInput, bool& inPause)
    : views_(views),
      application_(application),
      windows_(windows),
      settings_(settings),
      needsAttachInput_(needsAttachInput),
      inPause_(inPause) {}

// In tray or hidden mode the taskbar window carries the window; otherwise the main window
// steps aside and the window that had the foreground gets it back afterwards.
template <typename Show>
void PlaybackPresenter::ShowAroundMainWindow(Show show) {
    const bool trayOrHidden = InTrayOrHidden(settings_);
    const WindowId previous = trayOrHidden ? 0 : windows_.Foreground();
    const SteppedAside aside = StepAside(application_, trayOrHidden);
    show();
    StepBack(application_, aside, false);
    if (previous != 0) windows_.FocusHandOver(previous, needsAttachInput_);
}

void PlaybackPresenter::DoAMessage(const std::string& title, const std::string& text) {
    if (flags_.messageOpen) return;
    FlagScope open(flags_.messageOpen);
    ShowAroundMainWindow([&] { views_.ShowMessage({title, text}); });
}

void PlaybackPresenter::MyMessage(const std::string& header, const std::string& text) {
    if (flags_.textOpen) return;
    FlagScope open(flags_.textOpen);
    ShowAroundMainWindow([&] { views_.ShowText({header, text}); });
}

std::uint16_t PlaybackPresenter::DoRepPrompt() {
    if (flags_.promptOpen) return 0;
    FlagScope open(flags_.promptOpen);
    std::uint16_t count = 0;
    ShowAroundMainWindow([&] { count = views_.ShowRepeatPrompt(); });
    return count;
}

// The pause command does its own taskbar and main-window handling.
bool PlaybackPresenter::ShowPause(const PauseWindowModel& model) {
    FlagScope open(inPause_);
    return views_.ShowPause(model);
}

void PlaybackPresenter::ResumePause() {
    if (inPause_) views_.ResumePause();
}
