#pragma once
// A clock that moves only when told to (or when the fake pump advances it).
#include <cstdint>

#include "core/clock.h"

class FakeClock : public Clock {
public:
    std::uint32_t ticks = 1000;
    LocalTime now{2026, 12, 12, 10, 0, 0, 0, 6};

    std::uint32_t TickCount() override { return ticks; }
    LocalTime Now() override { return now; }

    void Advance(std::uint32_t ms) {
        ticks += ms;
        now = FromDateTime(ToDateTime(now) + ms / 86400000.0);
    }
};
