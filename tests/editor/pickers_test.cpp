/*
 * Checks the picker dialogs' models against fake windows and message boxes. SpecWindModel lists
 * window titles or running programs and settles on a typed or highlighted entry. AllProgsModel
 * filters installed programs, SymbolModel maps a grid cell to a character code, and OneNumberModel
 * turns one typed number into a token or a setting. Each Ok tested here returns no value on
 * success and a Refusal otherwise.
 */
#include <gtest/gtest.h>

#include "editor/pickers.h"
#include "fakes/fake_message_boxes.h"
#include "fakes/fake_window_system.h"

namespace {

TEST(SetTitle, ListsVisibleTitledWindowsSortedAndCopiesTwentyCharacters) {
    FakeWindowSystem desktop;
    desktop.AddWindow("Untitled - Notepad", "NOTEPAD.EXE");
    desktop.AddWindow("   ", "BLANK.EXE");
    desktop.AddWindow("Calculator", "CALC.EXE");
    const WindowId hidden = desktop.AddWindow("Hidden helper", "HELPER.EXE");
    for (auto& w : desktop.windows)
        if (w.id == hidden) w.visible = false;
    // Blank titles and hidden windows are left out and the rest are sorted. Pick copies only the
    // first twenty characters of the chosen entry, here index 2, which was added by hand.
    SpecWindModel model;
    model.Fill(desktop);
    EXPECT_EQ(model.list, (std::vector<std::string>{"Calculator", "Untitled - Notepad"}));
    model.list.push_back("A title that is much longer than twenty");
    model.Pick(2);
    EXPECT_EQ(model.theTitle, "A title that is much");
}

TEST(SetProgram, ListsRunningProgramsNamedExeSkippingUnreadableOnes) {
    FakeWindowSystem desktop;
    desktop.AddWindow("Untitled - Notepad", "NOTEPAD.EXE");
    desktop.extraPrograms = {"?SYSTEM.EXE", "KERNEL32.DLL", "calc.exe", "EXPLORER.EXE"};
    SpecWindModel model;
    model.programMode = true;
    // In program mode only names ending in .EXE, in either case, are listed, and names starting
    // with ? are skipped. The sort goes by byte, so lower-case calc.exe comes last.
    model.Fill(desktop);
    EXPECT_EQ(model.list, (std::vector<std::string>{"EXPLORER.EXE", "NOTEPAD.EXE", "calc.exe"}));
    EXPECT_EQ(model.Caption(), "Set Program");
}

struct SpecWindCase {
    bool programMode;
    std::string typed;
    int selected;
    bool answer;
    std::optional<Refusal> refusal;
    std::string chosen;
    std::string asked;
};

class SpecWindOk : public testing::TestWithParam<SpecWindCase> {};

// Typed text is used trimmed. With nothing typed and nothing highlighted, the refusal names what
// is missing. With an entry highlighted, the user is asked whether to use it, and a no answer
// gives a refusal with an empty message and chooses nothing.
TEST_P(SpecWindOk, TakesTheTextOrAsksAboutTheHighlightedItem) {
    const SpecWindCase& c = GetParam();
    FakeMessageBoxes boxes;
    boxes.answer = c.answer;
    SpecWindModel model;
    model.programMode = c.programMode;
    model.list = {"CALC.EXE", "NOTEPAD.EXE"};
    model.theTitle = c.typed;
    model.selected = c.selected;
    EXPECT_EQ(model.Ok(boxes), c.refusal);
    EXPECT_EQ(model.chosen, c.chosen);
    EXPECT_EQ(boxes.shown.empty() ? "" : boxes.shown.back(), c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpecWindOk,
    testing::Values(
        SpecWindCase{false, " Notepad ", -1, true, std::nullopt, "Notepad", ""},
        SpecWindCase{false, "", -1, true, Refusal{"No window title has been entered.  Please correct.", 1}, "", ""},
        SpecWindCase{true, "", -1, true, Refusal{"No program name has been entered.  Please correct.", 1}, "", ""},
        SpecWindCase{true, "", 1, true, std::nullopt, "NOTEPAD.EXE",
                     "Error? No program name has been entered.  \"NOTEPAD.EXE\" is currently highlighted.  "
                     "Would you like to use it?"},
        SpecWindCase{false, "", 0, false, Refusal{"", 1}, "",
                     "Error? No window title has been entered.  \"CALC.EXE\" is currently highlighted.  "
                     "Would you like to use it?"}));

TEST(InstalledPrograms, KeepsExistingProgramsOnceAndNeverTheHelpViewer) {
    AllProgsModel model;
    // Kept entries must exist and name an .EXE. The second Notepad repeats a path in other case
    // and is dropped, the help viewer is dropped by name, and README.TXT is dropped even though
    // the predicate accepts it. Ok refuses until an entry is selected.
    model.Fill({{"Notepad", "C:\\WINDOWS\\NOTEPAD.EXE"},
                {"notepad", "c:\\windows\\notepad.exe"},
                {"Help", "C:\\WINDOWS\\WINHELP.EXE"},
                {"Read me", "C:\\DOCS\\README.TXT"},
                {"Gone", "C:\\OLD\\GONE.EXE"},
                {"Calculator", "C:\\WINDOWS\\CALC.EXE"}},
               [](const std::string& path) { return path.find("GONE") == std::string::npos; });
    ASSERT_EQ(model.entries.size(), 2u);
    EXPECT_EQ(model.entries[0].name, "Notepad");
    EXPECT_EQ(model.entries[1].name, "Calculator");
    EXPECT_EQ(model.Ok(), (Refusal{"No program selected.  Please select one.", 1}));
    model.selected = 1;
    EXPECT_FALSE(model.Ok());
    EXPECT_EQ(model.chosen, "C:\\WINDOWS\\CALC.EXE");
}

TEST(InsertSymbol, CodesRunDownTheColumns) {
    // Codes fill each column of eight from top to bottom, starting at 128: CodeAt(column, row) =
    // 128 + 8 * column + row, so (1, 0) is 136 and (15, 7) is 255.
    EXPECT_EQ(SymbolModel::CodeAt(0, 0), 128);
    EXPECT_EQ(SymbolModel::CodeAt(0, 1), 129);
    EXPECT_EQ(SymbolModel::CodeAt(1, 0), 136);
    EXPECT_EQ(SymbolModel::CodeAt(15, 7), 255);
    SymbolModel model;
    model.column = 1;
    model.row = 0;
    model.Ok();
    EXPECT_EQ(model.chosenCode, 136);
}

struct NumberCase {
    OneNumberModel::Mode mode;
    std::string typed;
    std::variant<std::string, int, Refusal> expected;  // token, new interval, or refusal
};

class OneNumber : public testing::TestWithParam<NumberCase> {};

// The expected variant picks what is checked: a token in result, a number in checkInterval, or a
// refusal that leaves both unset.
TEST_P(OneNumber, GivesTokenSettingOrRefusal) {
    const NumberCase& c = GetParam();
    OneNumberModel model;
    model.mode = c.mode;
    model.seconds = c.typed;
    const auto refusal = model.Ok();
    if (const auto* r = std::get_if<Refusal>(&c.expected)) {
        EXPECT_EQ(refusal, *r);
        EXPECT_TRUE(model.result.empty());
        EXPECT_FALSE(model.checkInterval);
    } else if (const auto* token = std::get_if<std::string>(&c.expected)) {
        EXPECT_FALSE(refusal);
        EXPECT_EQ(model.result, *token);
    } else {
        EXPECT_FALSE(refusal);
        EXPECT_EQ(model.checkInterval, std::get<int>(c.expected));
    }
}

using M = OneNumberModel;
// Alt codes are padded to three digits, and a four-digit entry with a leading zero takes the
// <ALT4:...> form. A sign or a non-digit is refused as not numeric. Delays above 60 and
// frequencies outside 1 to 60 are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneNumber,
    testing::Values(NumberCase{M::kDelay, "1.5", std::string("<DELAY:01.50>")},
                    NumberCase{M::kDelay, "61", Refusal{"Value must be greater than zero and no larger than 60.", 1}},
                    NumberCase{M::kAltKeypad, "65", std::string("<ALT:065>")},
                    NumberCase{M::kAltKeypad, "7", std::string("<ALT:007>")},
                    NumberCase{M::kAltKeypad, "0169", std::string("<ALT4:0169>")},
                    NumberCase{M::kAltKeypad, "x", Refusal{"Value must be numeric.", 1}},
                    NumberCase{M::kAltKeypad, "-1", Refusal{"Value must be numeric.", 1}},
                    NumberCase{M::kSchedulerFrequency, "60", 60},
                    NumberCase{M::kSchedulerFrequency, "0", Refusal{"Value must be between 1 and 60.", 1}},
                    NumberCase{M::kSchedulerFrequency, "61", Refusal{"Value must be between 1 and 60.", 1}}));

}  // namespace
