#pragma once
// A hot key that starts a macro, or resumes a paused one, may still be held down when
// playback goes on: typed text would then arrive as Ctrl or Alt shortcuts. This waits,
// handling messages, until Ctrl, Alt, Shift and the Windows keys are up (1.5 s at most).
// `releasedByLibrary` is set when the hook library saw them go up: its message wakes the wait,
// which then follows the system's key state closely.
void WaitForModifierRelease(const bool& releasedByLibrary);
