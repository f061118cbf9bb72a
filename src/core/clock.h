#pragma once
// Time as the player, the scheduler and the record writers see it.
#include <cstdint>

struct LocalTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 0;  // 0 Sunday .. 6 Saturday
};

struct Clock {
    virtual ~Clock() = default;
    // The system's millisecond tick counter (wraps after ~49 days).
    virtual std::uint32_t TickCount() = 0;
    virtual LocalTime Now() = 0;
};

// hours * 3600 + minutes * 60 + seconds + milliseconds / 1000 of the clock time.
double SecondsSinceMidnight(const LocalTime& t);
// Days since 1899-12-30, the fraction being the time of day (the stored date-time).
double ToDateTime(const LocalTime& t);
LocalTime FromDateTime(double dateTime);
