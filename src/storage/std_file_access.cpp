/*
 * Implements file access over C stdio streams and the platform helpers: reads of a byte range,
 * exclusive creation, writability checks, locked opens and whole-file replacement. A replacement
 * writes a uniquely named temporary beside the target, flushes and closes it, optionally copies
 * the current target to a backup, then swaps the temporary in. Destroyed uncommitted, it deletes
 * the temporary. CopyToBackup goes through the same replacement, so a backup is written whole as
 * well.
 */
#include "storage/std_file_access.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "core/text_case.h"
#include "storage/abandoned_replacements.h"
#include "storage/file_platform.h"

namespace {

// Lets UniqueFile close its stream on every way out; a stream released in Commit is closed there
// instead.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

bool CopyToBackup(const std::string& path, const std::string& backup);

// Asked only after an open failed: tells a file that is not there from one that exists but cannot
// be opened.
FileStatus OpenFailure(const std::string& path) {
    return FileIsMissing(path) ? FileStatus::Missing : FileStatus::Unavailable;
}

class StdFileReplacement : public FileReplacement {
public:
    StdFileReplacement(UniqueFile file, std::string target, std::string temp)
        : file_(std::move(file)), target_(std::move(target)), temp_(std::move(temp)) {}

    // The stream is closed before the temporary is removed, so an abandoned or failed replacement
    // leaves no temporary behind.
    ~StdFileReplacement() override {
        if (committed_) return;
        file_.reset();
        RemoveFile(temp_);
    }

    bool Write(std::span<const std::uint8_t> bytes) override {
        // An empty write succeeds whenever the stream is still open, without calling fwrite.
        if (!file_ || bytes.empty()) return static_cast<bool>(file_);
        return std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size();
    }

    void KeepBackup(const std::string& backupPath) override { backup_ = backupPath; }

    bool Commit() override {
        // The data must reach the disk and the close must succeed before the target is touched;
        // failing either leaves the target as it was, and the destructor removes the temporary.
        if (!file_ || !FlushToDisk(file_.get())) return false;
        if (std::fclose(file_.release()) != 0) return false;
        // A backup that cannot be made does not cost the user the change itself.
        if (!backup_.empty()) (void)CopyToBackup(target_, backup_);
        // Only a successful swap marks the replacement committed; otherwise the temporary is still
        // deleted on destruction.
        if (!ReplaceWith(target_, temp_)) return false;
        committed_ = true;
        return true;
    }

private:
    UniqueFile file_;
    std::string target_;
    std::string temp_;
    std::string backup_;
    bool committed_ = false;
};

// Shared atomically by every replacement in this process, so two writers in one process never draw
// the same name.
std::atomic<std::uint32_t> replacementSequence{0};

// Creates this writer's own new file beside `path`; a name left by a writer that
// died is skipped, never reused.
std::unique_ptr<StdFileReplacement> CreateReplacement(const std::string& path) {
    // Example: process 412, sequence 7 tries "M.TPW.412-7.new"; a name found taken moves on to the
    // next sequence number, up to 64 tries, while any other failure ends at once.
    constexpr int kNames = 64;
    const std::uint32_t process = ProcessNumber();
    for (int attempt = 0; attempt < kNames; ++attempt) {
        const std::string temp = ReplacementPathFor(path, process, replacementSequence.fetch_add(1));
        bool taken = false;
        UniqueFile file(CreateReplacementFile(temp, path, taken));
        if (file) return std::make_unique<StdFileReplacement>(std::move(file), path, temp);
        if (!taken) return nullptr;
    }
    return nullptr;
}

// The file as it is now, copied whole through a replacement of its own; a file not
// there yet has nothing to keep, and the backup it had stays.
bool CopyToBackup(const std::string& path, const std::string& backup) {
    UniqueFile in(OpenFile(path, "rb"));
    if (!in) return FileIsMissing(path);
    std::unique_ptr<StdFileReplacement> copy = CreateReplacement(backup);
    if (!copy) return false;
    std::vector<std::uint8_t> buffer(64 * 1024);
    for (;;) {
        // A read shorter than the buffer ends the loop, whether at end of file or on an error;
        // ferror below tells the two apart.
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in.get());
        if (got > 0 && !copy->Write({buffer.data(), got})) return false;
        if (got < buffer.size()) break;
    }
    if (std::ferror(in.get())) return false;
    return copy->Commit();
}

}  // namespace

std::string ReplacementPathFor(const std::string& path, std::uint32_t process, std::uint32_t sequence) {
    return path + "." + std::to_string(process) + "-" + std::to_string(sequence) + ".new";
}

std::string BackupPathFor(const std::string& path) {
    // Only a dot after the last separator marks an extension: "C:\a.b\M" becomes "C:\a.b\M.BAK",
    // and "M.TPW" becomes "M.BAK".
    const std::size_t folderEnd = path.find_last_of("/\\:");
    const std::size_t nameStart = folderEnd == std::string::npos ? 0 : folderEnd + 1;
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart) return path + ".BAK";
    // "OLD.BAK" as a macro file must not be its own backup.
    if (UpperCase(path.substr(dot)) == ".BAK") return path + ".BAK";
    return path.substr(0, dot) + ".BAK";
}

FileStatus StdFileAccess::ReadFile(const std::string& path, std::uint64_t offset, std::size_t maxBytes,
                                   std::vector<std::uint8_t>& bytes, std::uint64_t& fileSize) {
    // Cleared first, so every failure returns no bytes.
    bytes.clear();
    UniqueFile file(OpenFile(path, "rb"));
    if (!file) return OpenFailure(path);
    if (!FileLength(file.get(), fileSize)) return FileStatus::IoError;
    if (offset >= fileSize || maxBytes == 0) return FileStatus::Ok;
    const std::uint64_t available = fileSize - offset;
    // Example: for a 100-byte file, offset 90 with maxBytes 94 reads 10 bytes, and offset 100
    // reads none yet is Ok.
    const std::size_t wanted = available < maxBytes ? static_cast<std::size_t>(available) : maxBytes;
    if (!SeekFile(file.get(), offset)) return FileStatus::IoError;
    bytes.resize(wanted);
    const std::size_t got = std::fread(bytes.data(), 1, wanted, file.get());
    bytes.resize(got);
    // A short read without a stream error is still Ok, with bytes trimmed to what was read.
    if (got < wanted && std::ferror(file.get())) return FileStatus::IoError;
    return FileStatus::Ok;
}

FileStatus StdFileAccess::CreateNew(const std::string& path) {
    if (CreateExclusive(path)) return FileStatus::Ok;
    // Creation failed: a file that is still not there means the creation itself failed; one that
    // exists is held by someone else.
    return FileIsMissing(path) ? FileStatus::IoError : FileStatus::Unavailable;
}

FileStatus StdFileAccess::CheckWritable(const std::string& path) {
    // Opened for update and closed at once, only to test that writing is allowed; nothing is
    // written.
    UniqueFile file(OpenFile(path, "r+b"));
    if (!file) return OpenFailure(path);
    return FileStatus::Ok;
}

std::unique_ptr<FileReplacement> StdFileAccess::BeginReplace(const std::string& path) {
    return CreateReplacement(path);
}

std::unique_ptr<LockedFile> StdFileAccess::LockForUpdate(const std::string& path, LockStatus& status) {
    return OpenLocked(path, status);
}

// The leading :: calls the free function of the same name, not this member.
void StdFileAccess::RemoveAbandonedReplacements(const std::string& path) { ::RemoveAbandonedReplacements(path); }

// The same temporary-then-swap path as BeginReplace, for callers that hold text rather than bytes.
bool ReplaceWholeFile(const std::string& path, std::string_view content) {
    std::unique_ptr<StdFileReplacement> replacement = CreateReplacement(path);
    if (!replacement) return false;
    const auto* p = reinterpret_cast<const std::uint8_t*>(content.data());
    return replacement->Write({p, content.size()}) && replacement->Commit();
}
