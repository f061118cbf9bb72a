/*
 * Tests ApplyNetworkOptions, which takes the dialog's network and auto-sync check boxes and
 * minutes text, writes them into Settings and reports three side effects: whether the sync timer
 * runs, whether the sync tick count is reset and whether the sync file is attached.
 */
#include "dialogs/network_options.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(NetworkOptions, ApplyingTheDialog) {
    struct Case {
        const char* name;
        bool wasNetwork, wasAutoSync;
        bool network, autoSync;
        const char* minutes;
        int syncMinutesAfter;
        bool autoSyncAfter, timerOn, resetTicks, attach;
    } cases[] = {
        {"switched on with 3 minutes", false, false, true, true, "3", 3, true, true, true, true},
        {"blanks removed", true, true, true, true, " 1 2", 12, true, true, false, false},
        {"0 minutes turns sync off", true, true, true, true, "0", 0, false, false, false, false},
        {"text is 0", true, false, true, true, "ab", 0, false, false, false, false},
        {"locking off stops the timer", true, true, false, true, "5", 5, true, false, false, false},
        {"sync turned on later resets ticks", true, false, true, true, "5", 5, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        // The record is zeroed so only the fields set below differ between cases; SyncMinutes
        // starts at 7 to show that the text always replaces it, even when it reads as 0.
        std::memset(&s, 0, sizeof s);
        s.NetworkMode = c.wasNetwork;
        s.AutoSync = c.wasAutoSync;
        s.SyncMinutes = 7;
        // Blanks are dropped before the minutes are read and text that is no number counts as 0,
        // which turns auto-sync off. The timer runs only with network mode and auto-sync both on,
        // ticks are reset when auto-sync goes from off to on, and the sync file is attached only
        // in the case where network mode is switched on.
        const NetworkOptionsEffect e = ApplyNetworkOptions({c.network, c.autoSync, c.minutes}, s);
        EXPECT_EQ(s.SyncMinutes, c.syncMinutesAfter);
        EXPECT_EQ(s.AutoSync != 0, c.autoSyncAfter);
        EXPECT_EQ(e.syncTimerOn, c.timerOn);
        EXPECT_EQ(e.resetSyncTicks, c.resetTicks);
        EXPECT_EQ(e.attachSyncFile, c.attach);
    }
}

}  // namespace
