#pragma once
// What a dialog remembers of the macro it opened, so that its save lands on that
// macro or nowhere. Between the open and the save another user, another program or
// a script's "<MACDEL:" may remove an earlier macro, and record k is then a
// different macro.
#include <cstdint>
#include <string>

#include "storage/macro_record.h"

struct OpenedMacro {
    int k = 0;
    std::string nickname;
    std::uint64_t lastModified = 0;  // the stamp's bits: compared exactly
    // Switching a macro on or off leaves its stamp alone: what the flag was at the open tells
    // a switch made meanwhile from one the user made in the dialog.
    std::uint8_t active = 0;
};

OpenedMacro OpenedAs(int k, const MacroRecord& record);
// True when `onDisk`, read from record k now, is still the macro that was opened.
bool IsOpenedMacro(const OpenedMacro& opened, const MacroRecord& onDisk);
// What to store over `onDisk` (the opened macro still): the dialog's record, with the active
// flag switched meanwhile kept where the dialog left the flag as it was opened.
MacroRecord MergedOverOpened(const OpenedMacro& opened, const MacroRecord& onDisk, const MacroRecord& edited);

inline constexpr char kMacroMovedText[] =
    "This macro was changed or removed by another user or by a macro since it was opened, so it was not "
    "saved here: that would have overwritten a different macro.  The list has been reloaded; copy what you "
    "need and open the macro again.";
