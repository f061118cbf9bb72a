#include "storage/std_file_access.h"

#include <algorithm>
#include <cstdio>

#include "storage/file_platform.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

FileStatus OpenFailure(const std::string& path) {
    return FileIsMissing(path) ? FileStatus::Missing : FileStatus::Unavailable;
}

class StdFileReplacement : public FileReplacement {
public:
    StdFileReplacement(UniqueFile file, std::string target, std::string temp)
        : file_(std::move(file)), target_(std::move(target)), temp_(std::move(temp)) {}

    ~StdFileReplacement() override {
        if (committed_) return;
        file_.reset();
        RemoveFile(temp_);
    }

    bool Write(std::span<const std::uint8_t> bytes) override {
        if (!file_ || bytes.empty()) return static_cast<bool>(file_);
        return std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size();
    }

    bool Commit() override {
        if (!file_ || !FlushToDisk(file_.get())) return false;
        if (std::fclose(file_.release()) != 0) return false;
        if (!ReplaceWith(target_, temp_)) return false;
        committed_ = true;
        return true;
    }

private:
    UniqueFile file_;
    std::string target_;
    std::string temp_;
    bool committed_ = false;
};

}  // namespace

std::string ReplacementPathFor(const std::string& path) { return path + ".new"; }

FileStatus StdFileAccess::ReadFile(const std::string& path, std::uint64_t offset, std::size_t maxBytes,
                                   std::vector<std::uint8_t>& bytes, std::uint64_t& fileSize) {
    bytes.clear();
    UniqueFile file(OpenFile(path, "rb"));
    if (!file) return OpenFailure(path);
    if (!FileLength(file.get(), fileSize)) return FileStatus::IoError;
    if (offset >= fileSize || maxBytes == 0) return FileStatus::Ok;
    const std::uint64_t available = fileSize - offset;
    const std::size_t wanted =
        available < maxBytes ? static_cast<std::size_t>(available) : maxBytes;
    if (!SeekFile(file.get(), offset)) return FileStatus::IoError;
    bytes.resize(wanted);
    const std::size_t got = std::fread(bytes.data(), 1, wanted, file.get());
    bytes.resize(got);
    if (got < wanted && std::ferror(file.get())) return FileStatus::IoError;
    return FileStatus::Ok;
}

FileStatus StdFileAccess::CreateNew(const std::string& path) {
    if (CreateExclusive(path)) return FileStatus::Ok;
    return FileIsMissing(path) ? FileStatus::IoError : FileStatus::Unavailable;
}

FileStatus StdFileAccess::CheckWritable(const std::string& path) {
    UniqueFile file(OpenFile(path, "r+b"));
    if (!file) return OpenFailure(path);
    return FileStatus::Ok;
}

std::unique_ptr<FileReplacement> StdFileAccess::BeginReplace(const std::string& path) {
    const std::string temp = ReplacementPathFor(path);
    UniqueFile file(OpenReplacementFile(temp, path));
    if (!file) return nullptr;
    return std::make_unique<StdFileReplacement>(std::move(file), path, temp);
}
