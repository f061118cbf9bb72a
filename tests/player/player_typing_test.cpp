// Scripts in, key and mouse events out: literal text, keys, modifiers, mouse, delays.
#include <gtest/gtest.h>

#include <ostream>

#include "player_rig.h"

namespace {

// One scripted case: a name for the listing, the script, and the events expected as text.
struct TypingCase {
    const char* name;
    std::string script;
    std::string events;
};

// Readable names in test listings instead of the bytes of the case.
[[maybe_unused]] void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class TypingTest : public ::testing::TestWithParam<TypingCase> {};

// Every case runs on a fresh rig and must also show no message window.
TEST_P(TypingTest, TypesTheExpectedEvents) {
    PlayerRig rig;
    // Gives mouse tokens a known starting position.
    rig.windows.cursor = {100, 100};
    rig.Play(GetParam().script);
    // The script is streamed into the failure output, so a failing case shows its input.
    EXPECT_EQ(rig.Events(), GetParam().events) << GetParam().script;
    EXPECT_TRUE(rig.playbackWindows.shown.empty());
}

// Shift is +10 .. -10, "<" is Shift + BC, ">" Shift + BE, ":" Shift + BA.
const TypingCase kTypingCases[] = {
    {"LessThanStartingNoTokenIsTyped", "a<b", "41 +10 BC -10 42"},
    {"DelayWithFourCharacterValueIsText", "<DELAY:1.50>",
     "+10 BC -10 +10 44 -10 +10 45 -10 +10 4C -10 +10 41 -10 +10 59 -10 +10 BA -10 31 BE 35 30 +10 BE -10"},
    {"TokenWithoutClosingIsText", "<SPACE", "+10 BC -10 +10 53 -10 +10 50 -10 +10 41 -10 +10 43 -10 +10 45 -10"},
    {"TwoTabsPressTabTwice", "<TAB><TAB>", "09 09"},
    {"LowerCaseTokenIsText", "<tab>", "+10 BC -10 54 41 42 +10 BE -10"},
    {"CarriageReturnLineFeedIsOneEnter", "L1\r\nL2", "+10 4C -10 31 0D +10 4C -10 32"},
    {"LoneLineFeedIsTypedAsTheLayoutGivesIt", "a\nb", "41 +11 0D -11 42"},
    {"CharacterAbove127IsAnAltCode", "\xE9", "+12 60 62 63 63 -12"},
    {"CharacterNoKeyGivesIsSentAsItself",
     "a\x01<SHIFT>\x02"
     "b",
     "41 char 01 +10 char 02 -10 42"},
    {"ShiftTokenCapitalisesAndIsReleased", "<SHIFT>a", "+10 41 -10"},
    {"ShiftAtTheEndOfAPassStaysDown", "a<SHIFT>", "41 +10"},
    {"CtrlTokenHoldsCtrlForOneKey", "<CTRL>c<TAB>", "+11 43 -11 09"},
    {"SecondAltReleasesTheFirst", "<ALT><ALT>", "12"},
    {"AltThenKeyReleasesAltAfterTheKey", "<ALT>f", "+12 46 -12"},
    {"HeldModifiersAreNotReleasedByKeys", "<CTLD>a<CTLU><SHFD><SHFU><ALTD><ALTU><WIND><WINU>", "+11 41 -11 10 12 5B"},
    {"KeyTokens", "<ENTER><F1><F24><KEYP9><KEYP/><PAUSEKEY><PA1>", "0D 70 87 69 6F 13 FD"},
    {"MouseKeysGoThroughKeyEvents", "<SHIFT><RIGHT MOUSE><MIDDLE MOUSE>", "+10 02 -10 04"},
    {"AltCodeTokens", "<ALT:065><ALT4:0233>", "+12 60 66 65 -12 +12 60 62 63 63 -12"},
    {"AltCodeDoesNotReleaseOneShots", "<SHIFT><ALT:065>a", "+10 +12 60 66 65 -12 41 -10"},
    {"AltCodeWithLettersIsText", "<ALT:0a5>",
     "+10 BC -10 +10 41 -10 +10 4C -10 +10 54 -10 +10 BA -10 30 41 35 +10 BE -10"},
    {"StrictTokenCutShortIsText", "<ALT:06", "+10 BC -10 +10 41 -10 +10 4C -10 +10 54 -10 +10 BA -10 30 36"},
    {"MouseButtons", "<LCLK><RDCLK><MDN><MUP>",
     "mouse LeftDown mouse LeftUp mouse RightDown mouse RightUp mouse RightDown mouse RightUp mouse MiddleDown "
     "mouse MiddleUp"},
    {"Wheel", "<WFW:003><WBW:002>", "wheel 360 wheel -240"},
    {"LaterFamiliesAreSkipped", "<WMAX:\"CURRENT\">a<WAITWIN:000:Notepad>b<REM:note>c<TEST>", "41 42 43"},
    {"DateTokenIsSkippedForNow", "<MM/DD/YY{N}>a", "41"},
    {"EndRepeatAloneIsSkipped", "<ENDREP>a", "41"},
    {"CounterAtTheTopLevel", "<IIII>", "30 30 30 31"},
};

// The case name becomes the test name, so each name must be unique and made of letters, digits or
// underscores only.
INSTANTIATE_TEST_SUITE_P(Scripts, TypingTest, ::testing::ValuesIn(kTypingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerTypingTest, WhereAltCodesDoNotComposeHighCharactersAreSentAsThemselves) {
    PlayerRig rig;
    // Built with the last flag false, unlike the rig's own player. High characters are then not
    // composed as Alt codes.
    Player player{PlayerServices{rig.input, rig.layout, rig.clock, rig.pump, rig.windows, rig.settings,
                                 rig.playbackWindows, rig.tray, rig.application, false, false}};
    player.IntoProgram("a\xE9<ALT4:0233><ALT:130>");
    // E9 is sent as a character, whether typed directly or given as ALT4:0233. ALT:130 goes out as
    // oem 82, which is 130 in hex.
    EXPECT_EQ(rig.Events(), "41 char E9 char E9 oem 82");
}

TEST(PlayerTypingTest, CountThreeTypesTheTextThreeTimes) {
    PlayerRig rig;
    // The second argument is the repeat count, so the text is typed in three passes.
    rig.player.DoMacro("ab", 3, 1, 1, false);
    EXPECT_EQ(rig.Events(), "41 42 41 42 41 42");
}

TEST(PlayerTypingTest, OneShotFlagsClearAtEachPassWithoutRelease) {
    PlayerRig rig;
    // SHIFT at the end of pass one stays down. Its one-shot flag is cleared for pass two, so that
    // a is typed unshifted and no release is ever sent.
    rig.player.DoMacro("a<SHIFT>", 2, 1, 1, false);
    EXPECT_EQ(rig.Events(), "41 +10 41 +10");
}

TEST(PlayerTypingTest, KeyEventsCarryTheLayoutsScanCode) {
    PlayerRig rig;
    rig.Play("a");
    // One keystroke gives a down event and an up event, each with its scan code.
    ASSERT_EQ(rig.input.scans.size(), 2u);
    // The rig's layout gives 0x41 ^ 0x40 = 0x01 as a's scan code.
    EXPECT_EQ(rig.input.scans[0], 0x41 ^ 0x40);
}

TEST(PlayerTypingTest, MoveToTheCaret) {
    PlayerRig rig;
    rig.windows.caret = {321, 123};
    // MMC moves the cursor to the caret's position.
    rig.Play("<MMC>");
    EXPECT_EQ(rig.windows.cursor.x, 321);
    EXPECT_EQ(rig.windows.cursor.y, 123);
    EXPECT_TRUE(rig.playbackWindows.shown.empty());
}

TEST(PlayerTypingTest, CaretUnavailableShowsTheErrorTextWindowAndGoesOn) {
    PlayerRig rig;
    rig.windows.caretAvailable = false;
    // When the caret cannot be found, the error appears in a text window and the a after it is
    // still typed.
    rig.Play("<MMC>a");
    EXPECT_EQ(rig.playbackWindows.shown,
              std::vector<std::string>{"text Error: Could not move the mouse to the location of the caret."});
    EXPECT_EQ(rig.Events(), "41");
}

TEST(PlayerTypingTest, TextBoxShowsHeaderAndBody) {
    PlayerRig rig;
    // A HEAD token nested inside TBOX supplies the window's header, and the rest is its body.
    rig.Play("<TBOX:<HEAD:Note>Remember the milk>a");
    EXPECT_EQ(rig.playbackWindows.shown, std::vector<std::string>{"text Note: Remember the milk"});
    EXPECT_EQ(rig.Events(), "41");
}

//--- delays and speed

TEST(PlayerDelayTest, SpeedZeroMakesDelaysTakeNoTime) {
    PlayerRig rig;
    rig.Play("<SPEED:00.00><DELAY:05.00><MSD:1000><SPKEY:0500><SPMSE:0500>a<LCLK>");
    EXPECT_EQ(rig.Events(), "41 mouse LeftDown mouse LeftUp");
    // One pump after each of the seven tokens, one millisecond each; no waiting.
    EXPECT_EQ(rig.clock.ticks, 1000u + 7u);
}

TEST(PlayerDelayTest, KeyDelayWaitsBeforeEveryKeystroke) {
    PlayerRig rig;
    rig.Play("<SPKEY:0500>abc");
    // Three keys make six events, a down and an up for each.
    ASSERT_EQ(rig.input.ticks.size(), 6u);
    // Start 1000, +1 pump after the SPKEY token, then 500 before a, 1 pump, 500 before b...
    EXPECT_EQ(rig.input.ticks[0], 1501u);
    // Each later keystroke comes 501 ticks after the one before: 1501 + 500 + 1 = 2002.
    EXPECT_EQ(rig.input.ticks[2], 2002u);
    EXPECT_EQ(rig.input.ticks[4], 2503u);
}

TEST(PlayerDelayTest, KeyDelayZeroSwitchesItOff) {
    PlayerRig rig;
    rig.Play("<SPKEY:0500><SPKEY:0000>a");
    // 1000 + 1 + 1: one pump after each of the two tokens, and no delay before a.
    EXPECT_EQ(rig.input.ticks.front(), 1002u);
}

TEST(PlayerDelayTest, KeyDelayDoesNotApplyToMouseKeysOrModifierTokens) {
    PlayerRig rig;
    rig.Play("<SPKEY:0500><RIGHT MOUSE><CTLD>");
    // The mouse key's down and up both carry 1001 and CTLD carries 1002, so no 500 ms wait came
    // before either.
    EXPECT_EQ(rig.input.ticks, (std::vector<std::uint32_t>{1001, 1001, 1002}));
}

TEST(PlayerDelayTest, MouseDelayWaitsBeforeEveryMouseAction) {
    PlayerRig rig;
    rig.Play("<SPMSE:0250><LDN>");
    // The bounds allow a few milliseconds of pumping around the 250 ms wait.
    EXPECT_GE(rig.clock.ticks, 1000u + 1u + 250u);
    EXPECT_LT(rig.clock.ticks, 1000u + 1u + 250u + 5u);
}

TEST(PlayerDelayTest, SpeedScalesMillisecondDelays) {
    PlayerRig rig;
    rig.Play("<SPEED:00.50><MSD:1000>");
    // 1000 start, 1 pump, 1000 × 0.50 = 500 of waiting, 1 more pump.
    EXPECT_EQ(rig.clock.ticks, 1000u + 1u + 500u + 1u);
}

TEST(PlayerDelayTest, SpeedWithInvalidValueHasNoEffect) {
    PlayerRig rig;
    rig.Play("<SPEED:0x.50><MSD:0100>");
    // The invalid SPEED leaves the speed as it was, so MSD waits its full 100. The token is still
    // consumed and nothing is typed.
    EXPECT_EQ(rig.clock.ticks, 1000u + 1u + 100u + 1u);
    EXPECT_EQ(rig.Events(), "");
}

TEST(PlayerDelayTest, DelayWaitsSecondsOfClockTime) {
    PlayerRig rig;
    rig.Play("<DELAY:01.50>");
    // The wait ends once more than 1.5 s have passed.
    EXPECT_EQ(rig.clock.ticks, 1000u + 1501u + 1u);
}

TEST(PlayerDelayTest, DelayAcrossMidnightEnds) {
    PlayerRig rig;
    // 23:59:59.500 plus 2 s is 00:00:01.5 on the next day, so the wait must carry across midnight.
    rig.clock.now = LocalTime{2026, 12, 12, 23, 59, 59, 500, 6};
    rig.Play("<DELAY:02.00>");
    EXPECT_EQ(rig.clock.now.hour, 0);
    EXPECT_EQ(rig.clock.now.second, 1);
}

TEST(PlayerDelayTest, ClockReadALittleBehindTheStartDoesNotEndTheWait) {
    PlayerRig rig;
    rig.pump.onPump = [&rig](std::uint64_t pump) {
        // On the first pump the clock is set back 5 ms, as a day fraction of 0.005 / 86400.
        if (pump == 1) rig.clock.now = FromDateTime(ToDateTime(rig.clock.now) - 0.005 / 86400.0);
    };
    rig.Play("<DELAY:01.00>");
    // The wait still lasts at least its full second, so a clock reading just behind the start does
    // not end it early.
    EXPECT_GE(rig.clock.ticks, 1000u + 1000u);
}

TEST(PlayerDelayTest, LongWaitStartedInHour23StillEnds) {
    PlayerRig rig;
    rig.pump.stepMs = 1000;
    rig.clock.now = LocalTime{2026, 12, 12, 23, 30, 0, 0, 6};
    rig.player.State().playbackSpeed = 99.99;
    // From 23:30:00, 9998 s is 2 h 46 min 38 s, so the wait ends at 02:16:38.
    rig.player.PauseFor(99.99);  // 9998 s: ends in hour 2
    EXPECT_EQ(rig.clock.now.hour, 2);
}

TEST(PlayerDelayTest, MillisecondWaitAcrossTheTickCounterWrap) {
    PlayerRig rig;
    // Starts 256 ms before the 32-bit tick counter wraps.
    rig.clock.ticks = 0xFFFFFF00u;
    rig.player.WaitMilliseconds(0x200);
    // 0xFFFFFF00 + 0x200 wraps to 0x100, so the 512 ms wait ends on time, neither at once nor
    // never.
    EXPECT_EQ(rig.clock.ticks, 0x100u);
}

}  // namespace
