#pragma once
// "Set Schedule" (TDoSchedule) as a model: the panels' fields filled from a
// record, and Update's checks in their order. A refused Update leaves the
// record as it was.
#include <optional>
#include <string>

#include "activation/scheduler.h"
#include "core/clock.h"
#include "core/refusal.h"
#include "storage/macro_record.h"

enum class ScheduleField : int {
    Hour = 1,
    Minute,
    Year,
    Month,
    Day,
    HourlyMinutes,
    MonthlyDay,
    OtherMinutes,
    TimeOutMinutes
};

class SetScheduleModel {
public:
    static SetScheduleModel FromRecord(const MacroRecord& record);

    SchedKind kind = SchedKind::Daily;
    std::string hour, minute;  // shared by Once, Daily, Weekly and Monthly
    bool pm = false;
    int month = 1;  // 1..12, from the list
    std::string day, year;
    std::string hourlyMinutes;
    bool days[7] = {};  // Monday .. Sunday
    int weekday = 1;    // 1 Sunday .. 7 Saturday, from the list
    std::string monthlyDay;
    std::string otherMinutes, timeOutMinutes;

    // "&Update": on success the schedule is written into `record`.
    std::optional<Refusal> Update(MacroRecord& record, const LocalTime& today) const;
};

// The values a field's spin button steps through; the typed-only fields (hour, minute, the
// month list) have none. Both the dialog and the quick wizard's schedule page use these.
struct SpinRange {
    int low = 0;
    int high = 0;
};
std::optional<SpinRange> ScheduleSpin(ScheduleField field);

// Days of a month as the dialog counts them (February has 29 in every fourth year).
int DaysInMonth(int month, int year);
