/*
 * Exercises MacroFile against files on disk in the fixture's folder, with fakes that record the
 * hooks called, the message boxes shown, the icon handles still live and the file calls made. The
 * loading tests check that a missing file is created with four system macros, that a complete file
 * is read without being rewritten, and that missing system macros are appended in digit order. The
 * icon tests count live handles in the fake icon store across loads, reloads, rewrites and
 * destruction. The record tests check which bytes of the file change, what is published, and that
 * failures leave the file, the index and the hooks as they were. The last group covers
 * AppendRecord's count handling and what Written shows for each WriteStatus.
 */
#include "storage/macro_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "macro_file_fixture.h"
#include "storage/activation_index.h"
#include "storage/hot_key_codes.h"

namespace {

using Records = std::vector<MacroRecord>;

// memcmp covers every byte of the struct, padding included, so it is only meaningful for records
// that were zero-filled before their fields were set.
bool SameBytes(const MacroRecord& a, const MacroRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

//--- loading

TEST_F(MacroFileTest, MissingFileIsCreatedWithExactlyTheFourSystemMacros) {
    // No file exists at path yet, so the load must create one rather than report it unreadable.
    EXPECT_EQ(TellLoad(macros.LoadMacroFile(path)), LoadStatus::Created);

    const auto bytes = ReadFileBytes(path);
    // Exactly four records: creation writes the system macros and nothing else.
    ASSERT_EQ(bytes.size(), 4 * kMacroRecordSize);
    const char* nicknames[] = {"Activate Tapwright", "Start / Stop Capture", "Resume Pause",
                               "Menu of Macros for Top Most Window"};
    for (int k = 1; k <= 4; ++k) {
        // The expected record starts zero-filled and gets only the fields creation sets; record k
        // gets the digit k as its ScopeText.
        MacroRecord expected{};
        WriteShortString(expected.Nickname, nicknames[k - 1]);
        WriteShortString(expected.ScopeText, std::to_string(k));
        expected.HotKeyCode[0] = static_cast<std::uint8_t>(261 + k);
        expected.HotKeyCode[1] = 1;
        expected.Kind[0] = 5;
        expected.Active = 1;
        WriteShortString(expected.IconName, "MAIN");
        // LastModified holds the 8 raw bytes of the fixture clock's time converted by ToDateTime.
        const double now = ToDateTime(clock.now);
        std::memcpy(expected.LastModified, &now, 8);
        EXPECT_TRUE(SameBytes(RecordFromFile(bytes, k), expected)) << "record " << k;
        EXPECT_EQ(Nickname(*settings, k), nicknames[k - 1]);
        EXPECT_EQ(table->HotKeys[k - 1], 261 + k);
        EXPECT_EQ(table->Kinds[k - 1], 5);
        EXPECT_EQ(MacroIcon(*settings, k), FakeIconStore::kMain);
    }
    EXPECT_EQ(table->Count, 4);
    // One count per appended system macro shows they are added and published one at a time, not in
    // a single batch.
    EXPECT_EQ(hooks.countsPublished, (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(hooks.itemsPublished, (std::vector<std::uint16_t>{1, 2, 3, 4}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MacroFileTest, LoadFillsTheIndexAndWritesNothingWhenComplete) {
    // The title is 25 characters: the index keeps only the first 20 (checked below), while the
    // record keeps all of it.
    MacroRecord window = MakeMacro("Mail", 331, MacroKind::Window, "Inbox - Mail Program 9 ab");  // 25 characters
    window.TopMostOnly = 1;
    MacroRecord typeKey = MakeMacro("Sig", HK_TYPEKEY);
    WriteShortString(typeKey.TypeKeyText, "sig;");
    typeKey.Active = 0;
    WriteMacroFile({window, typeKey});
    const auto before = ReadFileBytes(path);

    EXPECT_EQ(TellLoad(macros.LoadMacroFile(path)), LoadStatus::Loaded);

    // Four system macros come first, so the two written here are records 5 and 6; the table arrays
    // are zero-based, so Kinds[4] belongs to record 5.
    EXPECT_EQ(table->Count, 6);
    EXPECT_EQ(table->Kinds[4], 2);
    EXPECT_EQ(ScopeTextOf(*table, 5), "Inbox - Mail Program");
    EXPECT_EQ(table->TopMost[4], 1);
    EXPECT_EQ(table->HotKeys[5], HK_TYPEKEY);
    EXPECT_EQ(table->Actives[5], 0);
    EXPECT_EQ(TypeKeyTextOf(*settings, 6), "sig;");
    EXPECT_EQ(Nickname(*settings, 5), "Mail");
    EXPECT_EQ(hooks.itemsPublished, (std::vector<std::uint16_t>{1, 2, 3, 4, 5, 6}));
    // The count is published once, after every item, and that UpNumKeys call is the last hook of
    // the load.
    EXPECT_EQ(hooks.calls.back(), "UpNumKeys");
    EXPECT_EQ(hooks.countsPublished, std::vector<std::int32_t>{6});
    // A file that already holds all system macros is only read: same bytes, no replace call.
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(files.replaceCalls, 0);

    // The record keeps the whole window title.
    MacroRecord read{};
    ASSERT_TRUE(macros.ReadRecord(5, read));
    EXPECT_EQ(ReadShortString(read.ScopeText), "Inbox - Mail Program 9 ab");
}

TEST_F(MacroFileTest, RenamedSystemMacroShowsItsFixedNicknameButKeepsItOnDisk) {
    Records records = SystemMacros();
    WriteShortString(records[1].Nickname, "My capture key");
    WriteFileBytes(path, BytesOfRecords(records));

    EXPECT_EQ(TellLoad(macros.LoadMacroFile(path)), LoadStatus::Loaded);

    // The index shows the fixed name for the digit-2 system macro, while ReadRecord below still
    // returns the name stored on disk.
    EXPECT_EQ(Nickname(*settings, 2), "Start / Stop Capture");
    MacroRecord onDisk{};
    ASSERT_TRUE(macros.ReadRecord(2, onDisk));
    EXPECT_EQ(NicknameOf(onDisk), "My capture key");
    EXPECT_EQ(table->Count, 4);
}

TEST_F(MacroFileTest, MissingSystemMacrosAreAppendedInDigitOrder) {
    const Records all = SystemMacros();
    // Digits 3 and 1 are present, so 2 and then 4 are appended as records 4 and 5; the counts 3,
    // 4, 5 are the first publication followed by one per append.
    const Records present = {MakeMacro("First", 1), all[2], all[0]};  // digits 3 and 1
    WriteFileBytes(path, BytesOfRecords(present));

    EXPECT_EQ(TellLoad(macros.LoadMacroFile(path)), LoadStatus::Loaded);

    ASSERT_EQ(table->Count, 5);
    const auto bytes = ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), 5 * kMacroRecordSize);
    EXPECT_EQ(ReadShortString(RecordFromFile(bytes, 4).ScopeText), "2");
    EXPECT_EQ(ReadShortString(RecordFromFile(bytes, 5).ScopeText), "4");
    EXPECT_EQ(Nickname(*settings, 5), "Menu of Macros for Top Most Window");
    EXPECT_EQ(hooks.countsPublished, (std::vector<std::int32_t>{3, 4, 5}));
}

TEST_F(MacroFileTest, SystemMacrosGoToTheLoadedFileNotTheOldCurrentFile) {
    const std::string other = dir.File("OTHER.TPW");
    WriteMacroFile({MakeMacro("Old file macro", 1)});
    const auto currentBefore = ReadFileBytes(path);

    // Loading a different path creates the system macros there; the previously current file keeps
    // its bytes.
    EXPECT_EQ(TellLoad(macros.LoadMacroFile(other)), LoadStatus::Created);

    EXPECT_EQ(ReadFileBytes(other).size(), 4 * kMacroRecordSize);
    EXPECT_EQ(ReadFileBytes(path), currentBefore);
}

TEST_F(MacroFileTest, ReloadDropsEntriesOfTheOldFile) {
    WriteMacroFile({MakeMacro("A", 1), MakeMacro("B", 2)});
    TellLoad(macros.LoadMacroFile(path));
    WriteMacroFile({});
    ClearCalls();

    // After the file is cut back to the four system macros, the reload publishes a count of 4
    // once, with no entries left from the first load.
    EXPECT_EQ(TellLoad(macros.ReloadMacroFile()), LoadStatus::Loaded);

    EXPECT_EQ(table->Count, 4);
    EXPECT_EQ(hooks.countsPublished, std::vector<std::int32_t>{4});
}

//--- icons

TEST_F(MacroFileTest, MissingIconFallsBackInMemoryAndIsWrittenBackAsMainOrMenu) {
    // Both icons are missing: the plain macro falls back to the main icon and the popup menu to
    // the menu icon, in memory only, until a WriteRecord stores MAIN or MENU.
    MacroSpec plain;
    plain.nickname = "Plain";
    plain.icon = "GONE.ICO";
    MacroSpec popup;
    popup.nickname = "Menu";
    popup.kind = MacroKind::PopupMenu;
    popup.hotKey = 5;
    popup.icon = "GONE.ICO";
    const Records records = WriteMacroFile({MakeMacro(plain), MakeMacro(popup)});

    TellLoad(macros.LoadMacroFile(path));
    EXPECT_EQ(MacroIcon(*settings, 5), FakeIconStore::kMain);
    EXPECT_EQ(MacroIcon(*settings, 6), FakeIconStore::kMenu);
    EXPECT_EQ(ReadShortString(RecordFromFile(ReadFileBytes(path), 5).IconName), "GONE.ICO");  // load only reads

    ASSERT_EQ(Tell(macros.WriteRecord(5, records[4])), WriteStatus::Written);
    ASSERT_EQ(Tell(macros.WriteRecord(6, records[5])), WriteStatus::Written);
    const auto bytes = ReadFileBytes(path);
    EXPECT_EQ(ReadShortString(RecordFromFile(bytes, 5).IconName), "MAIN");
    EXPECT_EQ(ReadShortString(RecordFromFile(bytes, 6).IconName), "MENU");
}

TEST_F(MacroFileTest, IconNamesThatLeaveTheIconsFolderCountAsMissing) {
    // The icon store holds both files, but a name with ".." or a slash counts as missing, so
    // neither is loaded and both entries fall back to the main icon.
    icons.files = {"..\\EVIL.ICO", "a/b.ico"};
    MacroSpec a;
    a.nickname = "A";
    a.icon = "..\\EVIL.ICO";
    MacroSpec b;
    b.nickname = "B";
    b.icon = "a/b.ico";
    WriteMacroFile({MakeMacro(a), MakeMacro(b)});
    TellLoad(macros.LoadMacroFile(path));
    EXPECT_EQ(MacroIcon(*settings, 5), FakeIconStore::kMain);
    EXPECT_EQ(MacroIcon(*settings, 6), FakeIconStore::kMain);
    EXPECT_TRUE(icons.live.empty());
}

TEST_F(MacroFileTest, IconFilesAreLoadedOnceAndFreedOnReloadAndAtTheEnd) {
    icons.files = {"CALC.ICO", "MAIL.ICO", "BROKEN.ICO"};
    // BROKEN.ICO exists but cannot be loaded, so only two handles become live and entry 7 shows
    // the main icon while its record keeps the name.
    icons.unloadable = {"BROKEN.ICO"};
    MacroSpec calc;
    calc.nickname = "Calc";
    calc.icon = "CALC.ICO";
    MacroSpec mail = calc;
    mail.icon = "MAIL.ICO";
    MacroSpec broken = calc;
    broken.icon = "BROKEN.ICO";
    const Records records = WriteMacroFile({MakeMacro(calc), MakeMacro(mail), MakeMacro(broken)});

    TellLoad(macros.LoadMacroFile(path));
    EXPECT_EQ(icons.live.size(), 2u);
    EXPECT_TRUE(icons.live.count(MacroIcon(*settings, 5)));
    EXPECT_EQ(MacroIcon(*settings, 7), FakeIconStore::kMain);  // unloadable: picture falls back, name stays

    // Two reloads still leave two live handles: each reload frees the handles of the previous load
    // before loading again.
    TellLoad(macros.ReloadMacroFile());
    TellLoad(macros.ReloadMacroFile());
    EXPECT_EQ(icons.live.size(), 2u);

    // Replacing entry 5's icon frees the old one.
    MacroRecord changed = records[5];
    WriteShortString(changed.IconName, "MAIN");
    ASSERT_EQ(Tell(macros.WriteRecord(5, changed)), WriteStatus::Written);
    EXPECT_EQ(icons.live.size(), 1u);
    // A fallback is never written for a record that was not rewritten, so record 7 still names
    // BROKEN.ICO.
    EXPECT_EQ(ReadShortString(RecordFromFile(ReadFileBytes(path), 7).IconName), "BROKEN.ICO");

    // ReleaseIcons frees every live handle and clears the handles kept in the settings, so entry 6
    // reads 0.
    macros.ReleaseIcons();
    EXPECT_TRUE(icons.live.empty());
    EXPECT_EQ(MacroIcon(*settings, 6), 0u);
}

TEST_F(MacroFileTest, DestructionFreesTheIcons) {
    icons.files = {"CALC.ICO"};
    MacroSpec calc;
    calc.nickname = "Calc";
    calc.icon = "CALC.ICO";
    WriteMacroFile({MakeMacro(calc)});
    {
        // A second MacroFile sharing the same fakes; leaving the block must free the one icon it
        // loaded.
        MacroFile scoped(*table, *settings, hooks, clock, icons, files);
        scoped.LoadMacroFile(path);
        EXPECT_EQ(icons.live.size(), 1u);
    }
    EXPECT_TRUE(icons.live.empty());
}

//--- record operations

TEST_F(MacroFileTest, WriteRecordReplacesRecordKAndPublishesIt) {
    Records records = WriteMacroFile({MakeMacro("A", 1), MakeMacro("B", 2)});
    TellLoad(macros.LoadMacroFile(path));
    ClearCalls();

    MacroRecord changed = MakeMacro("A changed", 40, MacroKind::Program, "NOTEPAD.EXE");
    // Rewriting record 5 leaves the file at six records and record 6 byte for byte as it was.
    ASSERT_EQ(Tell(macros.WriteRecord(5, changed)), WriteStatus::Written);

    const auto bytes = ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), 6 * kMacroRecordSize);
    EXPECT_TRUE(SameBytes(RecordFromFile(bytes, 5), changed));
    EXPECT_TRUE(SameBytes(RecordFromFile(bytes, 6), records[5]));
    EXPECT_EQ(Nickname(*settings, 5), "A changed");
    EXPECT_EQ(table->HotKeys[4], 40);
    EXPECT_EQ(table->Kinds[4], 3);
    // A single record write publishes only that entry through UpItem; the count is not published
    // again.
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"UpItem"});
    EXPECT_EQ(hooks.itemsPublished, std::vector<std::uint16_t>{5});
}

TEST_F(MacroFileTest, AppendUsesEntryCountWhichTheCallerRaised) {
    WriteMacroFile({});
    TellLoad(macros.LoadMacroFile(path));
    // WriteRecord(-1) appends at the position given by Count, so the caller raises Count and
    // publishes it before the call.
    table->Count += 1;
    TpwUpNumKeys(hooks, *table);

    const MacroRecord added = MakeMacro("New", 7);
    ASSERT_EQ(Tell(macros.WriteRecord(-1, added)), WriteStatus::Written);

    const auto bytes = ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), 5 * kMacroRecordSize);
    EXPECT_TRUE(SameBytes(RecordFromFile(bytes, 5), added));
    EXPECT_EQ(Nickname(*settings, 5), "New");
    EXPECT_EQ(hooks.itemsPublished.back(), 5);
}

TEST_F(MacroFileTest, FailedWriteTellsTheUserAndChangesNothing) {
    WriteMacroFile({MakeMacro("A", 1)});
    TellLoad(macros.LoadMacroFile(path));
    // The file is removed after loading: the write must fail without recreating the file or
    // touching the index and the hooks.
    std::filesystem::remove(path);
    ClearCalls();

    EXPECT_EQ(Tell(macros.WriteRecord(5, MakeMacro("Lost", 9))), WriteStatus::SaveFailed);

    EXPECT_EQ(boxes.shown, std::vector<std::string>{"Error: Saving of keystrokes failed."});
    EXPECT_EQ(Nickname(*settings, 5), "A");
    EXPECT_EQ(table->HotKeys[4], 1);
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(MacroFileTest, WriteBeyondTheEndOfTheFileIsRefused) {
    WriteMacroFile({});
    TellLoad(macros.LoadMacroFile(path));
    // Record 0 is also refused; each refusal shows one message box, giving the two counted below.
    EXPECT_EQ(Tell(macros.WriteRecord(7, MakeMacro("Gap", 9))), WriteStatus::SaveFailed);  // position 6 does not exist
    EXPECT_EQ(Tell(macros.WriteRecord(0, MakeMacro("Zero", 9))), WriteStatus::SaveFailed);
    EXPECT_EQ(ReadFileBytes(path).size(), 4 * kMacroRecordSize);
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(MacroFileTest, ReadRecordLeavesTheBufferAloneWhenItCannotRead) {
    WriteMacroFile({});
    MacroRecord buffer = MakeMacro("Untouched", 3);
    const MacroRecord copy = buffer;
    // ReadRecord returns false past the end, at record 0 and when the file is gone, leaving the
    // buffer's bytes as they were.
    EXPECT_FALSE(macros.ReadRecord(5, buffer));
    EXPECT_FALSE(macros.ReadRecord(0, buffer));
    std::filesystem::remove(path);
    EXPECT_FALSE(macros.ReadRecord(1, buffer));
    EXPECT_TRUE(SameBytes(buffer, copy));
}

TEST_F(MacroFileTest, DeletingTheLastRecordOnlyShortensTheFile) {
    const Records records = WriteMacroFile({MakeMacro("A", 1), MakeMacro("B", 2)});
    const auto before = ReadFileBytes(path);

    // No load comes first: DeleteRecord works on the file as it stands, and deleting the last
    // record only truncates it, keeping the first five records' bytes.
    EXPECT_EQ(Tell(macros.DeleteRecord(6)), WriteStatus::Written);

    const auto after = ReadFileBytes(path);
    ASSERT_EQ(after.size(), 5 * kMacroRecordSize);
    EXPECT_TRUE(std::equal(after.begin(), after.end(), before.begin()));
}

TEST_F(MacroFileTest, DeletingRecordOneOfThreeMovesTheOthersDown) {
    const Records records = {MakeMacro("One", 1), MakeMacro("Two", 2), MakeMacro("Three", 3)};
    // This file holds no system macros; deleting record 1 moves records 2 and 3 down one place and
    // shortens the file by one record.
    WriteFileBytes(path, BytesOfRecords(records));

    EXPECT_EQ(Tell(macros.DeleteRecord(1)), WriteStatus::Written);

    const auto after = ReadFileBytes(path);
    ASSERT_EQ(after.size(), 2 * kMacroRecordSize);
    EXPECT_TRUE(SameBytes(RecordFromFile(after, 1), records[1]));
    EXPECT_TRUE(SameBytes(RecordFromFile(after, 2), records[2]));
}

TEST_F(MacroFileTest, DeleteOfAMissingFileOrRecordDoesNothing) {
    // With no file, the delete returns Unwritten and does not create one; past the end of a
    // four-record file it is Unwritten too, with no message.
    EXPECT_EQ(Tell(macros.DeleteRecord(1)), WriteStatus::Unwritten);
    EXPECT_FALSE(std::filesystem::exists(path));
    WriteMacroFile({});
    EXPECT_EQ(Tell(macros.DeleteRecord(5)), WriteStatus::Unwritten);
    EXPECT_EQ(ReadFileBytes(path).size(), 4 * kMacroRecordSize);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MacroFileTest, SetActiveFlagChangesOnlyThatByte) {
    WriteMacroFile({MakeMacro("A", 1), MakeMacro("B", 2)});
    auto expected = ReadFileBytes(path);
    // Record 6 begins after five records, so 5 * kMacroRecordSize + 97 is byte 97 of record 6;
    // only that byte may differ afterwards.
    expected[5 * kMacroRecordSize + 97] = 0;

    EXPECT_EQ(Tell(macros.SetActiveFlag(6, 0)), WriteStatus::Written);
    EXPECT_EQ(ReadFileBytes(path), expected);

    EXPECT_EQ(Tell(macros.SetActiveFlag(6, 1)), WriteStatus::Written);
    EXPECT_EQ(ReadFileBytes(path)[5 * kMacroRecordSize + 97], 1);
}

TEST_F(MacroFileTest, SetActiveFlagOnAnEmptyFileFailsAndWritesNothing) {
    WriteFileBytes(path, {});
    // An empty file has no record 1: the result is Unwritten and the file is never replaced.
    EXPECT_EQ(Tell(macros.SetActiveFlag(1, 0)), WriteStatus::Unwritten);
    EXPECT_TRUE(ReadFileBytes(path).empty());
    EXPECT_EQ(files.replaceCalls, 0);
}

}  // namespace

namespace {

TEST_F(MacroFileTest, AppendRecordRaisesCountAndTakesItBackOnFailure) {
    WriteMacroFile({});
    TellLoad(macros.LoadMacroFile(path));
    ClearCalls();

    // AppendRecord raises Count itself and publishes it (UpNumKeys) before publishing the new item
    // (UpItem).
    ASSERT_EQ(Tell(macros.AppendRecord(MakeMacro("Added", 9))), WriteStatus::Written);
    EXPECT_EQ(table->Count, 5);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"UpNumKeys", "UpItem"}));
    EXPECT_EQ(NicknameOf(RecordFromFile(ReadFileBytes(path), 5)), "Added");

    std::filesystem::remove(path);
    // When the save fails, Count is taken back, so the counts published read 5, 6 and then 5
    // again.
    EXPECT_EQ(Tell(macros.AppendRecord(MakeMacro("Lost", 9))), WriteStatus::SaveFailed);
    EXPECT_EQ(table->Count, 5);
    EXPECT_EQ(hooks.countsPublished, (std::vector<std::int32_t>{5, 6, 5}));
}

TEST_F(MacroFileTest, AppendRecordRefusesAFullFileSilently) {
    // A file of 500 records is full: the refusal is silent, with no hook call and no message box.
    std::vector<MacroRecord> many(500, MakeMacro("Same", 1));
    WriteFileBytes(path, BytesOfRecords(many));
    TellLoad(macros.LoadMacroFile(path));
    ClearCalls();
    EXPECT_EQ(Tell(macros.AppendRecord(MakeMacro("One too many", 2))), WriteStatus::Full);
    EXPECT_EQ(table->Count, 500);
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_TRUE(boxes.shown.empty());
}

// The file tells nobody anything: each refused change has the message its callers show
// (title "Error"), and Written shows it in the caller's boxes, then reloads after a move.
TEST_F(MacroFileTest, EachRefusedChangeHasTheMessageItsCallersShow) {
    // A path in a folder that does not exist makes the reload fail with NotCreated, so NotLoaded
    // carries the creation failure's text.
    WriteShortString(settings->CurrentFile, dir.File("no such folder/TAPWR.TPW"));
    ASSERT_EQ(macros.ReloadMacroFile(), LoadStatus::NotCreated);
    int reloads = 0;
    macros.SetMovedHandler([&] { ++reloads; });
    struct Case {
        WriteStatus status;
        const char* shown;  // "" for nothing
        int reloads;
    } cases[] = {
        {WriteStatus::Written, "", 0},
        {WriteStatus::NotLoaded, "Error: New file could not be created.", 0},
        {WriteStatus::IndexStale,
         "Error: The macro file has been changed by another program since it was loaded, so this change was not "
         "made.  Please open the file again.",
         0},
        {WriteStatus::Moved, "", 1},  // the text is kMacroMovedText, checked below
        {WriteStatus::SaveFailed, "Error: Saving of keystrokes failed.", 0},
        {WriteStatus::Full, "", 0},
        {WriteStatus::Unwritten, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        boxes.shown.clear();
        reloads = 0;
        // Written returns true only for WriteStatus::Written; every other status is a refusal.
        EXPECT_EQ(Written(macros, c.status, boxes), c.status == WriteStatus::Written);
        // For Moved, the box shows kMacroMovedText after the "Error: " title, and the moved
        // handler runs once.
        const std::string expected =
            c.status == WriteStatus::Moved ? std::string("Error: ") + kMacroMovedText : std::string(c.shown);
        EXPECT_EQ(boxes.shown.empty() ? std::string() : boxes.shown[0], expected);
        // Each status shows at most one box.
        EXPECT_LE(boxes.shown.size(), 1u);
        EXPECT_EQ(reloads, c.reloads);
    }
}

}  // namespace
