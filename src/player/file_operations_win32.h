#pragma once
// FileOperations over the Win32 file functions (ANSI names).
#include "player/file_operations.h"

class FileOperationsWin32 : public FileOperations {
public:
    bool ChangeDirectory(const std::string& path) override;
    std::string CurrentDirectory() override;
    bool ShortPathName(const std::string& path, std::string& shortPath) override;
    bool MakeDirectory(const std::string& path) override;
    bool EraseFile(const std::string& path) override;
    bool CopyFileOver(const std::string& source, const std::string& destination) override;
    bool MoveFileTo(const std::string& from, const std::string& to) override;
};
