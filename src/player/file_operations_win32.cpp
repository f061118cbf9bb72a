#include "player/file_operations_win32.h"

#include <windows.h>

bool FileOperationsWin32::ChangeDirectory(const std::string& path) {
    return SetCurrentDirectoryA(path.c_str()) != FALSE;
}

std::string FileOperationsWin32::CurrentDirectory() {
    char buffer[MAX_PATH + 1];
    const DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
    if (length == 0 || length >= sizeof buffer) return {};
    return std::string(buffer, length);
}

bool FileOperationsWin32::ShortPathName(const std::string& path, std::string& shortPath) {
    char buffer[MAX_PATH + 1];
    const DWORD length = GetShortPathNameA(path.c_str(), buffer, sizeof buffer);
    if (length == 0 || length >= sizeof buffer) return false;
    shortPath.assign(buffer, length);
    return true;
}

bool FileOperationsWin32::MakeDirectory(const std::string& path) {
    return CreateDirectoryA(path.c_str(), nullptr) != FALSE;
}

bool FileOperationsWin32::EraseFile(const std::string& path) { return DeleteFileA(path.c_str()) != FALSE; }

bool FileOperationsWin32::CopyFileOver(const std::string& source, const std::string& destination) {
    return CopyFileA(source.c_str(), destination.c_str(), FALSE) != FALSE;
}

bool FileOperationsWin32::MoveFileTo(const std::string& from, const std::string& to) {
    return MoveFileA(from.c_str(), to.c_str()) != FALSE;
}
