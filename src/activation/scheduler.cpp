/*
 * Decides when timed macros are due and starts them. CheckAndSetTime rebuilds the TimerEntry list
 * from every active timed macro except at-startup ones, turns the check timer on or off, and sets
 * the table's idle-watch flag when a timeout entry exists. On each timer tick, CheckOutTimerMacros
 * asks EntryFires whether an entry's due moment lies after the previous check and at or before
 * this one. Each due macro goes to RunScheduled, which re-reads the record, brings its window or
 * program forward and starts playback. DoStartUpMacros runs at-startup macros the same way, while
 * GetSched and DefaultTimer describe and reset a record's schedule.
 */
#include "activation/scheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "activation/dispatcher.h"
#include "core/messages.h"
#include "core/short_string.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

namespace {

// Date-times are doubles counted in days; converting them to whole milliseconds lets every
// due-moment comparison use exact integers.
constexpr std::int64_t kMsPerMinute = 60000;
constexpr std::int64_t kMsPerHour = 3600000;
constexpr std::int64_t kMsPerDay = 86400000;
// This period is used when the setting is 0 or above 60 seconds.
constexpr std::uint16_t kDefaultCheckSeconds = 10;

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kDayAbbreviations[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Rounds to the nearest millisecond. For example, half a day, 0.5, gives 43,200,000.
std::int64_t Ms(double dateTime) { return std::llround(dateTime * static_cast<double>(kMsPerDay)); }

std::int64_t StampOf(const CheckMoment& m) { return Ms(m.dateTime); }
// Subtracts the moment's time-of-day parts to get midnight of its day. At 14:30:05.250 that is
// 50,400,000 + 1,800,000 + 5,000 + 250 = 52,205,250 ms taken off the stamp.
std::int64_t DayStartOf(const CheckMoment& m) {
    return StampOf(m) - (m.hour * kMsPerHour + m.minute * kMsPerMinute + m.second * 1000 + m.millisecond);
}

// A due moment counts once: after the last check, at or before this one.
bool Between(std::int64_t last, std::int64_t moment, std::int64_t now) { return last < moment && moment <= now; }

// Day flags run Monday .. Sunday; weekdays 1 Sunday .. 7 Saturday.
bool DayFlag(const TimerEntry& entry, int weekday) {
    if (weekday < 1 || weekday > 7) return false;
    // (weekday + 5) % 7 maps Sunday 1 to flag 6, Monday 2 to flag 0 and Saturday 7 to flag 5.
    return entry.days[(weekday + 5) % 7] != 0;
}

// The moment of the entry's time of day on the day of each check that the
// predicate accepts: the last check's day and today.
template <typename DayMatches>
bool DueOnCheckDays(const TimerEntry& entry, const CheckMoment& last, const CheckMoment& now, DayMatches matches) {
    // Testing both days catches a due time just after midnight. With the last check at 23:59:55
    // Monday and this one at 00:00:05 Tuesday, a 00:00 entry matches on Tuesday's candidate. When
    // both checks fall on one day, the same candidate is simply tested twice.
    const std::int64_t timeOfDay = Ms(entry.timeOfDay);
    for (const CheckMoment* day : {&last, &now})
        if (matches(*day) && Between(StampOf(last), DayStartOf(*day) + timeOfDay, StampOf(now))) return true;
    return false;
}

// Accepts a date only if converting it to a date-time and back returns the same year, month and
// day. Any date the conversion does not map to itself is refused.
bool ValidDate(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    LocalTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    const LocalTime back = FromDateTime(ToDateTime(t));
    return back.year == year && back.month == month && back.day == day;
}

// For example, (9, 5, true) gives "9:05PM".
std::string TimeText(int hour12, int minute, bool pm) {
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d%s", hour12, minute, pm ? "PM" : "AM");
    return text;
}

std::string TimeTextOf(const MacroRecord& r) { return TimeText(r.SchedHour, r.SchedMinute, r.SchedPM != 0); }

}  // namespace

// The time of day becomes a fraction of a day, and the weekday is shifted by one to the 1-based
// numbering that DayFlag and the entries use.
CheckMoment MomentOf(const LocalTime& time) {
    CheckMoment m;
    m.dateTime = ToDateTime(time);
    m.timeOfDay = SecondsSinceMidnight(time) / 86400.0;
    m.year = time.year;
    m.month = time.month;
    m.day = time.day;
    m.hour = time.hour;
    m.minute = time.minute;
    m.second = time.second;
    m.millisecond = time.millisecond;
    m.weekday = time.dayOfWeek + 1;
    return m;
}

// 12 AM becomes hour 0 and 12 PM stays 12. For example, 3:30 PM gives (15 × 60 + 30) / 1440 =
// 930/1440 ≈ 0.646.
double TimeOfDay(int hour12, int minute, bool pm) {
    int hour = hour12 % 12;
    if (pm) hour += 12;
    return (hour * 60 + minute) / 1440.0;
}

// Copies the schedule so a check needs no record read. An Other entry's base is the build moment,
// so it first fires one interval later. `armed` keeps what OpenedAs reports for macro k, so
// RunScheduled can later tell whether the file changed.
TimerEntry EntryOf(int k, const MacroRecord& record, double now) {
    TimerEntry e;
    e.entryMacro = static_cast<std::uint16_t>(k);
    e.entryKind = SchedTypeOf(record);
    std::memcpy(e.days, record.SchedDays, sizeof e.days);
    e.entryMonth = record.SchedMonth;
    e.entryDay = record.SchedDay;
    e.entryHourlyMinute = record.SchedHourlyMinute;
    e.entryInterval = SchedIntervalOf(record);
    e.entryWeekday = record.SchedWeekday;
    e.entryYear = SchedYearOf(record);
    e.timeOfDay = TimeOfDay(record.SchedHour, record.SchedMinute, record.SchedPM != 0);
    e.intervalBase = now;
    e.armed = OpenedAs(k, record);
    return e;
}

// A Once entry with an invalid date never fires. Otherwise its due moment is the date's midnight
// plus its time of day.
bool EntryFires(TimerEntry& entry, const CheckMoment& last, const CheckMoment& now, std::uint32_t idleSeconds) {
    switch (static_cast<SchedKind>(entry.entryKind)) {
        case SchedKind::Once: {
            if (!ValidDate(entry.entryYear, entry.entryMonth, entry.entryDay)) return false;
            LocalTime date;
            date.year = entry.entryYear;
            date.month = entry.entryMonth;
            date.day = entry.entryDay;
            return Between(StampOf(last), Ms(ToDateTime(date)) + Ms(entry.timeOfDay), StampOf(now));
        }
        case SchedKind::Hourly: {
            // The candidate is the given minute past the hour of each check. With minute 0, last
            // at 9:59:58 and now at 10:00:08, the 10:00:00 candidate from now's hour fires.
            const std::int64_t past = entry.entryHourlyMinute * kMsPerMinute;
            for (const CheckMoment* m : {&last, &now}) {
                const std::int64_t hourStart = DayStartOf(*m) + m->hour * kMsPerHour;
                if (Between(StampOf(last), hourStart + past, StampOf(now))) return true;
            }
            return false;
        }
        case SchedKind::Daily:
            return DueOnCheckDays(entry, last, now, [&](const CheckMoment& m) { return DayFlag(entry, m.weekday); });
        case SchedKind::Weekly:
            return DueOnCheckDays(entry, last, now,
                                  [&](const CheckMoment& m) { return m.weekday == entry.entryWeekday; });
        case SchedKind::Monthly:
            return DueOnCheckDays(entry, last, now, [&](const CheckMoment& m) { return m.day == entry.entryDay; });
        case SchedKind::Other: {
            // An interval of zero never fires.
            if (entry.entryInterval == 0) return false;
            const std::int64_t interval = entry.entryInterval * kMsPerMinute;
            std::int64_t base = Ms(entry.intervalBase);
            // With a 15-minute interval, base 10:00 and now 10:47, the loop moves the base to
            // 10:15, 10:30 and then 10:45, where only 2 minutes remain. The entry fires once and
            // is next due at 11:00.
            if (StampOf(now) - base < interval) return false;
            // Runs missed while a long macro played are not made up: the base moves past them.
            do base += interval;
            while (StampOf(now) - base >= interval);
            // Stored back in days, so the next check counts from the last due moment passed, not
            // from now.
            entry.intervalBase = static_cast<double>(base) / static_cast<double>(kMsPerDay);
            return true;
        }
        // Fires when the idle count is strictly above the interval in seconds; for 5 minutes, that
        // means above 300.
        case SchedKind::TimeOut: return idleSeconds > static_cast<std::uint32_t>(entry.entryInterval) * 60u;
        // At-startup entries never fire here; DoStartUpMacros runs them instead.
        case SchedKind::AtStartup: return false;
    }
    return false;
}

// Builds the one-line schedule text. For example, Daily at 9:00 AM with the Monday and Friday
// flags set gives "Daily at 9:00AM,Mon,Fri", with days listed from Sunday. An out-of-range month
// or weekday gives an empty name, and an unknown kind gives "".
std::string GetSched(const MacroRecord& r) {
    switch (static_cast<SchedKind>(SchedTypeOf(r))) {
        case SchedKind::AtStartup: return "At Startup";
        case SchedKind::Once: {
            const char* month = r.SchedMonth >= 1 && r.SchedMonth <= 12 ? kMonthNames[r.SchedMonth - 1] : "";
            return "Once at " + TimeTextOf(r) + " on " + std::to_string(r.SchedDay) + " " + month + " " +
                   std::to_string(SchedYearOf(r));
        }
        case SchedKind::Hourly: return "Hourly at " + std::to_string(r.SchedHourlyMinute) + " minutes past the hour";
        case SchedKind::Daily: {
            std::string text = "Daily at " + TimeTextOf(r);
            for (int weekday = 1; weekday <= 7; ++weekday)
                if (r.SchedDays[(weekday + 5) % 7] != 0) text += std::string(",") + kDayAbbreviations[weekday - 1];
            return text;
        }
        case SchedKind::Weekly: {
            const char* day = r.SchedWeekday >= 1 && r.SchedWeekday <= 7 ? kWeekdayNames[r.SchedWeekday - 1] : "";
            return "Weekly at " + TimeTextOf(r) + " on " + day;
        }
        case SchedKind::Monthly:
            return "Monthly at " + TimeTextOf(r) + " on day " + std::to_string(r.SchedDay) + " of each month";
        case SchedKind::Other: return "every " + std::to_string(SchedIntervalOf(r)) + " minutes";
        case SchedKind::TimeOut: return "after " + std::to_string(SchedIntervalOf(r)) + " minutes of idle time";
    }
    return "";
}

// Sets the record to Daily at 12:00 PM on all days, and fills the fields of the other kinds from
// today and 15 minutes so each kind has values ready.
void DefaultTimer(MacroRecord& r, const LocalTime& today) {
    SetSchedType(r, static_cast<std::uint16_t>(SchedKind::Daily));
    // memset to 1 sets all seven day flags at once.
    std::memset(r.SchedDays, 1, sizeof r.SchedDays);
    r.SchedHour = 12;
    r.SchedMinute = 0;
    r.SchedPM = 1;
    r.SchedMonth = static_cast<std::uint8_t>(today.month);
    r.SchedDay = static_cast<std::uint8_t>(today.day);
    SetSchedYear(r, static_cast<std::uint16_t>(today.year));
    r.SchedHourlyMinute = 15;
    SetSchedInterval(r, 15);
    r.SchedWeekday = static_cast<std::uint8_t>(today.dayOfWeek + 1);
}

// last_ starts at construction, so no due moment from before the scheduler existed can fire.
Scheduler::Scheduler(const SchedulerParts& parts) : parts_(parts), last_(MomentOf(parts.clock.Now())) {}

// For example, a setting of 30 gives 30, while 0 or 90 gives 10.
std::uint32_t Scheduler::CheckSeconds() const {
    const std::uint16_t seconds = TimerSeconds(parts_.settings);
    return seconds == 0 || seconds > 60 ? kDefaultCheckSeconds : seconds;
}

// The generation increment tells a check already in progress that the list was rebuilt. An entry
// is made only for an active, timed, readable record, with the count clamped to 0..kMaxMacros.
void Scheduler::CheckAndSetTime() {
    ++generation_;
    entries_.clear();
    bool idleNeeded = false;
    const double now = ToDateTime(parts_.clock.Now());
    const int count = std::clamp(parts_.table.Count, 0, kMaxMacros);
    MacroRecord record{};
    for (int k = 1; k <= count; ++k) {
        if (parts_.table.Actives[k - 1] != 1 || parts_.table.HotKeys[k - 1] != HK_TIMED) continue;
        if (!parts_.records.ReadRecord(k, record)) continue;
        const std::uint16_t kind = SchedTypeOf(record);
        if (kind == static_cast<std::uint16_t>(SchedKind::TimeOut)) idleNeeded = true;
        if (kind == static_cast<std::uint16_t>(SchedKind::AtStartup)) continue;
        entries_.push_back(EntryOf(k, record, now));
    }
    EnableCheckTimer();
    // Rebuilding the list also restarts the idle count.
    idleSeconds_ = 0;
    const std::uint8_t watch = idleNeeded ? 1 : 0;
    // The hooks are told only when the idle-watch flag actually changes.
    if (parts_.table.IdleWatch != watch) {
        parts_.table.IdleWatch = watch;
        parts_.hooks.UpIdle(parts_.table);
    }
}

void Scheduler::RestartCheckTimer() { EnableCheckTimer(); }

// The timer runs only while entries exist, every CheckSeconds seconds. A failure is reported once
// until a later success clears the flag; because the flag takes the report's own result, a report
// that fails is tried again next time.
void Scheduler::EnableCheckTimer() {
    if (parts_.timer.EnableCheckTimer(!entries_.empty(), CheckSeconds() * 1000u)) {
        checkTimerReported_ = false;
        return;
    }
    if (checkTimerReported_) return;
    checkTimerReported_ = parts_.timer.ReportCheckTimerFailed();
}

void Scheduler::CheckOutTimerMacros() {
    // The idle count grows by one check period on every tick, including ticks skipped while busy.
    idleSeconds_ += CheckSeconds();
    // A check's macro is still playing and pumping messages: this tick only counts idle time.
    if (busy_) return;
    busy_ = true;
    const CheckMoment now = MomentOf(parts_.clock.Now());
    // A playing macro may rebuild the list (it removed or switched macros, or opened
    // another file): the check then goes over the new list from its start, and a macro
    // that already ran in this check does not run again.
    std::vector<OpenedMacro> ran;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        TimerEntry& entry = entries_[i];
        if (!EntryFires(entry, last_, now, idleSeconds_)) continue;
        const OpenedMacro armed = entry.armed;
        // Matching on nickname and last-modified stops the same macro, found at a new index after
        // a rebuild, from running twice in one check.
        const bool again = std::any_of(ran.begin(), ran.end(), [&](const OpenedMacro& done) {
            return done.nickname == armed.nickname && done.lastModified == armed.lastModified;
        });
        if (again) continue;
        ran.push_back(armed);
        // Resetting the idle count keeps a timeout entry from firing again on the very next tick.
        if (entry.entryKind == static_cast<std::uint16_t>(SchedKind::TimeOut)) idleSeconds_ = 0;
        // A changed generation after RunScheduled means the list was rebuilt during playback.
        const std::uint32_t generation = generation_;
        RunScheduled(armed.k, &armed, false);
        if (generation_ != generation) i = static_cast<std::size_t>(-1);  // the loop's ++ starts at 0
    }
    // last_ moves only after the whole list is walked, so every entry in one check is judged
    // against the same window.
    last_ = now;
    busy_ = false;
}

// Stops as soon as a macro is playing or one cannot bring its window or program forward. It passes
// no armed entry, so no identity check applies, and reads the count again on each pass.
void Scheduler::DoStartUpMacros() {
    MacroRecord record{};
    for (int k = 1; k <= std::clamp(parts_.table.Count, 0, kMaxMacros); ++k) {
        if (parts_.player.MacroRunning()) return;
        if (parts_.table.Actives[k - 1] != 1 || parts_.table.HotKeys[k - 1] != HK_TIMED) continue;
        if (!parts_.records.ReadRecord(k, record)) continue;
        if (SchedTypeOf(record) != static_cast<std::uint16_t>(SchedKind::AtStartup)) continue;
        if (!RunScheduled(k, nullptr, true)) return;
    }
}

// False when the macro's window or program could not be brought to the front.
bool Scheduler::RunScheduled(int k, const OpenedMacro* armed, bool fromStartup) {
    // A busy player or an unreadable record returns true, so DoStartUpMacros goes on to the next
    // macro.
    if (parts_.player.MacroRunning()) return true;
    Dispatcher& dispatcher = parts_.dispatcher;
    // The record is read straight into the dispatcher's run record, not into a local copy.
    MacroRecord& record = dispatcher.RunRecord();
    if (!parts_.records.ReadRecord(k, record)) return true;
    // Another macro in the armed one's place (the file changed since the list was built)
    // never runs on the armed one's schedule.
    if (armed != nullptr && !IsOpenedMacro(*armed, record)) return true;

    // The target starts as the current foreground window and is handed to the finder for Window
    // and Program macros.
    WindowId target = parts_.windows.Foreground();
    const std::string scope = ReadShortString(record.ScopeText);
    if (IsKind(record, MacroKind::Window) && !dispatcher.Finder().ActivateIt(scope, target)) return false;
    if (IsKind(record, MacroKind::Program) && !dispatcher.Finder().ActivateProg(scope, target)) return false;

    // The wave plays before the macro starts; the last argument says whether to wait for it.
    if (parts_.settings.UseWaveFile)
        parts_.alarm.PlayWave(ReadShortString(parts_.settings.WaveFile), parts_.settings.WaveFileWait != 0);

    dispatcher.SetMacroInHand(k);
    dispatcher.SetTargetWindow(target);
    // A popup menu goes through the dispatcher's RunMacro, without the in-use mark or the playback
    // path below.
    if (IsKind(record, MacroKind::PopupMenu)) {
        dispatcher.RunMacro();
        return true;
    }
    // The in-use mark lets the macro's keystrokes pass the library as the program's own,
    // never taken for the user's hot keys or abbreviations.
    parts_.table.MacroInUse = 1;
    parts_.hooks.UpInUse(parts_.table);
    // Caps Lock is never taken into account for at-startup runs.
    const bool capsLock = !fromStartup && dispatcher.CapsLockOn();
    parts_.player.IntoProgram({k, ScriptOf(record), target, capsLock, MacroInHandOf(parts_.table, parts_.settings, k)});
    // Sends a press and a release of the execute key after playback is handed the macro, then
    // starts the dispatcher's Clear timer.
    const std::uint8_t scan = parts_.layout.ScanCodeOf(kExecuteKey);
    parts_.input.KeyEvent(kExecuteKey, scan, false);
    parts_.input.KeyEvent(kExecuteKey, scan, true);
    parts_.timers.Start(DispatchTimer::Clear);
    return true;
}
