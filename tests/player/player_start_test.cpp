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

}  // namespace
