#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "core/unique_handle_win32.h"
#include "storage/file_platform.h"

namespace {

// Windows 95 and 98 have no MoveFileEx: move the old file aside, the new one in,
// and only then drop the old one. Interrupted in between, the old content is
// still there under the ".old" name.
bool ReplaceBySteps(const std::string& target, const std::string& source) {
    const std::string aside = target + ".old";
    DeleteFileA(aside.c_str());
    const bool hadTarget = MoveFileA(target.c_str(), aside.c_str()) != 0;
    if (MoveFileA(source.c_str(), target.c_str()) == 0) {
        if (hadTarget) MoveFileA(aside.c_str(), target.c_str());
        return false;
    }
    if (hadTarget) DeleteFileA(aside.c_str());
    return true;
}

// One rename: a reader opens either the old file or the new one, never neither. (ReplaceFile
// is no single step: it moves the old file aside through a temporary name of its own, and
// two at once leave those names behind.) The replaced file's attributes (hidden, system)
// are given to the new one first.
bool ReplaceOnce(const std::string& target, const std::string& source, DWORD& error) {
    const DWORD attributes = GetFileAttributesA(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        const DWORD kept = attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE);
        if (kept != 0) (void)SetFileAttributesA(source.c_str(), kept);
    }
    if (MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    error = GetLastError();
    if (error != ERROR_CALL_NOT_IMPLEMENTED) return false;
    return ReplaceBySteps(target, source);
}

}  // namespace

std::FILE* OpenFile(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

// Offsets stay below 2 GB: a macro file is at most a few megabytes, and the
// 32-bit calls work on every Windows the program supports.
bool SeekFile(std::FILE* f, std::uint64_t offset) {
    if (offset > static_cast<std::uint64_t>(LONG_MAX)) return false;
    return std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0;
}

bool FileLength(std::FILE* f, std::uint64_t& length) {
    const long n = _filelength(_fileno(f));
    if (n < 0) return false;
    length = static_cast<std::uint64_t>(n);
    return true;
}

bool FileIsMissing(const std::string& path) {
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool CreateExclusive(const std::string& path) {
    const int fd = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return false;
    return _close(fd) == 0;
}

// Nobody else may open it while it is written: it is this writer's alone until it is swapped in.
std::FILE* CreateReplacementFile(const std::string& path, const std::string&, bool& taken) {
    const int fd = _sopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYRW, _S_IREAD | _S_IWRITE);
    taken = fd < 0 && errno == EEXIST;
    if (fd < 0) return nullptr;
    std::FILE* f = _fdopen(fd, "wb");
    if (f == nullptr) _close(fd);
    return f;
}

std::uint32_t ProcessNumber() { return GetCurrentProcessId(); }

bool FlushToDisk(std::FILE* f) { return std::fflush(f) == 0 && _commit(_fileno(f)) == 0; }

// Another program reading the file at this moment (a second copy of the
// program on a shared file, a virus scanner) blocks the swap for a moment only.
bool ReplaceWith(const std::string& target, const std::string& source) {
    constexpr int kAttempts = 40;  // about 2 seconds
    constexpr DWORD kPauseMs = 50;
    for (int attempt = 1;; ++attempt) {
        DWORD error = 0;
        if (ReplaceOnce(target, source, error)) return true;
        const bool busy =
            error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
        if (!busy || attempt == kAttempts) return false;
        Sleep(kPauseMs);
    }
}

void RemoveFile(const std::string& path) { DeleteFileA(path.c_str()); }

std::string FolderPrefixOf(const std::string& path) {
    const std::size_t end = path.find_last_of("/\\:");
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

namespace {

// FILETIME counts 100-nanosecond steps from 1601.
std::int64_t SecondsSince1970(const FILETIME& time) {
    constexpr std::int64_t kSecondsFrom1601To1970 = 11644473600;
    const std::uint64_t steps = (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return static_cast<std::int64_t>(steps / 10000000) - kSecondsFrom1601To1970;
}

}  // namespace

std::vector<FolderEntry> ListFolder(const std::string& folderPrefix, const std::string& nameStart) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAA data{};
    const UniqueFind find(FindFirstFileA((folderPrefix + nameStart + "*").c_str(), &data));
    if (!find) return entries;
    constexpr DWORD kNotPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    do {
        entries.push_back({std::string(data.cFileName, strnlen(data.cFileName, sizeof data.cFileName)),
                           (data.dwFileAttributes & kNotPlain) == 0, SecondsSince1970(data.ftLastWriteTime)});
    } while (FindNextFileA(find.get(), &data));
    return entries;
}

std::int64_t SecondsNow() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return SecondsSince1970(now);
}

namespace {

class WinLockedFile : public LockedFile {
public:
    explicit WinLockedFile(HANDLE file) : file_(file) {}
    ~WinLockedFile() override {
        OVERLAPPED at = LockPlace();
        UnlockFileEx(file_, 0, 1, 0, &at);
        CloseHandle(file_);
    }

    static OVERLAPPED LockPlace() {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(kLockedByteOffset & 0xFFFFFFFFu);
        at.OffsetHigh = static_cast<DWORD>(kLockedByteOffset >> 32);
        return at;
    }

    FileStatus Read(std::size_t maxBytes, std::vector<std::uint8_t>& bytes, std::uint64_t& fileSize) override {
        bytes.clear();
        DWORD high = 0;
        const DWORD low = GetFileSize(file_, &high);
        if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return FileStatus::IoError;
        fileSize = (static_cast<std::uint64_t>(high) << 32) | low;
        bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(maxBytes, fileSize)));
        if (bytes.empty()) return FileStatus::Ok;
        if (SetFilePointer(file_, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return FileStatus::IoError;
        DWORD got = 0;
        if (!::ReadFile(file_, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr))
            return FileStatus::IoError;
        if (got != bytes.size()) return FileStatus::IoError;
        return FileStatus::Ok;
    }

    bool Write(std::span<const std::uint8_t> bytes) override {
        if (SetFilePointer(file_, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return false;
        DWORD written = 0;
        if (!WriteFile(file_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) return false;
        if (written != bytes.size()) return false;
        return SetEndOfFile(file_) != 0 && FlushFileBuffers(file_) != 0;
    }

private:
    HANDLE file_;
};

}  // namespace

// Every other opener may read, write and replace meanwhile: only the lock decides
// who changes the record.
std::unique_ptr<LockedFile> OpenLocked(const std::string& path, LockStatus& status) {
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        status = GetLastError() == ERROR_SHARING_VIOLATION ? LockStatus::Busy : LockStatus::Unavailable;
        return nullptr;
    }
    for (int attempt = 1;; ++attempt) {
        OVERLAPPED at = WinLockedFile::LockPlace();
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) break;
        if (attempt == kLockAttempts) {
            CloseHandle(file);
            status = LockStatus::Busy;
            return nullptr;
        }
        Sleep(kLockPauseMs);
    }
    status = LockStatus::Ok;
    return std::make_unique<WinLockedFile>(file);
}
