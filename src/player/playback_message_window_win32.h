#pragma once
// TOnTopMessage: a title, a word-wrapped text and "&Ok", on top of everything.
#include "player/playback_window_models.h"
#include "win32/playback_window_base.h"

class PlaybackMessageWindow : public PlaybackWindowBase {
public:
    // Modal; returns when the user closes the window.
    void Show(HWND owner, const MessageWindowModel& model, WindowSystem& windows, bool attachInput);

private:
    void OnActivate(bool byClick) override;

    HWND ok_ = nullptr;
};
