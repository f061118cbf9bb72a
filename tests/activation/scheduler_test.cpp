// Timed macros over a fake clock: which checks fire, start-up runs, the idle
// count, and the schedule descriptions.
#include "activation/scheduler.h"

#include <algorithm>
#include <cstring>

#include "activation/dispatch_fixture.h"
#include "storage/hot_key_codes.h"

namespace {

// `on` is true only after an enable that `starts` lets succeed. Disabling always returns true.
// `starting` counts enable attempts, and `reports` counts failure reports, whose result
// `reportPassesOn` decides.
class FakeSchedulerTimer : public SchedulerTimer {
public:
    bool on = false;
    std::uint32_t intervalMs = 0;
    bool starts = true;          // SetTimer succeeds
    bool reportPassesOn = true;  // the main window takes the report
    int starting = 0, reports = 0;
    bool EnableCheckTimer(bool enable, std::uint32_t ms) override {
        on = enable && starts;
        intervalMs = ms;
        if (enable) ++starting;
        return !enable || starts;
    }
    bool ReportCheckTimerFailed() override {
        ++reports;
        return reportPassesOn;
    }
};

// Each played path is recorded with " wait" appended when waiting was asked for. Playback always
// reports success.
class FakeAlarm : public SchedulerAlarm {
public:
    std::vector<std::string> played;
    bool PlayWave(const std::string& path, bool wait) override {
        played.push_back(path + (wait ? " wait" : ""));
        return true;
    }
};

// The field order is what the brace tables below fill positionally: kind, days, hour, minute, pm,
// month, day, year, hourlyMinute, interval, weekday. In the cases shown, weekday 1 is Sunday and 2
// is Monday. The Weekly Sunday description uses 1, and DefaultTimer on Monday 2026-11-30 stores 2.
struct Schedule {
    SchedKind kind = SchedKind::Daily;
    const char* days = "1111111";  // Monday .. Sunday
    int hour = 12, minute = 0;
    bool pm = true;
    int month = 1, day = 1, year = 2026;
    int hourlyMinute = 15;
    int interval = 15;
    int weekday = 1;
};

LocalTime At(int year, int month, int day, int hour, int minute, int second = 0) {
    LocalTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return FromDateTime(ToDateTime(t));  // fills the weekday
}

// A days string shorter than seven leaves the missing days off, as with the "" strings in the
// description cases. Any character other than '1' also turns a day off.
void WriteSchedule(MacroRecord& r, const Schedule& s) {
    SetSchedType(r, static_cast<std::uint16_t>(s.kind));
    const std::string days(s.days);
    for (std::size_t i = 0; i < 7; ++i) r.SchedDays[i] = i < days.size() && days[i] == '1' ? 1 : 0;
    r.SchedHour = static_cast<std::uint8_t>(s.hour);
    r.SchedMinute = static_cast<std::uint8_t>(s.minute);
    r.SchedPM = s.pm ? 1 : 0;
    r.SchedMonth = static_cast<std::uint8_t>(s.month);
    r.SchedDay = static_cast<std::uint8_t>(s.day);
    SetSchedYear(r, static_cast<std::uint16_t>(s.year));
    r.SchedHourlyMinute = static_cast<std::uint8_t>(s.hourlyMinute);
    SetSchedInterval(r, static_cast<std::uint16_t>(s.interval));
    r.SchedWeekday = static_cast<std::uint8_t>(s.weekday);
}

class SchedulerTest : public DispatchTest {
protected:
    // A ten-second check interval. The tests expect it as 10000 ms on the timer, and the idle and
    // tick counts assume it.
    SchedulerTest() { SetTimerSeconds(*settings, 10); }

    int AddTimed(const Schedule& s, MacroKind kind = MacroKind::Global, const std::string& scope = "",
                 bool active = true) {
        // The hot key HK_TIMED marks the macro as timed. The schedule is then written into the
        // fake reader's record under the same 1-based record number.
        const int k = AddMacro(kind, HK_TIMED, scope, active);
        WriteSchedule(reader.records[k], s);
        return k;
    }

    // The program starts at `start`; the checks run every ten seconds until `end`.
    std::vector<LocalTime> RunChecks(LocalTime start, LocalTime end, std::uint32_t stepSeconds = 10) {
        // The clock is advanced before each check, so the first check falls one step after `start`
        // and the last one at the first step not before `end`. Times are day fractions, so ten
        // seconds adds 10/86400. The time of each play is taken from the fake clock inside
        // `duringPlay`.
        clock.now = start;
        scheduler = std::make_unique<Scheduler>(Parts());
        scheduler->CheckAndSetTime();
        std::vector<LocalTime> fired;
        player.duringPlay = [&](const PlaybackRequest&) { fired.push_back(clock.now); };
        const double last = ToDateTime(end);
        while (ToDateTime(clock.now) < last) {
            clock.now = FromDateTime(ToDateTime(clock.now) + stepSeconds / 86400.0);
            scheduler->CheckOutTimerMacros();
        }
        return fired;
    }

    // Every new Scheduler in these tests gets the fixture's context, dispatcher, timer and alarm
    // from here.
    SchedulerParts Parts() { return SchedulerParts{Context(), *dispatcher, timer, alarm}; }

    FakeSchedulerTimer timer;
    FakeAlarm alarm;
    std::unique_ptr<Scheduler> scheduler;
};

struct FireCase {
    const char* name;
    Schedule schedule;
    LocalTime start, end;
    int runs;
};

class ScheduleFires : public SchedulerTest, public testing::WithParamInterface<FireCase> {};

// Each case counts the runs between start and end. Examples: Hourly at minute 0 from 22:30 to 1:30
// runs at 23:00, 0:00 and 1:00, which is 3. Every 15 minutes from 9:00 to 10:00 gives 4. 12:00
// with pm set is noon, so nothing runs before 11:59, while 12:00 without pm runs at midnight. Day
// 31 never runs in 30-day November. A time already past at start-up is not caught up.
TEST_P(ScheduleFires, RunsAsOftenAsDue) {
    const FireCase& c = GetParam();
    AddTimed(c.schedule);
    EXPECT_EQ(c.runs, static_cast<int>(RunChecks(c.start, c.end).size()));
}

// 2026-11-30 is a Monday; November has 30 days.
const FireCase kFireCases[] = {
    {"DailyAtNine", {SchedKind::Daily, "1111111", 9, 0, false}, At(2026, 11, 30, 8, 59), At(2026, 11, 30, 12, 0), 1},
    {"DailyStartedAfterItsTime",
     {SchedKind::Daily, "1111111", 9, 0, false},
     At(2026, 11, 30, 10, 0),
     At(2026, 11, 30, 23, 0),
     0},
    {"DailyTwoDays", {SchedKind::Daily, "1111111", 9, 0, false}, At(2026, 11, 30, 8, 0), At(2026, 12, 1, 10, 0), 2},
    {"DailyNoDaySet", {SchedKind::Daily, "0000000", 9, 0, false}, At(2026, 11, 30, 8, 0), At(2026, 12, 2, 10, 0), 0},
    {"DailyOtherDayOnly",
     {SchedKind::Daily, "0100000", 9, 0, false},
     At(2026, 11, 30, 8, 0),
     At(2026, 11, 30, 23, 0),
     0},
    {"MondayOnlyMidnightOnce",
     {SchedKind::Daily, "1000000", 12, 0, false},
     At(2026, 11, 29, 23, 0),
     At(2026, 12, 1, 1, 0),
     1},
    {"SundayLastSecondAcrossMidnight",
     {SchedKind::Daily, "0000001", 11, 59, true},
     At(2026, 11, 29, 23, 50),
     At(2026, 11, 30, 0, 30),
     1},
    {"NoonIsTwelvePm",
     {SchedKind::Daily, "1111111", 12, 0, true},
     At(2026, 11, 30, 0, 30),
     At(2026, 11, 30, 11, 59),
     0},
    {"HourlyAtMinuteZero",
     {SchedKind::Hourly, "1111111", 12, 0, true, 1, 1, 2026, 0},
     At(2026, 11, 30, 22, 30),
     At(2026, 12, 1, 1, 30),
     3},
    {"HourlyAtMinuteFifteen",
     {SchedKind::Hourly, "1111111", 12, 0, true, 1, 1, 2026, 15},
     At(2026, 11, 30, 9, 20),
     At(2026, 11, 30, 11, 20),
     2},
    {"WeeklyOnMonday",
     {SchedKind::Weekly, "0000000", 9, 30, false, 1, 1, 2026, 0, 15, 2},
     At(2026, 11, 29, 9, 0),
     At(2026, 12, 8, 9, 0),
     2},
    {"MonthlyDay31InA30DayMonth",
     {SchedKind::Monthly, "0000000", 9, 0, false, 1, 31},
     At(2026, 11, 29, 0, 0),
     At(2026, 12, 1, 12, 0),
     0},
    {"MonthlyDay30",
     {SchedKind::Monthly, "0000000", 9, 0, false, 1, 30},
     At(2026, 11, 29, 0, 0),
     At(2026, 12, 1, 12, 0),
     1},
    {"OnceToday",
     {SchedKind::Once, "0000000", 3, 15, true, 11, 30, 2026},
     At(2026, 11, 30, 15, 0),
     At(2026, 11, 30, 16, 0),
     1},
    {"OnceTimePassedBeforeStart",
     {SchedKind::Once, "0000000", 3, 15, true, 11, 30, 2026},
     At(2026, 11, 30, 15, 20),
     At(2026, 11, 30, 16, 0),
     0},
    {"OnceOtherYear",
     {SchedKind::Once, "0000000", 3, 15, true, 11, 30, 2027},
     At(2026, 11, 30, 15, 0),
     At(2026, 11, 30, 16, 0),
     0},
    {"OnceInvalidDate",
     {SchedKind::Once, "0000000", 12, 0, false, 11, 31, 2026},
     At(2026, 11, 30, 23, 0),
     At(2026, 12, 1, 1, 0),
     0},
    {"EveryFifteenMinutes",
     {SchedKind::Other, "0000000", 12, 0, true, 1, 1, 2026, 0, 15},
     At(2026, 11, 30, 9, 0),
     At(2026, 11, 30, 10, 0),
     4},
    {"EveryFifteenMinutesAcrossMidnight",
     {SchedKind::Other, "0000000", 12, 0, true, 1, 1, 2026, 0, 15},
     At(2026, 11, 30, 23, 20),
     At(2026, 12, 1, 0, 20),
     4},
};

// Each generated test takes its name from the case's `name` field.
INSTANTIATE_TEST_SUITE_P(Cases, ScheduleFires, testing::ValuesIn(kFireCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, DailyRunsAtTheFirstCheckAtOrAfterItsTime) {
    AddTimed({SchedKind::Daily, "1111111", 9, 0, false});
    // Starting at 8:59:55, the checks fall on ...:05 seconds. The run happens at 9:00:05, the
    // first check at or after 9:00.
    const auto fired = RunChecks(At(2026, 11, 30, 8, 59, 55), At(2026, 11, 30, 9, 1));
    ASSERT_EQ(1u, fired.size());
    EXPECT_EQ(9, fired[0].hour);
    EXPECT_EQ(0, fired[0].minute);
    EXPECT_EQ(5, fired[0].second);
}

TEST_F(SchedulerTest, TimeOutAfterFullIdlePeriods) {
    // TimeOut with interval 5 means 300 idle seconds. Arming the list sets IdleWatch and calls the
    // "UpIdle" hook once.
    AddTimed({SchedKind::TimeOut, "0000000", 12, 0, true, 1, 1, 2026, 0, 5});
    clock.now = At(2026, 11, 30, 9, 0);
    scheduler = std::make_unique<Scheduler>(Parts());
    scheduler->CheckAndSetTime();
    EXPECT_EQ(1, table->IdleWatch);
    EXPECT_EQ(1, std::count(hooks.calls.begin(), hooks.calls.end(), "UpIdle"));

    int ticks = 0;
    // These checks leave the clock where it is, so idle time grows only by the ten-second check
    // interval per call. `ticks` accumulates across both waits.
    auto tickUntilPlayed = [&](std::size_t plays) {
        while (player.played.size() < plays && ticks < 1000) {
            ++ticks;
            scheduler->CheckOutTimerMacros();
        }
        return ticks;
    };
    EXPECT_EQ(31, tickUntilPlayed(1));  // more than 300 s: the 31st ten-second tick
    scheduler->ResetIdle();
    // After ResetIdle, another 31 ticks are needed, making 62 in total.
    EXPECT_EQ(62, tickUntilPlayed(2));
}

TEST_F(SchedulerTest, BusyTickOnlyCountsIdleTime) {
    // The macro runs every minute. During its play, the clock jumps five minutes and a nested
    // check runs.
    AddTimed({SchedKind::Other, "0000000", 12, 0, true, 1, 1, 2026, 0, 1});
    clock.now = At(2026, 11, 30, 9, 0);
    scheduler = std::make_unique<Scheduler>(Parts());
    scheduler->CheckAndSetTime();
    int nested = 0;
    player.duringPlay = [&](const PlaybackRequest&) {
        clock.now = FromDateTime(ToDateTime(clock.now) + 5.0 / 1440);
        ++nested;
        scheduler->CheckOutTimerMacros();
    };

    clock.now = At(2026, 11, 30, 9, 1);
    scheduler->CheckOutTimerMacros();

    // The nested check starts no second run. The idle count is 20, two checks of ten seconds, not
    // the five minutes the clock moved.
    EXPECT_EQ(1u, player.played.size());
    EXPECT_EQ(1, nested);
    EXPECT_EQ(20u, scheduler->IdleSeconds());
}

TEST_F(SchedulerTest, ListHoldsActiveTimedMacrosExceptStartup) {
    // The list keeps only the active daily macro. It excludes the start-up macro, the inactive
    // daily one and the ordinary hot key 5.
    AddTimed({SchedKind::AtStartup});
    AddTimed({SchedKind::Daily}, MacroKind::Global, "", false);
    AddMacro(MacroKind::Global, 5);
    const int daily = AddTimed({SchedKind::Daily});
    clock.now = At(2026, 11, 30, 9, 0);
    scheduler = std::make_unique<Scheduler>(Parts());

    scheduler->CheckAndSetTime();
    ASSERT_EQ(1u, scheduler->Entries().size());
    EXPECT_EQ(daily, scheduler->Entries()[0].entryMacro);
    EXPECT_TRUE(timer.on);
    EXPECT_EQ(10000u, timer.intervalMs);
    // IdleWatch stays 0 because the list holds no TimeOut macro.
    EXPECT_EQ(0, table->IdleWatch);

    // The table's arrays are 0-based while record numbers start at 1. When the only entry is
    // deactivated, re-arming switches the timer off.
    table->Actives[daily - 1] = 0;
    scheduler->CheckAndSetTime();
    EXPECT_FALSE(timer.on);
}

TEST_F(SchedulerTest, CheckIntervalOutOfRangeIsTenSeconds) {
    // Both 0 and 61 fall back to 10000 ms. Each pass adds one more daily macro and builds a fresh
    // scheduler.
    for (int stored : {0, 61}) {
        SetTimerSeconds(*settings, static_cast<std::uint16_t>(stored));
        AddTimed({SchedKind::Daily});
        scheduler = std::make_unique<Scheduler>(Parts());
        scheduler->CheckAndSetTime();
        EXPECT_EQ(10000u, timer.intervalMs) << stored;
    }
}

struct CheckTimerStep {
    bool starts;
    bool reportPassesOn;
};

struct CheckTimerCase {
    const char* name;
    // Each step sets whether starting succeeds and whether the failure report is taken. Steps
    // alternate between CheckAndSetTime and RestartCheckTimer.
    std::vector<CheckTimerStep> steps;  // each (re)enables the timer once
    int reports;
};

TEST_F(SchedulerTest, CheckTimerThatCannotStartIsReportedOnceAndTriedAgain) {
    // A run of failures is reported once. A successful start in between allows a new report. A
    // report that is not taken is repeated at the next failure.
    const CheckTimerCase cases[] = {
        {"failing on: told once", {{false, true}, {false, true}, {false, true}}, 1},
        {"started between failures: told again", {{false, true}, {true, true}, {false, true}}, 2},
        {"report not taken: told at the next failure", {{false, false}, {false, true}, {false, true}}, 2},
        {"never failing: never told", {{true, true}, {true, true}}, 0},
    };
    AddTimed({SchedKind::Daily});
    for (const CheckTimerCase& c : cases) {
        // Resetting the timer clears its counters before each case.
        timer = FakeSchedulerTimer{};
        scheduler = std::make_unique<Scheduler>(Parts());
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            timer.starts = c.steps[i].starts;
            timer.reportPassesOn = c.steps[i].reportPassesOn;
            // A changed macro and a changed check interval both start the timer again.
            if (i % 2 == 0)
                scheduler->CheckAndSetTime();
            else
                scheduler->RestartCheckTimer();
            // After every step the timer is on exactly when it was allowed to start.
            EXPECT_EQ(c.steps[i].starts, timer.on) << c.name << " step " << i;
        }
        EXPECT_EQ(static_cast<int>(c.steps.size()), timer.starting) << c.name;
        EXPECT_EQ(c.reports, timer.reports) << c.name;
    }
}

TEST_F(SchedulerTest, StartupMacrosRunInOrderUntilAWindowIsMissing) {
    // Records 1, 3 and 4 run at start-up and record 2 is daily. Record 3 is scoped to a "Notepad"
    // window that is not open yet.
    const int first = AddTimed({SchedKind::AtStartup});
    AddTimed({SchedKind::Daily});
    const int second = AddTimed({SchedKind::AtStartup}, MacroKind::Window, "Notepad");
    AddTimed({SchedKind::AtStartup});
    settings->UseWaveFile = 1;
    WriteShortString(settings->WaveFile, "c:\\alarm.wav");
    scheduler = std::make_unique<Scheduler>(Parts());

    scheduler->DoStartUpMacros();
    // Only the first start-up macro runs before the missing window stops the sequence. The alarm
    // is played once, without waiting.
    EXPECT_EQ(std::vector<int>{first}, player.PlayedRecords());
    EXPECT_EQ(std::vector<std::string>{"c:\\alarm.wav"}, alarm.played);

    player.played.clear();
    desk.AddWindow("Untitled - Notepad", "NOTEPAD.EXE");
    // With the window open, the whole sequence runs again from the start, and the daily record 2
    // is never among them.
    scheduler->DoStartUpMacros();
    EXPECT_EQ((std::vector<int>{first, second, 4}), player.PlayedRecords());
}

TEST_F(SchedulerTest, ScheduledRunUsesTheHandshakeAndCapsLock) {
    AddTimed({SchedKind::Other, "0000000", 12, 0, true, 1, 1, 2026, 0, 1});
    dispatcher->SetCapsLockOn(true);
    // The scheduled run goes through the same in-use handshake as a hot key. The flag is 1 during
    // playback, and the request carries the Caps Lock state.
    player.duringPlay = [&](const PlaybackRequest& request) {
        EXPECT_EQ(1, table->MacroInUse);
        EXPECT_TRUE(request.capsLockWasOn);
    };
    RunChecks(At(2026, 11, 30, 9, 0), At(2026, 11, 30, 9, 1));
    ASSERT_EQ(1u, player.played.size());
    // After the run, the test expects this final input event and exactly one "start Clear" entry
    // in the timer log.
    EXPECT_EQ("v2B up", input.events.back());
    EXPECT_EQ(std::vector<std::string>{"start Clear"}, timers.log);
}

TEST_F(SchedulerTest, PlayingMacroSkipsDueEntries) {
    AddTimed({SchedKind::Daily, "1111111", 9, 0, false});
    clock.now = At(2026, 11, 30, 8, 59, 55);
    scheduler = std::make_unique<Scheduler>(Parts());
    scheduler->CheckAndSetTime();
    // The check at 9:00:05 finds the player busy and skips the due entry. The check at 9:00:15
    // does not run it late, and the player is never called while running.
    player.running = true;
    clock.now = At(2026, 11, 30, 9, 0, 5);
    scheduler->CheckOutTimerMacros();
    player.running = false;
    clock.now = At(2026, 11, 30, 9, 0, 15);
    scheduler->CheckOutTimerMacros();
    EXPECT_EQ(0, player.callsWhileRunning);
    EXPECT_TRUE(player.played.empty());
}

// What "<MACDEL:" or another user does to the file: record j goes, later ones move down.
void RemoveRecord(ActivationTable& table, FakeMacroReader& reader, int j) {
    // Every record after j moves down one place. The table arrays are indexed k-1 ← k, and the
    // 1-based reader records k ← k+1. The last record number is then erased. Example: with Count 3
    // and j 1, Kinds[0]←Kinds[1], Kinds[1]←Kinds[2], records[1]←records[2], records[2]←records[3],
    // record 3 is erased and Count becomes 2.
    for (int k = j; k < table.Count; ++k) {
        table.Kinds[k - 1] = table.Kinds[k];
        table.Actives[k - 1] = table.Actives[k];
        table.HotKeys[k - 1] = table.HotKeys[k];
        reader.records[k] = reader.records[k + 1];
    }
    reader.records.erase(table.Count);
    table.Count -= 1;
}

std::vector<std::string> Scripts(const FakePlayer& player) {
    std::vector<std::string> scripts;
    // Collects the scripts in play order. The fake reader's scripts carry the record number the
    // macro was created at, such as "script 2".
    for (const PlaybackRequest& p : player.played) scripts.push_back(p.script);
    return scripts;
}

// The file changed after the list was armed and nobody armed it again: the macro now
// at the armed record number is another one and must not run on that schedule.
TEST_F(SchedulerTest, ScheduledRunPlaysOnlyTheMacroThatWasArmed) {
    AddMacro(MacroKind::Global, 300, "", true, false, "First");
    AddTimed({SchedKind::Daily, "1111111", 9, 0, false});  // "script 2", at record 2
    const int other = AddMacro(MacroKind::Global, 301, "", true, false, "Delete everything");
    SetLastModified(reader.records[other], 46001.25);
    clock.now = At(2026, 11, 30, 8, 59, 55);
    scheduler = std::make_unique<Scheduler>(Parts());
    scheduler->CheckAndSetTime();

    // Without re-arming, the check at 9:00:05 finds the armed record number holding another macro
    // and plays nothing.
    RemoveRecord(*table, reader, 1);  // "Delete everything" is record 2 now
    clock.now = At(2026, 11, 30, 9, 0, 5);
    scheduler->CheckOutTimerMacros();
    EXPECT_TRUE(player.played.empty());

    // Armed again, the timed macro runs from its new place.
    clock.now = At(2026, 11, 30, 8, 59, 55);
    scheduler = std::make_unique<Scheduler>(Parts());
    scheduler->CheckAndSetTime();
    clock.now = At(2026, 11, 30, 9, 0, 5);
    scheduler->CheckOutTimerMacros();
    // The script text moves with the record, so the timed macro now at record 1 still plays
    // "script 2".
    EXPECT_EQ(Scripts(player), std::vector<std::string>{"script 2"});
}

// A scheduled macro that removes another ("<MACDEL:") makes the program arm the list
// again while the check is going over it: every macro due runs once, none is skipped.
TEST_F(SchedulerTest, ListArmedAgainDuringARunStillRunsEveryDueMacroOnce) {
    AddTimed({SchedKind::Daily, "1111111", 9, 0, false});  // "script 1", removed by the second
    AddTimed({SchedKind::Daily, "1111111", 9, 0, false});  // "script 2"
    AddTimed({SchedKind::Daily, "1111111", 9, 0, false});  // "script 3"
    for (int k = 1; k <= 3; ++k) {
        // Each of the three daily macros gets its own nickname and modification stamp.
        WriteShortString(reader.records[k].Nickname, "Timed " + std::to_string(k));
        SetLastModified(reader.records[k], 46000.0 + k);
    }
    clock.now = At(2026, 11, 30, 8, 59, 55);
    scheduler = std::make_unique<Scheduler>(Parts());
    scheduler->CheckAndSetTime();
    // During "script 2", record 1 is removed and the list is re-armed. "Script 3" then sits at
    // record 2 and must still run exactly once.
    player.duringPlay = [&](const PlaybackRequest& request) {
        if (request.script != "script 2") return;
        RemoveRecord(*table, reader, 1);
        scheduler->CheckAndSetTime();
    };
    clock.now = At(2026, 11, 30, 9, 0, 5);
    scheduler->CheckOutTimerMacros();
    EXPECT_EQ(Scripts(player), (std::vector<std::string>{"script 1", "script 2", "script 3"}));
}

struct DescriptionCase {
    const char* name;
    Schedule schedule;
    const char* text;
};

class ScheduleDescription : public testing::TestWithParam<DescriptionCase> {};

TEST_P(ScheduleDescription, Text) {
    // A zeroed record receives only the schedule fields before its description is read.
    MacroRecord record{};
    WriteSchedule(record, GetParam().schedule);
    EXPECT_EQ(GetParam().text, GetSched(record));
}

// The days string starts at Monday, but the description lists Sunday first: "0000011" reads
// "Sun,Sat". Minutes take two digits ("9:05AM"), and hour 12 without pm reads "12:00AM".
INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleDescription,
    testing::Values(
        DescriptionCase{"Startup", {SchedKind::AtStartup}, "At Startup"},
        DescriptionCase{"Once", {SchedKind::Once, "", 9, 5, false, 5, 5, 2000}, "Once at 9:05AM on 5 May 2000"},
        DescriptionCase{
            "Hourly", {SchedKind::Hourly, "", 1, 0, false, 1, 1, 2000, 7}, "Hourly at 7 minutes past the hour"},
        DescriptionCase{"DailySundaySaturday", {SchedKind::Daily, "0000011", 12, 0, true}, "Daily at 12:00PM,Sun,Sat"},
        DescriptionCase{
            "DailyWeekdays", {SchedKind::Daily, "1111100", 8, 30, false}, "Daily at 8:30AM,Mon,Tue,Wed,Thu,Fri"},
        DescriptionCase{
            "Weekly", {SchedKind::Weekly, "", 11, 59, true, 1, 1, 2000, 0, 15, 1}, "Weekly at 11:59PM on Sunday"},
        DescriptionCase{
            "Monthly", {SchedKind::Monthly, "", 12, 0, false, 1, 31}, "Monthly at 12:00AM on day 31 of each month"},
        DescriptionCase{"Other", {SchedKind::Other, "", 1, 0, false, 1, 1, 2000, 0, 720}, "every 720 minutes"},
        DescriptionCase{
            "TimeOut", {SchedKind::TimeOut, "", 1, 0, false, 1, 1, 2000, 0, 90}, "after 90 minutes of idle time"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScheduleDefaults, DailyEveryDayAtNoonFromToday) {
    MacroRecord record{};
    // The default is daily at noon on every day, with the date taken from the given time. For
    // Monday 2026-11-30 that stores weekday 2, and both hourly minute and interval are 15.
    DefaultTimer(record, At(2026, 11, 30, 9, 0));
    EXPECT_EQ("Daily at 12:00PM,Sun,Mon,Tue,Wed,Thu,Fri,Sat", GetSched(record));
    EXPECT_EQ(11, record.SchedMonth);
    EXPECT_EQ(30, record.SchedDay);
    EXPECT_EQ(2026, SchedYearOf(record));
    EXPECT_EQ(2, record.SchedWeekday);
    EXPECT_EQ(15, record.SchedHourlyMinute);
    EXPECT_EQ(15, SchedIntervalOf(record));
}

}  // namespace

namespace {

TEST_F(SchedulerTest, LongMacroSkipsTheMissedIntervalsWithoutABurst) {
    // A one-minute schedule whose first play moves the clock 5.5 minutes, from 9:01 to 9:06:30.
    // Later plays leave the clock alone.
    AddTimed({SchedKind::Other, "0000000", 12, 0, true, 1, 1, 2026, 0, 1});
    bool longRun = true;
    player.duringPlay = [&](const PlaybackRequest&) {
        if (longRun) clock.now = FromDateTime(ToDateTime(clock.now) + 5.5 / 1440);
        longRun = false;
    };
    clock.now = At(2026, 11, 30, 9, 0);
    scheduler = std::make_unique<Scheduler>(Parts());
    scheduler->CheckAndSetTime();
    std::vector<int> minutes;
    while (ToDateTime(clock.now) < ToDateTime(At(2026, 11, 30, 9, 10))) {
        clock.now = FromDateTime(ToDateTime(clock.now) + 10.0 / 86400);
        const std::size_t before = player.played.size();
        // The check time is captured before the check, because the first play moves the clock.
        const LocalTime at = clock.now;
        scheduler->CheckOutTimerMacros();
        if (player.played.size() > before) minutes.push_back(at.minute * 60 + at.second);
    }
    // 9:01 (playing until 9:06:30), then 9:07, 9:08, 9:09, 9:10: no run for each missed minute.
    EXPECT_EQ((std::vector<int>{60, 6 * 60 + 40, 7 * 60, 8 * 60, 9 * 60, 10 * 60}), minutes);
}

TEST_F(SchedulerTest, TimedPopupMenuShowsItsMenu) {
    // A timed popup-menu macro at start-up is shown through the UI as a menu and never reaches the
    // player.
    AddTimed({SchedKind::AtStartup}, MacroKind::PopupMenu);
    scheduler = std::make_unique<Scheduler>(Parts());
    scheduler->DoStartUpMacros();
    EXPECT_EQ(1, std::count(ui.log.begin(), ui.log.end(), "ShowPopupMenu "));
    EXPECT_TRUE(player.played.empty());
}

}  // namespace
