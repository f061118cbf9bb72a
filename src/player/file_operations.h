#pragma once
// The file system as the file and folder commands reach it.
#include <string>

struct FileOperations {
    virtual ~FileOperations() = default;
    virtual bool ChangeDirectory(const std::string& path) = 0;
    virtual std::string CurrentDirectory() = 0;
    // The 8.3 form of an existing path; false when the path cannot be found.
    virtual bool ShortPathName(const std::string& path, std::string& shortPath) = 0;
    virtual bool MakeDirectory(const std::string& path) = 0;
    virtual bool EraseFile(const std::string& path) = 0;
    // Replaces an existing destination.
    virtual bool CopyFileOver(const std::string& source, const std::string& destination) = 0;
    // Renames or moves; never replaces an existing file.
    virtual bool MoveFileTo(const std::string& from, const std::string& to) = 0;
};
