// The small messages of the hook library, the wait results and the timers.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/messages.h"
#include "dispatch_fixture.h"

namespace {

TEST_F(DispatchTest, TextCharKeepsTheLastCharactersOfTheAwaitedLength) {
    WaitResults& waits = dispatcher->Waits();
    // Only the last three characters are kept; earlier ones drop off the front: "xxabc" leaves
    // "abc".
    waits.waitedTextLength = 3;
    for (char c : std::string("xxabc")) dispatcher->HandleMessage(UM_TEXTCHAR, 0, c);
    EXPECT_EQ(waits.waitedText, "abc");

    // Character 8 removes the last kept character.
    dispatcher->OnTextChar(0, 8);
    EXPECT_EQ(waits.waitedText, "ab");
    dispatcher->OnTextChar(0, 'Z' | 0x4100);  // only the low byte counts
    EXPECT_EQ(waits.waitedText, "abZ");

    // A nonzero first argument empties the text, and a later 8 on empty text leaves it empty.
    dispatcher->OnTextChar(1, 'q');
    EXPECT_EQ(waits.waitedText, "");
    dispatcher->OnTextChar(0, 8);
    EXPECT_EQ(waits.waitedText, "");
}

TEST_F(DispatchTest, TextCharNeverKeepsMoreThan255) {
    WaitResults& waits = dispatcher->Waits();
    waits.waitedTextLength = 1000;
    // 300 characters against an awaited length of 1000 stop at kMaxWaitedText.
    for (int i = 0; i < 300; ++i) dispatcher->OnTextChar(0, 'a');
    EXPECT_EQ(waits.waitedText.size(), kMaxWaitedText);
}

TEST_F(DispatchTest, MouseClicksSetTheirFlagsAndOtherValuesAreIgnored) {
    // After the values 0, 2, 4 and 3, only flags 1 and 2 are set.
    for (std::uint32_t b : {0u, 2u, 4u, 3u}) dispatcher->HandleMessage(UM_MOUSECLICK, b, 0);
    const WaitResults& waits = dispatcher->Waits();
    EXPECT_FALSE(waits.mouseClickSeen[0]);
    EXPECT_TRUE(waits.mouseClickSeen[1]);
    EXPECT_TRUE(waits.mouseClickSeen[2]);
}

TEST_F(DispatchTest, KeyPressIsTheWaitedKey) {
    dispatcher->HandleMessage(UM_KEYPRESS, 0x70, 0);
    EXPECT_EQ(dispatcher->Waits().waitedKey, 0x70u);
}

TEST_F(DispatchTest, NotInUseAndWaitDoneClearTheirFlagsWithoutPublishing) {
    table->MacroInUse = 1;
    table->PlaybackWait = 1;
    // These two messages clear their flags without any call to the hooks, unlike the timers below.
    dispatcher->HandleMessage(UM_NOTINUSE, 0, 0);
    dispatcher->HandleMessage(UM_WAITDONE, 0, 0);
    EXPECT_EQ(table->MacroInUse, 0);
    EXPECT_EQ(table->PlaybackWait, 0);
    EXPECT_TRUE(hooks.calls.empty());
}

TEST_F(DispatchTest, ClearTimerEndsMacroInUseAndPublishes) {
    table->MacroInUse = 1;
    // The Clear timer ends the handshake, tells the hooks UpInUse:0 and stops itself.
    dispatcher->OnTimer(DispatchTimer::Clear);
    EXPECT_EQ(table->MacroInUse, 0);
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"UpInUse:0"});
    EXPECT_EQ(timers.log, std::vector<std::string>{"stop Clear"});
}

TEST_F(DispatchTest, WaitTimersClearThePlaybackWaitAndPublish) {
    for (DispatchTimer t : {DispatchTimer::ClearWait, DispatchTimer::WaitElapse}) {
        table->PlaybackWait = 1;
        // Each wait timer clears PlaybackWait, publishes UpWaits and stops itself.
        dispatcher->OnTimer(t);
        EXPECT_EQ(table->PlaybackWait, 0);
    }
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"UpWaits", "UpWaits"}));
    EXPECT_EQ(timers.log, (std::vector<std::string>{"stop ClearWait", "stop WaitElapse"}));
    // Intervals in milliseconds: Clear 15 s, ClearWait 30 s, WaitElapse 5 s.
    EXPECT_EQ(IntervalMs(DispatchTimer::Clear), 15000u);
    EXPECT_EQ(IntervalMs(DispatchTimer::ClearWait), 30000u);
    EXPECT_EQ(IntervalMs(DispatchTimer::WaitElapse), 5000u);
}

TEST_F(DispatchTest, AbortCapsLockAndActivityReachTheirOwners) {
    dispatcher->HandleMessage(UM_ABORT, 0, 0);
    EXPECT_TRUE(player.abortRequested);

    // Any nonzero wParam counts as caps lock on.
    dispatcher->HandleMessage(UM_CAPSLOCK, 5, 0);
    EXPECT_TRUE(dispatcher->CapsLockOn());
    dispatcher->HandleMessage(UM_CAPSLOCK, 0, 0);
    EXPECT_FALSE(dispatcher->CapsLockOn());

    dispatcher->HandleMessage(UM_ACTIVITY, 0, 0);
    EXPECT_EQ(scheduler.resets, 1);
}

TEST_F(DispatchTest, MessagesOfOtherHandlersAreNotTaken) {
    // HandleMessage returns false for messages that belong to other handlers and for an unknown
    // number, so the caller can pass them on.
    for (std::uint32_t m : {UM_HOTKEYENTRY, UM_CAPTURECHAR, UM_CAPTUREEND, UM_TYPEKEYCHAR, UM_RUNNICKNAME, 0x413u})
        EXPECT_FALSE(dispatcher->HandleMessage(m, 0, 0)) << m;
}

TEST_F(DispatchTest, HotKeyMessageCarriesTheForegroundWindowInLParam) {
    AddMacro(MacroKind::Global, 7);
    // wParam is the hot key code and lParam becomes the target window.
    dispatcher->HandleMessage(UM_HOTKEY, 7, 0x1234);
    ASSERT_EQ(player.played.size(), 1u);
    EXPECT_EQ(player.played[0].targetWindow, 0x1234u);
}

class TraceTest : public DispatchTest {
protected:
    void SetUp() override {
        // One file per test in the temp folder, named from the random seed and the test name, so
        // tests do not share a file.
        path = std::filesystem::temp_directory_path() /
               ("tpw_trace_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing it first shows that tracing creates the file itself.
        std::filesystem::remove(path);
        // The second field of the options is the trace file path.
        MakeDispatcher({false, path.string()});
    }
    void TearDown() override { std::filesystem::remove(path); }
    std::string Contents() const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path path;
};

TEST_F(TraceTest, AppendsOneLinePerMessageCreatingTheFile) {
    dispatcher->HandleMessage(UM_TRACE, 0x141, -7);
    dispatcher->OnTrace(66, 300);
    // Each line is the first value in decimal, its low byte as a character and the second value,
    // two spaces apart and ending in CRLF: 0x141 gives 321 and A.
    EXPECT_EQ(Contents(), "321  A  -7\r\n66  B  300\r\n");
}

TEST_F(TraceTest, UnwritablePathIsIgnored) {
    // The folder does not exist, so writing must fail quietly and create nothing.
    MakeDispatcher({false, (path / "missing-folder" / "test").string()});
    dispatcher->OnTrace(65, 1);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
