#pragma once
// The program's own file access, with failures on demand: reads that report a
// status, and a "kill" after a number of writes that stops the process's file
// work dead — the torn write goes half to disk, and nothing after it happens.
#include <cstdint>
#include <memory>
#include <optional>

#include "storage/std_file_access.h"

class ScriptedFileAccess : public FileAccess {
public:
    std::optional<FileStatus> readStatus;  // every read reports this instead of reading
    int killAfterWrites = -1;              // the write with this number (from 1) is torn, then all stops
    bool killAtCommit = false;             // all writes go through, the swap never happens
    bool dead = false;
    int writes = 0;
    int createCalls = 0;
    int replaceCalls = 0;
    int commits = 0;

    FileStatus ReadFile(const std::string& path, std::uint64_t offset, std::size_t maxBytes,
                        std::vector<std::uint8_t>& bytes, std::uint64_t& fileSize) override {
        if (dead) return FileStatus::IoError;
        if (readStatus) return *readStatus;
        return real_.ReadFile(path, offset, maxBytes, bytes, fileSize);
    }
    FileStatus CreateNew(const std::string& path) override {
        ++createCalls;
        return dead ? FileStatus::IoError : real_.CreateNew(path);
    }
    FileStatus CheckWritable(const std::string& path) override {
        return dead ? FileStatus::IoError : real_.CheckWritable(path);
    }
    std::unique_ptr<FileReplacement> BeginReplace(const std::string& path) override {
        ++replaceCalls;
        if (dead) return nullptr;
        auto inner = real_.BeginReplace(path);
        if (!inner) return nullptr;
        return std::make_unique<Replacement>(*this, std::move(inner));
    }
    std::unique_ptr<LockedFile> LockForUpdate(const std::string& path, LockStatus& status) override {
        return real_.LockForUpdate(path, status);
    }
    void RemoveAbandonedReplacements(const std::string& path) override {
        if (!dead) real_.RemoveAbandonedReplacements(path);
    }

private:
    class Replacement : public FileReplacement {
    public:
        Replacement(ScriptedFileAccess& owner, std::unique_ptr<FileReplacement> inner)
            : owner_(owner), inner_(std::move(inner)) {}
        bool Write(std::span<const std::uint8_t> bytes) override {
            if (owner_.dead) return false;
            if (++owner_.writes == owner_.killAfterWrites) {
                (void)inner_->Write(bytes.first(bytes.size() / 2));
                owner_.dead = true;
                return false;
            }
            return inner_->Write(bytes);
        }
        void KeepBackup(const std::string& backupPath) override { inner_->KeepBackup(backupPath); }
        bool Commit() override {
            if (owner_.dead) return false;
            if (owner_.killAtCommit) {
                owner_.dead = true;
                return false;
            }
            ++owner_.commits;
            return inner_->Commit();
        }

    private:
        ScriptedFileAccess& owner_;
        std::unique_ptr<FileReplacement> inner_;
    };

    StdFileAccess real_;
};
