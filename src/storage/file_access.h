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
    // Makes the new content durable, then puts it in the file's place in one step.
    virtual bool Commit() = 0;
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
    // Null when the new file cannot be created.
    virtual std::unique_ptr<FileReplacement> BeginReplace(const std::string& path) = 0;
};
