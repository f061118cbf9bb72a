/*
 * Tests the pipe-separated macro description text: parsing it into records with escapes and
 * options, the closing line that catches text cut short or joined, the line and field named in
 * each error, and the tab-separated list line with its activation names. Closed and Parse append
 * the closing line the parser demands, so feature tests can pass bare descriptions and expect
 * success. ParseError expects a refusal and returns its message. Parsed records are turned back
 * into file bytes and run through the file check, so the parser and the checker must agree.
 */
#include "storage/macro_text_format.h"

#include <gtest/gtest.h>

#include "storage/hot_key_codes.h"
#include "storage/macro_file_check.h"
#include "storage_test_support.h"

namespace {

// The text as `tpwfile make` wants it: the descriptions, then the closing line.
std::string Closed(const std::string& text) {
    // Counts as a macro every line that is not empty, not a lone "\r" left by a CRLF blank line,
    // and not a '#' comment; "# c\r\n\nA|...\n" counts 1.
    std::size_t macros = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (!line.empty() && line != "\r" && line[0] != '#') ++macros;
        start = end + 1;
    }
    // A newline is added only when the text lacks one, so the closing line always starts a line of
    // its own.
    return text + (text.empty() || text.back() == '\n' ? "" : "\n") + ClosingLine(macros) + "\n";
}

std::vector<MacroRecord> Parse(const std::string& text) {
    std::vector<MacroRecord> records;
    std::string error;
    EXPECT_TRUE(ParseMacroDescription(Closed(text), records, error)) << error;
    return records;
}

std::string ParseError(const std::string& text) {
    std::vector<MacroRecord> records;
    std::string error;
    EXPECT_FALSE(ParseMacroDescription(text, records, error)) << text;
    return error;
}

TEST(MacroDescription, ATextCutShortOrJoinedIsRefused) {
    const std::string one = "A|Global|none||1|a\n";
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"", "line 1: the text ends without its closing line \"end of macros: 0\": it may have been cut short"},
        {"# header only\n",
         "line 2: the text ends without its closing line \"end of macros: 0\": it may have been cut short"},
        {one + one, "line 3: the text ends without its closing line \"end of macros: 2\": it may have been cut short"},
        {one + "end of macros: 2\n", "line 2: the closing line names 2 macros but the text holds 1"},
        {one + "end of macros: 1\n" + one, "line 3: text after the closing line"},
        {one + "end of macros: 1x\n", nullptr},
    };
    for (const auto& c : cases) {
        const std::string error = ParseError(c.text);
        if (c.error != nullptr) {
            EXPECT_EQ(error, c.error) << c.text;
        }
    }
    std::vector<MacroRecord> records;
    std::string error;
    // A CRLF closing line, a blank line and a '#' comment may follow the closing line without
    // counting as text after it.
    EXPECT_TRUE(ParseMacroDescription(one + "end of macros: 1\r\n\n# done\n", records, error)) << error;
    EXPECT_EQ(records.size(), 1u);
    // The vector held one record before this call and is empty after it, so parsing replaces its
    // contents rather than appending.
    EXPECT_TRUE(ParseMacroDescription("end of macros: 0\n", records, error)) << error;
    EXPECT_TRUE(records.empty());
}

TEST(MacroDescription, BuildsRecordsWithEscapesAndOptions) {
    const auto records = Parse(
        "# comment\r\n"
        "\n"
        "Activate Tapwright|System|Ctrl+Alt+Shift+W|1|1|\n"
        "Pipe\\|name|Window|331|Inbox|0|a\\r\\nb\\x41\\\\|topmost=1|icon=CALC.ICO|modified=45000.5\n"
        "Sig|1|typekey||1|Regards|typekey=sig;\n"
        "Every half hour|1|timed||1|tick|sched=type:6,interval:30\n"
        "Menu|Popup|F1||1||menu=2,3|typekey=Y23\n");
    ASSERT_EQ(records.size(), 5u);

    EXPECT_EQ(NicknameOf(records[0]), "Activate Tapwright");
    EXPECT_EQ(HotKeyCodeOf(records[0]), 262);
    EXPECT_EQ(KindOf(records[0]), 5);
    // No icon= option was given, so the System macro gets the default icon "MAIN"; the popup menu
    // below likewise gets "MENU".
    EXPECT_EQ(ReadShortString(records[0].IconName), "MAIN");

    EXPECT_EQ(NicknameOf(records[1]), "Pipe|name");
    EXPECT_EQ(ScriptOf(records[1]), "a\r\nbA\\");
    EXPECT_EQ(records[1].Active, 0);
    EXPECT_EQ(records[1].TopMostOnly, 1);
    EXPECT_EQ(ReadShortString(records[1].IconName), "CALC.ICO");
    EXPECT_EQ(LastModifiedOf(records[1]), 45000.5);

    EXPECT_EQ(HotKeyCodeOf(records[2]), HK_TYPEKEY);
    EXPECT_EQ(ReadShortString(records[2].TypeKeyText), "sig;");

    EXPECT_EQ(HotKeyCodeOf(records[3]), HK_TIMED);
    EXPECT_EQ(SchedTypeOf(records[3]), 6);
    EXPECT_EQ(SchedIntervalOf(records[3]), 30);
    // Only type and interval came from sched=, so the hour keeps the default schedule's 12.
    EXPECT_EQ(records[3].SchedHour, 12);  // the rest is the default schedule

    EXPECT_EQ(KindOf(records[4]), 4);
    EXPECT_EQ(MenuCountOf(records[4]), 2);
    EXPECT_EQ(MenuItemOf(records[4], 1), 3);
    EXPECT_EQ(ReadShortString(records[4].TypeKeyText), "Y23");
    EXPECT_EQ(ReadShortString(records[4].IconName), "MENU");

    std::vector<std::uint8_t> bytes = BytesOfRecords(records);
    // Any problem the file check reports against the written records fails the test.
    for (const auto& p : CheckMacroFile(bytes)) ADD_FAILURE() << DescribeProblem(p);
}

TEST(MacroDescription, ReportsTheLineAndFieldOfAMistake) {
    // Each message has the form "line N: field X: reason", naming the offending text in quotes.
    EXPECT_EQ(ParseError("a|1|0||1|x\nb|9|0||1|x\n"), "line 2: field kind: \"9\" is not 1..5 or a kind name");
    EXPECT_EQ(ParseError("a|1|Ctrl+Q+Q||1|x"), "line 1: field hotkey: \"Ctrl+Q+Q\" is not a hot-key code or name");
    EXPECT_EQ(ParseError("a|1|721||1|x"), "line 1: field hotkey: \"721\" is not a hot-key code or name");
    EXPECT_EQ(ParseError("a|1|0||2|x"), "line 1: field active: \"2\" is not 0 or 1");
    EXPECT_EQ(ParseError("a|1|0||1"),
              "line 1: needs at least 6 fields (nickname|kind|hotkey|scope|active|script), has 5");
    EXPECT_EQ(ParseError("a|1|0||1|x\\q"), "line 1: unknown escape \\q");
    EXPECT_EQ(ParseError("a|1|0||1|x|colour=red"), "line 1: unknown option colour");
    // The limits are 50 characters for a nickname and 5000 for a script; one more than each is
    // refused.
    EXPECT_EQ(ParseError(std::string(51, 'n') + "|1|0||1|x"), "line 1: field nickname is longer than 50 characters");
    EXPECT_EQ(ParseError("a|1|0||1|" + std::string(5001, 's')), "line 1: field script: longer than 5000 characters");
    EXPECT_EQ(ParseError("m|4|0||1|text"), "line 1: field script: a popup menu has no script (use menu=)");
}

TEST(MacroListLine, ShowsEachActivationAndScope) {
    MacroRecord typeKey = MakeMacro("Sig", HK_TYPEKEY, MacroKind::Program, "WORD.EXE");
    WriteShortString(typeKey.TypeKeyText, "sig;");
    typeKey.Active = 0;
    // The list line joins with tabs the record number, nickname, kind, activation, scope, active
    // state and a last number, here 21.
    EXPECT_EQ(MacroListLine(3, typeKey),
              "3\tSig\tProgram\tTypeKey: sig;\tProgram: WORD.EXE (If Running)\tinactive\t21");
    EXPECT_EQ(ActivationName(MakeMacro("t", HK_TIMED)), "Timed Macro");
    EXPECT_EQ(ActivationName(MakeMacro("t", HK_WINDOWTITLE)), "Window Title");
    EXPECT_EQ(ActivationName(MakeMacro("t", HK_NONE)), "None");
    EXPECT_EQ(ActivationName(MakeMacro("t", 499)), "Ctrl+Alt+Shift+Right Arr");
    // A code with no name is shown as "Invalid (n)" instead of being refused.
    EXPECT_EQ(ActivationName(MakeMacro("t", 12345)), "Invalid (12345)");
}

}  // namespace
