#pragma once
// What a macro start is refused with while the program's state forbids another macro,
// whichever way it was started (hot key, TypeKey).
constexpr char kPopupShowingText[] =
    "A current Popup Menu macro is being displayed. Another macro cannot be executed until either a choice is "
    "made from the Popup Menu or it is cancelled.";
constexpr char kCaptureText[] =
    "A macro is currently being recorded. Another macro cannot be executed until the recording is completed.";
constexpr char kPauseText[] =
    "A current playback macro is in the middle of a PAUSE. Another macro cannot be executed until the PAUSE is "
    "either cancelled or resumed.";
