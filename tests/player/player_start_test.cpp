// The start of a playback: the macro counts as running before anything can handle messages.
#include <gtest/gtest.h>

#include <functional>

#include "player/player_rig.h"

namespace {

class ScriptedRelease : public HotKeyRelease {
public:
    std::function<void()> whileWaiting;  // what the wait's message loop would run
    int waits = 0;
    void WaitForRelease() override {
        ++waits;
        if (whileWaiting) whileWaiting();
    }
};

struct StartRig : PlayerRig {
    ScriptedRelease release;
    Player starting{PlayerServices{input, layout, clock, pump, windows, settings, playbackWindows, tray, application,
                                   false, true, &release}};
};

// Two hot keys in one held chord: the second arrives while the first still waits for the
// chord's release. It must not play inside the first.
TEST(PlayerStartTest, ASecondStartDuringTheHotKeyWaitPlaysNothing) {
    StartRig rig;
    bool runningWhileWaiting = false;
    rig.release.whileWaiting = [&] {
        runningWhileWaiting = rig.starting.MacroRunning();
        rig.starting.IntoProgram("zz");
    };
    rig.starting.IntoProgram("a");
    EXPECT_TRUE(runningWhileWaiting);
    EXPECT_EQ(rig.release.waits, 1);
    EXPECT_EQ(rig.Events(), "41");
    EXPECT_FALSE(rig.starting.MacroRunning());
}

TEST(PlayerStartTest, AnAbortDuringTheWaitEndsThePlaybackBeforeItTypes) {
    StartRig rig;
    rig.release.whileWaiting = [&] { rig.starting.RequestAbort(); };
    rig.starting.IntoProgram("abc");
    EXPECT_EQ(rig.Events(), "");
    EXPECT_EQ(rig.playbackWindows.shown,
              std::vector<std::string>{"message Macro Abort: Tapwright 99 macro has been aborted."});
}

// The dispatch's request: the trigger's window and Caps Lock reach the playback state before
// anything plays, and a second request during the first changes none of them.
TEST(PlayerStartTest, ARequestBringsItsWindowCapsLockAndNamesAndASecondOneIsRefusedWhole) {
    StartRig rig;
    MacroPlayer& player = rig.starting;
    WindowId targetSeen = 0;
    bool capsLockSeen = false;
    rig.release.whileWaiting = [&] {
        targetSeen = rig.starting.State().targetWindow;
        capsLockSeen = rig.starting.State().capsLockWasOn;
        player.IntoProgram(PlaybackRequest{2, "zz", 99, false, MacroInHand{"Other", 7}});
    };
    player.IntoProgram(PlaybackRequest{1, "a", 42, true, MacroInHand{"Letter", 257}});
    EXPECT_EQ(targetSeen, 42u);
    EXPECT_TRUE(capsLockSeen);
    EXPECT_EQ(rig.starting.State().targetWindow, 42u);
    EXPECT_EQ(rig.starting.Macro().nickname, "Letter");
    EXPECT_EQ(rig.starting.Macro().hotKeyCode, 257);
    EXPECT_EQ(rig.Events(), "14 41 14");  // Caps Lock off for the script, on again after it
}

}  // namespace
