#include "capture/capture_files_win32.h"

#include "core/file_exists_win32.h"
#include "storage/std_file_access.h"

bool CaptureFilesWin32::Create(const std::string& path) {
    file_.reset(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    return static_cast<bool>(file_);
}

// Flushed at once: the file on disk always holds everything received.
bool CaptureFilesWin32::Append(char c) {
    if (!file_) return false;
    DWORD written = 0;
    if (!WriteFile(file_.get(), &c, 1, &written, nullptr) || written != 1) return false;
    return FlushFileBuffers(file_.get()) != 0;
}

std::optional<std::string> CaptureFilesWin32::ReadAll(const std::string& path) {
    UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    std::string text;
    char buffer[4096];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) return std::nullopt;
        if (read == 0) return text;
        text.append(buffer, read);
    }
}

bool CaptureFilesWin32::Replace(const std::string& path, const std::string& text) { return ReplaceWholeFile(path, text); }

// Any name that is taken: a spill file never goes over a folder either.
bool CaptureFilesWin32::Exists(const std::string& path) { return PathExists(path); }

bool CaptureFilesWin32::Copy(const std::string& from, const std::string& to) {
    return CopyFileA(from.c_str(), to.c_str(), TRUE) != 0;
}

bool CaptureFilesWin32::Remove(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }
