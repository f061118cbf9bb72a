#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <climits>

#include "storage/file_platform.h"

namespace {

using ReplaceFileAFn = BOOL(WINAPI*)(LPCSTR, LPCSTR, LPCSTR, DWORD, LPVOID, LPVOID);

// ReplaceFileA keeps the replaced file's attributes and rights but exists only
// from Windows 2000 on, so it is looked up rather than imported.
ReplaceFileAFn FindReplaceFileA() {
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    if (kernel == nullptr) return nullptr;
    FARPROC proc = GetProcAddress(kernel, "ReplaceFileA");
    if (proc == nullptr) return nullptr;
    return reinterpret_cast<ReplaceFileAFn>(reinterpret_cast<void (*)()>(proc));
}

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

bool ReplaceOnce(const std::string& target, const std::string& source, DWORD& error) {
    static const ReplaceFileAFn replaceFileA = FindReplaceFileA();
    if (replaceFileA != nullptr &&
        replaceFileA(target.c_str(), source.c_str(), nullptr, REPLACEFILE_WRITE_THROUGH, nullptr, nullptr))
        return true;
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

std::FILE* OpenReplacementFile(const std::string& path, const std::string&) {
    return std::fopen(path.c_str(), "wb");
}

bool FlushToDisk(std::FILE* f) { return std::fflush(f) == 0 && _commit(_fileno(f)) == 0; }

// Another program reading the file at this moment (a second copy of the
// program on a shared file, a virus scanner) blocks the swap for a moment only.
bool ReplaceWith(const std::string& target, const std::string& source) {
    constexpr int kAttempts = 10;
    constexpr DWORD kPauseMs = 50;
    for (int attempt = 1;; ++attempt) {
        DWORD error = 0;
        if (ReplaceOnce(target, source, error)) return true;
        const bool busy = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
        if (!busy || attempt == kAttempts) return false;
        Sleep(kPauseMs);
    }
}

void RemoveFile(const std::string& path) { DeleteFileA(path.c_str()); }
