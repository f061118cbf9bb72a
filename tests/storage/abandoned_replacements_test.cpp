// The new files that writers killed before their swap leave beside the macro file and its
// backup: gone once they are old, when the file is loaded; nothing else is touched.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "macro_file_fixture.h"
#include "storage/abandoned_replacements.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::minutes;

// Kind picks whether MakeLeftover writes a three-byte file or an empty folder; the folder case
// checks that a directory bearing a replacement name is kept.
enum class Kind : std::uint8_t { File, Folder };

// One entry to create beside the macro file before loading, with how long ago its last write time
// is set and whether the load is expected to delete it.
struct Leftover {
    const char* name;
    Kind kind;
    minutes age;  // negative: dated ahead of this machine's clock
    bool removed;
};

// Beside "TAPWR.TPW", whose backup is "TAPWR.BAK".
const Leftover kLeftovers[] = {
    {"TAPWR.TPW.1234-0.new", Kind::File, minutes(61), true},
    {"TAPWR.TPW.7-4294967295.new", Kind::File, minutes(60 * 24 * 30), true},
    {"tapwr.tpw.99-3.NEW", Kind::File, minutes(120), true},
    {"TAPWR.BAK.1234-0.new", Kind::File, minutes(120), true},
    {"Tapwr.Bak.5-6.New", Kind::File, minutes(120), true},
    // Young ones may belong to a writer at work right now, on this machine or another.
    {"TAPWR.TPW.1234-1.new", Kind::File, minutes(59), false},
    {"TAPWR.TPW.1234-2.new", Kind::File, minutes(-30), false},
    {"TAPWR.BAK.55-1.new", Kind::File, minutes(5), false},
    // Look-alikes.
    {"OTHER.TPW.1234-0.new", Kind::File, minutes(120), false},
    {"TAPWR.TPW.new", Kind::File, minutes(120), false},
    {"TAPWR.TPW.1-x.new", Kind::File, minutes(120), false},
    {"TAPWR.TPW.x-1.new", Kind::File, minutes(120), false},
    {"TAPWR.TPW.-1.new", Kind::File, minutes(120), false},
    {"TAPWR.TPW.1-.new", Kind::File, minutes(120), false},
    {"TAPWR.TPW.1-2-3.new", Kind::File, minutes(120), false},
    {"TAPWR.TPW.1-2.new.txt", Kind::File, minutes(120), false},
    {"TAPWR.TPW.1-2.old", Kind::File, minutes(120), false},
    {"TAPWR.TPW.1-2", Kind::File, minutes(120), false},
    {"TAPWR.TPW1-2.new", Kind::File, minutes(120), false},
    {"XTAPWR.TPW.1-2.new", Kind::File, minutes(120), false},
    {"TAPWR.1-2.new", Kind::File, minutes(120), false},
    {"TAPWR.TPW.old", Kind::File, minutes(120), false},
    {".new", Kind::File, minutes(120), false},
    {"TAPWR.TPW.8-9.new", Kind::Folder, minutes(120), false},
    {"TAPWR.BAK", Kind::File, minutes(120), false},
};

// The time is set after the bytes are written, since writing would otherwise stamp the entry with
// the current time and every case would look young.
void MakeLeftover(const std::string& path, const Leftover& leftover) {
    if (leftover.kind == Kind::Folder)
        fs::create_directory(path);
    else
        WriteFileBytes(path, {1, 2, 3});
    // A negative age moves the time forward, which the 1234-2 case uses to check that a future
    // date is not counted as old.
    fs::last_write_time(path, fs::file_time_type::clock::now() - leftover.age);
}

TEST_F(MacroFileTest, LoadingRemovesOnlyOldLeftoversOfTheFileAndItsBackup) {
    WriteMacroFile({MakeMacro("Mine", 1)});
    // The macro file is made ten hours old, so its age alone would not spare it if it were matched
    // as a leftover; the byte comparison then checks it is unchanged.
    fs::last_write_time(path, fs::file_time_type::clock::now() - minutes(600));
    const std::vector<std::uint8_t> before = ReadFileBytes(path);
    for (const Leftover& leftover : kLeftovers) MakeLeftover(dir.File(leftover.name), leftover);

    EXPECT_EQ(TellLoad(macros.LoadMacroFile(path)), LoadStatus::Loaded);

    for (const Leftover& leftover : kLeftovers)
        EXPECT_EQ(fs::exists(dir.File(leftover.name)), !leftover.removed) << leftover.name;
    EXPECT_EQ(ReadFileBytes(path), before);
    // Five records: the four system macros that WriteMacroFile always writes first, plus "Mine".
    EXPECT_EQ(table->Count, 5);
    EXPECT_TRUE(boxes.shown.empty());
}

// The path has no folder part, so cleanup must list the current folder; the test moves into the
// temporary folder, where no TAPWR.TPW exists yet, so the load creates it.
TEST_F(MacroFileTest, LoadingAFileNamedWithoutAFolderCleansTheCurrentFolder) {
    const fs::path previous = fs::current_path();
    fs::current_path(fs::path(path).parent_path());
    const std::string old = "TAPWR.TPW.1-1.new";
    MakeLeftover(old, {old.c_str(), Kind::File, minutes(120), true});

    const LoadStatus status = macros.LoadMacroFile("TAPWR.TPW");
    const bool oldLeft = fs::exists(old);
    // The previous folder is restored before the expectations, so a failed check does not leave
    // later tests running in the temporary folder.
    fs::current_path(previous);

    EXPECT_EQ(status, LoadStatus::Created);
    EXPECT_FALSE(oldLeft);
}

// One folder does not exist and the other path runs through a regular file; neither can be listed,
// so the calls must return quietly and the plain file keep its single byte 7.
TEST(AbandonedReplacements, AFolderThatCannotBeListedIsLeftInPeace) {
    TempDir dir;
    const std::string aFile = dir.File("PLAIN");
    WriteFileBytes(aFile, {7});
    StdFileAccess files;
    for (const std::string& path : {dir.File("missing/TAPWR.TPW"), aFile + "/TAPWR.TPW"})
        files.RemoveAbandonedReplacements(path);
    EXPECT_EQ(ReadFileBytes(aFile), std::vector<std::uint8_t>{7});
}

// With kNow fixed, the age is the difference in seconds: exactly kAbandonedAfterSeconds is still
// too young, one second more is abandoned, and zero or a write time in the future never is.
TEST(AbandonedReplacements, AFileIsAbandonedOnlyAfterAnHourWithoutAWrite) {
    constexpr std::int64_t kNow = 1'800'000'000;
    const struct {
        std::int64_t age;
        bool abandoned;
    } cases[] = {{kAbandonedAfterSeconds + 1, true},
                 {kAbandonedAfterSeconds, false},
                 {0, false},
                 {-kAbandonedAfterSeconds * 2, false}};
    for (const auto& c : cases) {
        const std::vector<FolderEntry> entries = {{"A.TPW.1-2.new", true, kNow - c.age}};
        // A result of size 1 or 0 tells whether the single entry was picked for removal.
        EXPECT_EQ(AbandonedReplacements(entries, "A.TPW", kNow).size(), c.abandoned ? 1u : 0u) << c.age;
    }
}

// The name is built the way writers build it, with the largest 32-bit value as first number, and
// must match the full file name but not a shorter prefix of it or an empty file name.
TEST(AbandonedReplacements, TheNamesTheWritersUseAreTheOnesTaken) {
    const std::string name = fs::path(ReplacementPathFor("C/TAPWR.TPW", 4294967295u, 17)).filename().string();
    EXPECT_TRUE(IsReplacementName(name, "TAPWR.TPW")) << name;
    EXPECT_FALSE(IsReplacementName(name, "TAPWR.TP"));
    EXPECT_FALSE(IsReplacementName(name, ""));
}

}  // namespace
