// Files outside the format, files that cannot be read, and operations cut short
// by the death of the process.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "macro_file_fixture.h"
#include "storage/activation_index.h"
#include "storage/loaded_file_claim.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Records = std::vector<MacroRecord>;

Records Numbered(int n) {
    Records records;
    for (int i = 1; i <= n; ++i)
        records.push_back(MakeMacro("Macro " + std::to_string(i), static_cast<std::uint16_t>(i)));
    return records;
}

Bytes WithTail(Bytes bytes, std::size_t tailLength) {
    for (std::size_t i = 0; i < tailLength; ++i) bytes.push_back(static_cast<std::uint8_t>(0xA0 + i % 7));
    return bytes;
}

//--- outside the format

TEST_F(MacroFileTest, OversizedFileLoadsFiveHundredAndIsNotWritten) {
    const Bytes original = BytesOfRecords(Numbered(503));
    WriteFileBytes(path, original);

    EXPECT_EQ(TellLoad(macros.LoadMacroFile(path)), LoadStatus::LoadedAsIs);

    EXPECT_EQ(table->Count, 500);
    EXPECT_EQ(Nickname(*settings, 500), "Macro 500");
    EXPECT_EQ(hooks.itemsPublished.size(), 500u);
    EXPECT_EQ(ReadFileBytes(path), original);
    EXPECT_EQ(files.replaceCalls, 0);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MacroFileTest, RaggedFileLoadsItsWholeRecordsAndIsNotWritten) {
    const Bytes original = WithTail(BytesOfRecords(Numbered(3)), 100);
    WriteFileBytes(path, original);

    EXPECT_EQ(TellLoad(macros.LoadMacroFile(path)), LoadStatus::LoadedAsIs);

    EXPECT_EQ(table->Count, 3);
    EXPECT_EQ(Nickname(*settings, 3), "Macro 3");
    EXPECT_EQ(ReadFileBytes(path), original);
}

TEST_F(MacroFileTest, RenamedSystemMacroIsStillFixedInARaggedFile) {
    Records records = SystemMacros();
    WriteShortString(records[0].Nickname, "Wake up");
    WriteFileBytes(path, WithTail(BytesOfRecords(records), 10));
    TellLoad(macros.LoadMacroFile(path));
    EXPECT_EQ(Nickname(*settings, 1), "Activate Tapwright");
}

TEST_F(MacroFileTest, ChangesToARaggedFileKeepItsTail) {
    const Records records = Numbered(3);
    const Bytes tail = WithTail({}, 100);
    Bytes original = BytesOfRecords(records);
    original.insert(original.end(), tail.begin(), tail.end());
    WriteFileBytes(path, original);
    TellLoad(macros.LoadMacroFile(path));

    table->Count += 1;
    const MacroRecord added = MakeMacro("Added", 44);
    ASSERT_EQ(Tell(macros.WriteRecord(-1, added)), WriteStatus::Written);
    Bytes expected = BytesOfRecords({records[0], records[1], records[2], added});
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(ReadFileBytes(path), expected);

    ASSERT_EQ(Tell(macros.DeleteRecord(1)), WriteStatus::Written);
    expected = BytesOfRecords({records[1], records[2], added});
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(ReadFileBytes(path), expected);
}

TEST_F(MacroFileTest, NoRecordIsAppendedBeyondTheFiveHundredth) {
    WriteFileBytes(path, BytesOfRecords(Numbered(500)));
    EXPECT_EQ(TellLoad(macros.LoadMacroFile(path)), LoadStatus::Loaded);  // no room for system macros
    EXPECT_EQ(table->Count, 500);
    EXPECT_EQ(ReadFileBytes(path).size(), 500 * kMacroRecordSize);

    table->Count = 501;  // a caller that forgot the limit
    EXPECT_EQ(Tell(macros.WriteRecord(-1, MakeMacro("Too many", 1))), WriteStatus::SaveFailed);
    EXPECT_EQ(ReadFileBytes(path).size(), 500 * kMacroRecordSize);
}

//--- files that cannot be read or created

TEST_F(MacroFileTest, UnreadableExistingFileIsNeverEmptiedOrRecreated) {
    const Bytes original = BytesOfRecords(Numbered(2));
    WriteFileBytes(path, original);
    files.readStatus = FileStatus::Unavailable;

    EXPECT_EQ(TellLoad(macros.LoadMacroFile(path)), LoadStatus::Unreadable);

    files.readStatus.reset();
    EXPECT_EQ(ReadFileBytes(path), original);
    EXPECT_EQ(table->Count, 0);
    EXPECT_EQ(hooks.countsPublished, std::vector<std::int32_t>{0});
    EXPECT_EQ(files.createCalls, 0);
    EXPECT_EQ(files.replaceCalls, 0);
    // The user is told, instead of seeing an empty list.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].starts_with("Error: The macro file " + path + " could not be read."));
}

TEST_F(MacroFileTest, AFolderInThePlaceOfTheFileIsLeftAlone) {
    std::filesystem::create_directory(path);
    EXPECT_EQ(TellLoad(macros.LoadMacroFile(path)), LoadStatus::Unreadable);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(files.createCalls, 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].starts_with("Error: The macro file "));
}

TEST_F(MacroFileTest, FileThatCannotBeCreatedIsReported) {
    const std::string nowhere = dir.File("no such folder/TAPWR.TPW");
    EXPECT_EQ(TellLoad(macros.LoadMacroFile(nowhere)), LoadStatus::NotCreated);
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"Error: New file could not be created."});
    EXPECT_EQ(table->Count, 0);
}

// A load that failed leaves an index that does not describe the file: until a load
// succeeds, every change is refused with the load's message and the file is untouched.
TEST_F(MacroFileTest, NothingIsWrittenIntoAFileThatDidNotLoad) {
    struct Case {
        const char* name;
        std::function<WriteStatus(MacroFile&)> change;
        WriteStatus refused;
    };
    const std::vector<Case> cases = {
        {"append", [](MacroFile& m) { return m.AppendRecord(MakeMacro("New", 7)); }, WriteStatus::NotLoaded},
        {"write", [](MacroFile& m) { return m.WriteRecord(1, MakeMacro("New", 7)); }, WriteStatus::NotLoaded},
        // These two are taken only under the claim, which refuses first (below).
        {"delete", [](MacroFile& m) { return m.DeleteRecord(1); }, WriteStatus::Unwritten},
        {"active flag", [](MacroFile& m) { return m.SetActiveFlag(1, 0); }, WriteStatus::Unwritten},
    };
    for (const Case& c : cases) {
        const Bytes original = BytesOfRecords(Numbered(3));
        WriteFileBytes(path, original);
        files.readStatus = FileStatus::Unavailable;
        ASSERT_EQ(TellLoad(macros.LoadMacroFile(path)), LoadStatus::Unreadable) << c.name;
        EXPECT_FALSE(macros.Loaded());
        files.readStatus.reset();  // the other program let go of it meanwhile
        boxes.shown.clear();

        EXPECT_EQ(c.change(macros), c.refused) << c.name;
        EXPECT_EQ(ReadFileBytes(path), original) << c.name;
        EXPECT_EQ(table->Count, 0) << c.name;
        EXPECT_TRUE(boxes.shown.empty()) << "the file itself shows nothing";

        // The claim every command takes refuses with the load's message.
        LocalFileClaim shared;
        LoadedFileClaim claim(macros, shared, boxes);
        EXPECT_TRUE(claim.FileInUse()) << c.name;
        ASSERT_FALSE(boxes.shown.empty()) << c.name;
        EXPECT_TRUE(boxes.shown.back().starts_with("Error: The macro file " + path + " could not be read.")) << c.name;

        // Once a load succeeds, changes go where the index says.
        boxes.shown.clear();
        EXPECT_EQ(TellLoad(macros.LoadMacroFile(path)), LoadStatus::Loaded) << c.name;
        EXPECT_TRUE(macros.Loaded());
        EXPECT_FALSE(claim.FileInUse()) << c.name;
        EXPECT_EQ(c.change(macros), WriteStatus::Written) << c.name;
    }
}

TEST_F(MacroFileTest, AFileThatCouldNotBeCreatedRefusesChangesWithThatMessage) {
    WriteShortString(settings->CurrentFile, dir.File("no such folder/TAPWR.TPW"));
    EXPECT_EQ(TellLoad(macros.ReloadMacroFile()), LoadStatus::NotCreated);
    boxes.shown.clear();
    EXPECT_EQ(Tell(macros.AppendRecord(MakeMacro("New", 7))), WriteStatus::NotLoaded);
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"Error: New file could not be created."});
}

// Another program added a macro after we loaded: an append would sit at record 5
// on disk while the index calls it 4, and a later delete of 4 would remove the
// other program's macro. It is refused instead.
TEST_F(MacroFileTest, AppendIsRefusedWhenTheFileNoLongerHasTheLoadedRecords) {
    std::vector<MacroRecord> records = WriteMacroFile({});
    TellLoad(macros.LoadMacroFile(path));
    records.push_back(MakeMacro("Theirs", 9));
    WriteFileBytes(path, BytesOfRecords(records));
    const Bytes before = ReadFileBytes(path);
    boxes.shown.clear();

    EXPECT_EQ(Tell(macros.AppendRecord(MakeMacro("Mine", 7))), WriteStatus::IndexStale);

    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(table->Count, 4);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].starts_with("Error: The macro file has been changed by another program"));
}

// Another program removed record 5 after we loaded: record 6 on disk is the macro our
// index calls 7. A change of "record 6" would hit that other macro; it is refused.
TEST_F(MacroFileTest, ChangesByRecordNumberAreRefusedWhenTheFileNoLongerMatchesTheIndex) {
    struct Case {
        const char* name;
        std::function<WriteStatus(MacroFile&)> change;
    };
    const std::vector<Case> cases = {
        {"write", [](MacroFile& m) { return m.WriteRecord(6, MakeMacro("Mine", 8)); }},
        {"delete", [](MacroFile& m) { return m.DeleteRecord(6); }},
        {"active flag", [](MacroFile& m) { return m.SetActiveFlag(6, 0); }},
    };
    for (const Case& c : cases) {
        std::vector<MacroRecord> records = WriteMacroFile(Numbered(3));
        TellLoad(macros.LoadMacroFile(path));
        records.erase(records.begin() + 4);
        WriteFileBytes(path, BytesOfRecords(records));
        const Bytes before = ReadFileBytes(path);
        boxes.shown.clear();

        EXPECT_EQ(Tell(c.change(macros)), WriteStatus::IndexStale) << c.name;

        EXPECT_EQ(ReadFileBytes(path), before) << c.name;
        ASSERT_FALSE(boxes.shown.empty()) << c.name;
        EXPECT_TRUE(boxes.shown[0].starts_with("Error: The macro file has been changed by another program")) << c.name;
        // Reloaded, the same change goes through.
        TellLoad(macros.LoadMacroFile(path));
        EXPECT_EQ(c.change(macros), WriteStatus::Written) << c.name;
    }
}

TEST_F(MacroFileTest, FailingSystemMacroAppendIsReportedOnceAndUndone) {
    files.killAtCommit = true;
    EXPECT_EQ(TellLoad(macros.LoadMacroFile(path)), LoadStatus::Created);
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"Error: Saving of keystrokes failed."});
    EXPECT_EQ(table->Count, 0);
    EXPECT_EQ(hooks.countsPublished, (std::vector<std::int32_t>{1, 0}));
}

//--- operations cut short

// Runs `operation` on a fresh copy of `original` with the process "killed"
// after n writes, for every n until the operation completes, and checks that
// the file on disk is then either the old content or the new one.
template <typename Operation>
void ExpectAllOrNothing(MacroFileTest& test, const std::string& path, const Bytes& original, const Bytes& done,
                        Operation operation, ScriptedFileAccess& files) {
    for (int killAt = 1;; ++killAt) {
        WriteFileBytes(path, original);
        files = ScriptedFileAccess();
        files.killAfterWrites = killAt;
        operation();
        const Bytes onDisk = ReadFileBytes(path);
        if (!files.dead) {
            EXPECT_EQ(onDisk, done) << "uninterrupted run";
            EXPECT_GT(killAt, 1);
            return;
        }
        EXPECT_EQ(onDisk, original) << "killed at write " << killAt;
        ASSERT_LT(killAt, 1000);
    }
    (void)test;
}

TEST_F(MacroFileTest, InterruptedDeleteLosesNoOtherMacro) {
    const Records records = Numbered(200);  // larger than one copy chunk
    Records rest = records;
    rest.erase(rest.begin() + 1);
    ExpectAllOrNothing(
        *this, path, BytesOfRecords(records), BytesOfRecords(rest), [&] { Tell(macros.DeleteRecord(2)); }, files);
}

TEST_F(MacroFileTest, InterruptedWriteKeepsTheOldRecord) {
    const Records records = Numbered(150);
    Records changed = records;
    changed[99] = MakeMacro("Rewritten", 99);
    ExpectAllOrNothing(
        *this, path, BytesOfRecords(records), BytesOfRecords(changed),
        [&] {
            table->Count = 150;
            Tell(macros.WriteRecord(100, changed[99]));
        },
        files);
}

TEST_F(MacroFileTest, InterruptedActiveFlagKeepsEveryMacro) {
    const Records records = Numbered(70);
    Records changed = records;
    changed[69].Active = 0;
    ExpectAllOrNothing(
        *this, path, BytesOfRecords(records), BytesOfRecords(changed), [&] { Tell(macros.SetActiveFlag(70, 0)); },
        files);
}

TEST_F(MacroFileTest, KilledBeforeTheSwapLeavesTheOldFileAndAFreshLoadSeesIt) {
    const Records records = WriteMacroFile(Numbered(3));
    files.killAtCommit = true;
    EXPECT_EQ(Tell(macros.DeleteRecord(5)), WriteStatus::Unwritten);

    // The next run of the program.
    auto table2 = std::make_unique<ActivationTable>();
    auto settings2 = std::make_unique<Settings>();
    StdFileAccess realFiles;
    MacroFile next(*table2, *settings2, hooks, clock, icons, realFiles);
    EXPECT_EQ(next.LoadMacroFile(path), LoadStatus::Loaded);
    ASSERT_EQ(table2->Count, 7);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(Nickname(*settings2, k), NicknameOf(records[k - 1])) << k;
}

TEST_F(MacroFileTest, ALeftoverReplacementFileDoesNotDisturbTheNextChange) {
    WriteMacroFile({MakeMacro("A", 1)});
    // Left by an earlier version or a writer that died: never read, never reused.
    const std::string leftover = path + ".new";
    const std::string ours = ReplacementPathFor(path, static_cast<std::uint32_t>(getpid()), 0);
    WriteFileBytes(leftover, WithTail({}, 12345));
    WriteFileBytes(ours, WithTail({}, 12345));
    ASSERT_EQ(Tell(macros.DeleteRecord(5)), WriteStatus::Written);
    EXPECT_EQ(ReadFileBytes(path), BytesOfRecords(SystemMacros()));
    EXPECT_EQ(ReadFileBytes(leftover), WithTail({}, 12345));
    EXPECT_EQ(ReadFileBytes(ours), WithTail({}, 12345));
}

TEST_F(MacroFileTest, EveryChangeKeepsThePreviousFileAsTheBackup) {
    WriteMacroFile(Numbered(3));
    const std::vector<std::uint8_t> before = ReadFileBytes(path);
    ASSERT_EQ(Tell(macros.DeleteRecord(5)), WriteStatus::Written);
    EXPECT_EQ(ReadFileBytes(BackupPathFor(path)), before);
    const std::vector<std::uint8_t> middle = ReadFileBytes(path);
    ASSERT_EQ(Tell(macros.SetActiveFlag(5, 0)), WriteStatus::Written);
    EXPECT_EQ(ReadFileBytes(BackupPathFor(path)), middle);
}

}  // namespace
