/*
 * Supplies the Clock interface from Windows: the millisecond tick counter and the local time,
 * copied field by field.
 */
#include "core/clock_win32.h"

#include <windows.h>

std::uint32_t SystemClock::TickCount() { return GetTickCount(); }

LocalTime SystemClock::Now() {
    SYSTEMTIME st;
    GetLocalTime(&st);
    return LocalTime{st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds, st.wDayOfWeek};
}
