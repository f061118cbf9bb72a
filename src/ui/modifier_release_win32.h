#pragma once
// A hot key that starts a macro, or resumes a paused one, may still be held down when
// playback goes on: typed text would then arrive as Ctrl or Alt shortcuts. This waits,
// handling messages, until Ctrl, Alt, Shift and the Windows keys are up (1.5 s at most).
// `releasedByLibrary` is set when the hook library saw them go up: its message wakes the wait,
// which then follows the system's key state closely.
#include "player/player.h"

void WaitForModifierRelease(const bool& releasedByLibrary);

// The same wait as the player and the pause window ask for it, on the dispatch's flag.
class ModifierReleaseWin32 : public HotKeyRelease {
public:
    explicit ModifierReleaseWin32(const bool& releasedByLibrary) : releasedByLibrary_(releasedByLibrary) {}
    void WaitForRelease() override { WaitForModifierRelease(releasedByLibrary_); }

private:
    const bool& releasedByLibrary_;
};
