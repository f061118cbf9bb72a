// UM_HOTKEY: refusals, pauses, system macros, the MacroInUse handshake, popup
// menus and the network reload.
#include "core/messages.h"
#include "dispatch_fixture.h"

namespace {

constexpr std::uint16_t kCode = 262;
constexpr std::uint32_t kCaps = kHotKeyCapsLockBit;

//--- refusals

TEST_F(DispatchTest, PopupShowingRefusesEveryStartWithItsWarning) {
    AddMacro(MacroKind::Global, kCode);
    // CaptureOn is set as well, yet both presses show only the popup warning, so the popup check
    // comes before the capture check.
    flags.popupShowing = true;
    table->CaptureOn = 1;

    dispatcher->OnHotKey(kCode, 0);
    // The record-bit form of a hot key is refused the same way, so no record is read at all.
    dispatcher->OnHotKey(1 | kHotKeyRecordBit, 0);

    EXPECT_EQ(messages.shown, (std::vector<std::string>{kPopupWarning, kPopupWarning}));
    EXPECT_TRUE(player.played.empty());
    EXPECT_TRUE(reader.reads.empty());
}

TEST_F(DispatchTest, CaptureRefusesWithItsWarning) {
    AddMacro(MacroKind::Global, kCode);
    table->CaptureOn = 1;

    dispatcher->OnHotKey(kCode, 0);

    EXPECT_EQ(messages.shown, std::vector<std::string>{kCaptureWarning});
    EXPECT_TRUE(player.played.empty());
}

//--- pause

class PauseTest : public DispatchTest {
protected:
    PauseTest() {
        paused = AddMacro(MacroKind::Global, 10);
        other = AddMacro(MacroKind::Global, 11);
        // The digit-3 system macro on code 264 is the key that resumes a pause.
        resume = AddSystemMacro("3", 264);
        flags.inPause = true;
        // The paused macro is in hand, so its own hot key (10) resumes rather than warns.
        dispatcher->SetMacroInHand(paused);
    }
    int paused = 0, other = 0, resume = 0;
};

TEST_F(PauseTest, OwnHotKeyResumes) {
    dispatcher->OnHotKey(10, 0);
    EXPECT_EQ(ui.log, std::vector<std::string>{"ResumePause"});
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(input.events.empty());
}

TEST_F(PauseTest, ResumePauseSystemHotKeyResumesAndRestoresCapsLock) {
    // With the caps lock bit set, resuming also sends a down/up pair to put caps lock back as it
    // was.
    dispatcher->OnHotKey(264 | kCaps, 0);
    EXPECT_EQ(ui.log, std::vector<std::string>{"ResumePause"});
    EXPECT_EQ(input.events, (std::vector<std::string>{"v14 down", "v14 up"}));
}

TEST_F(PauseTest, AnyOtherHotKeyGivesThePauseWarning) {
    dispatcher->OnHotKey(11, 0);
    EXPECT_EQ(messages.shown, std::vector<std::string>{kPauseWarning});
    EXPECT_TRUE(ui.log.empty());
    EXPECT_TRUE(player.played.empty());
    // A refused key must not replace the macro in hand.
    EXPECT_EQ(dispatcher->MacroInHand(), paused);
}

TEST_F(PauseTest, DeactivatedResumePauseKeyDoesNotResume) {
    // Actives is indexed from zero while AddMacro returns record numbers counted from one, hence
    // resume - 1.
    table->Actives[resume - 1] = 0;
    dispatcher->OnHotKey(264, 0);
    EXPECT_EQ(messages.shown, std::vector<std::string>{kPauseWarning});
}

//--- system macros

struct SystemCase {
    const char* digit;
    std::vector<std::string> uiLog;
};

// Readable names in test listings instead of the bytes of the case.
[[maybe_unused]] void PrintTo(const SystemCase& c, std::ostream* os) { *os << c.digit; }

// Each case registers a system macro and an ordinary global macro on the same key, to show that
// the system macro takes the key.
class SystemMacroTable : public DispatchTest, public ::testing::WithParamInterface<SystemCase> {};

TEST_P(SystemMacroTable, RunsItsFunctionAndNoMacro) {
    AddSystemMacro(GetParam().digit, kCode);
    AddMacro(MacroKind::Global, kCode);

    dispatcher->OnHotKey(kCode, 0);

    EXPECT_EQ(ui.log, GetParam().uiLog);
    EXPECT_TRUE(player.played.empty());
    // A system macro opens no handshake, so MacroInUse stays 0.
    EXPECT_EQ(table->MacroInUse, 0);
}

// In this setting digits 3 and 4 leave nothing in the UI log; the name generator turns each case
// into Digit1, Digit2 and so on.
INSTANTIATE_TEST_SUITE_P(Digits, SystemMacroTable,
                         ::testing::Values(SystemCase{"1", {"ActivateMe"}}, SystemCase{"2", {"StartACapture"}},
                                           SystemCase{"4", {}}, SystemCase{"3", {}}),
                         [](const auto& info) { return std::string("Digit") + info.param.digit; });

// The digit-4 macro shows the menu of the window in front itself and plays the choice into that window.
TEST_F(DispatchTest, TopWindowMenuSystemMacroShowsTheMenuAndPlaysTheChoice) {
    AddSystemMacro("4", kCode);
    const int letter = AddMacro(MacroKind::Window, 1, "notepad", true, false, "Letter");
    const WindowId notepad = OpenWindow("Untitled - Notepad", "NOTEPAD.EXE");
    desk.foreground = notepad;
    ui.popupChoices.push_back(letter);

    dispatcher->OnHotKey(kCode, notepad);

    // The menu record built for the window in front has no nickname, so the popup is logged with
    // an empty name.
    EXPECT_EQ(ui.log,
              (std::vector<std::string>{"RestoreApplication", "HideMainWindow", "ShowPopupMenu ", "ShowMainWindow"}));
    ASSERT_EQ(player.PlayedRecords(), std::vector<int>{letter});
    EXPECT_EQ(notepad, player.played[0].targetWindow);
    EXPECT_EQ("Letter", player.played[0].macro.nickname);
    // The played record is the chosen macro itself, with its own nickname and hot key code.
    EXPECT_EQ(1, player.played[0].macro.hotKeyCode);
}

TEST_F(DispatchTest, DeactivatedSystemMacroLeavesItsKeyToAnotherMacro) {
    // The third argument false adds the system macro as inactive, so the key falls through to the
    // global macro, record 2.
    AddSystemMacro("1", kCode, false);
    AddMacro(MacroKind::Global, kCode);

    dispatcher->OnHotKey(kCode, 0);

    EXPECT_TRUE(ui.log.empty());
    EXPECT_EQ(player.PlayedRecords(), std::vector<int>{2});
}

//--- the start and its handshake

TEST_F(DispatchTest, HotKeyRunsTheMacroThroughTheHandshake) {
    const int k = AddMacro(MacroKind::Global, kCode);
    const WindowId editor = OpenWindow("Editor", "EDIT.EXE");
    std::vector<std::string> callsAtPlay;
    int inUseAtPlay = -1;
    // Snapshot taken while the player runs: the hooks must already have heard UpInUse:1 and no key
    // event may have been sent yet.
    player.duringPlay = [&](const PlaybackRequest&) {
        callsAtPlay = hooks.calls;
        inUseAtPlay = table->MacroInUse;
        EXPECT_TRUE(input.events.empty());
    };

    dispatcher->OnHotKey(kCode | kCaps, editor);

    ASSERT_EQ(player.played.size(), 1u);
    EXPECT_EQ(player.played[0].macroInHand, k);
    EXPECT_EQ(player.played[0].script, "script 1");
    EXPECT_EQ(player.played[0].targetWindow, editor);
    EXPECT_TRUE(player.played[0].capsLockWasOn);
    EXPECT_EQ(inUseAtPlay, 1);
    EXPECT_EQ(callsAtPlay, std::vector<std::string>{"UpInUse:1"});
    // This down/up pair is sent only after playback has been handed the request.
    EXPECT_EQ(input.events, (std::vector<std::string>{"v2B down", "v2B up"}));
    // The previous macro's time-out is stopped first: it must not end this handshake half-way.
    EXPECT_EQ(timers.log, (std::vector<std::string>{"stop Clear", "start Clear"}));
    EXPECT_EQ(dispatcher->MacroInHand(), k);
}

TEST_F(DispatchTest, CapsLockFlagKeptWhileMacroInUse) {
    AddMacro(MacroKind::Global, kCode);
    // The first press opens the handshake (MacroInUse 1) and records caps lock as on.
    dispatcher->OnHotKey(kCode | kCaps, 0);
    ASSERT_EQ(table->MacroInUse, 1);

    // Pressed again without the caps bit while the handshake is still open, the earlier caps lock
    // state is kept for the second playback.
    dispatcher->OnHotKey(kCode, 0);

    ASSERT_EQ(player.played.size(), 2u);
    EXPECT_TRUE(player.played[1].capsLockWasOn);
}

TEST_F(DispatchTest, HotKeyDuringPlaybackStartsNothingAndMovesNoWindow) {
    AddMacro(MacroKind::Global, kCode);
    AddMacro(MacroKind::Window, 11, "Notepad");
    const WindowId mail = OpenWindow("Inbox - Mail", "MAIL.EXE");
    OpenWindow("Untitled - Notepad", "NOTEPAD.EXE");
    desk.foreground = mail;
    dispatcher->SetMacroInHand(1);
    dispatcher->SetTargetWindow(mail);
    player.running = true;

    // 555 is a window that was never opened; neither press may start, focus or retarget anything
    // while the player runs.
    dispatcher->OnHotKey(11, 555);
    dispatcher->OnHotKey(kCode, 555);

    EXPECT_EQ(player.callsWhileRunning, 0);
    EXPECT_EQ(desk.foreground, mail);
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_TRUE(input.events.empty());
    EXPECT_EQ(dispatcher->MacroInHand(), 1);
    EXPECT_EQ(dispatcher->TargetWindow(), mail);
}

TEST_F(DispatchTest, UnclaimedHotKeyIsDroppedSilently) {
    AddMacro(MacroKind::Global, 11);
    dispatcher->OnHotKey(kCode, 0);
    EXPECT_TRUE(reader.reads.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(hooks.calls.empty());
}

TEST_F(DispatchTest, UnreadableMacroFilePlaysNothing) {
    AddMacro(MacroKind::Global, kCode);
    // Seeding the run record with leftover script shows that a failed read does not play what is
    // already there.
    dispatcher->RunRecord().Script[0] = 'x';  // what a previous macro left
    reader.readable = false;

    dispatcher->OnHotKey(kCode, 0);

    EXPECT_TRUE(player.played.empty());
    // A failed read must also leave the handshake unopened.
    EXPECT_EQ(table->MacroInUse, 0);
    EXPECT_TRUE(input.events.empty());
}

TEST_F(DispatchTest, IntoProgramDoesNothingWhileAMacroRuns) {
    player.running = true;
    dispatcher->IntoProgram();
    EXPECT_EQ(player.callsWhileRunning, 0);
}

//--- popup menus

class PopupTest : public DispatchTest {
protected:
    PopupTest() {
        // The menu sits on kCode; its item and the nested menu share code 30000, so they are
        // reached through the menu here.
        menu = AddMacro(MacroKind::PopupMenu, kCode, "", true, false, "Menu");
        item = AddMacro(MacroKind::Global, 30000, "", true, false, "Item");
        submenu = AddMacro(MacroKind::PopupMenu, 30000, "", true, false, "Sub");
        parent = OpenWindow("Editor", "EDIT.EXE");
        // A child window without a title whose parent is the Editor window: the chosen macro must
        // go to the parent.
        child = desk.AddWindow("", "EDIT.EXE");
        desk.Find(child)->parent = parent;
    }
    int menu = 0, item = 0, submenu = 0;
    WindowId parent = 0, child = 0;
};

TEST_F(PopupTest, ChosenItemPlaysAfterTheMenuClosesInNormalMode) {
    // Minimized before the press, the application is restored for the menu and minimized again
    // afterwards.
    ui.minimized = true;
    ui.popupChoices = {item};

    dispatcher->OnHotKey(kCode, child);

    EXPECT_EQ(ui.log, (std::vector<std::string>{"RestoreApplication", "HideMainWindow", "ShowPopupMenu Menu",
                                                "ShowMainWindow", "MinimizeApplication"}));
    // popupShowing is seen set while the menu is open and is cleared once it closes.
    EXPECT_TRUE(ui.popupShowingSeen);
    EXPECT_FALSE(flags.popupShowing);
    EXPECT_EQ(desk.log, std::vector<std::string>{"focus " + std::to_string(parent)});
    EXPECT_EQ(player.PlayedRecords(), std::vector<int>{item});
    EXPECT_EQ(player.played[0].targetWindow, parent);
    // Playing the chosen item makes the item, not the menu, the macro in hand.
    EXPECT_EQ(dispatcher->MacroInHand(), item);
}

TEST_F(PopupTest, MenuItselfTakesNoHandshake) {
    // No popupChoices are queued, so the menu closes with nothing chosen.
    dispatcher->OnHotKey(kCode, parent);
    EXPECT_TRUE(hooks.calls.empty());
    // Only the release of the modifiers the menu took is told to the window in front.
    EXPECT_EQ(input.events, (std::vector<std::string>{"v10 up", "v11 up", "v12 up"}));
    EXPECT_TRUE(player.played.empty());
}

// The main window stays as it is; the window in front gets the focus back, or the chosen
// macro would play into no window.
TEST_F(PopupTest, TrayModeShowsAndHidesTheTaskbarWindowAndHandsTheFocusBack) {
    settings->UseTray = 1;
    ui.popupChoices = {item};
    dispatcher->OnHotKey(kCode, child);
    EXPECT_EQ(ui.log, (std::vector<std::string>{"ShowTaskbarWindow", "ShowPopupMenu Menu", "HideTaskbarWindow"}));
    EXPECT_EQ(desk.log, std::vector<std::string>{"focus " + std::to_string(parent)});
    EXPECT_EQ(player.PlayedRecords(), std::vector<int>{item});
    EXPECT_EQ(player.played[0].targetWindow, parent);
}

TEST_F(PopupTest, ChosenPopupMenuOpensItsOwnMenuNext) {
    // UseHide takes the same taskbar-window path as tray mode.
    settings->UseHide = 1;
    // Choices are used in order: the nested menu first, then the item from the nested menu.
    ui.popupChoices = {submenu, item};

    dispatcher->OnHotKey(kCode, parent);

    EXPECT_EQ(ui.log, (std::vector<std::string>{"ShowTaskbarWindow", "ShowPopupMenu Menu", "HideTaskbarWindow",
                                                "ShowTaskbarWindow", "ShowPopupMenu Sub", "HideTaskbarWindow"}));
    EXPECT_EQ(player.PlayedRecords(), std::vector<int>{item});
}

TEST_F(PopupTest, TrayIconOpensTheMenuMarkedAndTheNextHotKeyClearsTheMark) {
    settings->UseTray = 1;
    // The tray run logs ShowTaskbarWindow, the marked popup and HideTaskbarWindow at indices 0 to
    // 2, so the hot key's own popup lands at index 4 without the mark.
    dispatcher->RunFromTrayIcon(menu);
    EXPECT_TRUE(dispatcher->FromTrayIcon());
    dispatcher->OnHotKey(kCode, parent);

    EXPECT_EQ(ui.log[1], "ShowPopupMenu Menu tray");
    EXPECT_EQ(ui.log[4], "ShowPopupMenu Menu");
}

TEST_F(DispatchTest, RecordBitRunsThatRecordWithCapsLockFromTheLastReport) {
    AddMacro(MacroKind::Global, 30000);
    // Both macros share code 30000; with the record bit the low part is a record number, so only
    // record k plays.
    const int k = AddMacro(MacroKind::Global, 30000);
    // The caps lock state comes from this report, since the code passed carries no caps bit.
    dispatcher->OnCapsLock(1);

    dispatcher->OnHotKey(static_cast<std::uint32_t>(k) | kHotKeyRecordBit, 0);

    EXPECT_EQ(player.PlayedRecords(), std::vector<int>{k});
    EXPECT_TRUE(player.played[0].capsLockWasOn);
}

//--- network mode

TEST_F(DispatchTest, NetworkChangeReloadsAndReplaysTheKey) {
    settings->NetworkMode = 1;
    // moved reports a change that makes the hot key reload the macros and replay the key instead
    // of playing a macro.
    network.moved = true;
    AddMacro(MacroKind::Global, 0);  // Ctrl+A

    dispatcher->OnHotKey(0, 0);

    EXPECT_EQ(network.reloads, 1);
    // The replay wraps the key in its modifier: modifier down, key down, key up, modifier up.
    EXPECT_EQ(input.events, (std::vector<std::string>{"v11 down", "v41 down", "v41 up", "v11 up"}));
    EXPECT_TRUE(player.played.empty());
}

TEST_F(DispatchTest, NetworkReplayOfAMouseCodeWaitsThenClicks) {
    settings->NetworkMode = 1;
    network.moved = true;
    const std::uint32_t before = clock.TickCount();

    dispatcher->OnHotKey(705, 0);  // Shift+Alt+LMouse

    EXPECT_EQ(input.events,
              (std::vector<std::string>{"v12 down", "v10 down", "mouse LeftDown", "mouse LeftUp", "v10 up", "v12 up"}));
    // At least 50 ticks must pass before the click is replayed.
    EXPECT_GE(clock.TickCount() - before, 50u);
}

TEST_F(DispatchTest, NetworkWithoutChangeRunsAsUsual) {
    settings->NetworkMode = 1;
    AddMacro(MacroKind::Global, kCode);
    dispatcher->OnHotKey(kCode, 0);
    EXPECT_EQ(network.reloads, 0);
    EXPECT_EQ(player.PlayedRecords(), std::vector<int>{1});
}

TEST_F(DispatchTest, NetworkCounterIsNotReadOutsideNetworkMode) {
    network.moved = true;
    AddMacro(MacroKind::Global, kCode);
    dispatcher->OnHotKey(kCode, 0);
    // Outside network mode the change flag is not consumed, so it is still true afterwards.
    EXPECT_TRUE(network.moved);
    EXPECT_EQ(player.PlayedRecords(), std::vector<int>{1});
}

}  // namespace
