#pragma once
// The system beep and wave files.
#include <string>

struct SoundDevice {
    virtual ~SoundDevice() = default;
    virtual void Beep() = 0;
    // Never plays the default sound instead of a missing file; `wait` returns when the sound ends.
    virtual void PlayWave(const std::string& file, bool wait) = 0;
};
