// The POSIX side of file_platform.h (the Windows side is file_platform_win32.cpp).
#if !defined(_WIN32)

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "storage/file_platform.h"

namespace {

// A name the system's calls take for the folder.
std::string FolderName(const std::string& folderPrefix) { return folderPrefix.empty() ? "." : folderPrefix; }

}  // namespace

// Unlike the Windows side, this takes the path bytes as the system gives them, with no code-page
// step.
std::FILE* OpenFile(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

// The offset goes through off_t, so its range is the platform's off_t.
bool SeekFile(std::FILE* f, std::uint64_t offset) { return fseeko(f, static_cast<off_t>(offset), SEEK_SET) == 0; }

// The length comes from fstat on the descriptor under the stream. Buffered, unflushed stdio writes
// are therefore not counted. A negative size is refused.
bool FileLength(std::FILE* f, std::uint64_t& length) {
    struct stat st {};
    if (fstat(fileno(f), &st) != 0 || st.st_size < 0) return false;
    length = static_cast<std::uint64_t>(st.st_size);
    return true;
}

// Only ENOENT counts as missing. Any other stat failure, such as EACCES, gives false, so the
// caller reports the file as unavailable. errno is read straight after stat, before anything can
// change it.
bool FileIsMissing(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// O_EXCL makes the call fail when the name already exists, so an existing file is never opened or
// truncated. The 0666 mode is still reduced by the process umask.
bool CreateExclusive(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) return false;
    return close(fd) == 0;
}

// taken is set only for EEXIST; every other failure returns null with taken false.
std::FILE* CreateReplacementFile(const std::string& path, const std::string& like, bool& taken) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    taken = fd < 0 && errno == EEXIST;
    if (fd < 0) return nullptr;
    // Keep the rights the user gave the file it replaces.
    struct stat st {};
    // The mask keeps the permission bits, including setuid, setgid and sticky, and drops the
    // file-type bits. If `like` is missing or fchmod fails, the umask-based mode simply stays.
    if (stat(like.c_str(), &st) == 0) (void)fchmod(fd, st.st_mode & 07777);
    std::FILE* f = fdopen(fd, "wb");
    // If fdopen fails, the descriptor is closed here because no FILE owns it.
    if (f == nullptr) close(fd);
    return f;
}

std::uint32_t ProcessNumber() { return static_cast<std::uint32_t>(getpid()); }

// The order matters: fflush first moves the stdio buffer into the kernel, then fsync forces it to
// disk. Syncing first would leave buffered bytes unwritten.
bool FlushToDisk(std::FILE* f) { return std::fflush(f) == 0 && fsync(fileno(f)) == 0; }

bool ReplaceWith(const std::string& target, const std::string& source) {
    // rename replaces an existing target in one step, so a reader sees either the old file or the
    // new one.
    if (std::rename(source.c_str(), target.c_str()) != 0) return false;
    // The rename itself becomes durable with its directory.
    const int dir = open(FolderName(FolderPrefixOf(target)).c_str(), O_RDONLY);
    if (dir >= 0) {
        (void)fsync(dir);
        close(dir);
    }
    // The rename has already happened, so a failed open or fsync of the folder still reports
    // success.
    return true;
}

void RemoveFile(const std::string& path) { std::remove(path.c_str()); }

// Only '/' separates here. "a/b/c.tpw" gives "a/b/" and "c.tpw" gives "".
std::string FolderPrefixOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

namespace {

struct FolderCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

}  // namespace

// The name filter is ignored, so every entry comes back, "." and ".." included, and the caller
// picks its own.
std::vector<FolderEntry> ListFolder(const std::string& folderPrefix, const std::string&) {
    std::vector<FolderEntry> entries;
    // FolderCloser makes closedir run on every return path.
    const std::unique_ptr<DIR, FolderCloser> dir(opendir(FolderName(folderPrefix).c_str()));
    if (!dir) return entries;
    while (const dirent* entry = readdir(dir.get())) {
        struct stat st {};
        // Gone since it was listed: nothing to tell about it.
        if (fstatat(dirfd(dir.get()), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        entries.push_back({entry->d_name, S_ISREG(st.st_mode), static_cast<std::int64_t>(st.st_mtime)});
    }
    return entries;
}

std::int64_t SecondsNow() { return static_cast<std::int64_t>(std::time(nullptr)); }

namespace {

// Open-file-description locks: held per open, so two claims in one process exclude
// each other as two processes do, and released when the descriptor closes.
class PosixLockedFile : public LockedFile {
public:
    // The object owns fd. Closing it in the destructor also releases the lock, since both lock
    // kinds end when the descriptor closes.
    explicit PosixLockedFile(int fd) : fd_(fd) {}
    ~PosixLockedFile() override { close(fd_); }

    // pread at offset `got` leaves the file position alone. The loop retries after EINTR and
    // continues after short reads. Zero bytes read means the file shrank meanwhile and counts as
    // an error. An empty file skips the loop and gives Ok with no bytes.
    FileStatus Read(std::size_t maxBytes, std::vector<std::uint8_t>& bytes, std::uint64_t& fileSize) override {
        bytes.clear();
        struct stat st {};
        if (fstat(fd_, &st) != 0 || st.st_size < 0) return FileStatus::IoError;
        fileSize = static_cast<std::uint64_t>(st.st_size);
        bytes.resize(std::min<std::uint64_t>(maxBytes, fileSize));
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = pread(fd_, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return FileStatus::IoError;
            got += static_cast<std::size_t>(n);
        }
        return FileStatus::Ok;
    }

    // The whole content goes in one pwrite at offset 0, and a short write fails. ftruncate then
    // cuts off the old tail: 60 new bytes over 100 old ones leave a 60-byte file. fsync makes both
    // durable.
    bool Write(std::span<const std::uint8_t> bytes) override {
        const ssize_t n = pwrite(fd_, bytes.data(), bytes.size(), 0);
        if (n < 0 || static_cast<std::size_t>(n) != bytes.size()) return false;
        return ftruncate(fd_, static_cast<off_t>(bytes.size())) == 0 && fsync(fd_) == 0;
    }

private:
    int fd_;
};

// F_SETLK and F_OFD_SETLK never wait: a held lock fails at once, and the caller does the retrying.
// One byte at kLockedByteOffset is locked, so reading the content is never blocked.
bool TryLock(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(kLockedByteOffset);
    lock.l_len = 1;
#if defined(F_OFD_SETLK)
    // This lock belongs to the open file description, so two opens in one process exclude each
    // other.
    return fcntl(fd, F_OFD_SETLK, &lock) == 0;
#else
    // This fallback lock is owned by the process, as fcntl record locks are.
    return fcntl(fd, F_SETLK, &lock) == 0;
#endif
}

}  // namespace

// O_CREAT without O_EXCL opens an existing file or creates an empty one. The lock is then tried up
// to kLockAttempts times: 200 tries with 10 ms pauses, about 2 seconds in all. After that the
// descriptor is closed and Busy is reported.
std::unique_ptr<LockedFile> OpenLocked(const std::string& path, LockStatus& status) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT, 0666);
    if (fd < 0) {
        status = LockStatus::Unavailable;
        return nullptr;
    }
    for (int attempt = 1;; ++attempt) {
        if (TryLock(fd)) break;
        if (attempt == kLockAttempts) {
            close(fd);
            status = LockStatus::Busy;
            return nullptr;
        }
        // usleep takes microseconds, so 10 ms is 10 × 1000.
        usleep(kLockPauseMs * 1000);
    }
    status = LockStatus::Ok;
    return std::make_unique<PosixLockedFile>(fd);
}

#endif
