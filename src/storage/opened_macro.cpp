/*
 * Records what a dialog opened from macro record k, then checks at save time that record k on disk
 * is still that macro, comparing nickname and exact stamp bits, and keeps an active flag switched
 * meanwhile.
 */
#include "storage/opened_macro.h"

#include <bit>
#include <cstring>

#include "core/short_string.h"

namespace {

// The stamp's bytes are copied out and compared as raw bits, so two stamps match only when
// identical, even when they are not numbers.
std::uint64_t StampBits(const MacroRecord& record) {
    double stamp = 0;
    std::memcpy(&stamp, record.LastModified, sizeof stamp);
    return std::bit_cast<std::uint64_t>(stamp);
}

}  // namespace

OpenedMacro OpenedAs(int k, const MacroRecord& record) {
    return OpenedMacro{k, ReadShortString(record.Nickname), StampBits(record), record.Active};
}

bool IsOpenedMacro(const OpenedMacro& opened, const MacroRecord& onDisk) {
    return ReadShortString(onDisk.Nickname) == opened.nickname && StampBits(onDisk) == opened.lastModified;
}

MacroRecord MergedOverOpened(const OpenedMacro& opened, const MacroRecord& onDisk, const MacroRecord& edited) {
    MacroRecord merged = edited;
    // Example: opened active 1, dialog left 1, disk now 0: 0 is kept; had the dialog set 0, its 0
    // wins.
    if (edited.Active == opened.active) merged.Active = onDisk.Active;
    return merged;
}
