// The life of a playback: start and end steps, abort, repeats and counters, nesting, pause.
#include <gtest/gtest.h>

#include <ostream>

#include "player_rig.h"

namespace {

// Compared whole, so any change to the abort wording fails every abort test.
const std::string kAbortMessage = "message Macro Abort: Tapwright 99 macro has been aborted.";

// Builds a repeat with the count zero-padded to four digits, e.g. Repeat(3, "a") gives
// "<REPEAT:0003>a<ENDREP>". The 16-byte buffer fits the 14 characters this makes for counts of
// four digits.
std::string Repeat(int count, const std::string& body) {
    char head[16];
    std::snprintf(head, sizeof head, "<REPEAT:%04d>", count);
    return head + body + "<ENDREP>";
}

//--- start and end of a playback

TEST(PlaybackTest, RunningIconWhilePlayingAndIdleIconAfter) {
    PlayerRig rig;
    bool runningDuringPlay = false;
    // The pump runs while the macro plays, so sampling MacroRunning there sees the player
    // mid-playback. The check after Play sees it idle.
    rig.pump.onPump = [&](std::uint64_t) { runningDuringPlay = rig.player.MacroRunning(); };
    rig.Play("a");
    EXPECT_TRUE(runningDuringPlay);
    EXPECT_FALSE(rig.player.MacroRunning());
    EXPECT_EQ(rig.tray.log,
              (std::vector<std::string>{"running: Macro Is Running - Right Click to Abort", "idle: Tapwright 99"}));
}

TEST(PlaybackTest, StartWhileRunningDoesNothing) {
    PlayerRig rig;
    rig.pump.onPump = [&](std::uint64_t n) {
        // A second start arrives from inside the first playback's pump. Only "ab" is typed and the
        // tray gets just one running/idle pair, so the nested start did nothing.
        if (n == 1) rig.player.IntoProgram("zzz");
    };
    rig.Play("ab");
    EXPECT_EQ(rig.Events(), "41 42");
    EXPECT_EQ(rig.tray.log.size(), 2u);
}

TEST(PlaybackTest, EachPlaybackStartsWithNormalSpeedAndNoDelays) {
    PlayerRig rig;
    // The first playback sets a speed and key and mouse delays. The checks after the second
    // playback show that none of them carried over.
    rig.Play("<SPEED:00.00><SPKEY:0100><SPMSE:0100>");
    rig.Play("<MSD:0010>");
    EXPECT_EQ(rig.player.State().playbackSpeed, 1.0);
    EXPECT_FALSE(rig.player.State().keyDelayOn);
    EXPECT_FALSE(rig.player.State().mouseDelayOn);
    EXPECT_EQ(rig.player.State().screenWidth, 1024);
}

TEST(PlaybackTest, CapsLockIsTurnedOffForThePlaybackAndBackOnAtTheEnd) {
    PlayerRig rig;
    rig.player.State().capsLockWasOn = true;
    rig.Play("a");
    // The 14 key (Caps Lock) is toggled off before "a" and back on after it, because capsLockWasOn
    // was set.
    EXPECT_EQ(rig.Events(), "14 41 14");
}

TEST(PlaybackTest, PlaybackCopiesTheScript) {
    PlayerRig rig;
    std::string script = "abc";
    // The caller's string is overwritten at every pump. "abc" is still typed, so the player does
    // not read the caller's buffer while playing.
    rig.pump.onPump = [&](std::uint64_t) { script.assign("zzz"); };
    rig.Play(script);
    EXPECT_EQ(rig.Events(), "41 42 43");
}

//--- abort

TEST(AbortTest, AbortDuringADelayStopsAfterItWithOneMessage) {
    PlayerRig rig;
    rig.player.State().capsLockWasOn = true;
    rig.pump.onPump = [&](std::uint64_t n) {
        // The abort is requested at the 100th pump, which falls inside the two-second delay.
        if (n == 100) rig.player.RequestAbort();
    };
    rig.Play("<DELAY:02.00>ab");
    // The tick floor shows the delay was waited out rather than cut short by the abort.
    EXPECT_GE(rig.clock.ticks, 1000u + 2000u);
    EXPECT_EQ(rig.playbackWindows.shown, std::vector<std::string>{kAbortMessage});
    // Caps Lock turned off at the start and, the end steps being skipped, not restored.
    EXPECT_EQ(rig.Events(), "14");
    EXPECT_FALSE(rig.player.MacroRunning());
}

TEST(AbortTest, AbortInANestedLevelStopsEveryLevelWithOneMessage) {
    PlayerRig rig;
    rig.pump.onPump = [&](std::uint64_t n) {
        // The third pump falls on the third "a" of the first outer pass. No level plays on, "b" is
        // never typed, and unwinding the levels adds no second message.
        if (n == 3) rig.player.RequestAbort();
    };
    rig.Play(Repeat(3, Repeat(3, "a")) + "b");
    EXPECT_EQ(rig.Events(), "41 41 41");
    EXPECT_EQ(rig.playbackWindows.shown, std::vector<std::string>{kAbortMessage});
}

TEST(AbortTest, AbortDuringTheLastTokenOfARepeatBodyStillShowsOneMessage) {
    PlayerRig rig;
    rig.pump.onPump = [&](std::uint64_t n) {
        // The abort lands on the body's last token. Leaving the repeat level must neither start
        // another pass nor show the message again.
        if (n == 1) rig.player.RequestAbort();
    };
    rig.Play(Repeat(5, "a") + "b");
    EXPECT_EQ(rig.Events(), "41");
    EXPECT_EQ(rig.playbackWindows.shown, std::vector<std::string>{kAbortMessage});
}

TEST(AbortTest, AbortDuringTheVeryLastTokenEndsAsAnAbort) {
    PlayerRig rig;
    rig.player.State().capsLockWasOn = true;
    rig.pump.onPump = [&](std::uint64_t n) {
        if (n == 1) rig.player.RequestAbort();
    };
    rig.Play("a");
    EXPECT_EQ(rig.playbackWindows.shown, std::vector<std::string>{kAbortMessage});
    // The end steps are skipped even here, so Caps Lock is not turned back on after "41".
    EXPECT_EQ(rig.Events(), "14 41");
}

TEST(AbortTest, RequestWhileNothingPlaysIsIgnored) {
    PlayerRig rig;
    rig.player.RequestAbort();
    // A request made while nothing plays must not leave a flag that kills the next playback at
    // once.
    rig.Play("a");
    EXPECT_EQ(rig.Events(), "41");
    EXPECT_TRUE(rig.playbackWindows.shown.empty());
}

//--- repeats and counters

struct RepeatCase {
    // Becomes the test's name through the generator given to INSTANTIATE_TEST_SUITE_P.
    const char* name;
    std::string script;
    std::string events;
};

// Readable names in test listings instead of the bytes of the case.
[[maybe_unused]] void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class RepeatTest : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatTest, TypesTheExpectedEvents) {
    PlayerRig rig;
    rig.Play(GetParam().script);
    EXPECT_EQ(rig.Events(), GetParam().events) << GetParam().script;
    // No window may appear: each case must play through without an error message.
    EXPECT_TRUE(rig.playbackWindows.shown.empty());
}

// Worked examples follow. In <REP:count:start:step>, 0003:10:5 gives counters 10, 15 and 20, typed
// as digit keys 31 30, 31 35 and 32 30. A start of 65537 wraps to 65537 mod 65536 = 1, giving 1
// and 2. The widths <I> to <IIII> pad 7 to 7, 07, 007 and 0007. A wider value such as 12345 is
// typed in full.
const RepeatCase kRepeatCases[] = {
    {"RepeatRunsTheBodyCountTimes", "x<REPEAT:0003>a<ENDREP>y", "58 41 41 41 59"},
    {"CountZeroSkipsTheBody", "<REPEAT:0000>a<ENDREP>b", "42"},
    {"CounterWithStartAndStep", "<REP:0003:000010:000005><II><ENTER><ENDREP>", "31 30 0D 31 35 0D 32 30 0D"},
    {"CounterStartAbove65535IsTakenModulo65536", "<REP:0002:065537:000001><I><ENDREP>", "31 32"},
    {"CounterWidths", "<REP:0001:000007:000001><I><II><III><IIII><ENDREP>", "37 30 37 30 30 37 30 30 30 37"},
    {"CounterWiderThanItsWidthIsNotCut", "<REP:0001:012345:000001><II><ENDREP>", "31 32 33 34 35"},
    {"NestedRepeatsMultiply", "<REPEAT:0002><REPEAT:0003>a<ENDREP><ENDREP>", "41 41 41 41 41 41"},
    {"InnerCounterRestartsOnEachOuterPass", "<REP:0002:000001:000001><REP:0002:000005:000001><I><ENDREP><ENDREP>",
     "35 36 35 36"},
    // The remark's text holds "<ENDREP>": matching is textual, so the repeat closes there.
    {"EndRepeatInsideARemarkClosesTheRepeat", "<REPEAT:0002>a<REM:<ENDREP>>b<ENDREP>", "41 41 +10 BE -10 42"},
    // Shift is released after the first character inside, not left down for the rest of the macro.
    {"OneShotShiftOutsideAppliesToTheFirstBodyCharacterOnly", "<SHIFT><REPEAT:0002>a<ENDREP>", "+10 41 -10 41"},
    {"OneShotCtrlBeforeACounterAppliesToItsFirstDigit", "<REP:0001:000012:000001><CTRL><II><ENDREP>", "+11 31 -11 32"},
};

INSTANTIATE_TEST_SUITE_P(Scripts, RepeatTest, ::testing::ValuesIn(kRepeatCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RepeatTest, PromptedRepeatTakesTheEnteredCount) {
    PlayerRig rig;
    // Answers are taken in order: the first repeat plays twice and the second, given 0, is
    // skipped.
    rig.playbackWindows.promptAnswers = {2, 0};
    rig.Play("<PROMPTREP>a<ENDREP><PROMPTREP>b<ENDREP>");
    EXPECT_EQ(rig.Events(), "41 41");
    EXPECT_EQ(rig.playbackWindows.shown, (std::vector<std::string>{"prompt", "prompt"}));
}

TEST(RepeatTest, UnmatchedRepeatAbortsWithItsOwnMessageAndRunsTheEndSteps) {
    PlayerRig rig;
    rig.player.State().capsLockWasOn = true;
    rig.Play("<REPEAT:0002>ab");
    EXPECT_EQ(rig.playbackWindows.shown,
              std::vector<std::string>{"message Repeat Error: No \"End Repeat\" that matches the initial repeat "
                                       "specified in the macro. Macro will abort."});
    // Nothing is typed before the abort, so the search for the match happens before the body runs.
    // The two 14s show that the end steps still restore Caps Lock.
    EXPECT_EQ(rig.Events(), "14 14");
}

TEST(RepeatTest, UnmatchedRepeatInsideABodyStopsTheWholeMacro) {
    PlayerRig rig;
    rig.Play("<REPEAT:0003>a<REM:<REPEAT:0002>><ENDREP>b");
    // The remark's "<REPEAT:" opens a level, so the outer repeat has no match either.
    ASSERT_EQ(rig.playbackWindows.shown.size(), 1u);
    // Nothing at all is typed, so the outer repeat's match is resolved before its body plays.
    EXPECT_EQ(rig.Events(), "");
}

TEST(NestingTest, LevelsUpToTheBoundPlay) {
    PlayerRig rig;
    std::string script = "a";
    // Together with the top level, kMaxLevels-1 wrappings reach exactly kMaxLevels levels.
    for (int i = 1; i < Player::kMaxLevels; ++i) script = Repeat(1, script);
    rig.Play(script);
    EXPECT_EQ(rig.Events(), "41");
    EXPECT_TRUE(rig.playbackWindows.shown.empty());
}

TEST(NestingTest, OneLevelBeyondTheBoundAbortsWithOneMessage) {
    PlayerRig rig;
    std::string script = "a";
    for (int i = 0; i < Player::kMaxLevels; ++i) script = Repeat(1, script);
    rig.Play(script + "b");
    // Nothing is typed, not even the outer "b", so the depth is rejected before any body runs.
    EXPECT_EQ(rig.Events(), "");
    ASSERT_EQ(rig.playbackWindows.shown.size(), 1u);
    EXPECT_TRUE(rig.playbackWindows.shown[0].starts_with("message Macro Execution Error: "));
    EXPECT_TRUE(rig.playbackWindows.shown[0].ends_with(" Macro will abort."));
    EXPECT_FALSE(rig.player.MacroRunning());
}

// A handler that plays its macro's script again, as "<MACRUN:" of a macro that runs itself would.
struct SelfRunningMacro : TokenFamilyHandler {
    int calls = 0;
    TokenOutcome Execute(Player& player, ScriptLevel& level, const Token&) override {
        ++calls;
        player.DoMacro(level.text, 1, 1, 1, false);
        return player.State().abortRequested ? TokenOutcome::StopLevel : TokenOutcome::Continue;
    }
};

TEST(NestingTest, AMacroThatRunsItselfIsBounded) {
    PlayerRig rig;
    SelfRunningMacro handler;
    rig.player.SetFamilyHandler(TokenFamily::MacroControl, &handler);
    rig.Play("a<MACRUN:Me>");
    // One call per level up to the bound, and the abort message is shown only once.
    EXPECT_EQ(handler.calls, Player::kMaxLevels);
    ASSERT_EQ(rig.playbackWindows.shown.size(), 1u);
    EXPECT_TRUE(rig.playbackWindows.shown[0].ends_with(" Macro will abort."));
}

TEST(HandlerTest, RegisteredFamilyHandlerSeesItsTokens) {
    struct Recorder : TokenFamilyHandler {
        std::vector<std::string> texts;
        TokenOutcome Execute(Player&, ScriptLevel&, const Token& token) override {
            // Records only the token's first text, as parsed: quotes are kept ("\"CURRENT\"").
            texts.emplace_back(token.texts[0]);
            return TokenOutcome::Continue;
        }
    } recorder;
    PlayerRig rig;
    rig.player.SetFamilyHandler(TokenFamily::Window, &recorder);
    rig.Play("<ACTIVATE:Notepad>a<WMAX:\"CURRENT\">");
    EXPECT_EQ(recorder.texts, (std::vector<std::string>{"Notepad", "\"CURRENT\""}));
    // The "a" between the window tokens is typed normally, so the handler takes only its family's
    // tokens.
    EXPECT_EQ(rig.Events(), "41");
}

//--- pause

TEST(PauseTest, PauseInTheMiddleOfTheScreenResumes) {
    PlayerRig rig;
    // The nickname comes from the MacroInHand passed to Play.
    rig.Play("a<PAUSE>b", MacroInHand{"Greeting", 89});
    EXPECT_EQ(rig.Events(), "41 42");
    ASSERT_EQ(rig.playbackWindows.pauses.size(), 1u);
    const PauseWindowModel& pause = rig.playbackWindows.pauses[0];
    EXPECT_EQ(pause.caption, "Pause (Alt+F6)");
    EXPECT_EQ(pause.nickname, "Greeting");
    // A plain pause centres a 224-by-94 window on the 1024-by-768 screen: x = (1024 - 224) / 2 =
    // 400 and y = (768 - 94) / 2 = 337.
    EXPECT_EQ(pause.origin.x, (1024 - 224) / 2);
    EXPECT_EQ(pause.origin.y, (768 - 94) / 2);
    EXPECT_EQ(pause.ClientHeight(), 94);
}

TEST(PauseTest, PauseAtAPositionIsKeptOnTheScreen) {
    PlayerRig rig;
    const std::string message(65, 'm');
    // A position of 900,900 with a 65-character message, which makes the window taller.
    rig.Play("<PAUSE:900,900" + message + ">");
    ASSERT_EQ(rig.playbackWindows.pauses.size(), 1u);
    const PauseWindowModel& pause = rig.playbackWindows.pauses[0];
    EXPECT_EQ(pause.caption, "Pause");
    EXPECT_EQ(pause.message, message);
    // The window is pulled back so its edges stay on screen: y = 768 - 151 = 617 and x = 1024 -
    // 224 = 800.
    EXPECT_EQ(pause.origin.y, 768 - 151);
    EXPECT_EQ(pause.origin.x, 1024 - 224);
}

TEST(PauseTest, MainWindowStepsAsideAndComesBackAtTheEnd) {
    PlayerRig rig;
    const WindowId parent = rig.windows.AddWindow("Editor", "EDIT.EXE");
    const WindowId child = rig.windows.AddWindow("", "EDIT.EXE");
    rig.windows.Find(child)->parent = parent;
    rig.player.State().targetWindow = child;
    rig.application.minimized = true;
    rig.Play("<PAUSE>a");
    // The minimised application is restored and its main window hidden for the pause. Afterwards
    // the main window is shown and, since it had been minimised, minimised again.
    EXPECT_EQ(rig.application.log, (std::vector<std::string>{"restore", "hide main", "show main", "minimize"}));
    EXPECT_TRUE(rig.player.State().wasIconic);
    // The child target is replaced by its parent, and focus is given back to that parent at the
    // end.
    EXPECT_EQ(rig.player.State().targetWindow, parent);
    EXPECT_EQ(rig.windows.log.back(), "focus " + std::to_string(parent));
}

TEST(PauseTest, InTrayModeOnlyTheTaskbarWindowShows) {
    PlayerRig rig;
    rig.settings.UseTray = 1;
    rig.Play("<PAUSE>a");
    // With UseTray set, only the taskbar window is shown and hidden, and the main window is never
    // touched.
    EXPECT_EQ(rig.application.log, (std::vector<std::string>{"show taskbar", "hide taskbar"}));
}

TEST(PauseTest, AbortFromThePauseEndsTheMacroWithoutAFurtherMessage) {
    PlayerRig rig;
    rig.player.State().capsLockWasOn = true;
    // A pause that does not resume stands for the user aborting from the pause window.
    rig.playbackWindows.pauseResumes = false;
    rig.Play(Repeat(3, "a<PAUSE>b") + "c");
    // The rest of the macro is skipped, but unlike RequestAbort the end steps run: Caps Lock is
    // restored after "41".
    EXPECT_EQ(rig.Events(), "14 41 14");
    // Only the pause window appears: no abort message follows it.
    EXPECT_EQ(rig.playbackWindows.shown, std::vector<std::string>{"pause Pause"});
    EXPECT_TRUE(rig.player.State().abortRequested);
}

}  // namespace
