#pragma once
// The few file operations plain C++ does not cover, one implementation per system.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "storage/file_access.h"

// Open with fopen semantics; the name is in the system's ANSI code page on Windows.
std::FILE* OpenFile(const std::string& path, const char* mode);
bool SeekFile(std::FILE* f, std::uint64_t offset);
// The length of an open file; false when it cannot be told.
bool FileLength(std::FILE* f, std::uint64_t& length);
// Whether a failed open meant the file is not there (as against being unavailable).
bool FileIsMissing(const std::string& path);
// Creates an empty file, failing when the name exists.
bool CreateExclusive(const std::string& path);
// Creates `path` for writing, failing when the name exists, with the access rights of
// `like` where it exists. Null with `taken` set when the name was in use.
std::FILE* CreateReplacementFile(const std::string& path, const std::string& like, bool& taken);
// A number that tells this process from every other one running now.
std::uint32_t ProcessNumber();
// Forces written data of an open file to the disk.
bool FlushToDisk(std::FILE* f);
// Puts `source` in the place of `target` in one step, replacing it.
bool ReplaceWith(const std::string& target, const std::string& source);
void RemoveFile(const std::string& path);
// One name in a folder as the system lists it; times are seconds since 1970 (UTC).
struct FolderEntry {
    std::string name;
    bool plainFile = false;  // neither a folder nor a link or device
    std::int64_t lastWrite = 0;
};
// The folder a path's name sits in, as the path gives it: up to and with its last separator,
// empty for the current folder.
std::string FolderPrefixOf(const std::string& path);
// The entries of the folder `folderPrefix` names (as FolderPrefixOf gives it) whose names start
// with `nameStart`, and maybe others (the caller picks its own); none when it cannot be listed.
// A shared folder may hold thousands of files: only the system can skip them cheaply.
std::vector<FolderEntry> ListFolder(const std::string& folderPrefix, const std::string& nameStart);
// The system's time now, on the scale of FolderEntry::lastWrite.
std::int64_t SecondsNow();
// FileAccess::LockForUpdate: the lock is one byte far past any content, so readers
// that take no lock (older copies of the program) still read the file meanwhile.
std::unique_ptr<LockedFile> OpenLocked(const std::string& path, LockStatus& status);
inline constexpr std::uint64_t kLockedByteOffset = 0x10000000;
inline constexpr int kLockAttempts = 200;  // with kLockPauseMs between them: at most about 2 seconds
inline constexpr int kLockPauseMs = 10;
