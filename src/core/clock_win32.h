/*
 * The Windows implementation of Clock, reading the system tick counter and the local time.
 */
#pragma once
#include "core/clock.h"

class SystemClock : public Clock {
public:
    std::uint32_t TickCount() override;
    LocalTime Now() override;
};
