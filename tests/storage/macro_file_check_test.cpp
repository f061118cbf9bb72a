/*
 * Tests CheckMacroFile, which reads the raw bytes of a macro file and returns problems that each
 * name a 1-based record and a field, with DescribeProblem giving their text. GoodFile builds three
 * records that must pass. Each bad case copies them, spoils one thing, and checks that the first
 * reported problem points at the expected record and field. Other tests cover a length that is not
 * a whole number of records, more than 500 records, and the cap on how many problems are returned.
 */
#include "storage/macro_file_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "storage/hot_key_codes.h"
#include "storage_test_support.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Three macros the program could have written: a global one, a window one, a popup menu of both.
std::vector<MacroRecord> GoodFile() {
    MacroRecord global = MakeMacro("Hello", 7);
    MacroRecord window = MakeMacro("Mail", 331, MacroKind::Window, "Inbox");
    window.TopMostOnly = 1;
    MacroSpec menuSpec;
    menuSpec.nickname = "Menu";
    menuSpec.kind = MacroKind::PopupMenu;
    menuSpec.hotKey = 288;
    menuSpec.icon = "MENU";
    menuSpec.typeKey = "N30";
    MacroRecord menu = MakeMacro(menuSpec);
    // The menu lists record 2 and then record 1, as 1-based numbers of other macros in the file.
    // Its TypeKeyText "N30" holds three option characters that the bad cases change one at a time:
    // tray, style and icon size.
    SetMenuCount(menu, 2);
    SetMenuItem(menu, 0, 2);
    SetMenuItem(menu, 1, 1);
    return {global, window, menu};
}

TEST(CheckMacroFile, AcceptsWellFormedFiles) {
    EXPECT_TRUE(CheckMacroFile(BytesOfRecords(GoodFile())).empty());
    // An empty file has no records and so no problems.
    EXPECT_TRUE(CheckMacroFile({}).empty());
}

// A named way to spoil the good records, with the 1-based record and the field name the first
// problem must report.
struct BadCase {
    const char* what;
    std::function<void(std::vector<MacroRecord>&)> spoil;
    int record;
    const char* field;
};

// The first byte of each short string is its length, so the length cases set that byte to a value
// the check rejects. Menu item fields are named by 1-based position: slot 1 is "MenuItems[2]". A
// menu item may not be 0, past the three records, or a repeat of another item.
const BadCase kBadCases[] = {
    {"nickname length", [](auto& r) { r[0].Nickname[0] = 51; }, 1, "Nickname"},
    {"scope length", [](auto& r) { r[1].ScopeText[0] = 31; }, 2, "ScopeText"},
    {"typekey length", [](auto& r) { r[0].TypeKeyText[0] = 11; }, 1, "TypeKeyText"},
    {"icon length", [](auto& r) { r[0].IconName[0] = 13; }, 1, "IconName"},
    {"kind 0", [](auto& r) { SetKind(r[0], 0); }, 1, "Kind"},
    {"kind 6", [](auto& r) { SetKind(r[1], 6); }, 2, "Kind"},
    {"hot key 721", [](auto& r) { SetHotKeyCode(r[0], 721); }, 1, "HotKeyCode"},
    {"hot key 10001", [](auto& r) { SetHotKeyCode(r[0], 10001); }, 1, "HotKeyCode"},
    {"active 2", [](auto& r) { r[1].Active = 2; }, 2, "Active"},
    {"top most 7", [](auto& r) { r[1].TopMostOnly = 7; }, 2, "TopMostOnly"},
    {"script without zero", [](auto& r) { std::memset(r[0].Script, 'x', sizeof r[0].Script); }, 1, "Script"},
    {"menu options", [](auto& r) { WriteShortString(r[2].TypeKeyText, "N3"); }, 3, "TypeKeyText"},
    {"menu tray option", [](auto& r) { r[2].TypeKeyText[1] = 'X'; }, 3, "TypeKeyText"},
    {"menu style", [](auto& r) { r[2].TypeKeyText[2] = '4'; }, 3, "TypeKeyText"},
    {"menu icon size", [](auto& r) { r[2].TypeKeyText[3] = '5'; }, 3, "TypeKeyText"},
    {"menu count", [](auto& r) { SetMenuCount(r[2], 4); }, 3, "MenuCount"},
    {"menu item 0", [](auto& r) { SetMenuItem(r[2], 1, 0); }, 3, "MenuItems[2]"},
    {"menu item beyond", [](auto& r) { SetMenuItem(r[2], 0, 4); }, 3, "MenuItems[1]"},
    {"menu item twice", [](auto& r) { SetMenuItem(r[2], 1, 2); }, 3, "MenuItems[2]"},
    {"system digit", [](auto& r) { r[0] = MakeMacro("Sys", 262, MacroKind::System, "7"); }, 1, "ScopeText"},
    {"system twice",
     [](auto& r) {
         // Both system macros claim scope "2", and the problem lands on record 2, the second
         // holder of that number.
         r[0] = MakeMacro("Sys", 262, MacroKind::System, "2");
         r[1] = MakeMacro("Sys", 263, MacroKind::System, "2");
     },
     2, "ScopeText"},
    {"last modified", [](auto& r) { SetLastModified(r[0], std::nan("")); }, 1, "LastModified"},
    {"schedule kind",
     [](auto& r) {
         // The schedule fields are spoiled on a macro whose hot key is the timed code.
         SetHotKeyCode(r[0], HK_TIMED);
         SetSchedType(r[0], 8);
     },
     1, "SchedType"},
    {"schedule hour",
     [](auto& r) {
         SetHotKeyCode(r[0], HK_TIMED);
         SetSchedType(r[0], 3);
         // With schedule type 3, hour 0 and minute 0 are reported on SchedHour.
         r[0].SchedHour = 0;
         r[0].SchedMinute = 0;
     },
     1, "SchedHour"},
    {"schedule interval",
     [](auto& r) {
         SetHotKeyCode(r[0], HK_TIMED);
         SetSchedType(r[0], 7);
         // With schedule type 7, an interval of 91 is reported on SchedInterval.
         SetSchedInterval(r[0], 91);
     },
     1, "SchedInterval"},
};

// Each case starts from a fresh GoodFile and looks only at the first problem, so later problems
// caused by the same change do not matter; the description must mention "record N".
TEST(CheckMacroFile, NamesTheRecordAndFieldOfEachFault) {
    for (const BadCase& c : kBadCases) {
        auto records = GoodFile();
        c.spoil(records);
        const auto problems = CheckMacroFile(BytesOfRecords(records));
        ASSERT_FALSE(problems.empty()) << c.what;
        EXPECT_EQ(problems[0].record, c.record) << c.what;
        EXPECT_EQ(problems[0].field, c.field) << c.what;
        EXPECT_NE(DescribeProblem(problems[0]).find("record " + std::to_string(c.record)), std::string::npos);
    }
}

// Three records of 5165 bytes make 15495, and 10 more make 15505. A length problem belongs to no
// record, so it reports record 0 and names the bytes left after the last whole record.
TEST(CheckMacroFile, ReportsRaggedAndOversizedFiles) {
    Bytes ragged = BytesOfRecords(GoodFile());
    ragged.resize(ragged.size() + 10);
    auto problems = CheckMacroFile(ragged);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].record, 0);
    EXPECT_EQ(DescribeProblem(problems[0]),
              "file length: 15505 bytes is not a multiple of 5165 (10 bytes after record 3)");

    // 501 copies of a valid record pass the limit of 500 by one and give exactly one problem, not
    // one per record.
    const std::vector<MacroRecord> many(501, MakeMacro("Same", 1));
    problems = CheckMacroFile(BytesOfRecords(many));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].message, "501 records, more than 500");
}

// Fifty records with kind 9 would each give a problem; the second argument caps the list at
// exactly 10.
TEST(CheckMacroFile, StopsAtTheProblemLimit) {
    std::vector<MacroRecord> records(50, MakeMacro("Bad", 1));
    for (auto& r : records) SetKind(r, 9);
    EXPECT_EQ(CheckMacroFile(BytesOfRecords(records), 10).size(), 10u);
}

}  // namespace
