/*
 * Tests the list model behind the macro dialog: type-ahead search over the sorted rows, cutting
 * cell text to a pixel width, and which commands and captions are enabled for the selected macro
 * and for each browse level. The ListIndex fixture builds a macro table and its settings record by
 * record; SortedRows gives the display order that the type-ahead search walks, and CommandsFor
 * reads the same table for the selected record. Program-wide commands come from
 * ProgramCommandsFor, and OnWizardPage narrows a CommandState further.
 */
#include "dialogs/macro_list_model.h"

#include <gtest/gtest.h>

#include "dialogs/macro_list_order.h"
#include "list_fixture.h"

namespace {

TEST(TypeAheadTest, TypedLettersFindTheFirstRowByActivationText) {
    ListIndex index;
    index.Add(ListIndex::Key("F10"), "ten");
    index.Add(HK_NONE, "none");
    index.Add(ListIndex::Key("F1"), "one");
    index.Add(HK_TYPEKEY, "tk", 1, "", "nap");
    // Records are numbered from 1 in the order they are added, so the display order F1, F10, NAP,
    // NONE is records 3, 1, 4, 2; the typed text is kept upper-cased, as "F1" below shows.
    const std::vector<int> rows = SortedRows(*index.table, *index.settings);  // F1, F10, "NAP", NONE
    ASSERT_EQ(rows, (std::vector<int>{3, 1, 4, 2}));

    TypeAhead typed;
    std::optional<int> row;
    // The search runs only when OnChar accepts the character, and row changes only when a match is
    // found. The value found is a 1-based position in rows, not a record number: "F1" finds
    // position 1, which is record 3.
    const auto type = [&](unsigned char c) {
        if (!typed.OnChar(c)) return;
        if (const auto found = DoSearchIt(*index.table, *index.settings, rows, typed.Text())) row = found;
    };
    type('f');
    type('1');
    EXPECT_EQ(typed.Text(), "F1");
    EXPECT_EQ(row, 1);
    type('0');
    EXPECT_EQ(row, 2);  // "F10"
    typed.Clear();
    type('n');
    type('o');
    EXPECT_EQ(row, 4);  // "NONE", past the TypeKey "NAP"
    // Character 8 removes the last typed character, turning "NO" back into "N", whose first match
    // in display order is the TypeKey at position 3.
    type(8);
    EXPECT_EQ(row, 3);  // "N": the TypeKey comes first
    type(8);
    EXPECT_EQ(typed.Text(), "");
    EXPECT_EQ(row, 3);  // empty text: the search leaves the selection
    type('x');
    EXPECT_FALSE(DoSearchIt(*index.table, *index.settings, rows, typed.Text()).has_value());

    // Each of these characters is refused and empties the typed text.
    for (const unsigned stop : {9u, 10u, 13u, 27u}) {
        typed.OnChar('a');
        EXPECT_FALSE(typed.OnChar(static_cast<unsigned char>(stop)));
        EXPECT_EQ(typed.Text(), "");
    }
    for (unsigned key : {17u, 18u, 33u, 40u}) {
        typed.OnChar('a');
        typed.OnKeyDown(key);
        EXPECT_EQ(typed.Text(), "") << key;
    }
    // Other key-down codes leave the typed text in place, as 65 does here after the listed ones
    // cleared it.
    typed.OnChar('a');
    typed.OnKeyDown(65);
    EXPECT_EQ(typed.Text(), "A");
}

TEST(CellTextTest, TextIsCutToTheCellWithoutEllipsis) {
    const auto width = [](const std::string& text) { return 7 * static_cast<int>(text.size()); };
    // The result is the longest prefix whose width leaves 2 pixels to spare: 11 characters would
    // need 77 pixels, so 10 remain, and when not even one fits the result is empty.
    EXPECT_EQ(CutToFit("Program: NOTEPAD.EXE", 72, width), "Program: N");  // 10 x 7 = 70 = 72 - 2
    EXPECT_EQ(CutToFit("GLOBAL", 200, width), "GLOBAL");
    EXPECT_EQ(CutToFit("GLOBAL", 1, width), "");
}

// One row of the enable table: the activation code, kind and active flag given to the fixture, the
// browse level, nine expected flags as 0s and 1s in the order of the comment below, and the two
// expected captions.
struct EnableCase {
    const char* name;
    std::uint16_t code;
    std::uint16_t kind;
    std::uint8_t active;
    BrowseLevel browse;
    // modify recapture remove copy rename activate script quickInfo add
    std::string enabled;
    const char* activateCaption;
    const char* modifyCaption;
};

TEST(CommandEnableTest, CommandsFollowTheSelectedMacroAndTheBrowseMode) {
    // A timed, none or window-title macro loses only recapture; a popup menu also loses the script
    // editor and gets its own modify caption; the system macro keeps only rename, quick info and
    // add; browse mode keeps only quick info and strict browse mode nothing. The activate caption
    // offers deactivation for an active macro outside browse mode and activation otherwise.
    const EnableCase cases[] = {
        {"hot key", 5, 1, 1, BrowseLevel::None, "111111111", "Deacti&vate Macro", "Modify &Directly"},
        {"inactive hot key", 5, 1, 0, BrowseLevel::None, "111111111", "Acti&vate Macro", "Modify &Directly"},
        {"timed: nothing to recapture", HK_TIMED, 1, 1, BrowseLevel::None, "101111111", "Deacti&vate Macro",
         "Modify &Directly"},
        {"none", HK_NONE, 2, 1, BrowseLevel::None, "101111111", "Deacti&vate Macro", "Modify &Directly"},
        {"window title", HK_WINDOWTITLE, 2, 1, BrowseLevel::None, "101111111", "Deacti&vate Macro", "Modify &Directly"},
        {"popup menu", 7, 4, 1, BrowseLevel::None, "101111011", "Deacti&vate Macro", "Mo&dify Popup Menu"},
        {"system macro: only rename", 262, 5, 1, BrowseLevel::None, "000010011", "Deacti&vate Macro",
         "Modify &Directly"},
        {"browse mode", 5, 1, 1, BrowseLevel::Browse, "000000010", "Acti&vate Macro", "Modify &Directly"},
        {"strict browse mode", 5, 1, 1, BrowseLevel::Strict, "000000000", "Acti&vate Macro", "Modify &Directly"},
    };
    for (const EnableCase& c : cases) {
        ListIndex index;
        const int k = index.Add(c.code, "m", c.kind, "Notepad");
        // Actives is indexed from 0 while record numbers start at 1.
        index.table->Actives[k - 1] = c.active;
        const CommandState s = CommandsFor(*index.table, k, c.browse);
        // The flags are read in the same order as EnableCase::enabled so the two strings compare
        // directly.
        const std::string got = {s.modify ? '1' : '0',       s.recapture ? '1' : '0', s.remove ? '1' : '0',
                                 s.copy ? '1' : '0',         s.rename ? '1' : '0',    s.activate ? '1' : '0',
                                 s.scriptEditor ? '1' : '0', s.quickInfo ? '1' : '0', s.addMacro ? '1' : '0'};
        EXPECT_EQ(got, c.enabled) << c.name;
        EXPECT_EQ(s.activateCaption, c.activateCaption) << c.name;
        EXPECT_EQ(s.modifyCaption, c.modifyCaption) << c.name;
        EXPECT_EQ(s.importExport, c.browse == BrowseLevel::None) << c.name;
    }
}

TEST(CommandEnableTest, ProgramCommandsFollowTheBrowseMode) {
    struct Row {
        const char* name;
        // A pointer to a bool member lets one loop read the same flag from each mode's
        // ProgramCommands.
        bool ProgramCommands::*on;
        // enabled with no browse mode, in browse mode, in strict browse mode
        std::string enabled;
    };
    const Row rows[] = {
        {"New File", &ProgramCommands::newFile, "100"},
        {"Open File", &ProgramCommands::openFile, "110"},
        {"last files", &ProgramCommands::lastFiles, "110"},
        {"Output Macro Information", &ProgramCommands::output, "110"},
        {"Print Macro List", &ProgramCommands::print, "110"},
        {"Printer Font", &ProgramCommands::printerFont, "110"},
        {"Printer Setup", &ProgramCommands::printerSetup, "110"},
        {"Hide", &ProgramCommands::hide, "110"},
        {"Appearance", &ProgramCommands::appearance, "100"},
        {"Settings", &ProgramCommands::settings, "110"},
        {"Network", &ProgramCommands::network, "100"},
        {"TypeKeys options", &ProgramCommands::typeKeyOptions, "100"},
        {"Capture options", &ProgramCommands::captureOptions, "100"},
        {"Scheduler", &ProgramCommands::scheduler, "110"},
        {"Screen Saver", &ProgramCommands::screenSaver, "100"},
        {"Remap", &ProgramCommands::remap, "100"},
        {"Sort Macros", &ProgramCommands::sort, "110"},
        {"Open tool button", &ProgramCommands::openButton, "100"},
        {"Print tool button", &ProgramCommands::printButton, "100"},
    };
    // Strict browse mode turns every listed command off; plain browse mode keeps opening files,
    // output, printing, hide, settings, scheduler and sort, but not New File, appearance, network,
    // TypeKeys, capture, screen saver, remap or the tool buttons.
    const ProgramCommands modes[] = {ProgramCommandsFor(BrowseLevel::None), ProgramCommandsFor(BrowseLevel::Browse),
                                     ProgramCommandsFor(BrowseLevel::Strict)};
    for (const Row& r : rows) {
        std::string got;
        for (const ProgramCommands& m : modes) got += m.*r.on ? '1' : '0';
        EXPECT_EQ(got, r.enabled) << r.name;
    }
}

TEST(CommandEnableTest, AnEmptyFileAndTheWizardPageDisableTheMacroCommands) {
    ListIndex index;
    // With no selected macro, passed as std::nullopt, adding a macro is the only one of the
    // checked commands left on.
    const CommandState empty = CommandsFor(*index.table, std::nullopt, BrowseLevel::None);
    EXPECT_TRUE(empty.addMacro);
    EXPECT_FALSE(empty.remove || empty.copy || empty.rename || empty.activate || empty.quickInfo ||
                 empty.placeOnDesktop);

    const int k = index.Add(5, "m");
    // OnWizardPage takes a state in which the macro commands are on and turns them off, import and
    // export included, while keeping Add.
    const CommandState wizard = OnWizardPage(CommandsFor(*index.table, k, BrowseLevel::None));
    EXPECT_TRUE(wizard.addMacro);
    EXPECT_FALSE(wizard.remove || wizard.copy || wizard.rename || wizard.activate || wizard.quickInfo ||
                 wizard.placeOnDesktop || wizard.importExport);
}

}  // namespace
