#pragma once
// The few file operations plain C++ does not cover, one implementation per system.
#include <cstdint>
#include <cstdio>
#include <string>

// Open with fopen semantics; the name is in the system's ANSI code page on Windows.
std::FILE* OpenFile(const std::string& path, const char* mode);
bool SeekFile(std::FILE* f, std::uint64_t offset);
// The length of an open file; false when it cannot be told.
bool FileLength(std::FILE* f, std::uint64_t& length);
// Whether a failed open meant the file is not there (as against being unavailable).
bool FileIsMissing(const std::string& path);
// Creates an empty file, failing when the name exists.
bool CreateExclusive(const std::string& path);
// Creates or empties `path` for writing, with the access rights of `like` where it exists.
std::FILE* OpenReplacementFile(const std::string& path, const std::string& like);
// Forces written data of an open file to the disk.
bool FlushToDisk(std::FILE* f);
// Puts `source` in the place of `target` in one step, replacing it.
bool ReplaceWith(const std::string& target, const std::string& source);
void RemoveFile(const std::string& path);
