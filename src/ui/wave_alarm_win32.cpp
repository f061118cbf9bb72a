#include "ui/wave_alarm_win32.h"

#include <windows.h>
#include <mmsystem.h>

// No default sound replaces a file that cannot be played: the alarm stays silent.
bool WaveAlarmWin32::PlayWave(const std::string& path, bool wait) {
    if (path.empty()) return false;
    return PlaySoundA(path.c_str(), nullptr, SND_FILENAME | SND_NODEFAULT | (wait ? SND_SYNC : SND_ASYNC)) != FALSE;
}
