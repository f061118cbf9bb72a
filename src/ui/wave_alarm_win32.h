#pragma once
// The scheduler's alarm: a wave file played before each scheduled run.
#include "activation/scheduler.h"

class WaveAlarmWin32 : public SchedulerAlarm {
public:
    bool PlayWave(const std::string& path, bool wait) override;
};
