#pragma once
// Macro records as lines of text: the listing of the tpwfile tool and the
// description it builds macro files from (so tests can write macro files).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/macro_record.h"

// What a description line looks like, for the tool's usage text.
extern const char* const kMacroDescriptionFormat;

// The last line of both text forms (the description and the macros as text): it
// names the number of macros, so a text cut short or joined to another is refused.
std::string ClosingLine(std::size_t macros);
// The count of a closing line; nothing for any other line.
std::optional<std::size_t> ReadClosingLine(std::string_view line);
// The error for a text that ends without its closing line, or whose count is not
// the number of macros read.
std::string ClosingLineProblem(bool seen, std::size_t named, std::size_t counted);

// One record per non-empty, non-"#" line, then the closing line. On a malformed
// line returns false with `error` naming the line and the field.
bool ParseMacroDescription(std::string_view text, std::vector<MacroRecord>& records, std::string& error);

// "k<TAB>nickname<TAB>kind<TAB>activation<TAB>scope<TAB>active|inactive<TAB>script length"
// (for a popup menu the last column is "items:" and its record numbers).
std::string MacroListLine(int k, const MacroRecord& record);

// "Hot key name", "TypeKey: abc", "Timed Macro", "Window Title", "None".
std::string ActivationName(const MacroRecord& record);
