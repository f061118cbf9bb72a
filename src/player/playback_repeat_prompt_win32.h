#pragma once
// TRepeatPrompt: asks how many times to repeat; stays open until the field holds a count.
#include <cstdint>

#include "player/playback_window_models.h"
#include "win32/playback_window_base.h"

class PlaybackRepeatPrompt : public PlaybackWindowBase {
public:
    // Modal; the count entered.
    std::uint16_t Show(HWND owner, WindowSystem& windows, bool attachInput);

private:
    void OnClose() override;
    void OnActivate(bool byClick) override;

    HWND field_ = nullptr;
    std::uint16_t count_ = 0;
};
