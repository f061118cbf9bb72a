#pragma once
// The player's state: one set for the whole program, read and set by the dispatch too.
#include <cstdint>
#include <string>

#include "core/handles.h"
#include "storage/hot_key_codes.h"

struct PlaybackState {
    bool macroRunning = false;
    bool abortRequested = false;
    double playbackSpeed = 1.0;  // delay multiplier; 0 skips timed delays
    bool keyDelayOn = false;
    std::uint16_t keyDelay = 0;  // milliseconds before every keystroke
    bool mouseDelayOn = false;
    std::uint16_t mouseDelay = 0;  // milliseconds before every mouse action
    bool capsLockWasOn = false;    // set by the dispatch as the macro is triggered
    WindowId targetWindow = 0;     // set by the dispatch: the foreground window at the trigger
    bool pauseShown = false;       // a pause window hid the main window during this playback
    bool wasIconic = false;        // the application was minimized before that
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;
};

// The macro being played, as the pause window names it.
struct MacroInHand {
    std::string nickname;
    std::uint16_t hotKeyCode = HK_NONE;
};
