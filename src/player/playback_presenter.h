#pragma once
// PlaybackWindows over any set of views: the one-window-at-a-time flags and the showing
// algorithm (taskbar or main window out of the way, focus handed back afterwards).
// `inPause` is the program-wide flag of the pause window, owned by the caller.
#include "core/settings.h"
#include "core/window_system.h"
#include "player/application_windows.h"
#include "player/playback_windows.h"

class PlaybackPresenter : public PlaybackWindows {
public:
    PlaybackPresenter(PlaybackViews& views, ApplicationWindows& application, WindowSystem& windows,
                      const Settings& settings, bool needsAttachInput, bool& inPause);

    void DoAMessage(const std::string& title, const std::string& text) override;
    void MyMessage(const std::string& header, const std::string& text) override;
    std::uint16_t DoRepPrompt() override;
    bool ShowPause(const PauseWindowModel& model) override;
    void ResumePause() override;
    const PlaybackWindowFlags& Flags() const override { return flags_; }

private:
    template <typename Show>
    void ShowAroundMainWindow(Show show);

    PlaybackViews& views_;
    ApplicationWindows& application_;
    WindowSystem& windows_;
    const Settings& settings_;
    bool needsAttachInput_;
    bool& inPause_;  // the dispatch reads it: no macro starts during a pause
    PlaybackWindowFlags flags_;
};
