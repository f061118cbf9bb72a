#pragma once
// The text of the inserted date and time formats.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/clock.h"

// `format` is the 1-based position in kDateFormatNames; `leadingZeros` the "Y" flag.
// An unknown format gives "".
std::string DateText(std::uint8_t format, const LocalTime& date, bool leadingZeros);
// `format` is the 1-based position in kTimeFormatNames.
std::string TimeText(std::uint8_t format, const LocalTime& time, bool leadingZeros);
// `date` moved by whole days, across month and year ends (the time of day is kept).
LocalTime ShiftedByDays(const LocalTime& date, std::int32_t days);
