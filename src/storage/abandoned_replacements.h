#pragma once
// The new files of writers that died before their swap (ReplacementPathFor), left beside the file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_platform.h"

// Only a file this long without a write is taken for abandoned: on a shared folder another
// machine's writer may be writing its own right now, with a clock some minutes off.
inline constexpr std::int64_t kAbandonedAfterSeconds = 60 * 60;

// Whether `name` is one a writer of the file `fileName` writes under, compared without regard
// to case as Windows compares names.
bool IsReplacementName(std::string_view name, std::string_view fileName);

// The names among `entries` that are abandoned replacements of `fileName` at the time `now`.
std::vector<std::string> AbandonedReplacements(const std::vector<FolderEntry>& entries, std::string_view fileName,
                                               std::int64_t now);

// Removes the abandoned replacements beside `path`. One that cannot be removed (on Windows a
// writer still holding it open) stays for the next time; nothing is told.
void RemoveAbandonedReplacements(const std::string& path);
