#pragma once
// The program's file access: C stdio plus the platform's durable replace.
#include "storage/file_access.h"

class StdFileAccess : public FileAccess {
public:
    FileStatus ReadFile(const std::string& path, std::uint64_t offset, std::size_t maxBytes,
                        std::vector<std::uint8_t>& bytes, std::uint64_t& fileSize) override;
    FileStatus CreateNew(const std::string& path) override;
    FileStatus CheckWritable(const std::string& path) override;
    std::unique_ptr<FileReplacement> BeginReplace(const std::string& path) override;
};

// Where a replacement is written before it takes the file's place.
std::string ReplacementPathFor(const std::string& path);
