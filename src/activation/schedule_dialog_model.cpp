/*
 * Moves the Set Schedule dialog's panel values to and from a macro record's schedule fields.
 * FromRecord fills every panel's text from the record, replacing an out-of-range kind, month or
 * weekday with a default. Update checks only the fields the chosen kind uses, in a fixed order, on
 * a copy of the record, and copies the result back only when every check passes. Each refusal
 * carries a message and the ScheduleField to focus. ScheduleSpin gives the range a field's spin
 * button steps through, and DaysInMonth gives the day limit for Once.
 */
#include "activation/schedule_dialog_model.h"

#include <cstdio>
#include <cstring>

#include "activation/activation_dialog_models.h"
#include "storage/macro_record_fields.h"

namespace {

constexpr char kInvalidHour[] = "Invalid hour specified.";
constexpr char kInvalidMinute[] = "Invalid minute specified.";
constexpr char kInvalidDay[] = "Invalid day of month specified.";
constexpr char kElapsed[] = "Specified date has already elapsed.";
constexpr char kInvalidYear[] = "Invalid year specified.";
constexpr char kInvalidMinutes[] = "Invalid minutes specified.";
// These two messages spell out their ranges, which match the InRange bounds in Update and the spin
// ranges in ScheduleSpin; change all three together.
constexpr char kInvalidOther[] = "Invalid minutes specified.  Must be between 1 and 720.";
constexpr char kInvalidTimeOut[] = "Invalid minutes specified.  Must be between 1 and 90.";

// Bounds are inclusive, and text that WholeNumber rejects is treated like an out-of-range number.
// For example, InRange("12", 1, 12) gives 12, while "13" gives nullopt.
std::optional<int> InRange(const std::string& text, int low, int high) {
    const std::optional<int> value = WholeNumber(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

// The field is stored as its int value, from Hour = 1 through TimeOutMinutes = 9.
Refusal Refuse(const char* message, ScheduleField field) { return Refusal{message, static_cast<int>(field)}; }

}  // namespace

// Every ScheduleField has a case, so the final return is reached only for a value outside the
// enum.
std::optional<SpinRange> ScheduleSpin(ScheduleField field) {
    switch (field) {
        case ScheduleField::Day:
        case ScheduleField::MonthlyDay: return SpinRange{1, 31};
        // Upwards the year has no limit of its own; the stored year is a 16-bit number.
        case ScheduleField::Year: return SpinRange{1, 32767};
        case ScheduleField::HourlyMinutes: return SpinRange{0, 59};
        case ScheduleField::OtherMinutes: return SpinRange{1, 720};
        case ScheduleField::TimeOutMinutes: return SpinRange{1, 90};
        case ScheduleField::Hour:
        case ScheduleField::Minute:
        case ScheduleField::Month: return std::nullopt;
    }
    return std::nullopt;
}

// A year counts as leap whenever it divides by 4, so February always gets 29 days in such a year.
// For example, (2, 2024) gives 29, (2, 2023) gives 28, and a month outside 1..12 gives 0, which
// makes any day fail InRange(day, 1, 0). The February entry in kDays is never read.
int DaysInMonth(int month, int year) {
    constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2) return year % 4 == 0 ? 29 : 28;
    return kDays[month - 1];
}

SetScheduleModel SetScheduleModel::FromRecord(const MacroRecord& r) {
    SetScheduleModel m;
    // A stored kind above 7 falls back to kind value 3.
    m.kind = static_cast<SchedKind>(SchedTypeOf(r) <= 7 ? SchedTypeOf(r) : 3);
    m.hour = std::to_string(r.SchedHour);
    char minute[8];
    // The minute is zero-padded to two digits, so a stored 5 is shown as "05".
    std::snprintf(minute, sizeof minute, "%02d", r.SchedMinute);
    m.minute = minute;
    m.pm = r.SchedPM != 0;
    m.month = r.SchedMonth >= 1 && r.SchedMonth <= 12 ? r.SchedMonth : 1;
    m.day = std::to_string(r.SchedDay);
    m.year = std::to_string(SchedYearOf(r));
    m.hourlyMinutes = std::to_string(r.SchedHourlyMinute);
    for (int i = 0; i < 7; ++i) m.days[i] = r.SchedDays[i] != 0;
    m.weekday = r.SchedWeekday >= 1 && r.SchedWeekday <= 7 ? r.SchedWeekday : 1;
    // SchedDay feeds both the Once day and the monthly day, and the one interval below feeds both
    // the Other and TimeOut panels. Switching kind in the dialog therefore shows the same numbers.
    m.monthlyDay = std::to_string(r.SchedDay);
    m.otherMinutes = std::to_string(SchedIntervalOf(r));
    m.timeOutMinutes = std::to_string(SchedIntervalOf(r));
    return m;
}

std::optional<Refusal> SetScheduleModel::Update(MacroRecord& record, const LocalTime& today) const {
    // Checked on a copy: a refusal must not leave half a schedule in the record.
    MacroRecord r = record;
    // The kind and the seven day flags go into the copy for every kind, including kinds that never
    // read the flags; they reach the record only if the later checks pass.
    SetSchedType(r, static_cast<std::uint16_t>(kind));
    for (int i = 0; i < 7; ++i) r.SchedDays[i] = days[i] ? 1 : 0;

    // Checks the hour, then the minute, writing each into the copy as it passes. The hour is
    // limited to 1..12 because AM or PM is kept separately in `pm`.
    const auto timeOfDay = [&]() -> std::optional<Refusal> {
        const std::optional<int> h = InRange(hour, 1, 12);
        if (!h) return Refuse(kInvalidHour, ScheduleField::Hour);
        r.SchedHour = static_cast<std::uint8_t>(*h);
        const std::optional<int> m = InRange(minute, 0, 59);
        if (!m) return Refuse(kInvalidMinute, ScheduleField::Minute);
        r.SchedMinute = static_cast<std::uint8_t>(*m);
        return std::nullopt;
    };

    switch (kind) {
        case SchedKind::Once: {
            if (auto error = timeOfDay()) return error;
            // A year that does not parse becomes 0, which passes the day check but then fails as
            // elapsed. With today at 10 May 2024, the entry 9 May 2024 is refused on Day, while 10
            // May passes whatever the time of day.
            const int y = WholeNumber(year).value_or(0);
            const std::optional<int> d = InRange(day, 1, DaysInMonth(month, y));
            if (!d) return Refuse(kInvalidDay, ScheduleField::Day);
            if (y < today.year) return Refuse(kElapsed, ScheduleField::Year);
            if (y == today.year && month < today.month) return Refuse(kElapsed, ScheduleField::Month);
            if (y == today.year && month == today.month && *d < today.day) return Refuse(kElapsed, ScheduleField::Day);
            // The record keeps the year in 16 bits: a larger one would wrap to a year long gone.
            if (y > 65535) return Refuse(kInvalidYear, ScheduleField::Year);
            SetSchedYear(r, static_cast<std::uint16_t>(y));
            r.SchedMonth = static_cast<std::uint8_t>(month);
            r.SchedDay = static_cast<std::uint8_t>(*d);
            break;
        }
        case SchedKind::Hourly: {
            const std::optional<int> m = InRange(hourlyMinutes, 0, 59);
            if (!m) return Refuse(kInvalidMinutes, ScheduleField::HourlyMinutes);
            r.SchedHourlyMinute = static_cast<std::uint8_t>(*m);
            break;
        }
        case SchedKind::Daily:
            if (auto error = timeOfDay()) return error;
            break;
        case SchedKind::Weekly:
            if (auto error = timeOfDay()) return error;
            // The weekday is taken as given; it comes from a list of 1..7.
            r.SchedWeekday = static_cast<std::uint8_t>(weekday);
            break;
        case SchedKind::Monthly: {
            if (auto error = timeOfDay()) return error;
            // The monthly day is allowed up to 31 whatever the month; DaysInMonth is not consulted
            // here.
            const std::optional<int> d = InRange(monthlyDay, 1, 31);
            if (!d) return Refuse(kInvalidDay, ScheduleField::MonthlyDay);
            r.SchedDay = static_cast<std::uint8_t>(*d);
            break;
        }
        case SchedKind::Other: {
            const std::optional<int> m = InRange(otherMinutes, 1, 720);
            if (!m) return Refuse(kInvalidOther, ScheduleField::OtherMinutes);
            // Other and TimeOut write the same interval field, so only the kind tells the two
            // apart.
            SetSchedInterval(r, static_cast<std::uint16_t>(*m));
            break;
        }
        case SchedKind::TimeOut: {
            const std::optional<int> m = InRange(timeOutMinutes, 1, 90);
            if (!m) return Refuse(kInvalidTimeOut, ScheduleField::TimeOutMinutes);
            SetSchedInterval(r, static_cast<std::uint16_t>(*m));
            break;
        }
        // At startup changes only the kind and the day flags written above.
        case SchedKind::AtStartup: break;
    }
    // The PM flag is written only for kinds that use a time of day; the other kinds keep the
    // record's old value.
    if (kind == SchedKind::Once || kind == SchedKind::Daily || kind == SchedKind::Weekly || kind == SchedKind::Monthly)
        r.SchedPM = pm ? 1 : 0;
    // A single whole-record copy, so the caller sees either every change or none.
    record = r;
    return std::nullopt;
}
