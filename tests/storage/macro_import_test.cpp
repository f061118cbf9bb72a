/*
 * Tests the import helpers on byte images built in memory: KR2 and TYK records are written at
 * fixed offsets by small writers, and TPW images are raw copies of MacroRecord structs.
 * ReadImportList turns an image into the rows of an import list, and ConvertImportRecord turns one
 * row into a MacroRecord or refuses it. ImportedNumbers assigns each chosen row its new record
 * number, and RenumberImportedMenu and RenumberExportedMenu keep popup menu items pointing at the
 * right records. CheckImport decides which selected rows survive hot key clashes and the 500-macro
 * limit, and the column helpers give the list's text.
 */
#include "storage/macro_import.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/short_string.h"
#include "storage/macro_record_fields.h"

namespace {

// A fixed date-time value so the converted LastModified can be compared exactly.
constexpr double kNow = 46000.5;

// Key name function passed to CheckImport and ActivationColumnText; it gives "Key" plus the code,
// e.g. 12 gives "Key12", so messages can be checked as text.
std::string Name(std::uint16_t code) { return "Key" + std::to_string(code); }

// Writes a length byte and then the characters, with no terminator; the caller keeps s within the
// field.
void PutShort(std::vector<std::uint8_t>& rec, std::size_t at, const std::string& s) {
    rec[at] = static_cast<std::uint8_t>(s.size());
    std::memcpy(rec.data() + at + 1, s.data(), s.size());
}
// Copies the characters with no length byte, for text fields sized by the record.
void PutText(std::vector<std::uint8_t>& rec, std::size_t at, const std::string& s) {
    std::memcpy(rec.data() + at, s.data(), s.size());
}
// Little-endian: 0x1234 is stored as 0x34 and then 0x12.
void Put16(std::vector<std::uint8_t>& rec, std::size_t at, std::uint16_t v) {
    rec[at] = static_cast<std::uint8_t>(v);
    rec[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Fields a test varies in a KR2 record; hotKey 30000 and kind 1 are the defaults used by most
// cases.
struct Kr2 {
    std::string nickname, scope, script;
    std::uint16_t hotKey = 30000, kind = 1;
    bool paste = false;
};

// Zero-fills one KR2 record, writes k's fields and a fixed set of distinct values that
// Kr2Conversion checks in the converted record.
std::vector<std::uint8_t> Kr2Record(const Kr2& k) {
    std::vector<std::uint8_t> rec(kKr2RecordSize, 0);
    PutShort(rec, 0, k.nickname);
    PutShort(rec, 51, k.scope);
    Put16(rec, 82, k.hotKey);
    Put16(rec, 84, k.kind);
    rec[86] = 1;
    rec[87] = k.paste ? 1 : 0;
    Put16(rec, 88, 0x1234);
    PutText(rec, 90, k.script);
    Put16(rec, 5091, 3);
    rec[5093] = 1;
    rec[5099] = 1;
    rec[5100] = 7;
    rec[5101] = 45;
    rec[5102] = 11;
    rec[5103] = 30;
    rec[5104] = 5;
    Put16(rec, 5105, 90);
    rec[5107] = 4;
    Put16(rec, 5108, 1999);
    rec[5110] = 1;
    rec[5111] = 1;
    return rec;
}

// Zero-fills one TYK record holding an abbreviation, its text and the paste flag.
std::vector<std::uint8_t> TykRecord(const std::string& abbreviation, const std::string& text, bool paste) {
    std::vector<std::uint8_t> rec(kTykRecordSize, 0);
    PutShort(rec, 3, abbreviation);
    rec[14] = 1;
    Put16(rec, 15, 7);
    PutText(rec, 17, text);
    rec[3018] = paste ? 1 : 0;
    return rec;
}

std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> records) {
    std::vector<std::uint8_t> all;
    for (const auto& r : records) all.insert(all.end(), r.begin(), r.end());
    return all;
}

// memset zeroes padding too, so byte images from Bytes are predictable; kind 5 gets ScopeText "1",
// other kinds a 26-character title so the list's 20-character cut shows.
MacroRecord Tpw(const std::string& nickname, std::uint16_t kind, std::uint16_t hotKey) {
    MacroRecord r;
    std::memset(&r, 0, sizeof r);
    WriteShortString(r.Nickname, nickname);
    SetKind(r, kind);
    SetHotKeyCode(r, hotKey);
    WriteShortString(r.ScopeText, kind == 5 ? "1" : "A window title of 25 chars");
    return r;
}

// A popup menu record whose items are record numbers; SetMenuCount must match the number of
// SetMenuItem calls.
MacroRecord Menu(std::initializer_list<std::uint16_t> items) {
    MacroRecord r = Tpw("Menu", 4, 30000);
    WriteShortString(r.TypeKeyText, "Y30");
    SetMenuCount(r, static_cast<std::uint16_t>(items.size()));
    std::size_t i = 0;
    for (std::uint16_t k : items) SetMenuItem(r, i++, k);
    return r;
}

std::vector<std::uint16_t> Items(const MacroRecord& menu) {
    std::vector<std::uint16_t> items;
    for (std::size_t i = 0; i < MenuCountOf(menu); ++i) items.push_back(MenuItemOf(menu, i));
    return items;
}

// Copies each struct's memory as is, so a TPW image is the records laid end to end.
std::vector<std::uint8_t> Bytes(std::initializer_list<MacroRecord> records) {
    std::vector<std::uint8_t> all;
    for (const MacroRecord& r : records) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&r);
        all.insert(all.end(), p, p + sizeof r);
    }
    return all;
}

TEST(MacroImport, FormatIsChosenByTheEndingInAnyCase) {
    EXPECT_EQ(FormatOfName("C:\\A\\OLD.TPW"), ImportFormat::Tpw);
    EXPECT_EQ(FormatOfName("c:\\a\\old.kr2"), ImportFormat::Kr2);
    EXPECT_EQ(FormatOfName("x.Tyk"), ImportFormat::Tyk);
    EXPECT_FALSE(FormatOfName("x.txt"));
    EXPECT_FALSE(FormatOfName("TPW"));
}

TEST(MacroImport, ListsOfTheThreeFormats) {
    // Kind 5 and the invalid kind 9 are left out, so the rows are the records at positions 1 and
    // 3, counting from 0.
    const auto tpw = Bytes({Tpw("Sys", 5, 262), Tpw("Mine", 2, 12), Tpw("Bad kind", 9, 12), Menu({2})});
    const auto list = ReadImportList(tpw, ImportFormat::Tpw);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].nickname, "Mine");
    EXPECT_EQ(list[0].scope, "A window title of 25");  // 20 characters
    EXPECT_EQ(list[0].scope.size(), 20u);
    EXPECT_EQ(list[0].position, 1);
    EXPECT_EQ(list[1].position, 3);
    EXPECT_EQ(list[1].typeKey, "Y30");

    auto kr2 = Join({Kr2Record({"First", "", "a", 12, 1}), Kr2Record({"Second", "Notepad", "b", 30000, 2})});
    // The extra 100 bytes do not make a whole record and add no row.
    kr2.resize(kr2.size() + 100);  // a torn last record is not read
    const auto kr2List = ReadImportList(kr2, ImportFormat::Kr2);
    ASSERT_EQ(kr2List.size(), 2u);
    EXPECT_EQ(kr2List[1].nickname, "Second");
    EXPECT_EQ(kr2List[1].scope, "Notepad");
    EXPECT_EQ(kr2List[1].kind, 2);

    // A TYK row has no nickname and is listed as kind 1 with hot key code 20000, its abbreviation
    // shown as the type key.
    const auto tykList = ReadImportList(TykRecord("sig", "Signed", false), ImportFormat::Tyk);
    ASSERT_EQ(tykList.size(), 1u);
    EXPECT_EQ(tykList[0].nickname, "");
    EXPECT_EQ(tykList[0].kind, 1);
    EXPECT_EQ(tykList[0].hotKeyCode, 20000);
    EXPECT_EQ(tykList[0].typeKey, "sig");
}

TEST(MacroImport, ListHoldsAtMost500Entries) {
    std::vector<std::uint8_t> many;
    const auto one = TykRecord("a", "b", false);
    // 501 records are read as 500 rows: the list stops at the per-file limit.
    for (int i = 0; i < 501; ++i) many.insert(many.end(), one.begin(), one.end());
    EXPECT_EQ(ReadImportList(many, ImportFormat::Tyk).size(), 500u);
}

TEST(MacroImport, Kr2Conversion) {
    struct Case {
        const char* name;
        Kr2 record;
        std::optional<std::string> script;
    } cases[] = {
        {"plain", {"N", "", "Hello"}, "Hello"},
        {"pasted", {"N", "", "Hello", 30000, 1, true}, "<BEGCLIP>Hello<ENDCLIP><CLIPP>"},
        {"launch with folder",
         {"N", "", "<LAUNCH>xC:\\APP\\RUN.EXE<PARAM>C:\\WORK", 30000, 1, true},
         "<CHDIR:C:\\WORK><LAUNCH:C:\\APP\\RUN.EXE>"},
        {"launch", {"N", "", "<LAUNCH>xNOTEPAD.EXE"}, "<LAUNCH:NOTEPAD.EXE>"},
        {"full script", {"N", "", std::string(5000, 'a')}, std::string(5000, 'a')},
        {"pasted full script does not fit", {"N", "", std::string(4990, 'a'), 30000, 1, true}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = Kr2Record(c.record);
        const std::optional<MacroRecord> r = ConvertImportRecord(bytes, ImportFormat::Kr2, 0, kNow);
        ASSERT_EQ(r.has_value(), c.script.has_value());
        if (!r) continue;
        EXPECT_EQ(ScriptOf(*r), *c.script);
        EXPECT_EQ(ReadShortString(r->Nickname), "N");
        EXPECT_EQ(ReadShortString(r->IconName), "MAIN");
        EXPECT_EQ(ReadShortString(r->TypeKeyText), "");
        EXPECT_EQ(LoadLe16(r->Reserved98), 0x1234);
        EXPECT_EQ(SchedTypeOf(*r), 3);
        EXPECT_EQ(r->SchedDays[0], 1);
        EXPECT_EQ(r->SchedDays[6], 1);
        EXPECT_EQ(r->SchedHour, 7);
        EXPECT_EQ(r->SchedMinute, 45);
        EXPECT_EQ(r->SchedMonth, 11);
        EXPECT_EQ(r->SchedDay, 30);
        EXPECT_EQ(r->SchedHourlyMinute, 5);
        EXPECT_EQ(SchedIntervalOf(*r), 90);
        EXPECT_EQ(r->SchedWeekday, 4);
        EXPECT_EQ(SchedYearOf(*r), 1999);
        EXPECT_EQ(r->SchedPM, 1);
        EXPECT_EQ(r->TopMostOnly, 1);
        EXPECT_DOUBLE_EQ(LastModifiedOf(*r), kNow);
    }
}

TEST(MacroImport, TykConversion) {
    const auto bytes = Join({TykRecord("sig", "Signed, Ann", false), TykRecord("adr", "12 Main St", true)});
    const MacroRecord plain = ConvertImportRecord(bytes, ImportFormat::Tyk, 0, kNow).value();
    EXPECT_EQ(ScriptOf(plain), "Signed, Ann");
    const MacroRecord pasted = ConvertImportRecord(bytes, ImportFormat::Tyk, 1, kNow).value();
    EXPECT_EQ(ScriptOf(pasted), "<BEGCLIP>12 Main St<ENDCLIP><CLIPP>");
    EXPECT_EQ(ReadShortString(pasted.TypeKeyText), "adr");
    EXPECT_EQ(HotKeyCodeOf(pasted), 20000);
    EXPECT_EQ(KindOf(pasted), 1);
    EXPECT_EQ(pasted.Active, 1);
    EXPECT_EQ(LoadLe16(pasted.Reserved98), 7);
    EXPECT_EQ(ReadShortString(pasted.IconName), "MAIN");
    EXPECT_EQ(SchedTypeOf(pasted), 1);
    EXPECT_EQ(pasted.SchedMonth, 1);
    EXPECT_EQ(pasted.SchedHourlyMinute, 15);
    EXPECT_EQ(SchedIntervalOf(pasted), 15);
    EXPECT_EQ(SchedYearOf(pasted), 1998);
    EXPECT_EQ(pasted.SchedPM, 1);
    EXPECT_EQ(pasted.TopMostOnly, 1);
    // The image holds two records, so index 2 has nothing to convert.
    EXPECT_FALSE(ConvertImportRecord(bytes, ImportFormat::Tyk, 2, kNow));
}

TEST(MacroImport, ImportedMenuPointsAtTheImportedItems) {
    // File positions: 0 menu, 1 A, 2 B, 3 C; the rows chosen: menu, A, B in that order,
    // imported into a file of 10 macros. C is not imported.
    MacroRecord menu = Menu({4, 2, 3});
    // Rows 0, 1 and 2 are chosen and appended after 10 macros, getting 11, 12 and 13; item 2 (A)
    // becomes 12, item 3 (B) becomes 13, and item 4 (C, not imported) is dropped.
    const int positions[] = {0, 1, 2};
    const std::vector<int> numbers = ImportedNumbers(positions, {true, true, true}, 10);
    EXPECT_EQ(numbers, (std::vector<int>{11, 12, 13}));
    RenumberImportedMenu(menu, positions, numbers);
    EXPECT_EQ(Items(menu), (std::vector<std::uint16_t>{12, 13}));
    // Past 500 an entry is dropped.
    MacroRecord full = Menu({2, 3});
    // After 498 macros the rows get 499, 500 and 501; B's 501 is past the limit, so only A's 500
    // remains.
    RenumberImportedMenu(full, positions, ImportedNumbers(positions, {true, true, true}, 498));
    EXPECT_EQ(Items(full), (std::vector<std::uint16_t>{500}));
    // A row skipped because it does not fit takes no number: the later ones keep theirs.
    MacroRecord skipped = Menu({2, 3});
    // The middle row is skipped and gets 0, so A's item is dropped and B keeps 12.
    const std::vector<int> shifted = ImportedNumbers(positions, {true, false, true}, 10);
    EXPECT_EQ(shifted, (std::vector<int>{11, 0, 12}));
    RenumberImportedMenu(skipped, positions, shifted);
    EXPECT_EQ(Items(skipped), (std::vector<std::uint16_t>{12}));
}

TEST(MacroImport, ExportedMenuHoldsOnlyTheExportedItemsRenumbered) {
    MacroRecord menu = Menu({7, 5, 9, 6});
    const int records[] = {5, 6, 8, 9};  // the menu itself is record 8
    // Exported records 5, 6, 8 and 9 become 1 to 4: item 7 is not exported and is dropped, 5, 9
    // and 6 become 1, 4 and 2, and the freed fourth slot is cleared to 0.
    RenumberExportedMenu(menu, records);
    EXPECT_EQ(Items(menu), (std::vector<std::uint16_t>{1, 4, 2}));
    EXPECT_EQ(MenuItemOf(menu, 3), 0);
}

TEST(MacroImport, ChecksInOrder) {
    std::vector<ImportEntry> entries(4);
    entries[0].kind = 1, entries[0].hotKeyCode = 12;  // clashes
    entries[1].kind = 2, entries[1].hotKeyCode = 12;  // window scope: no check
    entries[2].kind = 4, entries[2].hotKeyCode = 13;  // popup menu, clashes twice
    entries[3].kind = 1, entries[3].hotKeyCode = 20000;
    const std::uint16_t open[] = {12, 13, 13, 30000};
    // With 498 macros already in the file, rows 1 and 3 remain after the clashes and both fit, so
    // every warning comes from a clash.
    const ImportCheck check = CheckImport(entries, {true, true, true, true}, open, 498, &Name);
    EXPECT_EQ(check.selected, (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(check.excluded);
    EXPECT_FALSE(check.noneSelected);
    ASSERT_EQ(check.warnings.size(), 3u);
    EXPECT_EQ(check.warnings[0], "A Global Hot Key for Key12 already exists.  This macro will not be imported.");
    EXPECT_EQ(check.warnings[1], "A Global Hot Key for Key13 already exists.  This macro will not be imported.");
    EXPECT_EQ(check.warnings[1], check.warnings[1]);

    // With 499 macros only one of the two selected rows fits, so the last one is excluded with the
    // capacity warning.
    const ImportCheck capacity = CheckImport(entries, {false, true, false, true}, open, 499, &Name);
    ASSERT_EQ(capacity.warnings.size(), 1u);
    EXPECT_EQ(capacity.warnings[0],
              "The maximum capacity of macros per file will be exceeded. The last 1 macros selected will not be "
              "imported.");
    EXPECT_TRUE(capacity.excluded);

    // The only selected row clashes, so nothing is left to import.
    const ImportCheck none = CheckImport(entries, {true, false, false, false}, open, 4, &Name);
    EXPECT_TRUE(none.noneSelected);
    const ImportCheck clean = CheckImport(entries, {false, true, false, false}, open, 4, &Name);
    EXPECT_FALSE(clean.excluded);
    EXPECT_TRUE(clean.warnings.empty());
}

TEST(MacroImport, ListColumns) {
    // Codes 30000, 25000 and 10000 have fixed texts, 20000 shows the type key text, and any other
    // code is named by the key name function.
    EXPECT_EQ(ActivationColumnText(30000, "", &Name), "None");
    EXPECT_EQ(ActivationColumnText(25000, "", &Name), "Window Title");
    EXPECT_EQ(ActivationColumnText(10000, "", &Name), "Timed Macro");
    EXPECT_EQ(ActivationColumnText(20000, "sig", &Name), "sig");
    EXPECT_EQ(ActivationColumnText(12, "", &Name), "Key12");
    EXPECT_EQ(ScopeColumnText(1, "x"), "GLOBAL");
    EXPECT_EQ(ScopeColumnText(4, "x"), "POPUP MENU");
    EXPECT_EQ(ScopeColumnText(2, "Notepad"), "Notepad");
}

}  // namespace
