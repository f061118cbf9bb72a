// The waits: each ends on its event, on its time limit (message, abort) and on the user's
// abort, and every wait flag is cleared and published again however the wait ends.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "command_rig.h"
#include "core/short_string.h"

namespace {

// The message expected whenever the user's abort ends a wait, checked both in the parameterised
// test and in the single tests below.
const std::string kAbortMessage = "Macro Abort: Tapwright 99 macro has been aborted.";

// How a table case is made to end; the instantiation crosses all nine waits in kWaits with all
// three endings, giving 27 tests.
enum class Ending { Event, TimeOut, Abort };

// One wait under test. Its script always ends with an "x" typed after the wait, so the event "58"
// seen later shows that playback went on normally past the wait.
struct WaitCase {
    const char* name;
    const char* script;                      // the wait, then "x"
    const char* published;                   // the flags at both publications, "" when none
    const char* timeOutMessage;              // "" for waits without a limit in the script
    std::function<void(CommandRig&)> event;  // what ends the wait
};

// Lets gtest print a failing case by its name instead of its bytes; it is found by
// argument-dependent lookup because WaitCase is in the same namespace.
[[maybe_unused]] void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

// Joins every publication of the wait flags with single spaces, so a wait that publishes twice
// reads like "0100 0000", and a wait that publishes nothing reads "".
std::string PublishedFlags(const CommandRig& rig) {
    std::string out;
    for (const std::string& flags : rig.waits.published) out += (out.empty() ? "" : " ") + flags;
    return out;
}

// Each event is fired at pump 30 of the parameterised test. In the Key case, number 40 is four
// past 36 (F1, virtual key 0x70), so the wanted key is 0x70 + 4 = 0x74, named F5 in its message.
// The window and program waits publish no flags, while the key, text and mouse-click waits each
// publish their own pattern.
const WaitCase kWaits[] = {
    {"Window", "<WAITWIN:001:notepad>x", "",
     "Wait For Window Error: The Window Title of \"NOTEPAD\" did not appear within the specified time of 1 "
     "minutes.  Macro will abort.",
     [](CommandRig& r) { r.windows.foreground = r.windows.AddWindow("Untitled - Notepad", "NOTEPAD.EXE"); }},
    {"WindowLostFocus", "<WAITWLF:002:Untitled>x", "",
     "Wait For Window Error: The Window Title of \"UNTITLED\" did not lose focus within the specified time of 2 "
     "minutes.  Macro will abort.",
     [](CommandRig& r) { r.windows.foreground = r.windows.AddWindow("Calculator", "CALC.EXE"); }},
    {"Program", "<WAITPROG:001:calc>x", "",
     "Wait For Window Error: The program \"CALC\" was still running after the specified time of 1 minutes.  "
     "Macro will abort.",
     [](CommandRig& r) { SetRunningCount(*r.waits.table, 0); }},
    {"Key", "<WAITKEY:001:40>x", "0100 0000",
     "Wait For Key Press: The \"F5\" key was not pressed within the specified time of 1 minutes.  Macro will "
     "abort.",
     [](CommandRig& r) { r.waits.results.waitedKey = 0x74; }},
    {"TextExact", "<WAITTXTY:001:abc>x", "0010 0000",
     "Wait For Text Error:  Text \"abc\" was not typed within the specified time of 1 minutes.  Macro will abort.",
     [](CommandRig& r) { r.waits.results.waitedText = "abc"; }},
    {"TextAnyCase", "<WAITTXTN:001:abc>x", "0010 0000",
     "Wait For Text Error:  Text \"abc\" was not typed within the specified time of 1 minutes.  Macro will abort.",
     [](CommandRig& r) { r.waits.results.waitedText = "AbC"; }},
    {"LeftClick", "<WAITLM:001>x", "1000 0000",
     "Wait For Mouse Click Error: Left click did not occur within the specified time of 1 minutes.  Macro will "
     "abort.",
     [](CommandRig& r) { r.waits.results.mouseClickSeen[0] = true; }},
    {"RightClick", "<WAITRM:003>x", "1000 0000",
     "Wait For Mouse Click Error: Right click did not occur within the specified time of 3 minutes.  Macro will "
     "abort.",
     [](CommandRig& r) { r.waits.results.mouseClickSeen[1] = true; }},
    {"MiddleClick", "<WAITMM:001>x", "1000 0000",
     "Wait For Mouse Click Error: Middle click did not occur within the specified time of 1 minutes.  Macro will "
     "abort.",
     [](CommandRig& r) { r.waits.results.mouseClickSeen[2] = true; }},
};

// Runs one case with one ending; gtest builds a fresh fixture per test, so no rig state carries
// over between parameters.
class WaitTest : public testing::TestWithParam<std::tuple<WaitCase, Ending>> {
protected:
    CommandRig rig;

    void SetUp() override {
        // One second per pump, so a 1-minute limit runs out after about 60 pumps, and the abort at
        // pump 30 comes inside every limit.
        rig.pump.stepMs = 1000;
        // Something unrelated in front, and a program running, before the wait starts.
        rig.windows.foreground = rig.windows.AddWindow("Untitled - Notepad", "NOTEPAD.EXE");
        // CALC.EXE is listed as running so the Program wait has something to wait out; its event
        // drops the count to 0.
        WriteShortString(rig.waits.table->RunningPrograms[0], "CALC.EXE");
        SetRunningCount(*rig.waits.table, 1);
        // With Notepad already in front, the Window case would match at once, so it starts with no
        // foreground window; WindowLostFocus keeps Notepad ("Untitled") in front so that there is
        // focus to lose.
        if (std::string(std::get<0>(GetParam()).name) == "Window") rig.windows.foreground = 0;
    }
};

TEST_P(WaitTest, EndsOnItsEventItsLimitOrAnAbort) {
    // c is the wait and ending is how it must end, both taken from the Combine in the
    // instantiation below.
    const auto& [c, ending] = GetParam();
    // A wrong click or key first must not end the wait.
    rig.pump.onPump = [&](std::uint64_t n) {
        // On the first pump a non-matching input is raised: the left and middle buttons are set
        // only in the RightClick case and cleared otherwise, and the Key case gets 0x75, one past
        // the wanted 0x74.
        if (n == 1) {
            rig.waits.results.mouseClickSeen[0] = rig.waits.results.mouseClickSeen[2] =
                std::string(c.name) == "RightClick";
            if (std::string(c.name) == "Key") rig.waits.results.waitedKey = 0x75;
        }
        // Pump 30 is 30 seconds in at one second per pump, before the shortest limit of one
        // minute.
        if (n == 30 && ending == Ending::Event) c.event(rig);
        if (n == 30 && ending == Ending::Abort) rig.player.RequestAbort();
    };
    rig.Play(c.script);
    // Flags are published on entry and again on exit whatever the ending, so one expected string
    // holds for all three endings.
    EXPECT_EQ(c.published, PublishedFlags(rig));
    // Every wait flag must be back to zero however the wait ended.
    EXPECT_EQ(0, rig.waits.table->MouseWait + rig.waits.table->KeyWait + rig.waits.table->TextWait);
    switch (ending) {
        case Ending::Event:
            // The only input is the "x" after the wait, and no message is shown.
            EXPECT_EQ("58", rig.Events());
            EXPECT_TRUE(rig.Messages().empty());
            break;
        case Ending::TimeOut:
            // A timed-out wait aborts the macro, so the "x" is never typed.
            EXPECT_EQ("", rig.Events());
            EXPECT_EQ(std::vector<std::string>{c.timeOutMessage}, rig.Messages());
            // At least the limit in one-second pumps: 60 for the 1-minute cases; the 3-minute
            // RightClick case runs longer still.
            EXPECT_GE(rig.pump.pumps, 60u);
            break;
        case Ending::Abort:
            EXPECT_EQ("", rig.Events());
            EXPECT_EQ(std::vector<std::string>{kAbortMessage}, rig.Messages());
            // The abort at pump 30 ends the wait within a few pumps, far short of the 60 a
            // time-out would need.
            EXPECT_LT(rig.pump.pumps, 40u);
            break;
    }
}

// Builds test names such as "KeyTimeOut"; kEndings must keep the enumerators' order Event,
// TimeOut, Abort, because the enum value indexes it.
std::string WaitCaseName(const testing::TestParamInfo<WaitTest::ParamType>& info) {
    static const char* kEndings[] = {"Event", "TimeOut", "Abort"};
    return std::string(std::get<0>(info.param).name) + kEndings[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitTest,
                         testing::Combine(testing::ValuesIn(kWaits),
                                          testing::Values(Ending::Event, Ending::TimeOut, Ending::Abort)),
                         WaitCaseName);

TEST(WaitTest, NoLimitWaitsUntilTheUserAborts) {
    CommandRig rig;
    // One minute per pump: 2000 pumps are over 33 hours, so without a limit no time-out message
    // appears, and only the abort ends the wait.
    rig.pump.stepMs = 60000;
    rig.pump.onPump = [&](std::uint64_t n) {
        if (n == 2000) rig.player.RequestAbort();
    };
    rig.Play("<WAITLM:000>x");
    EXPECT_LE(rig.pump.pumps, 2001u);  // the wait itself, then the pump after its token
    EXPECT_EQ(std::vector<std::string>{kAbortMessage}, rig.Messages());
}

TEST(WaitTest, TextWaitKeepsOnlyAsManyTypedCharactersAsItWaitsFor) {
    CommandRig rig;
    rig.pump.onPump = [&](std::uint64_t n) {
        if (n == 1) {
            // By the first pump the wait has recorded that it wants three characters and has
            // discarded the left-over "abc", so stale text cannot end it.
            EXPECT_EQ(3u, rig.waits.results.waitedTextLength);
            EXPECT_TRUE(rig.waits.results.waitedText.empty());
        }
        // "ab" is too short and "abC" differs in case, so the exact wait goes on until "abc" at
        // pump 4.
        if (n == 2) rig.waits.results.waitedText = "ab";
        if (n == 3) rig.waits.results.waitedText = "abC";
        if (n == 4) rig.waits.results.waitedText = "abc";
    };
    rig.waits.results.waitedText = "abc";  // left over from an earlier wait
    rig.Play("<WAITTXTY:000:abc>x");
    EXPECT_EQ(6u, rig.pump.pumps);  // four in the wait, one after each token
}

TEST(WaitTest, WindowWaitRemembersTheTitledForegroundWindow) {
    CommandRig rig;
    // The foreground passes from other to a window with an empty title and then to wanted; the
    // lower-case "report" in the script still matches "Report - Writer".
    const WindowId untitled = rig.windows.AddWindow("", "X.EXE");
    const WindowId other = rig.windows.AddWindow("Other", "Y.EXE");
    const WindowId wanted = rig.windows.AddWindow("Report - Writer", "W.EXE");
    rig.windows.foreground = other;
    rig.pump.onPump = [&](std::uint64_t n) {
        if (n == 2) rig.windows.foreground = untitled;
        if (n == 3) rig.windows.foreground = wanted;
    };
    rig.Play("<WAITWIN:000:report>");
    // The target must be the matching titled window, not the untitled one seen on the way.
    EXPECT_EQ(wanted, rig.player.State().targetWindow);
}

TEST(WaitTest, KeyNumbersNameTheirKeys) {
    struct Case {
        const char* number;
        std::uint32_t virtualKey;
        const char* name;
    };
    // Key numbers run 0-25 for A-Z, 26-35 for 0-9 and 36-47 for F1-F12, then 48-53 for named keys;
    // the rows give the ends of each run.
    const Case cases[] = {{"0", 'A', "A"},       {"25", 'Z', "Z"},     {"26", '0', "0"},    {"35", '9', "9"},
                          {"36", 0x70, "F1"},    {"47", 0x7B, "F12"},  {"48", 0x1B, "ESC"}, {"49", 0x09, "TAB"},
                          {"50", 0x0D, "ENTER"}, {"51", 0x11, "CTRL"}, {"52", 0x12, "ALT"}, {"53", 0x10, "SHIFT"}};
    for (const Case& c : cases) {
        CommandRig ended;
        // Pressing the key at the first pump ends a no-limit wait at once.
        ended.pump.onPump = [&](std::uint64_t) { ended.waits.results.waitedKey = c.virtualKey; };
        ended.Play(std::string("<WAITKEY:000:") + c.number + ">");
        EXPECT_EQ(2u, ended.pump.pumps) << c.number;  // one in the wait, one after the token

        CommandRig timedOut;
        // One minute per pump makes the 1-minute limit run out straight away, and its message must
        // name the key.
        timedOut.pump.stepMs = 60000;
        timedOut.Play(std::string("<WAITKEY:001:") + c.number + ">");
        EXPECT_EQ(std::vector<std::string>{std::string("Wait For Key Press: The \"") + c.name +
                                           "\" key was not pressed within the specified time of 1 minutes.  Macro "
                                           "will abort."},
                  timedOut.Messages());
    }
}

TEST(WaitTest, KeyNumberOutsideTheTableEndsOnlyByLimitOrAbort) {
    // 54 is one past the last number in the table; 999, a non-digit and an empty number fall
    // outside it too. With the key cleared on every pump, each of these waits ends only by its
    // 1-minute limit.
    for (const char* number : {"54", "999", "x1", ""}) {
        CommandRig rig;
        rig.pump.stepMs = 1000;
        rig.pump.onPump = [&](std::uint64_t) { rig.waits.results.waitedKey = 0; };
        rig.Play(std::string("<WAITKEY:001:") + number + ">x");
        // Nothing is typed because the time-out aborts the macro, and exactly one message, the
        // time-out, is shown.
        EXPECT_EQ("", rig.Events()) << number;
        EXPECT_EQ(1u, rig.Messages().size()) << number;
    }
}

TEST(WaitTest, PlaybackWaitSendsTheExecuteKeyAndEndsWhenTheLibraryAnswers) {
    CommandRig rig;
    rig.pump.onPump = [&](std::uint64_t n) {
        // Playback goes on once PlaybackWait is cleared at pump 150.
        if (n == 150) rig.waits.table->PlaybackWait = 0;  // UM_WAITDONE
    };
    rig.Play("a<WAITPB>b");
    // 41 and 42 are the typed letters; the 2B between them is the Execute key sent by the wait.
    EXPECT_EQ("41 2B 42", rig.Events());
    EXPECT_EQ(1, rig.waits.clearWaitTimers);
    // Published once on entry and once on exit.
    EXPECT_EQ("0001 0000", PublishedFlags(rig));
    // 0.1 s of settling before the key, whatever the speed.
    EXPECT_GE(rig.input.ticks[2] - rig.input.ticks[1], 100u);
}

// The Execute key that marks the end of the typed input also ends the library's in-use
// handshake; the macro still plays, so it is published again for the user's Ctrl+Break.
TEST(WaitTest, PlaybackWaitKeepsTheMacroInUse) {
    CommandRig rig;
    // The macro starts with the in-use handshake set.
    rig.waits.table->MacroInUse = 1;
    rig.pump.onPump = [&](std::uint64_t n) {
        if (n == 150) rig.waits.table->PlaybackWait = 0, rig.waits.table->MacroInUse = 0;  // UM_WAITDONE, UM_NOTINUSE
    };
    rig.Play("a<WAITPB>b");
    // Although the answer at pump 150 also clears MacroInUse, the player sets it back to 1 and
    // publishes that value exactly once.
    EXPECT_EQ(1, rig.waits.table->MacroInUse);
    EXPECT_EQ(std::vector<int>{1}, rig.waits.inUsePublished);

    CommandRig idle;  // started without the handshake: nothing to restore
    idle.pump.onPump = [&](std::uint64_t n) {
        if (n == 150) idle.waits.table->PlaybackWait = 0;
    };
    idle.Play("<WAITPB>");
    EXPECT_EQ(0, idle.waits.table->MacroInUse);
    EXPECT_TRUE(idle.waits.inUsePublished.empty());
}

TEST(WaitTest, PlaybackWaitClearsItsFlagWhenAborted) {
    CommandRig rig;
    rig.pump.onPump = [&](std::uint64_t n) {
        // The abort comes at pump 500, with no answer ever sent by the library.
        if (n == 500) rig.player.RequestAbort();
    };
    rig.Play("<WAITPB>b");
    EXPECT_EQ(0, rig.waits.table->PlaybackWait);
    EXPECT_EQ("0001 0000", PublishedFlags(rig));
    EXPECT_EQ(std::vector<std::string>{kAbortMessage}, rig.Messages());
}

TEST(WaitTest, ElapsedTimeWaitsOnTheNamedSemaphore) {
    CommandRig rig;
    // Eight digits of seconds: 5 s waits 5000 ms; 99999999 s would overflow 32 bits in
    // milliseconds and is capped at 4294967294; 0 waits 0 ms. The fourth token has only seven
    // digits, so it is not a wait, and only three waits are recorded.
    rig.Play("<WAITTIME:00000005><WAITTIME:99999999><WAITTIME:00000000><WAITTIME:0000005>");
    EXPECT_EQ((std::vector<std::string>{"TapWrtWaitTimer 5000", "TapWrtWaitTimer 4294967294", "TapWrtWaitTimer 0"}),
              rig.semaphore.waits);
}

}  // namespace
