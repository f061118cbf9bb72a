// Arbitrary bytes as a script for the editor: cut into lines, described and written back.
// The pieces must be the script, every line must be found again by its text, and a second
// writing must change nothing more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "editor/command_kind.h"
#include "editor/line_conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    std::string joined;
    std::vector<ScriptLine> lines;
    for (SourcedLine& piece : CutScript(script)) {
        if (piece.source.empty() || piece.source.data() < script.data() ||
            piece.source.data() + piece.source.size() > script.data() + script.size())
            std::abort();
        if (KindOfDisplayText(piece.line.display) != piece.line.record.kind) std::abort();
        joined += piece.source;
        lines.push_back(std::move(piece.line));
    }
    if (joined != script) std::abort();
    const std::string once = WriteScriptLines(lines);
    std::vector<ScriptLine> again;
    BuildTheScript(once, again);
    if (WriteScriptLines(again) != once) std::abort();
    return 0;
}
