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

bool ReplaceWith(const std::string& target, const std::string& source) {
    static const ReplaceFileAFn replaceFileA = FindReplaceFileA();
    if (replaceFileA != nullptr &&
        replaceFileA(target.c_str(), source.c_str(), nullptr, REPLACEFILE_WRITE_THROUGH, nullptr, nullptr))
        return true;
    if (MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    if (GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return false;
    return ReplaceBySteps(target, source);
}

void RemoveFile(const std::string& path) { DeleteFileA(path.c_str()); }
