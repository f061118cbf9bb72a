/*
 * Finds and removes the replacement files that writers left beside a file without swapping them
 * in. A name counts when it is the file's name, a dot, digits, a dash, digits and ".new", compared
 * without regard to case. It is removed only when it has gone unwritten for more than
 * kAbandonedAfterSeconds.
 */
#include "storage/abandoned_replacements.h"

#include <algorithm>

#include "core/text_case.h"

namespace {

bool SameNameAs(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return UpperChar(x) == UpperChar(y); });
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One or more digits at the start of `text`, taken off it.
bool TakeDigits(std::string_view& text) {
    const auto end = std::find_if_not(text.begin(), text.end(), IsDigit);
    const auto count = static_cast<std::size_t>(end - text.begin());
    text.remove_prefix(count);
    return count > 0;
}

}  // namespace

bool IsReplacementName(std::string_view name, std::string_view fileName) {
    constexpr std::string_view kEnding = ".new";
    // The name must be longer than fileName + "." + ".new", leaving room for at least the two
    // digit runs and the dash. An empty fileName never matches.
    if (fileName.empty() || name.size() <= fileName.size() + 1 + kEnding.size()) return false;
    if (!SameNameAs(name.substr(0, fileName.size()), fileName) || name[fileName.size()] != '.') return false;
    std::string_view rest = name.substr(fileName.size() + 1);
    // For "macros.dat" the name "macros.dat.12-345.new" passes, while "macros.dat.12.new" fails
    // here because no dash follows the digits.
    if (!TakeDigits(rest) || rest.empty() || rest.front() != '-') return false;
    rest.remove_prefix(1);
    // The whole rest must be ".new", so trailing text after it fails.
    return TakeDigits(rest) && SameNameAs(rest, kEnding);
}

std::vector<std::string> AbandonedReplacements(const std::vector<FolderEntry>& entries, std::string_view fileName,
                                               std::int64_t now) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : entries) {
        if (!entry.plainFile || !IsReplacementName(entry.name, fileName)) continue;
        // A time ahead of ours is a clock off, not a file left long ago.
        if (now - entry.lastWrite <= kAbandonedAfterSeconds) continue;
        names.push_back(entry.name);
    }
    return names;
}

void RemoveAbandonedReplacements(const std::string& path) {
    const std::string folder = FolderPrefixOf(path);
    // The file's own name is whatever follows the folder prefix.
    const std::string fileName = path.substr(folder.size());
    // Every listed entry is still checked by IsReplacementName and for age, whatever the listing
    // returns.
    for (const std::string& name : AbandonedReplacements(ListFolder(folder, fileName + "."), fileName, SecondsNow()))
        RemoveFile(folder + name);
}
