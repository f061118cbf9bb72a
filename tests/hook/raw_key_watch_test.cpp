// Raw keyboard reports held against the keyboard hook's calls: which keys it missed,
// when the hooks are set again, and the chords the missed keys made.
#include "hook/raw_key_watch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/messages.h"
#include "hook/field_groups.h"
#include "hook/library_table.h"

namespace {

constexpr std::uint32_t kR = 0x52;
constexpr std::uint64_t kMs = 1000;
constexpr std::uint16_t kCtrlAltShiftR = 257;
constexpr std::uint32_t kMainWindow = 0x1234;

// One key event as both paths report it: 'H' the hook was called, 'R' the raw report came.
struct Step {
    char what;  // 'H' hook, 'R' raw report, 'C' the posted check runs
    std::uint32_t key;
    bool down;
    std::uint64_t at;
};

struct Outcome {
    std::vector<MissedKey> missed;
    int reinstalls = 0;
    std::uint32_t lastRetryMs = 0;
};

// The hook thread's loop: a raw report that waits posts one check; checks run where the steps say.
Outcome Play(RawKeyWatch& watch, const std::vector<Step>& steps) {
    Outcome run;
    for (const Step& step : steps) {
        switch (step.what) {
            case 'H': watch.HookSaw(step.key, step.down, step.at); break;
            case 'R': watch.OnRaw(step.key, step.down, step.at); break;
            case 'C': {
                const RawCheck check = watch.Check(step.at);
                for (int i = 0; i < check.count; ++i) run.missed.push_back(check.missed[i]);
                if (check.reinstall) {
                    watch.Reinstalled(step.at);
                    ++run.reinstalls;
                }
                run.lastRetryMs = check.retryAfterMs;
                break;
            }
            default: break;
        }
    }
    return run;
}

std::vector<Step> Seen(std::uint32_t key, bool down, std::uint64_t at) {
    return {{'H', key, down, at}, {'R', key, down, at + 50}};
}

std::vector<Step> Missed(std::uint32_t key, bool down, std::uint64_t at) { return {{'R', key, down, at}}; }

std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::string Keys(const std::vector<MissedKey>& missed) {
    std::string text;
    for (const MissedKey& key : missed) {
        if (!text.empty()) text += ' ';
        text += std::to_string(key.key) + (key.down ? "v" : "^");
    }
    return text;
}

TEST(RawKeyWatchTest, KeysTheHookSawAskForNothing) {
    RawKeyWatch watch;
    const Outcome run = Play(watch, Join({Seen(vk::kLControl, true, 0),
                                          Seen(kR, true, 10 * kMs),
                                          Seen(kR, false, 20 * kMs),
                                          Seen(vk::kLControl, false, 30 * kMs),
                                          {{'C', 0, false, 40 * kMs}}}));
    EXPECT_TRUE(run.missed.empty());
    EXPECT_EQ(0, run.reinstalls);
    EXPECT_EQ(0u, watch.MissedKeys());
}

// Where the system queues the raw report before the hook's call (or serves it first), the
// check posted behind the report still finds the hook's event.
TEST(RawKeyWatchTest, AHookCallThatComesAfterItsReportButBeforeTheCheckIsNoMiss) {
    RawKeyWatch watch;
    const Outcome run = Play(watch, {{'R', kR, true, 0}, {'H', kR, true, 100}, {'C', 0, false, 200}});
    EXPECT_TRUE(run.missed.empty());
    EXPECT_EQ(0, run.reinstalls);
}

TEST(RawKeyWatchTest, TheFirstMissedKeyReinstallsAtOnceAndItsChordIsKept) {
    RawKeyWatch watch;
    // Ctrl+Alt+Shift+R typed faster than the check: every key is missed, the first check
    // reinstalls, the rest are judged with the modifiers the reports had down.
    const Outcome run = Play(watch, Join({Missed(vk::kLControl, true, 0),
                                          {{'C', 0, false, 1 * kMs}},
                                          Missed(vk::kLMenu, true, 2 * kMs),
                                          Missed(vk::kLShift, true, 3 * kMs),
                                          Missed(kR, true, 4 * kMs),
                                          Missed(kR, false, 5 * kMs),
                                          {{'C', 0, false, 6 * kMs}}}));
    EXPECT_EQ(1, run.reinstalls);
    ASSERT_EQ("162v 164v 160v 82v 82^", Keys(run.missed));
    const MissedKey& press = run.missed[3];
    EXPECT_TRUE(press.modifiers.leftCtrl);
    EXPECT_TRUE(press.modifiers.leftAlt);
    EXPECT_TRUE(press.modifiers.leftShift);
    EXPECT_FALSE(press.modifiers.Win());
    // The Ctrl press itself had nothing down before it.
    EXPECT_FALSE(run.missed[0].modifiers.Ctrl());
    EXPECT_EQ(5u, watch.MissedKeys());
}

TEST(RawKeyWatchTest, ModifiersHeldWhenTheWatchStartedCount) {
    RawKeyWatch watch;
    std::array<bool, 256> down{};
    down[vk::kRControl] = true;
    down[vk::kRMenu] = true;
    watch.Start(down);
    const Outcome run = Play(watch, Join({Missed(kR, true, 0), {{'C', 0, false, kMs}}}));
    ASSERT_EQ(1u, run.missed.size());
    EXPECT_TRUE(run.missed[0].modifiers.rightCtrl);
    EXPECT_TRUE(run.missed[0].modifiers.rightAlt);
    EXPECT_FALSE(run.missed[0].modifiers.Shift());
}

// Missed again right after each reinstall: each next reinstall waits twice as long as the last,
// up to the longest pause; a check before that asks to come back when the pause is over.
TEST(RawKeyWatchTest, KeysMissedAgainReinstallWithGrowingPausesNotAStorm) {
    RawKeyWatch watch;
    std::uint64_t now = 0;
    std::vector<std::uint64_t> reinstalledAt;
    // One missed key every 5 ms for 20 seconds, each followed by its check.
    for (int i = 0; i < 4000; ++i, now += 5 * kMs) {
        watch.OnRaw(kR, i % 2 == 0, now);
        const RawCheck check = watch.Check(now);
        if (check.reinstall) {
            watch.Reinstalled(now);
            reinstalledAt.push_back(now);
        } else {
            ASSERT_GT(check.retryAfterMs, 0u) << "at " << now;
        }
    }
    ASSERT_GE(reinstalledAt.size(), 3u);
    EXPECT_EQ(0u, reinstalledAt[0]);
    EXPECT_GE(reinstalledAt[1] - reinstalledAt[0], RawKeyWatch::kFirstPauseUs);
    for (std::size_t i = 2; i < reinstalledAt.size(); ++i) {
        const std::uint64_t gap = reinstalledAt[i] - reinstalledAt[i - 1];
        const std::uint64_t before = reinstalledAt[i - 1] - reinstalledAt[i - 2];
        EXPECT_GE(gap, std::min(2 * before, RawKeyWatch::kLongestPauseUs) - 5 * kMs) << i;
        EXPECT_LE(gap, RawKeyWatch::kLongestPauseUs + 5 * kMs) << i;
    }
    // 20 seconds of keys the system never reports to the hook: a handful of reinstalls.
    EXPECT_LE(reinstalledAt.size(), 20u);
    EXPECT_EQ(reinstalledAt.size(), watch.Reinstalls());
}

TEST(RawKeyWatchTest, APausedReinstallComesWhenItsRetryCheckRuns) {
    RawKeyWatch watch;
    Outcome run = Play(
        watch,
        Join({Missed(kR, true, 0), {{'C', 0, false, 0}}, Missed(kR, false, 10 * kMs), {{'C', 0, false, 10 * kMs}}}));
    EXPECT_EQ(1, run.reinstalls);
    EXPECT_EQ((RawKeyWatch::kFirstPauseUs - 10 * kMs) / kMs, run.lastRetryMs);
    // No key comes any more; the retry check still sets the hooks again once.
    const RawCheck retry = watch.Check(RawKeyWatch::kFirstPauseUs);
    EXPECT_TRUE(retry.reinstall);
    EXPECT_EQ(0, retry.count);
    watch.Reinstalled(RawKeyWatch::kFirstPauseUs);
    // With nothing missed since, an idle keyboard asks for no more.
    const RawCheck idle = watch.Check(10 * RawKeyWatch::kLongestPauseUs);
    EXPECT_FALSE(idle.reinstall);
    EXPECT_EQ(0u, idle.retryAfterMs);
}

TEST(RawKeyWatchTest, AfterACalmSpellTheNextMissReinstallsAtOnce) {
    RawKeyWatch watch;
    std::uint64_t now = 0;
    for (int i = 0; i < 6; ++i) {
        watch.OnRaw(kR, true, now);
        const RawCheck check = watch.Check(now);
        if (check.reinstall) watch.Reinstalled(now);
        now += RawKeyWatch::kLongestPauseUs;
    }
    now += RawKeyWatch::kCalmUs;
    watch.OnRaw(kR, false, now);
    EXPECT_TRUE(watch.Check(now).reinstall);
    watch.Reinstalled(now);
    // And the pause after it is the first one again.
    watch.OnRaw(kR, true, now + RawKeyWatch::kFirstPauseUs);
    EXPECT_TRUE(watch.Check(now + RawKeyWatch::kFirstPauseUs).reinstall);
}

TEST(RawKeyWatchTest, RecoveryRunsFromTheFirstMissedKeyToTheNextHookCall) {
    RawKeyWatch watch;
    Play(watch, Join({Seen(kR, true, 0),
                      Seen(kR, false, kMs),
                      Missed(vk::kLControl, true, 100 * kMs),
                      {{'C', 0, false, 101 * kMs}},
                      Missed(vk::kLMenu, true, 110 * kMs),
                      {{'C', 0, false, 111 * kMs}}}));
    EXPECT_EQ(0u, watch.TakeRecovery());
    watch.HookSaw(vk::kLShift, true, 130 * kMs);
    EXPECT_EQ(30 * kMs, watch.TakeRecovery());
    EXPECT_EQ(0u, watch.TakeRecovery());
    // A hook that keeps being called gives no new figure.
    watch.HookSaw(vk::kLShift, false, 140 * kMs);
    EXPECT_EQ(0u, watch.TakeRecovery());
}

TEST(RawKeyWatchTest, SidedHookKeysMatchGenericReports) {
    RawKeyWatch watch;
    // The hook names the sided modifiers; the raw report's key was made sided from its scan code.
    const Outcome run = Play(watch, {{'H', vk::kRShift, true, 0},
                                     {'R', raw_keys::SidedKey(raw_keys::kShift, 0x36, false), true, 10},
                                     {'H', vk::kRControl, true, 20},
                                     {'R', raw_keys::SidedKey(raw_keys::kControl, 0x1D, true), true, 30},
                                     {'C', 0, false, 40}});
    EXPECT_TRUE(run.missed.empty());
}

// Where the system serves the check before a slow hook call: the key is judged missed and
// reported, and the call that comes after is known as late (its press is not reported again).
TEST(RawKeyWatchTest, AHookCallAfterItsKeyWasJudgedMissedIsLate) {
    RawKeyWatch watch;
    const Outcome run = Play(watch, Join({Missed(kR, true, 0), {{'C', 0, false, kMs}}}));
    ASSERT_EQ("82v", Keys(run.missed));
    EXPECT_TRUE(watch.HookSaw(kR, true, 2 * kMs));
    // Only once: the next press of the same key is a key of its own.
    EXPECT_FALSE(watch.HookSaw(kR, true, 3 * kMs));
    // A release is no late press.
    Play(watch, Join({Missed(kR, false, 4 * kMs), {{'C', 0, false, 5 * kMs}}}));
    EXPECT_FALSE(watch.HookSaw(kR, true, 6 * kMs));
    EXPECT_TRUE(watch.HookSaw(kR, false, 7 * kMs));
}

TEST(RawKeyWatchTest, AHookCallLongAfterItsKeyWasJudgedMissedIsANewKey) {
    RawKeyWatch watch;
    Play(watch, Join({Missed(kR, true, 0), {{'C', 0, false, kMs}}}));
    EXPECT_FALSE(watch.HookSaw(kR, true, kMs + RawKeyWatch::kLateCallUs + 1));
    // And its report finds it as usual.
    const Outcome run = Play(watch, {{'R', kR, true, kMs + RawKeyWatch::kLateCallUs + 2},
                                     {'C', 0, false, kMs + RawKeyWatch::kLateCallUs + 3}});
    EXPECT_TRUE(run.missed.empty());
}

struct SidedCase {
    std::uint32_t virtualKey, makeCode;
    bool extended;
    std::uint32_t sided;
};

TEST(RawKeyWatchTest, RawModifierReportsBecomeSidedKeys) {
    const SidedCase cases[] = {
        {raw_keys::kShift, 0x2A, false, vk::kLShift},     {raw_keys::kShift, 0x36, false, vk::kRShift},
        {raw_keys::kControl, 0x1D, false, vk::kLControl}, {raw_keys::kControl, 0x1D, true, vk::kRControl},
        {raw_keys::kMenu, 0x38, false, vk::kLMenu},       {raw_keys::kMenu, 0x38, true, vk::kRMenu},
        {vk::kLShift, 0x2A, false, vk::kLShift},          {kR, 0x13, false, kR},
    };
    for (const SidedCase& c : cases) {
        EXPECT_EQ(c.sided, raw_keys::SidedKey(c.virtualKey, c.makeCode, c.extended)) << c.virtualKey;
        EXPECT_EQ(raw_keys::GenericKey(c.sided), raw_keys::GenericKey(c.virtualKey)) << c.virtualKey;
    }
}

// A hook event that never got a report (none is expected) does not hide a later miss of the
// same key for long: it is forgotten after its lifetime.
TEST(RawKeyWatchTest, AnOldUnmatchedHookEventDoesNotHideALaterMiss) {
    RawKeyWatch watch;
    const std::uint64_t later = RawKeyWatch::kSeenLifetimeUs + 10 * kMs;
    const Outcome run = Play(watch, {{'H', kR, true, 0}, {'R', kR, true, later}, {'C', 0, false, later}});
    EXPECT_EQ("82v", Keys(run.missed));
}

// Under load the hook's calls (sent to the hook thread, served first) run far ahead of the raw
// reports queued behind them: more hook events wait than the watch keeps. A burst typed as one
// batch is no miss, wherever the checks run, and a key the hook really missed after it still is.
TEST(RawKeyWatchTest, HookCallsFarAheadOfTheirReportsAreNoMiss) {
    const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghij";
    std::vector<Step> hooks, reports;
    std::uint64_t at = 0;
    for (char c : text) {
        const auto key = static_cast<std::uint32_t>(c >= 'a' ? c - 'a' + 'A' : c);
        for (bool down : {true, false}) {
            hooks.push_back({'H', key, down, at});
            reports.push_back({'R', key, down, at + 1});
            reports.push_back({'C', 0, false, at + 2});
            at += 10;
        }
    }
    for (const std::size_t lag : {std::size_t{0}, std::size_t{40}, std::size_t{200}}) {
        RawKeyWatch watch;
        std::vector<Step> steps;
        for (std::size_t i = 0; i < hooks.size(); ++i) {
            steps.push_back(hooks[i]);
            if (i >= lag) steps.insert(steps.end(), {reports[2 * (i - lag)], reports[2 * (i - lag) + 1]});
        }
        for (std::size_t i = hooks.size() > lag ? hooks.size() - lag : 0; i < hooks.size(); ++i)
            steps.insert(steps.end(), {reports[2 * i], reports[2 * i + 1]});
        steps.insert(steps.end(), {{'R', kR, true, at}, {'C', 0, false, at + 1}});
        const Outcome run = Play(watch, steps);
        EXPECT_EQ("82v", Keys(run.missed)) << "reports " << lag << " events behind";
        EXPECT_EQ(1, run.reinstalls) << "reports " << lag << " events behind";
    }
}

//--- the missed keys judged as the hook would have judged them

class MissedKeyJudgeTest : public testing::Test {
protected:
    MissedKeyJudgeTest() : source_(std::make_unique<ActivationTable>()) {
        std::memset(source_.get(), 0, sizeof(ActivationTable));
        source_->MainWindow = kMainWindow;
        source_->KeyInUse[kCtrlAltShiftR] = 1;
        table_.Publish(*source_, field_groups::kInit.data(), field_groups::kInit.size());
    }

    // Feeds the steps through a watch and judges every key it reports missed.
    std::vector<FilterDecision> Judge(const std::vector<Step>& steps, bool capsLockOn = false) {
        RawKeyWatch watch;
        std::vector<FilterDecision> decisions;
        for (const MissedKey& key : Play(watch, steps).missed)
            decisions.push_back(JudgeMissedKey(replay_, key, capsLockOn));
        return decisions;
    }

    static int HotKeyPosts(const std::vector<FilterDecision>& decisions, std::uint32_t wParam) {
        int found = 0;
        for (const FilterDecision& d : decisions)
            for (int i = 0; i < d.postCount; ++i)
                if (d.posts[i].message == UM_HOTKEY && d.posts[i].wParam == wParam &&
                    d.posts[i].window == kMainWindow && d.posts[i].lParamIsForeground)
                    ++found;
        return found;
    }

    std::unique_ptr<ActivationTable> source_;
    LibraryTable table_;
    InputFilter replay_{table_};
};

TEST_F(MissedKeyJudgeTest, AHotKeyWhoseKeysTheHookMissedIsReportedOnce) {
    const auto decisions = Judge(Join({Missed(vk::kLControl, true, 0),
                                       {{'C', 0, false, kMs}},
                                       Missed(vk::kLMenu, true, 2 * kMs),
                                       Missed(vk::kRShift, true, 3 * kMs),
                                       Missed(kR, true, 4 * kMs),
                                       Missed(kR, false, 5 * kMs),
                                       Missed(vk::kRShift, false, 6 * kMs),
                                       Missed(vk::kLMenu, false, 7 * kMs),
                                       Missed(vk::kLControl, false, 8 * kMs),
                                       {{'C', 0, false, 9 * kMs}}}));
    EXPECT_EQ(1, HotKeyPosts(decisions, kCtrlAltShiftR));
    for (const FilterDecision& d : decisions) {
        EXPECT_FALSE(d.swallow);  // the keys reached their window long ago
        EXPECT_FALSE(d.maskModifierRelease);
    }
}

TEST_F(MissedKeyJudgeTest, CapsLockOnIsPartOfTheReport) {
    const auto decisions = Judge(Join({Missed(vk::kLControl, true, 0),
                                       Missed(vk::kLMenu, true, kMs),
                                       Missed(vk::kLShift, true, 2 * kMs),
                                       Missed(kR, true, 3 * kMs),
                                       {{'C', 0, false, 4 * kMs}}}),
                                 true);
    EXPECT_EQ(1, HotKeyPosts(decisions, kCtrlAltShiftR | kHotKeyCapsLockBit));
}

// The hook saw the modifiers and missed only the letter (the system skipped it after the
// modifiers): the raw reports still held the modifiers down.
TEST_F(MissedKeyJudgeTest, ModifiersTheHookSawStillCountForAMissedLetter) {
    const auto decisions = Judge(Join({Seen(vk::kLControl, true, 0),
                                       Seen(vk::kLMenu, true, kMs),
                                       Seen(vk::kLShift, true, 2 * kMs),
                                       Missed(kR, true, 3 * kMs),
                                       {{'C', 0, false, 4 * kMs}}}));
    EXPECT_EQ(1, HotKeyPosts(decisions, kCtrlAltShiftR));
}

struct NoHotKeyCase {
    const char* name;
    std::vector<Step> steps;
};

TEST_F(MissedKeyJudgeTest, KeysThatMakeNoHotKeyInUseReportNothing) {
    const NoHotKeyCase cases[] = {
        {"TheLetterAlone", Join({Missed(kR, true, 0), {{'C', 0, false, kMs}}})},
        // The modifiers went up before the letter came: typing, not the chord.
        {"ModifiersReleasedFirst", Join({Missed(vk::kLControl, true, 0),
                                         Missed(vk::kLMenu, true, kMs),
                                         Missed(vk::kLShift, true, 2 * kMs),
                                         Missed(vk::kLShift, false, 3 * kMs),
                                         Missed(vk::kLMenu, false, 4 * kMs),
                                         Missed(vk::kLControl, false, 5 * kMs),
                                         Missed(kR, true, 6 * kMs),
                                         {{'C', 0, false, 7 * kMs}}})},
        {"AnotherChord", Join({Missed(vk::kLControl, true, 0),
                               Missed(vk::kLShift, true, kMs),
                               Missed(kR, true, 2 * kMs),
                               {{'C', 0, false, 3 * kMs}}})},
        // Seen by the hook: the hook's own filter reported it; the check must not report it again.
        {"AllSeen", Join({Seen(vk::kLControl, true, 0),
                          Seen(vk::kLMenu, true, kMs),
                          Seen(vk::kLShift, true, 2 * kMs),
                          Seen(kR, true, 3 * kMs),
                          {{'C', 0, false, 4 * kMs}}})},
    };
    for (const NoHotKeyCase& c : cases) {
        const auto decisions = Judge(c.steps);
        EXPECT_EQ(0, HotKeyPosts(decisions, kCtrlAltShiftR)) << c.name;
        for (const FilterDecision& d : decisions) EXPECT_EQ(0, d.postCount) << c.name;
    }
}

// The hook thread judges missed keys while the program's thread publishes its table: every
// report names the window of a publish in which the hot key was in use. Generation g has
// MainWindow = g and the hot key in use exactly when g is odd, published together.
TEST(MissedKeyJudgeThreadsTest, JudgedPressesReadOnePublishOfTheTable) {
    LibraryTable table;
    auto first = std::make_unique<ActivationTable>();
    std::memset(first.get(), 0, sizeof(ActivationTable));
    table.Publish(*first, field_groups::kInit.data(), field_groups::kInit.size());

    std::atomic<bool> stop{false};
    std::atomic<std::uint32_t> published{0};
    std::thread program([&] {
        auto next = std::make_unique<ActivationTable>();
        std::memset(next.get(), 0, sizeof(ActivationTable));
        const std::array both{field_groups::kWindow[0], field_groups::kKeys[0]};
        for (std::uint32_t g = 1; !stop.load(std::memory_order_relaxed); ++g) {
            next->MainWindow = g;
            next->KeyInUse[kCtrlAltShiftR] = static_cast<std::uint8_t>(g & 1);
            table.Publish(*next, both.data(), both.size());
            published.store(g, std::memory_order_release);
        }
    });

    InputFilter replay{table};
    RawKeyWatch watch;
    int reports = 0, mixed = 0;
    std::uint64_t now = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((reports < 200 || table.OverlappedReads() < 20 || published.load(std::memory_order_relaxed) < 500) &&
           std::chrono::steady_clock::now() < deadline) {
        for (const auto& step : Join({Missed(vk::kLControl, true, now), Missed(vk::kLMenu, true, now + 1),
                                      Missed(vk::kLShift, true, now + 2), Missed(kR, true, now + 3)}))
            watch.OnRaw(step.key, step.down, step.at);
        RawCheck check = watch.Check(now + 4);
        if (check.reinstall) watch.Reinstalled(now + 4);
        for (int i = 0; i < check.count; ++i) {
            const FilterDecision d = JudgeMissedKey(replay, check.missed[i], false);
            for (int p = 0; p < d.postCount; ++p) {
                if (d.posts[p].message != UM_HOTKEY) continue;
                ++reports;
                if ((d.posts[p].window & 1) == 0) ++mixed;
            }
        }
        for (std::uint32_t key : {kR, vk::kLShift, vk::kLMenu, vk::kLControl}) watch.OnRaw(key, false, now + 5);
        check = watch.Check(now + 6);
        now += 10 * kMs;
    }
    stop = true;
    program.join();

    EXPECT_GE(reports, 200);
    EXPECT_GE(table.OverlappedReads(), 20u) << "no judgement overlapped a publish: the test proved nothing";
    EXPECT_EQ(0, mixed);
}

}  // namespace
