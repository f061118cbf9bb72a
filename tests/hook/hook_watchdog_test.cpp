// The decision to set the input hooks again, over tick counts that may wrap.
#include "hook/hook_watchdog.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct WatchCase {
    const char* name;
    std::uint32_t installedAt;
    std::int64_t sawEventAt;  // -1: no event since the install
    std::uint32_t lastInput;
    std::uint32_t now;
    bool reinstall;
};

class HookWatchdogCases : public testing::TestWithParam<WatchCase> {};

TEST_P(HookWatchdogCases, DecidesFromInputSeenAgainstInputArrived) {
    const WatchCase& c = GetParam();
    HookWatchdog watchdog;
    watchdog.Installed(c.installedAt);
    if (c.sawEventAt >= 0) watchdog.SawEvent(static_cast<std::uint32_t>(c.sawEventAt));
    EXPECT_EQ(c.reinstall, watchdog.HooksMissedInput(c.lastInput, c.now));
}

constexpr std::uint32_t kWrap = 0xFFFFFFFFu;

INSTANTIATE_TEST_SUITE_P(Table, HookWatchdogCases,
                         testing::Values(WatchCase{"InputSeenByTheHook", 1000, 5000, 5000, 9000, false},
                                         WatchCase{"HookSawItALittleBeforeTheSystemStampedIt", 1000, 4950, 5000, 9000,
                                                   false},
                                         WatchCase{"InputTheHookNeverSaw", 1000, 2000, 5000, 9000, true},
                                         WatchCase{"NoInputSinceTheInstall", 1000, -1, 900, 9000, false},
                                         WatchCase{"InputAfterTheInstallNeverSeen", 1000, -1, 3000, 9000, true},
                                         WatchCase{"InputStillOnItsWayToTheHook", 1000, 2000, 8900, 9000, false},
                                         WatchCase{"InputJustSettled", 1000, 2000, 8750, 9000, true},
                                         WatchCase{"TooSoonAfterTheLastInstall", 8500, -1, 8700, 9000, false},
                                         // The tick counter wraps between the events: still one ordered timeline.
                                         WatchCase{"WrapSeen", kWrap - 3000, kWrap - 10, 20, 4000, false},
                                         WatchCase{"WrapMissed", kWrap - 3000, kWrap - 2000, 20, 4000, true},
                                         WatchCase{"WrapStillSettling", kWrap - 3000, kWrap - 2000, 3900, 4000, false}),
                         [](const testing::TestParamInfo<WatchCase>& info) { return std::string(info.param.name); });

TEST(HookWatchdogTest, AReinstallCountsAndForgetsTheMissedInput) {
    HookWatchdog watchdog;
    watchdog.Installed(0);
    ASSERT_TRUE(watchdog.HooksMissedInput(2000, 5000));
    watchdog.Reinstalled(5000);
    EXPECT_EQ(1u, watchdog.Reinstalls());
    // The same old input does not ask again; new input that the new hooks miss does.
    EXPECT_FALSE(watchdog.HooksMissedInput(2000, 9000));
    EXPECT_TRUE(watchdog.HooksMissedInput(7000, 9000));
    watchdog.SawEvent(7001);
    EXPECT_FALSE(watchdog.HooksMissedInput(7000, 9000));
}

}  // namespace
