// Replacing a file while another writer replaces it too, and the backup a
// replacement keeps.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <thread>

#include "storage/std_file_access.h"
#include "storage_test_support.h"

namespace {

// All bytes equal fill, so any mix of two writers' content is plain in the result.
std::vector<std::uint8_t> Pattern(std::uint8_t fill, std::size_t size) {
    std::vector<std::uint8_t> bytes(size, fill);
    return bytes;
}

// Runs BeginReplace, Write and Commit, stopping with false at the first failure; a null
// replacement means it could not begin. Content of 5000 bytes, for example, is written as 4096
// bytes and then 904.
bool ReplaceInChunks(FileAccess& files, const std::string& path, const std::vector<std::uint8_t>& content) {
    auto replacement = files.BeginReplace(path);
    if (!replacement) return false;
    constexpr std::size_t kChunk = 4096;  // many writes, so two writers on one file would interleave
    for (std::size_t at = 0; at < content.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, content.size() - at);
        if (!replacement->Write({content.data() + at, n})) return false;
    }
    return replacement->Commit();
}

// Each thread uses its own StdFileAccess on the same path for 20 rounds; both must succeed, and
// the file must equal one writer's content exactly, 400 KiB of 'A' or 300 KiB of 'B', never a mix
// or a cut.
TEST(FileReplacement, TwoWritersAtOnceLeaveOneWritersWholeContent) {
    TempDir dir;
    const std::string path = dir.File("TAPWR.TPW");
    const auto first = Pattern('A', 400 * 1024);
    const auto second = Pattern('B', 300 * 1024);
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        bool okFirst = false;
        bool okSecond = false;
        // The flags are captured by reference and read only after both joins, so their values are
        // visible to the test thread.
        std::thread a([&] {
            StdFileAccess files;
            okFirst = ReplaceInChunks(files, path, first);
        });
        std::thread b([&] {
            StdFileAccess files;
            okSecond = ReplaceInChunks(files, path, second);
        });
        a.join();
        b.join();
        EXPECT_TRUE(okFirst) << round;
        EXPECT_TRUE(okSecond) << round;
        const auto now = ReadFileBytes(path);
        EXPECT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
    }
    // Nothing of either writer is left beside the file.
    int entries = 0;
    // No KeepBackup was asked for, so the file itself must be the folder's only entry: neither
    // writer left a replacement file behind.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

// The replacement names for numbers 0 to 7 under this process's id are already taken by other
// files; the replacement must pick another name, succeed, and leave each of those files with its
// three 'X' bytes.
TEST(FileReplacement, ANameLeftByADeadWriterIsSkippedNotReused) {
    TempDir dir;
    const std::string path = dir.File("TAPWR.TPW");
    WriteFileBytes(path, Pattern('O', 10));
    // Every name this process would pick next, taken by files it did not write.
    std::vector<std::string> leftovers;
    for (std::uint32_t n = 0; n < 8; ++n) {
        leftovers.push_back(ReplacementPathFor(path, static_cast<std::uint32_t>(getpid()), n));
        WriteFileBytes(leftovers.back(), Pattern('X', 3));
    }
    StdFileAccess files;
    ASSERT_TRUE(ReplaceInChunks(files, path, Pattern('N', 20)));
    EXPECT_EQ(ReadFileBytes(path), Pattern('N', 20));
    for (const std::string& leftover : leftovers) EXPECT_EQ(ReadFileBytes(leftover), Pattern('X', 3)) << leftover;
}

// Each commit with KeepBackup moves the content it replaces into the backup: the first commit has
// no earlier file and so makes no backup, and each later backup holds exactly the generation
// before.
TEST(FileReplacement, TheBackupHoldsTheContentTheCommitReplaced) {
    TempDir dir;
    const std::string path = dir.File("TAPWR.TPW");
    const std::string backup = dir.File("TAPWR.BAK");
    StdFileAccess files;
    // An ASSERT inside the lambda returns only from the lambda, so on failure the test records it
    // and goes on to the next lines.
    auto replaceKeeping = [&](const std::vector<std::uint8_t>& content) {
        auto replacement = files.BeginReplace(path);
        ASSERT_TRUE(replacement);
        replacement->KeepBackup(backup);
        ASSERT_TRUE(replacement->Write(content));
        ASSERT_TRUE(replacement->Commit());
    };
    replaceKeeping(Pattern('1', 5));
    EXPECT_FALSE(std::filesystem::exists(backup)) << "a new file has no earlier generation";
    replaceKeeping(Pattern('2', 7));
    EXPECT_EQ(ReadFileBytes(backup), Pattern('1', 5));
    replaceKeeping(Pattern('3', 9));
    EXPECT_EQ(ReadFileBytes(backup), Pattern('2', 7));
    EXPECT_EQ(ReadFileBytes(path), Pattern('3', 9));
}

// The last ending of the file name becomes BAK, while a dot in a folder name is ignored and ".BAK"
// is appended instead. A file already ending in .bak, in any case, gets ".BAK" added rather than
// being mapped onto itself; both separators work, and "a.b.tpw" loses only its last ending.
TEST(FileReplacement, ABackupIsNamedForTheFileWithTheEndingBak) {
    const struct {
        const char* file;
        const char* backup;
    } cases[] = {
        {"C:\\Macros\\TAPWR.TPW", "C:\\Macros\\TAPWR.BAK"},     {"/home/u/office.tpw", "/home/u/office.BAK"},
        {"C:\\My.Folder\\MACROS", "C:\\My.Folder\\MACROS.BAK"}, {"C:\\Macros\\OLD.BAK", "C:\\Macros\\OLD.BAK.BAK"},
        {"C:\\Macros\\old.bak", "C:\\Macros\\old.bak.BAK"},     {"a.b.tpw", "a.b.BAK"},
    };
    for (const auto& c : cases) EXPECT_EQ(BackupPathFor(c.file), c.backup) << c.file;
}

}  // namespace
