#pragma once
// Timed macros: the timer list built from the active timed macros, the check on
// every tick of the check timer, the start-up runs and the schedule descriptions.
#include <cstdint>
#include <string>
#include <vector>

#include "activation/activation_context.h"
#include "storage/macro_record.h"
#include "storage/opened_macro.h"

class Dispatcher;

enum class SchedKind : std::uint16_t { AtStartup = 0, Once, Hourly, Daily, Weekly, Monthly, Other, TimeOut };

struct TimerEntry {
    std::uint16_t entryMacro = 0;
    std::uint16_t entryKind = 0;
    std::uint8_t days[7] = {};  // Monday .. Sunday
    std::uint8_t entryMonth = 0, entryDay = 0, entryHourlyMinute = 0;
    std::uint16_t entryInterval = 0;
    std::uint8_t entryWeekday = 0;  // 1 Sunday .. 7 Saturday
    std::uint16_t entryYear = 0;
    double timeOfDay = 0;     // fraction of a day
    double intervalBase = 0;  // date-time
    // The macro armed at entryMacro: a run plays it only while that record is still it.
    OpenedMacro armed;
};

// One check's view of the clock.
struct CheckMoment {
    double dateTime = 0;
    double timeOfDay = 0;  // fraction of a day
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    int weekday = 1;  // 1 Sunday .. 7 Saturday
};

CheckMoment MomentOf(const LocalTime& time);
// SchedHour/SchedMinute/SchedPM as a fraction of a day: 12 AM is 0:00, PM adds 12 except to 12.
double TimeOfDay(int hour12, int minute, bool pm);
TimerEntry EntryOf(int k, const MacroRecord& record, double now);
// The rule of the entry's kind between two checks; an "Other" entry that fires
// advances its base by one interval.
bool EntryFires(TimerEntry& entry, const CheckMoment& last, const CheckMoment& now, std::uint32_t idleSeconds);

// `GetSched`: "Daily at 9:05AM,Mon,Fri" and so on.
std::string GetSched(const MacroRecord& record);
// `DefaultTimer`: Daily on every day at 12:00 PM, dates from today.
void DefaultTimer(MacroRecord& record, const LocalTime& today);

// The check timer of the main window (`MyTimer`), periodic.
struct SchedulerTimer {
    virtual ~SchedulerTimer() = default;
    // False when the timer was to run and could not be started.
    virtual bool EnableCheckTimer(bool on, std::uint32_t intervalMs) = 0;
    // Has the main window tell the user, in its own time, that timed macros will not run;
    // false when that could not be passed on.
    virtual bool ReportCheckTimerFailed() = 0;
};

// The alarm sound played before each scheduled run.
struct SchedulerAlarm {
    virtual ~SchedulerAlarm() = default;
    // False when the file cannot be played; no default sound is played instead.
    virtual bool PlayWave(const std::string& path, bool wait) = 0;
};

struct SchedulerParts : ActivationContext {
    Dispatcher& dispatcher;
    SchedulerTimer& timer;
    SchedulerAlarm& alarm;
};

class Scheduler {
public:
    // The last check is the moment the program started: what passed before never fires.
    explicit Scheduler(const SchedulerParts& parts);

    // `CheckAndSetTime`: rebuilds the list after any change of the macros or their schedules.
    void CheckAndSetTime();
    // `CheckOutTimerMacros`: one tick of the check timer.
    void CheckOutTimerMacros();
    // `DoStartUpMacros`: the "At Startup" macros, once.
    void DoStartUpMacros();
    // The check interval changed: the timer runs on at the new one.
    void RestartCheckTimer();
    // UM_ACTIVITY: the user did something.
    void ResetIdle() { idleSeconds_ = 0; }

    const std::vector<TimerEntry>& Entries() const { return entries_; }
    std::uint32_t IdleSeconds() const { return idleSeconds_; }

private:
    // `armed`: a timed run, which plays record k only while it is still the armed macro.
    bool RunScheduled(int k, const OpenedMacro* armed, bool fromStartup);
    std::uint32_t CheckSeconds() const;
    // Runs the check timer while there are entries; a timer that cannot be started is
    // reported once and tried again at the next call.
    void EnableCheckTimer();

    SchedulerParts parts_;
    std::vector<TimerEntry> entries_;
    CheckMoment last_;
    bool busy_ = false;
    std::uint32_t generation_ = 0;  // counts the rebuilds of entries_
    std::uint32_t idleSeconds_ = 0;
    bool checkTimerReported_ = false;  // since the check timer last started
};
