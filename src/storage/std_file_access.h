#pragma once
// The program's file access: C stdio plus the platform's durable replace.
#include <string_view>

#include "storage/file_access.h"

class StdFileAccess : public FileAccess {
public:
    FileStatus ReadFile(const std::string& path, std::uint64_t offset, std::size_t maxBytes,
                        std::vector<std::uint8_t>& bytes, std::uint64_t& fileSize) override;
    FileStatus CreateNew(const std::string& path) override;
    FileStatus CheckWritable(const std::string& path) override;
    std::unique_ptr<FileReplacement> BeginReplace(const std::string& path) override;
    std::unique_ptr<LockedFile> LockForUpdate(const std::string& path, LockStatus& status) override;
    void RemoveAbandonedReplacements(const std::string& path) override;
};

// The name the replacement number `sequence` of this process is written under
// before it takes the file's place: beside it, so the swap stays on one volume.
std::string ReplacementPathFor(const std::string& path, std::uint32_t process, std::uint32_t sequence);

// Replaces the file at `path` with `content` through its own new file and one swap.
bool ReplaceWholeFile(const std::string& path, std::string_view content);
