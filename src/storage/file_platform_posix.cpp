// The POSIX side of file_platform.h (the Windows side is file_platform_win32.cpp).
#if !defined(_WIN32)

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/file_platform.h"

namespace {

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

std::FILE* OpenFile(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

bool SeekFile(std::FILE* f, std::uint64_t offset) {
    return fseeko(f, static_cast<off_t>(offset), SEEK_SET) == 0;
}

bool FileLength(std::FILE* f, std::uint64_t& length) {
    struct stat st {};
    if (fstat(fileno(f), &st) != 0 || st.st_size < 0) return false;
    length = static_cast<std::uint64_t>(st.st_size);
    return true;
}

bool FileIsMissing(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) != 0 && errno == ENOENT;
}

bool CreateExclusive(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) return false;
    return close(fd) == 0;
}

std::FILE* OpenReplacementFile(const std::string& path, const std::string& like) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return nullptr;
    // Keep the rights the user gave the file it replaces.
    struct stat st {};
    if (stat(like.c_str(), &st) == 0) (void)fchmod(fd, st.st_mode & 07777);
    std::FILE* f = fdopen(fd, "wb");
    if (f == nullptr) close(fd);
    return f;
}

bool FlushToDisk(std::FILE* f) { return std::fflush(f) == 0 && fsync(fileno(f)) == 0; }

bool ReplaceWith(const std::string& target, const std::string& source) {
    if (std::rename(source.c_str(), target.c_str()) != 0) return false;
    // The rename itself becomes durable with its directory.
    const int dir = open(DirectoryOf(target).c_str(), O_RDONLY);
    if (dir >= 0) {
        (void)fsync(dir);
        close(dir);
    }
    return true;
}

void RemoveFile(const std::string& path) { std::remove(path.c_str()); }

#endif
