// The keys a macro typed are waited for before a window of ours shows or the focus moves:
// the player through the settling decorators, with a drain that notes when it was asked.
#include "player/input_settle.h"

#include <gtest/gtest.h>

#include "player_rig.h"

namespace {

// Notes, at each wait, how many input events had been sent and how many windows shown.
class FakeDrain : public InputDrain {
public:
    FakeDrain(const FakeInput& input, const FakePlaybackWindows& shown, const FakeWindowSystem& windows)
        : input_(input), shown_(shown), windows_(windows) {}

    bool WaitUntilTaken(std::uint32_t timeoutMs) override {
        waits.push_back({input_.events.size(), shown_.shown.size(), windows_.log.size(), timeoutMs});
        return taken;
    }

    struct Wait {
        std::size_t events, windowsShown, focusChanges;
        std::uint32_t timeoutMs;
    };
    std::vector<Wait> waits;
    bool taken = true;

private:
    const FakeInput& input_;
    const FakePlaybackWindows& shown_;
    const FakeWindowSystem& windows_;
};

// The player wired as the program wires it: its input, windows and focus changes go
// through the settling decorators around the fakes.
struct SettlingRig {
    FakeClock clock;
    TimedInput input{clock};
    FakeUsLayout layout;
    FakeMessagePump pump{clock};
    FakeWindowSystem windows;
    Settings settings{};
    FakePlaybackWindows playbackWindows;
    FakeTray tray;
    FakeApplicationWindows application;
    FakeDrain drain{input, playbackWindows, windows};
    InputSettle settle{drain};
    SettlingInputSink settlingInput{input, settle};
    SettlingWindowSystem settlingWindows{windows, settle};
    SettlingPlaybackWindows settlingPlaybackWindows{playbackWindows, settle};
    Player player{PlayerServices{settlingInput, layout, clock, pump, settlingWindows, settings, settlingPlaybackWindows,
                                 tray, application, false}};
};

TEST(InputSettle, TypedKeysAreTakenBeforeTheWindowShows) {
    SettlingRig rig;
    rig.playbackWindows.promptAnswers = {1};
    rig.player.IntoProgram("ab<PROMPTREP>c<ENDREP>");

    ASSERT_EQ(rig.drain.waits.size(), 1u);
    EXPECT_EQ(rig.drain.waits[0].events, 4u) << "the wait comes after both letters were sent";
    EXPECT_EQ(rig.drain.waits[0].windowsShown, 0u) << "the wait comes before the prompt shows";
    EXPECT_EQ(rig.drain.waits[0].timeoutMs, InputSettle::kTimeoutMs);
    EXPECT_EQ(rig.playbackWindows.shown, std::vector<std::string>{"prompt"});
}

TEST(InputSettle, EveryPlaybackWindowWaitsAndOnlyForNewInput) {
    SettlingRig rig;
    rig.playbackWindows.promptAnswers = {0, 0, 0};
    // After "a" one wait, none for the second prompt (nothing typed since), one more after "b".
    rig.player.IntoProgram("a<PROMPTREP><ENDREP><PROMPTREP><ENDREP>b<PROMPTREP><ENDREP>");

    ASSERT_EQ(rig.drain.waits.size(), 2u);
    EXPECT_EQ(rig.drain.waits[0].windowsShown, 0u);
    EXPECT_EQ(rig.drain.waits[1].events, 4u);
    EXPECT_EQ(rig.drain.waits[1].windowsShown, 2u);
    EXPECT_FALSE(rig.settle.Pending());
}

TEST(InputSettle, MessagesAndPausesWaitToo) {
    SettlingRig rig;
    rig.player.IntoProgram("a<PAUSE>");
    ASSERT_FALSE(rig.drain.waits.empty());
    EXPECT_EQ(rig.drain.waits[0].events, 2u);
    EXPECT_EQ(rig.drain.waits[0].windowsShown, 0u) << "the pause window showed before the wait";

    SettlingRig second;
    second.settlingInput.KeyEvent(0x41, 0x1E, false);
    second.settlingPlaybackWindows.DoAMessage("Macro Execution Error", "text");
    second.settlingInput.KeyEvent(0x41, 0x1E, true);
    second.settlingPlaybackWindows.MyMessage("Error", "text");
    ASSERT_EQ(second.drain.waits.size(), 2u);
    EXPECT_EQ(second.drain.waits[0].windowsShown, 0u);
    EXPECT_EQ(second.drain.waits[1].windowsShown, 1u);
}

TEST(InputSettle, FocusChangesWaitBeforeTheyMoveTheFocus) {
    SettlingRig rig;
    rig.settlingInput.KeyEvent(0x41, 0x1E, false);
    rig.settlingWindows.FocusHandOver(7, false);
    rig.settlingInput.MouseButton(MouseAction::LeftDown);
    rig.settlingWindows.SetForeground(8);
    rig.settlingInput.CharacterPacket('x', CodePage::Ansi);
    rig.settlingWindows.RestoreWindow(9);
    rig.settlingWindows.FocusHandOver(7, false);  // nothing sent since: no wait

    ASSERT_EQ(rig.drain.waits.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(rig.drain.waits[i].focusChanges, i) << i;
    EXPECT_EQ(rig.windows.log, (std::vector<std::string>{"focus 7", "foreground 8", "restore 9", "focus 7"}));
}

// A hung target costs one bounded wait; the player goes on, and the same input is not
// waited for again before the next window.
TEST(InputSettle, HungTargetIsWaitedForOnce) {
    SettlingRig rig;
    rig.drain.taken = false;
    rig.playbackWindows.promptAnswers = {0, 0};
    rig.player.IntoProgram("ab<PROMPTREP><ENDREP><PROMPTREP><ENDREP>c");

    EXPECT_EQ(rig.drain.waits.size(), 1u);
    EXPECT_EQ(rig.settle.TimedOut(), 1u);
    EXPECT_EQ(rig.playbackWindows.shown.size(), 2u);
    EXPECT_EQ(PlayerRig::Compact(rig.input.events), "41 42 43");
}

}  // namespace
