#pragma once
// TDoMyMessage: a header and a scrolling, read-only text with "&Ok".
#include "player/playback_window_models.h"
#include "win32/playback_window_base.h"

class PlaybackTextWindow : public PlaybackWindowBase {
public:
    // Modal; returns when the user closes the window.
    void Show(HWND owner, const TextWindowModel& model, WindowSystem& windows, bool attachInput);

private:
    void OnActivate(bool byClick) override;

    HWND text_ = nullptr;
};
