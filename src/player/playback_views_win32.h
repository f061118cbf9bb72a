#pragma once
// The playback windows of Win32, as the portable presenter shows them.
#include <windows.h>

#include "core/window_system.h"
#include "player/playback_windows.h"
#include "player/player.h"

class PlaybackPauseWindow;

class PlaybackViewsWin32 : public PlaybackViews {
public:
    // `mainWindow` owns the message, text and prompt windows; the pause window has no owner.
    PlaybackViewsWin32(HWND mainWindow, WindowSystem& windows, bool needsAttachInput, HotKeyRelease& release);

    void ShowMessage(const MessageWindowModel& model) override;
    void ShowText(const TextWindowModel& model) override;
    std::uint16_t ShowRepeatPrompt() override;
    bool ShowPause(const PauseWindowModel& model) override;
    void ResumePause() override;

private:
    HWND mainWindow_;
    WindowSystem& windows_;
    bool needsAttachInput_;
    HotKeyRelease& release_;  // a pause resumed by its hot key goes on once the key is up
    PlaybackPauseWindow* openPause_ = nullptr;
};
