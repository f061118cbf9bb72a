/*
 * Checks the panel that lists running programs so one can be picked into a text field. Open fills
 * a sorted list of executable names, Ok copies the chosen row into the field and hides the panel,
 * and Cancel hides it without touching the field.
 */
#include <gtest/gtest.h>

#include "fakes/fake_window_system.h"
#include "wizards/running_programs_panel.h"

namespace {

TEST(RunningProgramsPanel, ListsRunningExecutablesSortedAndPutsTheChoiceIntoTheField) {
    FakeWindowSystem desktop;
    desktop.AddWindow("TPW Target", "TPWTARGET.EXE");
    desktop.AddWindow("Untitled - Notepad", "NOTEPAD.EXE");
    // Of these extra names, only EXPLORER.EXE reaches the list; the DLL, the empty name and the
    // name starting with '?' are left out.
    desktop.extraPrograms = {"?SYSTEM.EXE", "KERNEL32.DLL", "", "EXPLORER.EXE"};
    RunningProgramsPanel panel;
    EXPECT_FALSE(panel.Shown());
    panel.Open(desktop);
    ASSERT_TRUE(panel.Shown());
    EXPECT_EQ(panel.Names(), (std::vector<std::string>{"EXPLORER.EXE", "NOTEPAD.EXE", "TPWTARGET.EXE"}));

    std::string field = "typed";
    // With no row selected, Ok returns a message, keeps the panel open and leaves the typed text
    // in the field.
    EXPECT_EQ(panel.Ok(field), std::optional<std::string>("No program selected."));
    EXPECT_TRUE(panel.Shown());
    EXPECT_EQ(field, "typed");

    panel.selected = 2;
    EXPECT_FALSE(panel.Ok(field));
    EXPECT_EQ(field, "TPWTARGET.EXE");
    EXPECT_FALSE(panel.Shown());
}

TEST(RunningProgramsPanel, CancelHidesAndOpeningAgainForgetsTheOldChoice) {
    FakeWindowSystem desktop;
    desktop.AddWindow("TPW Target", "TPWTARGET.EXE");
    RunningProgramsPanel panel;
    panel.Open(desktop);
    panel.selected = 0;
    panel.Cancel();
    EXPECT_FALSE(panel.Shown());

    desktop.extraPrograms = {"CALC.EXE"};
    panel.Open(desktop);
    // Reopening resets the selection to -1 and rebuilds the list from the current desktop.
    EXPECT_EQ(panel.selected, -1);
    EXPECT_EQ(panel.Names(), (std::vector<std::string>{"CALC.EXE", "TPWTARGET.EXE"}));
    std::string field;
    // With no selection, or one past the end of the list, Ok reports a problem and the field stays
    // as it was.
    EXPECT_TRUE(panel.Ok(field));
    EXPECT_TRUE(field.empty());

    panel.selected = 5;  // a row the list no longer has
    EXPECT_TRUE(panel.Ok(field));
    EXPECT_TRUE(field.empty());
}

}  // namespace
