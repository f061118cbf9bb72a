// Macros as text, both ways. Input read as a text: import either refuses it or gives a file whose
// export imports to the same bytes. Input read as a macro file: its export imports to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "editor/macro_text.h"
#include "storage/macro_record.h"

namespace {

void ExpectRoundTrip(std::span<const std::uint8_t> file) {
    // A text of more than 500 macros is refused on import, as such a file is by the program.
    if (file.size() / kMacroRecordSize > static_cast<std::size_t>(kMaxMacros)) return;
    std::vector<std::uint8_t> back;
    std::string error;
    if (!ImportMacroText(ExportMacroText(file), back, error)) std::abort();
    if (back.size() != file.size() || !std::equal(back.begin(), back.end(), file.begin())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    if (data[0] & 1) {
        ExpectRoundTrip(rest);
        return 0;
    }
    std::vector<std::uint8_t> file;
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    if (ImportMacroText(text, file, error))
        ExpectRoundTrip(file);
    else if (error.rfind("line ", 0) != 0 || !file.empty())
        std::abort();
    return 0;
}
