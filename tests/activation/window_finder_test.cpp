// Finding windows by title fragment and program name, and bringing them forward.
#include <gtest/gtest.h>

#include "activation/window_finder.h"
#include "fakes/fake_window_system.h"

namespace {

class WindowFinderTest : public ::testing::Test {
protected:
    FakeWindowSystem desk;
    // The second argument is false, so focusing does no input attach; the finder built with true
    // in AttachesInputOnlyWhenTheSystemNeedsIt logs "attach" on its focus entry.
    WindowFinder finder{desk, false};
    // Out-parameter that ActivateIt and ActivateProg fill with the window they chose; it starts at
    // 0, and the failure tests expect it to stay 0.
    WindowId target = 0;
};

// Matching ignores case, so both the second and the third window contain "notepad"; the
// earlier-added one is expected, so the search walks windows in the order AddWindow created them
// and stops at the first match.
TEST_F(WindowFinderTest, LowerCaseFragmentFindsTheFirstContainingTitleInZOrder) {
    desk.AddWindow("", "BLANK.EXE");
    const WindowId first = desk.AddWindow("REPORT.TXT - NOTEPAD", "NOTEPAD.EXE");
    desk.AddWindow("Notepad help", "WINHLP32.EXE");
    EXPECT_EQ(finder.GetWinHandle("notepad"), first);
}

// "Calculator Plus" is in front and also contains the fragment, yet the exact title is returned,
// so an exact match is looked for before the fragment search.
TEST_F(WindowFinderTest, ExactTitleWinsOverAWindowInFrontContainingIt) {
    desk.AddWindow("Calculator Plus", "CALCPLUS.EXE");
    const WindowId exact = desk.AddWindow("Calculator", "CALC.EXE");
    EXPECT_EQ(finder.GetWinHandle("Calculator"), exact);
    // The system's lookup by window name ignores case.
    EXPECT_EQ(finder.GetWinHandle("calculator"), exact);
}

// An empty fragment matches nothing rather than every title. A failed ActivateIt leaves target
// untouched and logs no restore or focus.
TEST_F(WindowFinderTest, EmptyOrUnknownFragmentFindsNothing) {
    desk.AddWindow("Mail", "MAIL.EXE");
    EXPECT_EQ(finder.GetWinHandle(""), 0u);
    EXPECT_EQ(finder.GetWinHandle("Word"), 0u);
    EXPECT_FALSE(finder.ActivateIt("Word", target));
    EXPECT_EQ(target, 0u);
    EXPECT_TRUE(desk.log.empty());
}

// The second window has a parent, so it is not searched even though its title contains the
// fragment.
TEST_F(WindowFinderTest, ChildWindowsAreNotTopLevel) {
    const WindowId parent = desk.AddWindow("Frame", "APP.EXE");
    const WindowId child = desk.AddWindow("Target child", "APP.EXE");
    desk.Find(child)->parent = parent;
    EXPECT_EQ(finder.GetWinHandle("target"), 0u);
}

// GetWinHandle returns the hidden window for both the exact title and a fragment, but ActivateIt
// refuses it; once a visible window with the same title exists, ActivateIt picks that one instead.
TEST_F(WindowFinderTest, HiddenWindowsAreFoundButNotActivated) {
    const WindowId hidden = desk.AddWindow("Tool Window", "TOOL.EXE");
    desk.Find(hidden)->visible = false;
    EXPECT_EQ(finder.GetWinHandle("Tool Window"), hidden);
    EXPECT_EQ(finder.GetWinHandle("tool"), hidden);
    EXPECT_FALSE(finder.ActivateIt("Tool Window", target));

    const WindowId shown = desk.AddWindow("Tool Window", "TOOL.EXE");
    EXPECT_TRUE(finder.ActivateIt("Tool Window", target));
    EXPECT_EQ(target, shown);
}

// The window is iconic, so the log must show the restore before the focus, and focus moves away
// from the Mail window.
TEST_F(WindowFinderTest, ActivateItRestoresAMinimizedWindowAndHandsTheFocusOver) {
    desk.foreground = desk.AddWindow("Mail", "MAIL.EXE");
    const WindowId notepad = desk.AddWindow("Untitled - Notepad", "NOTEPAD.EXE");
    desk.Find(notepad)->iconic = true;

    ASSERT_TRUE(finder.ActivateIt("notepad", target));

    EXPECT_EQ(target, notepad);
    EXPECT_EQ(desk.foreground, notepad);
    EXPECT_FALSE(desk.IsIconic(notepad));
    EXPECT_EQ(desk.log,
              (std::vector<std::string>{"restore " + std::to_string(notepad), "focus " + std::to_string(notepad)}));
}

// The window is not iconic, so there is no restore entry, only one focus entry carrying "attach".
TEST_F(WindowFinderTest, AttachesInputOnlyWhenTheSystemNeedsIt) {
    const WindowId w = desk.AddWindow("Mail", "MAIL.EXE");
    WindowFinder attaching(desk, true);
    ASSERT_TRUE(attaching.ActivateIt("Mail", target));
    EXPECT_EQ(desk.log, std::vector<std::string>{"focus " + std::to_string(w) + " attach"});
}

// "word" matches WINWORD.EXE by fragment and ignores case. The hidden window and the untitled
// window of that program are passed over, leaving the third.
TEST_F(WindowFinderTest, ActivateProgTakesTheFirstTitledVisibleWindowOfTheProgram) {
    desk.foreground = desk.AddWindow("Mail", "MAIL.EXE");
    const WindowId hidden = desk.AddWindow("DDE", "WINWORD.EXE");
    desk.Find(hidden)->visible = false;
    desk.AddWindow("", "WINWORD.EXE");
    const WindowId doc = desk.AddWindow("Document1 - Word", "WINWORD.EXE");

    ASSERT_TRUE(finder.ActivateProg("word", target));
    EXPECT_EQ(target, doc);
    EXPECT_EQ(desk.foreground, doc);
}

// EDIT.EXE runs as processes 41 and 42; process 41 has only an untitled window, so the search goes
// on to process 42's titled window. OTHER.EXE runs with no windows.
TEST_F(WindowFinderTest, ActivateProgPassesOverAnInstanceWithoutWindows) {
    desk.extraPrograms = {"OTHER.EXE"};
    const WindowId bg = desk.AddWindow("", "EDIT.EXE");
    desk.Find(bg)->processId = 41;
    const WindowId editor = desk.AddWindow("Editor", "EDIT.EXE");
    desk.Find(editor)->processId = 42;

    ASSERT_TRUE(finder.ActivateProg("EDIT", target));
    EXPECT_EQ(target, editor);
}

// BACKUP.EXE runs but has no window, Word is not running, and an empty name matches nothing; none
// of the three calls sets target.
TEST_F(WindowFinderTest, ActivateProgFailsForAProgramWithoutWindowsOrNotRunning) {
    desk.extraPrograms = {"BACKUP.EXE"};
    desk.AddWindow("Mail", "MAIL.EXE");
    EXPECT_FALSE(finder.ActivateProg("backup", target));
    EXPECT_FALSE(finder.ActivateProg("word", target));
    EXPECT_FALSE(finder.ActivateProg("", target));
    EXPECT_EQ(target, 0u);
}

}  // namespace
