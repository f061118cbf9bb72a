/*
 * Converts local times to and from a day-count double whose whole part counts days from 1899-12-30
 * and whose fraction is the time of day; the day counts go through civil-calendar conversions
 * whose day 0 is 1970-01-01.
 */
#include "core/clock.h"

#include <cmath>

namespace {

// Days from 0000-03-01 style civil calendar (Howard Hinnant's algorithm).
long DaysFromCivil(int y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long z, int& y, int& m, int& d) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

// This is the 1970-based count of 1899-12-30, so subtracting it makes that date day 0; 1900-01-01
// at noon, for example, gives 2.5.
const long kEpochDays = DaysFromCivil(1899, 12, 30);

}  // namespace

double SecondsSinceMidnight(const LocalTime& t) {
    return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
}

double ToDateTime(const LocalTime& t) {
    const long days = DaysFromCivil(t.year, t.month, t.day) - kEpochDays;
    return static_cast<double>(days) + SecondsSinceMidnight(t) / 86400.0;
}

LocalTime FromDateTime(double dateTime) {
    LocalTime t;
    // A value that is not finite or lies beyond three million days returns an unfilled LocalTime.
    if (!std::isfinite(dateTime) || std::fabs(dateTime) > 3.0e6) return t;
    // The floor keeps the fraction non-negative, so -0.25 becomes day -1 at 18:00, that is
    // 1899-12-29 18:00.
    double whole = std::floor(dateTime);
    long totalMs = std::lround((dateTime - whole) * 86400000.0);
    // Rounding to milliseconds can reach a full day: a fraction of 0.9999999999 rounds to 86400000
    // ms, which rolls over to midnight of the next day.
    if (totalMs >= 86400000) {
        totalMs -= 86400000;
        whole += 1;
    }
    const long days = static_cast<long>(whole) + kEpochDays;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(totalMs / 3600000);
    t.minute = static_cast<int>(totalMs / 60000 % 60);
    t.second = static_cast<int>(totalMs / 1000 % 60);
    t.millisecond = static_cast<int>(totalMs % 1000);
    // 1970-01-01 (day 0 of the civil count) was a Thursday.
    t.dayOfWeek = static_cast<int>(((days % 7) + 7 + 4) % 7);
    return t;
}
