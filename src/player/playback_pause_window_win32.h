#pragma once
// TPauseMacro: stays on top while the user goes on working in the target window, until
// "&Resume" or "&Abort".
#include "player/playback_window_models.h"
#include "win32/playback_window_base.h"

class PlaybackPauseWindow : public PlaybackWindowBase {
public:
    // Modal, without an owner; true for Resume (`pauseResult` 1).
    bool Show(const PauseWindowModel& model, WindowSystem& windows, bool attachInput);
    // As "&Resume", from outside (the pause hot key).
    void Resume();

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(int id, int notification) override;
    void OnActivate(bool byClick) override;

    WindowSystem* windows_ = nullptr;
    bool attachInput_ = false;
    WindowId target_ = 0;
    bool resumed_ = false;
};
