// UM_FOREGROUND and UM_PROGRAMS: the foreground program, the last foreground
// windows, the running programs, and the Window Title macros.
#include "core/messages.h"
#include "dispatch_fixture.h"
#include "storage/hot_key_codes.h"

namespace {

// A 300-character name plus ".exe" is expected to be published upper-cased and cut to its first
// 250 characters, which drops the extension. The hook library's first call is UpProg and its last
// is UpProgs.
TEST_F(DispatchTest, ForegroundProgramIsPublishedUpperCasedAndCut) {
    const std::string longName = std::string(300, 'x') + ".exe";
    const WindowId w = OpenWindow("Long", longName);

    dispatcher->OnForeground(w);

    EXPECT_EQ(TopProgramOf(*table), std::string(250, 'X'));
    ASSERT_FALSE(hooks.calls.empty());
    EXPECT_EQ(hooks.calls.front(), "UpProg");
    EXPECT_EQ(hooks.calls.back(), "UpProgs");
}

// LastForeground follows each titled foreground window. LastOtherForeground follows only windows
// other than `main`, the one given to SetLastForegrounds. An untitled window changes neither.
TEST_F(DispatchTest, LastForegroundWindowsFollowTitledWindows) {
    const WindowId main = OpenWindow("Tapwright 99", "TAPWRT.EXE");
    const WindowId mail = OpenWindow("Inbox - Mail", "MAIL.EXE");
    const WindowId untitled = OpenWindow("", "MAIL.EXE");
    dispatcher->SetLastForegrounds(main);

    dispatcher->OnForeground(mail);
    EXPECT_EQ(dispatcher->LastForeground(), mail);
    EXPECT_EQ(dispatcher->LastOtherForeground(), mail);

    dispatcher->OnForeground(main);
    EXPECT_EQ(dispatcher->LastForeground(), main);
    EXPECT_EQ(dispatcher->LastOtherForeground(), mail);

    dispatcher->OnForeground(untitled);
    EXPECT_EQ(dispatcher->LastForeground(), main);
    EXPECT_EQ(dispatcher->LastOtherForeground(), mail);
}

// After MarkClosing, both reports are expected to be ignored: there are no hook calls, the
// matching Window Title macro does not play, and LastForeground stays at 0.
TEST_F(DispatchTest, ClosingWindowIgnoresForegroundAndProgramReports) {
    AddMacro(MacroKind::Global, HK_WINDOWTITLE, "Mail");
    const WindowId mail = OpenWindow("Inbox - Mail", "MAIL.EXE");
    dispatcher->MarkClosing();

    dispatcher->OnForeground(mail);
    dispatcher->HandleMessage(UM_PROGRAMS, 0, 0);

    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_TRUE(player.played.empty());
    EXPECT_EQ(dispatcher->LastForeground(), 0u);
}

// Only names ending in .exe, compared without case, are kept, so "[System Process]" and
// "driver.sys" drop out. Each kept name is upper-cased and cut to 25 characters; for example, the
// 28-character "a-very-long-program-name.exe" becomes "A-VERY-LONG-PROGRAM-NAME.". Exactly one
// UpProgs call follows.
TEST_F(DispatchTest, RunningProgramsKeepOnlyExeNamesCutTo25) {
    desk.extraPrograms = {"[System Process]", "svchost.exe", "a-very-long-program-name.exe", "driver.sys",
                          "Explorer.EXE"};
    dispatcher->HandleMessage(UM_PROGRAMS, 0, 0);

    ASSERT_EQ(RunningCountOf(*table), 3);
    EXPECT_EQ(RunningProgramOf(*table, 0), "SVCHOST.EXE");
    EXPECT_EQ(RunningProgramOf(*table, 1), "A-VERY-LONG-PROGRAM-NAME.");
    EXPECT_EQ(RunningProgramOf(*table, 2), "EXPLORER.EXE");
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"UpProgs"});
}

// With 250 programs, the list keeps the first 200 in order, so slot 199 holds P199.EXE and p200
// onward are dropped.
TEST_F(DispatchTest, RunningProgramsStopAt200) {
    for (int i = 0; i < 250; ++i) desk.extraPrograms.push_back("p" + std::to_string(i) + ".exe");
    dispatcher->SetRunningProgs();
    EXPECT_EQ(RunningCountOf(*table), 200);
    EXPECT_EQ(RunningProgramOf(*table, 199), "P199.EXE");
}

//--- Window Title macros

class WindowTitleTest : public DispatchTest {
protected:
    // Of the five macros, only first and second match the title "Untitled - Notepad": "notepad"
    // matches without case and "Untitled" matches too. The "Mail" scope does not match, the
    // deactivated one is skipped, and the one bound to kLastHotKeyCode is not a Window Title
    // macro.
    WindowTitleTest() {
        first = AddMacro(MacroKind::Global, HK_WINDOWTITLE, "notepad");
        AddMacro(MacroKind::Global, HK_WINDOWTITLE, "Mail");
        AddMacro(MacroKind::Global, HK_WINDOWTITLE, "Notepad", false);
        AddMacro(MacroKind::Global, kLastHotKeyCode, "Notepad");
        second = AddMacro(MacroKind::Window, HK_WINDOWTITLE, "Untitled");
        notepad = OpenWindow("Untitled - Notepad", "NOTEPAD.EXE");
    }
    int first = 0, second = 0;
    WindowId notepad = 0;
};

// Window Title macros go through the same handshake as hot keys: while one plays the
// library lets its keystrokes pass and reports the user's Ctrl+Break.
TEST_F(WindowTitleTest, MatchingMacrosRunInRecordOrderThroughTheHandshake) {
    // Caps Lock is recorded as on, yet each request is expected to carry capsLockWasOn false.
    // MacroInUse reads 1 during each playback, and each macro gets one input down/up pair and a
    // stop and restart of the Clear timer. MacroInHand ends at the last macro played.
    dispatcher->SetCapsLockWasOn(true);
    std::vector<int> inUseAtPlay;
    player.duringPlay = [&](const PlaybackRequest&) { inUseAtPlay.push_back(table->MacroInUse); };
    dispatcher->OnForeground(notepad);

    EXPECT_EQ(player.PlayedRecords(), (std::vector<int>{first, second}));
    for (const PlaybackRequest& p : player.played) {
        EXPECT_EQ(p.targetWindow, notepad);
        EXPECT_FALSE(p.capsLockWasOn);
    }
    EXPECT_EQ(inUseAtPlay, (std::vector<int>{1, 1}));
    EXPECT_EQ(input.events, (std::vector<std::string>{"v2B down", "v2B up", "v2B down", "v2B up"}));
    EXPECT_EQ(timers.log, (std::vector<std::string>{"stop Clear", "start Clear", "stop Clear", "start Clear"}));
    EXPECT_EQ(dispatcher->MacroInHand(), second);
}

TEST_F(WindowTitleTest, AUserAbortReachesAWindowTitleMacro) {
    player.duringPlay = [&](const PlaybackRequest&) {
        // The library reports Ctrl+Break only while MacroInUse is published.
        if (table->MacroInUse == 1) dispatcher->OnAbort();
    };
    // Called directly with the title rather than through OnForeground. The abort made during
    // playback must reach the player.
    dispatcher->CheckForWindowMacros("Untitled - Notepad", notepad);
    EXPECT_TRUE(player.abortRequested);
}

// An OnAbort in the first playback does not stop the second from running. The second starts with
// abortRequested false because the fake player clears it for each playback.
TEST_F(WindowTitleTest, NextMacroStillRunsAfterAnAbort) {
    std::vector<bool> abortAtStart;
    player.duringPlay = [&](const PlaybackRequest&) {
        abortAtStart.push_back(player.abortRequested);
        dispatcher->OnAbort();
    };

    dispatcher->CheckForWindowMacros("Untitled - Notepad", notepad);

    EXPECT_EQ(player.PlayedRecords(), (std::vector<int>{first, second}));
    EXPECT_EQ(abortAtStart, (std::vector<bool>{false, false}));
}

// With playback already running, the dispatcher must not even call IntoProgram, so
// callsWhileRunning stays 0.
TEST_F(WindowTitleTest, NothingRunsWhileAMacroPlays) {
    player.running = true;
    dispatcher->OnForeground(notepad);
    EXPECT_EQ(player.callsWhileRunning, 0);
}

TEST_F(WindowTitleTest, UntitledForegroundWindowRunsNothing) {
    dispatcher->OnForeground(OpenWindow("", "NOTEPAD.EXE"));
    EXPECT_TRUE(player.played.empty());
}

TEST_F(WindowTitleTest, WindowMacroPlayingChangesTheForegroundAgain) {
    // The first macro brings Mail to the front: its report arrives while it plays and starts nothing.
    const WindowId mail = OpenWindow("Inbox - Mail", "MAIL.EXE");
    player.duringPlay = [&](const PlaybackRequest& p) {
        if (p.macroInHand == first) dispatcher->OnForeground(mail);
    };

    // The nested report moves LastForeground to mail, and the outer scan still goes on to play
    // second.
    dispatcher->OnForeground(notepad);

    EXPECT_EQ(player.PlayedRecords(), (std::vector<int>{first, second}));
    EXPECT_EQ(dispatcher->LastForeground(), mail);
}

}  // namespace
