// UM_RUNNICKNAME: a forwarded "/A" nickname runs its macro; the buffer is always emptied.
#include "dispatch_fixture.h"

namespace {

class NicknameTest : public DispatchTest {
protected:
    // The three global macros are named "Other", "Report" and "report", and only the middle one's
    // record number is kept. "Other" comes first, so a match cannot just be the first record, and
    // "report" comes after, so the expected record is the first case-insensitive match rather than
    // any of them.
    NicknameTest() {
        AddMacro(MacroKind::Global, 30000, "", true, false, "Other");
        report = AddMacro(MacroKind::Global, 30000, "", true, false, "Report");
        AddMacro(MacroKind::Global, 30000, "", true, false, "report");
    }
    int report = 0;
    // "REPORT" is spelled like neither nickname, so every test that expects a run depends on the
    // lookup ignoring case.
    std::string buffer = "REPORT";
};

TEST_F(NicknameTest, FirstNicknameMatchingWithoutCaseRuns) {
    dispatcher->OnRunNickname(buffer);
    EXPECT_EQ(player.PlayedRecords(), std::vector<int>{report});
    // MacroInUse still reads 1 after the call returns.
    EXPECT_EQ(table->MacroInUse, 1);
    EXPECT_TRUE(buffer.empty());
}

// Another user's change moves record numbers: the nickname is looked up in the fresh index.
TEST_F(NicknameTest, NetworkChangeIsReloadedBeforeTheNicknameIsLookedUp) {
    // NetworkMode 1 with `moved` set makes the dispatcher reload once. The reload renames the
    // "Report" record, so the first case-insensitive match becomes "report" at the next record
    // number.
    settings->NetworkMode = 1;
    network.moved = true;
    network.onReload = [&] { SetNickname(*settings, report, "Deleted by the other user"); };
    dispatcher->OnRunNickname(buffer);
    EXPECT_EQ(network.reloads, 1);
    EXPECT_EQ(player.PlayedRecords(), std::vector<int>{report + 1});
}

TEST_F(NicknameTest, NoMatchIsDroppedSilently) {
    // Even with no matching nickname, the buffer is cleared and no message is shown.
    buffer = "MISSING";
    dispatcher->OnRunNickname(buffer);
    EXPECT_TRUE(player.played.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(buffer.empty());
}

TEST_F(NicknameTest, EmptyNameMatchesNoMacroWithoutNickname) {
    // This macro is given no nickname. An empty buffer must not match it, so nothing plays.
    AddMacro(MacroKind::Global, 30000);
    buffer.clear();
    dispatcher->OnRunNickname(buffer);
    EXPECT_TRUE(player.played.empty());
}

// Each refusal shows its own warning and still empties the buffer. The buffer is refilled before
// the second call because the first call cleared it.
TEST_F(NicknameTest, PopupAndCaptureRefuse) {
    flags.popupShowing = true;
    dispatcher->OnRunNickname(buffer);
    EXPECT_TRUE(buffer.empty());
    flags.popupShowing = false;
    table->CaptureOn = 1;
    buffer = "REPORT";
    dispatcher->OnRunNickname(buffer);

    EXPECT_EQ(messages.shown, (std::vector<std::string>{kPopupWarning, kCaptureWarning}));
    EXPECT_TRUE(player.played.empty());
    EXPECT_TRUE(buffer.empty());
}

TEST_F(NicknameTest, NothingWhileAMacroPlays) {
    // While a macro plays, the call reaches neither the player nor the hooks and leaves
    // MacroInHand at 1. Only the buffer is cleared.
    player.running = true;
    dispatcher->SetMacroInHand(1);
    dispatcher->OnRunNickname(buffer);
    EXPECT_EQ(player.callsWhileRunning, 0);
    EXPECT_EQ(dispatcher->MacroInHand(), 1);
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_TRUE(buffer.empty());
}

TEST_F(NicknameTest, CapsLockTakenFromTheLastReportWhenNotInUse) {
    // Caps Lock is reported before the nickname arrives, and the played request carries that
    // state.
    dispatcher->OnCapsLock(1);
    dispatcher->OnRunNickname(buffer);
    ASSERT_EQ(player.played.size(), 1u);
    EXPECT_TRUE(player.played[0].capsLockWasOn);
}

}  // namespace
