// Files and folders: folders made level by level, copies over existing files, renames, deletes.
#include <gtest/gtest.h>

#include <ostream>

#include "fakes/fake_file_operations.h"
#include "player/file_commands.h"
#include "player_rig.h"

namespace {

// FilesRig sends every File-family token to a FileCommands that works on an in-memory fake file
// system. `commands` is declared after `files` because it is built from a reference to `files`,
// and members are constructed in the order they are declared.
struct FilesRig : PlayerRig {
    FakeFileOperations files;
    FileCommands commands{files};
    FilesRig() { player.SetFamilyHandler(TokenFamily::File, &commands); }
};

struct LevelsCase {
    std::string path;
    std::vector<std::string> levels;
};

// Prints only the quoted path, so a failing case names its input instead of dumping the struct's
// bytes.
[[maybe_unused]] void PrintTo(const LevelsCase& c, std::ostream* os) { *os << "\"" << c.path << "\""; }

class FolderLevelsTest : public testing::TestWithParam<LevelsCase> {};

// The cases pin the rule. "C:\a\b" gives "C:\a\" and then "C:\a\b". A bare root ("C:\",
// "\\server\share") or an empty path gives no levels. "C:a", which has no backslash after the
// drive, is one level. A UNC path counts "\\server\share" as its root, so levels start at the
// folder under the share.
TEST_P(FolderLevelsTest, EachPrefixUpToABackslashThenTheWholePathNeverTheRoot) {
    EXPECT_EQ(FolderLevels(GetParam().path), GetParam().levels);
}

INSTANTIATE_TEST_SUITE_P(Paths, FolderLevelsTest,
                         testing::Values(LevelsCase{"C:\\a\\b", {"C:\\a\\", "C:\\a\\b"}},
                                         LevelsCase{"C:\\a\\b\\", {"C:\\a\\", "C:\\a\\b\\"}}, LevelsCase{"C:\\", {}},
                                         LevelsCase{"C:a", {"C:a"}}, LevelsCase{"a\\b", {"a\\", "a\\b"}},
                                         LevelsCase{"\\top\\sub", {"\\top\\", "\\top\\sub"}},
                                         LevelsCase{"\\\\server\\share\\x\\y",
                                                    {"\\\\server\\share\\x\\", "\\\\server\\share\\x\\y"}},
                                         LevelsCase{"\\\\server\\share", {}}, LevelsCase{"", {}}));

TEST(FileCommandsTest, MakeDirCreatesTheMissingParentFirst) {
    FilesRig rig;
    // The trailing "x" is typed only if the macro carries on after the token, which is what the
    // "58" check relies on.
    rig.Play("<MKDIR:C:\\new\\deeper>x");
    // Parent first: the deeper folder can only be created once "C:\new\" exists.
    EXPECT_EQ(rig.files.log, (std::vector<std::string>{"mkdir C:\\new\\", "mkdir C:\\new\\deeper"}));
    EXPECT_TRUE(rig.files.folders.count("C:\\new\\deeper"));
    EXPECT_TRUE(rig.playbackWindows.shown.empty());
    EXPECT_EQ(rig.Events(), "58");  // the macro goes on
}

TEST(FileCommandsTest, MakeDirOfAnExistingFolderChangesNothingAndKeepsTheCurrentFolder) {
    FilesRig rig;
    rig.files.folders.insert("C:\\there");
    rig.files.folders.insert("D:\\work");
    rig.files.current = "D:\\work";
    rig.Play("<MKDIR:C:\\there\\>");
    // An empty log means the folder's existence is checked before any mkdir is tried. The
    // unchanged current folder shows that making folders never switches directory.
    EXPECT_TRUE(rig.files.log.empty());
    EXPECT_EQ(rig.files.current, "D:\\work");
}

TEST(FileCommandsTest, MakeDirStopsAtTheFirstLevelThatCannotBeMadeAndSaysWhich) {
    FilesRig rig;
    rig.files.refusedFolders.insert("C:\\locked\\");
    rig.Play("<MKDIR:C:\\locked\\inner\\deepest>x");
    // The log stops at the refused level: nothing below it is attempted.
    EXPECT_EQ(rig.files.log, (std::vector<std::string>{"mkdir C:\\locked\\"}));
    EXPECT_EQ(
        rig.playbackWindows.shown,
        (std::vector<std::string>{"message Create Folder Failed: Folder \"C:\\locked\\\" could not be created."}));
    EXPECT_EQ(rig.Events(), "58");
}

TEST(FileCommandsTest, CopyReplacesAnExistingDestination) {
    FilesRig rig;
    rig.files.files = {{"C:\\a.txt", "new"}, {"C:\\b.txt", "old"}};
    rig.Play("<COPYFILE:C:\\a.txt;C:\\b.txt>");
    // The destination takes the source's content, and the source is left in place.
    EXPECT_EQ(rig.files.files["C:\\b.txt"], "new");
    EXPECT_EQ(rig.files.files["C:\\a.txt"], "new");
}

struct FileTokenCase {
    std::string script;
    std::vector<std::string> log;
};

[[maybe_unused]] void PrintTo(const FileTokenCase& c, std::ostream* os) { *os << c.script; }

class FileTokenTest : public testing::TestWithParam<FileTokenCase> {};

// Failures are silent and the macro goes on; nothing outside the token's paths is touched.
TEST_P(FileTokenTest, TouchesOnlyThePathsTheTokenNames) {
    // Every case starts with the same two files. The appended "x" proves playback went on after
    // the token, whether it succeeded or failed.
    FilesRig rig;
    rig.files.files = {{"C:\\a.txt", "A"}, {"C:\\keep.txt", "K"}};
    rig.Play(GetParam().script + "x");
    EXPECT_EQ(rig.files.log, GetParam().log);
    EXPECT_TRUE(rig.playbackWindows.shown.empty());
    EXPECT_EQ(rig.Events(), "58");
    EXPECT_EQ(rig.files.files.count("C:\\keep.txt"), 1u);
}

// A token with only one path (RENFILE, COPYFILE) logs nothing. A missing source is still
// attempted, and the failure goes unreported. The arguments split at the first semicolon only, so
// "C:\c.txt;d" stays one destination. CHDIR to a folder that does not exist logs nothing.
INSTANTIATE_TEST_SUITE_P(
    Tokens, FileTokenTest,
    testing::Values(FileTokenCase{"<DELFILE:C:\\a.txt>", {"delete C:\\a.txt"}},
                    FileTokenCase{"<DELFILE:C:\\missing.txt>", {"delete C:\\missing.txt"}},
                    FileTokenCase{"<RENFILE:C:\\a.txt;C:\\b.txt>", {"move C:\\a.txt C:\\b.txt"}},
                    FileTokenCase{"<RENFILE:C:\\a.txt;C:\\keep.txt>", {"move C:\\a.txt C:\\keep.txt"}},
                    FileTokenCase{"<RENFILE:C:\\a.txt>", {}}, FileTokenCase{"<COPYFILE:C:\\a.txt>", {}},
                    FileTokenCase{"<COPYFILE:C:\\missing;C:\\b.txt>", {"copy C:\\missing C:\\b.txt"}},
                    FileTokenCase{"<COPYFILE:C:\\a.txt;C:\\c.txt;d>", {"copy C:\\a.txt C:\\c.txt;d"}},
                    FileTokenCase{"<CHDIR:C:\\nowhere>", {}}));

TEST(FileCommandsTest, RenameMovesTheFile) {
    FilesRig rig;
    rig.files.files = {{"C:\\a.txt", "A"}};
    rig.Play("<RENFILE:C:\\a.txt;C:\\b.txt>");
    // After the move, only the destination key remains, holding the source's content.
    EXPECT_EQ(rig.files.files, (std::map<std::string, std::string>{{"C:\\b.txt", "A"}}));
}

TEST(FileCommandsTest, ChangeDirMakesTheFolderCurrent) {
    FilesRig rig;
    rig.files.folders.insert("C:\\work");
    rig.Play("<CHDIR:C:\\work>");
    // The current folder only changes when the named folder exists in the fake, as in the case
    // above.
    EXPECT_EQ(rig.files.current, "C:\\work");
}

}  // namespace
