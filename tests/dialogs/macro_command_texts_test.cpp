/*
 * Tests the texts behind the macro commands: remove questions, copy and move headings, the row
 * kept after a removal, and the exported macro text against a golden string. It also covers
 * desktop link names, quick info, the printed list layout, the recent files list and the caption
 * name. Records come from the field setters through Record, and each schedule text comes from a
 * lambda, so timed macros print a fixed string.
 */
#include "dialogs/macro_command_texts.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/short_string.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

namespace {

// Builds a zeroed record with the code, kind, nickname, icon name ("MAIN" unless given) and
// script.
MacroRecord Record(std::uint16_t code, std::uint16_t kind, const std::string& nickname, const std::string& script,
                   const std::string& icon = "MAIN") {
    MacroRecord r{};
    SetHotKeyCode(r, code);
    SetKind(r, kind);
    WriteShortString(r.Nickname, nickname);
    WriteShortString(r.IconName, icon);
    SetScript(r, script);
    return r;
}

TEST(MacroCommandTexts, RemoveQuestionsAndCopyHeadingsNameTheActivation) {
    const std::uint16_t f1 = *HotKeyCodeForName("F1");
    EXPECT_EQ(RemoveQuestion(f1, ""), "Are you sure you want to remove \"F1\"?");
    // Each activation is named its own way: a hot key by its name, a timed macro as "Timed Macro",
    // a TypeKey with its text and HK_NONE as "this macro"; a window title in the menu question is
    // also "this macro".
    EXPECT_EQ(RemoveQuestion(HK_TIMED, ""), "Are you sure you want to remove \"Timed Macro\"?");
    EXPECT_EQ(RemoveQuestion(HK_TYPEKEY, "sig"), "Are you sure you want to remove the TypeKey \"sig\"?");
    EXPECT_EQ(RemoveQuestion(HK_NONE, ""), "Are you sure you want to remove this macro?");
    EXPECT_EQ(RemoveFromMenuQuestion(HK_WINDOWTITLE, ""),
              "This macro is contained in a \"Popup Menu\".  It will be removed from the \"Popup Menu\".  Are you "
              "sure you want to remove \"this macro\"?");
    EXPECT_EQ(CopyMoveHeading(false, f1, ""), "COPY F1 TO");
    EXPECT_EQ(CopyMoveHeading(true, HK_TIMED, ""), "MOVE Timed Macro TO");
    // HK_NONE is shown as "Macro", and a TypeKey by its text alone.
    EXPECT_EQ(CopyMoveHeading(false, HK_NONE, ""), "COPY Macro TO");
    EXPECT_EQ(CopyMoveHeading(true, HK_TYPEKEY, "sig"), "MOVE sig TO");

    // The row stays unless it is past the remaining count, in which case it falls to that count;
    // an empty list gives 0.
    EXPECT_EQ(RowAfterRemove(3, 5), 3);
    EXPECT_EQ(RowAfterRemove(6, 5), 5);  // the last row was removed
    EXPECT_EQ(RowAfterRemove(1, 0), 0);
}

TEST(MacroCommandTexts, OutputFileMatchesTheGoldenText) {
    std::vector<MacroRecord> records;
    records.push_back(Record(*HotKeyCodeForName("F1"), 1, "Greeting", "Hello<ENTER>\r\nBye", "SMILE.ICO"));
    MacroRecord menu = Record(*HotKeyCodeForName("F2"), 4, "Menu", "", "MENU");
    // A menu with one item and an empty script prints no Text line and no item list.
    SetMenuCount(menu, 1);
    SetMenuItem(menu, 0, 1);
    records.push_back(menu);
    MacroRecord timed = Record(HK_TIMED, 3, "Nightly", "x");
    WriteShortString(timed.ScopeText, "NOTEPAD.EXE");
    timed.TopMostOnly = 1;
    records.push_back(timed);
    MacroRecord typed = Record(HK_TYPEKEY, 2, "Sig", "Regards");
    WriteShortString(typed.TypeKeyText, "sig");
    WriteShortString(typed.ScopeText, "Untitled - Notepad");
    records.push_back(typed);
    records.push_back(Record(262, 5, "Activate Tapwright", ""));

    // A fixed schedule text keeps the golden output the same whatever the real schedule is.
    const auto schedule = [](const MacroRecord&) { return std::string("Daily at 9:05AM"); };
    // The icon "MAIN" prints as "(Default Icon)" and "MENU" as "(Default Menu Icon)", while the
    // system macro prints "(None)" whatever its icon. Kinds 1, 4 and 5 give the scopes GLOBAL,
    // Popup Menu and SYSTEM. The timed program shows "Top Most Only" from its flag and the
    // TypeKey's window shows "If Active" without it. The script's own line break is kept, and each
    // entry ends with a blank line.
    EXPECT_EQ(OutputMacroText(records, OutputBoxes{}, schedule),
              "Icon: SMILE.ICO\r\nHot Key: F1\r\nName: Greeting\r\nScope: GLOBAL\r\nText: Hello<ENTER>\r\nBye\r\n\r\n"
              "Icon: (Default Menu Icon)\r\nHot Key: F2\r\nName: Menu\r\nScope: Popup Menu\r\n\r\n"
              "Icon: (Default Icon)\r\nTimed Macro\r\nName: Nightly\r\nProgram: NOTEPAD.EXE, Top Most Only\r\n"
              "Schedule: Daily at 9:05AM\r\nText: x\r\n\r\n"
              "Icon: (Default Icon)\r\nTypeKey: sig\r\nName: Sig\r\nWindow: Untitled - Notepad, If Active\r\n"
              "Text: Regards\r\n\r\n"
              "Icon: (None)\r\nHot Key: " +
                  HotKeyName(262) + "\r\nName: Activate Tapwright\r\nScope: SYSTEM\r\n\r\n");

    OutputBoxes only;
    only.icon = only.hotKey = only.window = only.text = only.schedule = false;
    EXPECT_TRUE(only.AnyListed());
    // With only the name box left on, each entry is just its Name line and the blank line.
    EXPECT_EQ(OutputMacroText({records[0]}, only, schedule), "Name: Greeting\r\n\r\n");
    only.name = false;
    only.schedule = only.icon = true;
    EXPECT_FALSE(only.AnyListed());  // schedule and icon alone are not enough
}

TEST(MacroCommandTexts, DesktopLinkNamesAreCheckedAsTheDesktopWouldStoreThem) {
    const std::string start = "A macro is activated via the desktop based on the \"Nickname\" of the macro. ";
    const std::string none = start +
                             "The macro you have chosen has no nickname assigned.  You will need to give "
                             "the macro a nickname first.";
    const std::string same = start +
                             "The macro you have chosen has the same nickname as another macro.  You will  "
                             "need to change the nickname of one of these macros first.";
    // The nicknames are records 1 to 7 in order.
    const std::vector<std::string> nicknames = {"Report", "report", "   ", "a/b", "a_b", "Mail", "Mail "};
    EXPECT_EQ(DesktopLinkRefusal(nicknames, 1), same);  // one file on the desktop, one macro for "/A"
    EXPECT_EQ(DesktopLinkRefusal(nicknames, 3), none);
    // Records 4 and 5, "a/b" and "a_b", give the same file name.
    EXPECT_EQ(DesktopLinkRefusal(nicknames, 4), same);  // "a_b.LNK" both
    // "Mail" and "Mail " stay apart because blanks are kept in the file name, so the check gives
    // no refusal.
    EXPECT_EQ(DesktopLinkRefusal(nicknames, 6), std::nullopt);
    EXPECT_EQ(DesktopLinkFileName("a/b:c*?\"<>|\\d"), "a_b_c_______d.LNK");
    EXPECT_EQ(DesktopLinkFileName(" Mail "), " Mail .LNK");
    // The arguments are "/A" followed by the nickname unchanged.
    EXPECT_EQ(DesktopLinkArguments(" Mail "), "/A Mail ");
}

TEST(MacroCommandTexts, QuickInfoSummarisesTheMacro) {
    const auto schedule = [](const MacroRecord&) { return std::string("Hourly at 5 past"); };
    MacroRecord timed = Record(HK_TIMED, 3, "Nightly", "x<ENTER>");
    WriteShortString(timed.ScopeText, "NOTEPAD.EXE");
    timed.Active = 0;
    // Kind 3 shows the program with "(If Running)" when TopMostOnly is 0, an inactive macro reads
    // "No", and the activation value is the schedule text.
    QuickInfo info = QuickInfoOf(timed, schedule);
    EXPECT_EQ(info.activationLabel, "Timed Macro:");
    EXPECT_EQ(info.activationValue, "Hourly at 5 past");
    EXPECT_EQ(info.scope, "NOTEPAD.EXE \"Program\" (If Running)");
    EXPECT_EQ(info.active, "No");
    EXPECT_EQ(info.script, "x<ENTER>");

    MacroRecord window = Record(HK_NONE, 2, "W", "");
    WriteShortString(window.ScopeText, "Untitled - Notepad");
    window.TopMostOnly = 1;
    // A window macro with TopMostOnly set shows "(Top Most Only)", and HK_NONE gives the label
    // "None" with no value.
    info = QuickInfoOf(window, schedule);
    EXPECT_EQ(info.activationLabel, "None");
    EXPECT_EQ(info.activationValue, "");
    EXPECT_EQ(info.scope, "Untitled - Notepad \"Window\" (Top Most Only)");

    info = QuickInfoOf(Record(*HotKeyCodeForName("F2"), 4, "Menu", "", "MENU"), schedule);
    EXPECT_EQ(info.activationLabel, "Hot Key:");
    EXPECT_EQ(info.activationValue, "F2");
    EXPECT_EQ(info.scope, "Popup Menu");
    // A popup menu's scope is "Popup Menu" and its script is not shown.
    EXPECT_FALSE(info.showScript);
}

TEST(MacroCommandTexts, PrintedListBreaksPagesBelowTheBottomLimitAndRepeatsPerCopy) {
    std::vector<MacroRecord> records;
    MacroRecord window = Record(*HotKeyCodeForName("F1"), 2, "Report", "x");
    WriteShortString(window.ScopeText, "A window title of thirty chars");  // all 30 on paper
    records.push_back(window);
    MacroRecord typed = Record(HK_TYPEKEY, 1, "Sig", "x");
    WriteShortString(typed.TypeKeyText, "sig");
    records.push_back(typed);
    // A kind 3 macro with no scope text prints "Program:  (If Running)" around the empty name.
    records.push_back(Record(HK_NONE, 3, "Prog", "x"));
    // Every character 10 wide, 20 high: line height 22, columns 11 per character.
    const auto measure = [](const std::string& text) { return TextExtent{10 * static_cast<int>(text.size()), 20}; };
    // Page 1700 x 220: left 100, top 10, bottom limit 200.
    const auto layout = PrintListLayout(records, "C:\\A.TPW", 1700, 220, 2, measure);
    // The header sits at the top, and rows start two lines lower, 10 + 2 × 22 = 54, then step by
    // 22. The second column starts 12 characters of 11 to the right, 100 + 132 = 232, the length
    // of "TypeKey: sig". The third is 6 characters on, 232 + 66 = 298, the length of "Report".
    // With 2 copies the whole page repeats as page 1.
    const std::vector<std::tuple<int, int, int, std::string>> expected = {
        {0, 100, 10, "Macro File: C:\\A.TPW"},
        {0, 100, 54, "F1"},
        {0, 232, 54, "Report"},
        {0, 298, 54, "Window: A window title of thirty chars (If Running)"},
        {0, 100, 76, "TypeKey: sig"},
        {0, 232, 76, "Sig"},
        {0, 298, 76, "GLOBAL"},
        {0, 100, 98, "None"},
        {0, 232, 98, "Prog"},
        {0, 298, 98, "Program:  (If Running)"},
        {1, 100, 10, "Macro File: C:\\A.TPW"},
        {1, 100, 54, "F1"},
        {1, 232, 54, "Report"},
        {1, 298, 54, "Window: A window title of thirty chars (If Running)"},
        {1, 100, 76, "TypeKey: sig"},
        {1, 232, 76, "Sig"},
        {1, 298, 76, "GLOBAL"},
        {1, 100, 98, "None"},
        {1, 232, 98, "Prog"},
        {1, 298, 98, "Program:  (If Running)"},
    };
    ASSERT_EQ(layout.size(), expected.size());
    for (std::size_t i = 0; i < layout.size(); ++i)
        EXPECT_EQ(std::make_tuple(layout[i].page, layout[i].x, layout[i].y, layout[i].text), expected[i]) << i;

    // A short page: the row whose line passes the limit is printed, the next one starts a page at line 0.
    const auto broken = PrintListLayout(records, "F", 1700, 110, 1, measure);  // top 5, limit 100
    ASSERT_EQ(broken.size(), 10u);
    EXPECT_EQ(std::make_tuple(broken[7].page, broken[7].y), std::make_tuple(0, 93));  // line 4
    EXPECT_EQ(std::make_tuple(broken[7].page, broken[7].text), std::make_tuple(0, std::string("None")));
    const auto again =
        PrintListLayout({records[0], records[0], records[0], records[0], records[0]}, "F", 1700, 110, 1, measure);
    EXPECT_EQ(std::make_tuple(again[13].page, again[13].y), std::make_tuple(1, 5));  // the fifth row, line 0
}

TEST(MacroCommandTexts, RecentFilesMoveTheLeftFileToTheTop) {
    LastFiles files = {"C:\\x.TPW", "", "", "", ""};
    // The second argument is dropped from the list wherever it is and the first goes on top; with
    // five full entries the last one falls off.
    files = UpdateLastFiles(files, "C:\\A.TPW", "C:\\B.TPW");
    EXPECT_EQ(files, (LastFiles{"C:\\A.TPW", "C:\\x.TPW", "", "", ""}));
    files = UpdateLastFiles(files, "C:\\B.TPW", "C:\\A.TPW");  // A comes out of the list
    EXPECT_EQ(files, (LastFiles{"C:\\B.TPW", "C:\\x.TPW", "", "", ""}));
    files = {"1", "2", "3", "4", "5"};
    EXPECT_EQ(UpdateLastFiles(files, "0", "9"), (LastFiles{"0", "1", "2", "3", "4"}));
    // Captions number entries from 1 with an '&' and three blanks before the path; an empty entry
    // gives an empty caption.
    EXPECT_EQ(LastFileCaption(files, 2), "&2   2");
    files[3].clear();
    EXPECT_EQ(LastFileCaption(files, 4), "");

    // CaptionName keeps the file name without its .tpw extension, in any case and after either
    // slash; any other extension, no extension or nothing before it gives "".
    EXPECT_EQ(CaptionName("C:\\macros\\work.tpw"), "work");
    EXPECT_EQ(CaptionName("D:/shared/Team.TPW"), "Team");
    EXPECT_EQ(CaptionName("plain.tpw"), "plain");
    EXPECT_EQ(CaptionName("C:\\a\\x"), "");
    EXPECT_EQ(CaptionName("TAPWR.TPW"), "TAPWR");
    EXPECT_EQ(CaptionName("C:\\macros\\.tpw"), "");
    EXPECT_EQ(CaptionName(""), "");

    EXPECT_TRUE(HasMacroFileExtension("C:\\a\\new.tpw"));
    EXPECT_FALSE(HasMacroFileExtension("C:\\a\\new.txt"));
    // A bare "tpw" without the dot is not a macro file extension.
    EXPECT_FALSE(HasMacroFileExtension("tpw"));
}

}  // namespace
