/*
 * Holds whole files as byte vectors keyed by path, with sets that make chosen paths unreadable,
 * unwritable or lock-busy. Writes go either through a Replacement, which buffers bytes until
 * Commit, or through a Locked handle, which overwrites at once and reads through ReadFile. Both
 * handles keep a reference to this object, so it must outlive them.
 */
#pragma once
// Files in memory, shared by every user handed the same object; a file can be made
// unreadable or unwritable on demand.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "storage/file_access.h"

class FakeFiles : public FileAccess {
public:
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::set<std::string> unreadable;
    std::set<std::string> unwritable;
    std::set<std::string> lockBusy;  // another holder keeps the lock past the wait
    // Counts every BeginReplace call, including refused ones.
    int replaces = 0;
    int lockedWrites = 0;

    FileStatus ReadFile(const std::string& path, std::uint64_t offset, std::size_t maxBytes,
                        std::vector<std::uint8_t>& bytes, std::uint64_t& fileSize) override {
        // bytes is cleared before any check, so a failed read returns no stale data; fileSize is
        // set only when the file is found.
        bytes.clear();
        if (unreadable.count(path)) return FileStatus::Unavailable;
        auto it = files.find(path);
        if (it == files.end()) return FileStatus::Missing;
        fileSize = it->second.size();
        // An offset at or past the end gives Ok with no bytes; otherwise at most maxBytes are
        // copied, e.g. a 10-byte file read at offset 8 with maxBytes 5 yields 2 bytes.
        if (offset < fileSize) {
            const std::size_t n = std::min<std::size_t>(maxBytes, fileSize - offset);
            bytes.assign(it->second.begin() + static_cast<std::ptrdiff_t>(offset),
                         it->second.begin() + static_cast<std::ptrdiff_t>(offset + n));
        }
        return FileStatus::Ok;
    }
    FileStatus CreateNew(const std::string& path) override {
        // An existing file is refused as Unavailable and never truncated; a new one starts empty.
        if (files.count(path)) return FileStatus::Unavailable;
        files[path];
        return FileStatus::Ok;
    }
    FileStatus CheckWritable(const std::string& path) override {
        if (!files.count(path)) return FileStatus::Missing;
        return unwritable.count(path) ? FileStatus::Unavailable : FileStatus::Ok;
    }
    std::unique_ptr<FileReplacement> BeginReplace(const std::string& path) override {
        ++replaces;
        if (unwritable.count(path)) return nullptr;
        return std::make_unique<Replacement>(*this, path);
    }

    std::unique_ptr<LockedFile> LockForUpdate(const std::string& path, LockStatus& status) override {
        if (lockBusy.count(path)) {
            status = LockStatus::Busy;
            return nullptr;
        }
        status = LockStatus::Ok;
        files[path];  // created empty when missing, as the real one is
        return std::make_unique<Locked>(*this, path);
    }

private:
    class Locked : public LockedFile {
    public:
        Locked(FakeFiles& owner, std::string path) : owner_(owner), path_(std::move(path)) {}
        FileStatus Read(std::size_t maxBytes, std::vector<std::uint8_t>& bytes, std::uint64_t& fileSize) override {
            return owner_.ReadFile(path_, 0, maxBytes, bytes, fileSize);
        }
        bool Write(std::span<const std::uint8_t> bytes) override {
            // unwritable is checked on each write, not at lock time, so a lock on an unwritable
            // path is granted and only its writes fail.
            if (owner_.unwritable.count(path_)) return false;
            ++owner_.lockedWrites;
            owner_.files[path_].assign(bytes.begin(), bytes.end());
            return true;
        }

    private:
        FakeFiles& owner_;
        std::string path_;
    };

    class Replacement : public FileReplacement {
    public:
        Replacement(FakeFiles& owner, std::string path) : owner_(owner), path_(std::move(path)) {}
        bool Write(std::span<const std::uint8_t> bytes) override {
            content_.insert(content_.end(), bytes.begin(), bytes.end());
            return true;
        }
        void KeepBackup(const std::string& backupPath) override { backup_ = backupPath; }
        bool Commit() override {
            // The backup gets the old contents only if the file existed; the new contents are all
            // Writes concatenated, so zero writes commit an empty file.
            if (!backup_.empty() && owner_.files.count(path_)) owner_.files[backup_] = owner_.files[path_];
            owner_.files[path_] = content_;
            return true;
        }

    private:
        FakeFiles& owner_;
        std::string path_;
        std::string backup_;
        std::vector<std::uint8_t> content_;
    };
};
