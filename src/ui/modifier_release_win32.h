#pragma once
// A hot key that starts a macro, or resumes a paused one, may still be held down when
// playback goes on: typed text would then arrive as Ctrl or Alt shortcuts. This waits,
// handling messages, until Ctrl, Alt, Shift and the Windows keys are up (1.5 s at most), or
// until `releasedByLibrary` is set (the hook library saw them go up; its message wakes the wait).
void WaitForModifierRelease(const bool& releasedByLibrary);
