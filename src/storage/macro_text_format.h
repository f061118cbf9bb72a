#pragma once
// Macro records as lines of text: the listing of the tpwfile tool and the
// description it builds macro files from (so tests can write macro files).
#include <string>
#include <string_view>
#include <vector>

#include "storage/macro_record.h"

// What a description line looks like, for the tool's usage text.
extern const char* const kMacroDescriptionFormat;

// One record per non-empty, non-"#" line. On a malformed line returns false
// with `error` naming the line and the field.
bool ParseMacroDescription(std::string_view text, std::vector<MacroRecord>& records, std::string& error);

// "k<TAB>nickname<TAB>kind<TAB>activation<TAB>scope<TAB>active|inactive<TAB>script length"
// (for a popup menu the last column is "items:" and its record numbers).
std::string MacroListLine(int k, const MacroRecord& record);

// "Hot key name", "TypeKey: abc", "Timed Macro", "Window Title", "None".
std::string ActivationName(const MacroRecord& record);
