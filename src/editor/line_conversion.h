#pragma once
// Script text <-> editor lines. Reading never rejects anything: what the editor has no line for
// stays text and is written back byte for byte. The only changes on writing back are the
// canonical forms: "<REPEAT:" becomes the counter form, short dates the long form, "<SCREEN:"
// gets three digits, "<WPOS:" becomes "<WPOS2:", and a text argument that ran to the end of the
// script gets its closing ">".
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "editor/line_record.h"

// Appends the lines of `script` to `lines`.
void BuildTheScript(std::string_view script, std::vector<ScriptLine>& lines);

// The script text of the lines, in order.
std::string WriteScriptLines(const std::vector<ScriptLine>& lines);

// The token text the editor writes for one record (kind 1: the text itself).
std::string WriteLineToken(const LineRecord& record);

// The display text of a record, the same whether it came from a script or from a dialog.
std::string DescribeLine(const LineRecord& record);

inline ScriptLine MakeLine(LineRecord record) {
    std::string display = DescribeLine(record);
    return ScriptLine{std::move(display), std::move(record)};
}

// One line and the exact part of the script it was read from.
struct SourcedLine {
    ScriptLine line;
    std::string_view source;
};
std::vector<SourcedLine> CutScript(std::string_view script);
