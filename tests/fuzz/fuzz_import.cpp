// The import readers (.TPW, .KR2, .TYK) and their conversion, from arbitrary bytes:
// the first byte picks the format, the rest is the file.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "storage/macro_import.h"
#include "storage/macro_record_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte, taken mod 3, picks the reader, so 0, 3 and 6 all give the same format; the
    // remaining bytes are the file.
    const auto format = static_cast<ImportFormat>(data[0] % 3);
    const std::span<const std::uint8_t> file(data + 1, size - 1);
    const std::vector<ImportEntry> entries = ReadImportList(file, format);
    std::vector<int> positions;
    std::vector<bool> fits;
    for (const ImportEntry& e : entries) {
        positions.push_back(e.position);
        // Every entry is converted once here only to learn whether it fits, so ImportedNumbers has
        // the whole list of positions and fits before any menu is renumbered.
        fits.push_back(ConvertImportRecord(file, format, e.position, 46000.0).has_value());
    }
    // The last argument is derived from the input size and runs from 0 to 500.
    const std::vector<int> numbers = ImportedNumbers(positions, fits, static_cast<int>(size % 501));
    for (const ImportEntry& e : entries) {
        std::optional<MacroRecord> r = ConvertImportRecord(file, format, e.position, 46000.0);
        if (!r) continue;
        if (ScriptOf(*r).size() > kMaxScriptLength) __builtin_trap();
        if (IsKind(*r, MacroKind::PopupMenu)) {
            // A popup menu's items are renumbered for import and then for export, and the item
            // count must stay within kMaxMenuItems afterwards.
            RenumberImportedMenu(*r, positions, numbers);
            RenumberExportedMenu(*r, positions);
            if (MenuCountOf(*r) > kMaxMenuItems) __builtin_trap();
        }
    }
    return 0;
}
