#pragma once
// How the macro file is read and replaced. The program uses StdFileAccess; tests
// hand a fake that fails or "dies" at a chosen step.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

enum class FileStatus : std::uint8_t {
    Ok,
    Missing,      // the file does not exist
    Unavailable,  // it exists but cannot be opened as asked (sharing, rights, read-only)
    IoError,      // opened, but a read or write failed
};

// A complete new content for a file, written beside it. Until Commit succeeds
// the file itself is untouched; dropping the object without Commit discards the
// new content.
class FileReplacement {
public:
    virtual ~FileReplacement() = default;
    virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
    // Asks Commit to keep the content it replaces as `backupPath` (itself replaced
    // whole, so it is always one complete earlier generation).
    virtual void KeepBackup(const std::string& backupPath) { (void)backupPath; }
    // Makes the new content durable, then puts it in the file's place in one step.
    virtual bool Commit() = 0;
};

// A small file held under an exclusive operating-system lock (one that works on a
// network share and ends with the process that holds it), read and rewritten in place.
class LockedFile {
public:
    virtual ~LockedFile() = default;
    // Up to maxBytes from the start, and the file's length.
    virtual FileStatus Read(std::size_t maxBytes, std::vector<std::uint8_t>& bytes, std::uint64_t& fileSize) = 0;
    // The whole new content in one write from the start, the file cut to it, flushed.
    virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
};

enum class LockStatus : std::uint8_t {
    Ok,
    Busy,         // another holder kept the lock for longer than the short wait
    Unavailable,  // the file could be neither opened nor created for writing
};

struct FileAccess {
    virtual ~FileAccess() = default;
    // Reads up to maxBytes from `offset` (fewer at the end of the file) and the file's length.
    virtual FileStatus ReadFile(const std::string& path, std::uint64_t offset, std::size_t maxBytes,
                                std::vector<std::uint8_t>& bytes, std::uint64_t& fileSize) = 0;
    // Creates an empty file; never opens or truncates one that exists.
    virtual FileStatus CreateNew(const std::string& path) = 0;
    // Ok when the file exists and may be opened for writing.
    virtual FileStatus CheckWritable(const std::string& path) = 0;
    // Null when the new file cannot be created. Every replacement has its own new
    // file, so two writers at once leave one writer's whole content, never a mix.
    virtual std::unique_ptr<FileReplacement> BeginReplace(const std::string& path) = 0;
    // Opens (creating it empty when missing) and locks the file, waiting a short,
    // bounded time for another holder; null with `status` when that fails. The lock
    // ends with the returned object.
    virtual std::unique_ptr<LockedFile> LockForUpdate(const std::string& path, LockStatus& status) = 0;
    // Removes the new files that writers of `path` killed before their swap left beside it long
    // ago. What cannot be removed stays; nothing is told, and the caller goes on as before.
    virtual void RemoveAbandonedReplacements(const std::string& path) { (void)path; }
};

// Where a macro file keeps its previous generation: "TAPWR.TPW" keeps "TAPWR.BAK".
std::string BackupPathFor(const std::string& path);
