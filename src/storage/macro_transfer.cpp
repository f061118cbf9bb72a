/*
 * Exports and imports macros. An export reads the chosen records of the open file, renumbers their
 * popup menus, builds the whole content in memory and writes it in one replacement of the target
 * file. An import first converts every selected source entry. Only then does it assign record
 * numbers, so a record that does not convert shifts no menu numbers. It appends the records in
 * order until the file is full or a write fails.
 */
#include "storage/macro_transfer.h"

#include <cctype>

#include "core/short_string.h"
#include "storage/macro_record_fields.h"

// Equal length, then each character is compared after mapping '/' to '\' and upper-casing, so
// "c:/a.tpw" matches "C:\A.TPW".
bool SameFileName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) {
            if (c == '/') return '\\';
            return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

ExportOutcome ExportMacros(MacroFile& macroFile, FileAccess& files, const std::string& path,
                           std::span<const int> selectedRecords) {
    if (SameFileName(path, macroFile.CurrentFile())) return ExportOutcome::OpenFile;
    std::vector<std::uint8_t> content;
    content.reserve(selectedRecords.size() * kMacroRecordSize);
    for (int k : selectedRecords) {
        MacroRecord record;
        // One unreadable record fails the whole export before the target file is opened.
        if (!macroFile.ReadRecord(k, record)) return ExportOutcome::Failed;
        if (IsKind(record, MacroKind::PopupMenu)) RenumberExportedMenu(record, selectedRecords);
        const auto* p = reinterpret_cast<const std::uint8_t*>(&record);
        content.insert(content.end(), p, p + sizeof record);
    }
    std::unique_ptr<FileReplacement> replacement = files.BeginReplace(path);
    // A null replacement, a failed write or a failed commit all count as Failed.
    const bool written = replacement && replacement->Write(content) && replacement->Commit();
    return written ? ExportOutcome::Written : ExportOutcome::Failed;
}

ImportResult ImportMacros(MacroFile& macroFile, const ActivationTable& table, MessageBoxes& boxes,
                          std::span<const std::uint8_t> source, ImportFormat format,
                          const std::vector<ImportEntry>& entries, const std::vector<bool>& selected, double now) {
    ImportResult result;
    const int countAtStart = table.Count;
    std::vector<int> selectedPositions;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (i < selected.size() && selected[i]) selectedPositions.push_back(entries[i].position);
    // Converted first: a record that is skipped must not shift the numbers the
    // imported menus are given.
    std::vector<std::optional<MacroRecord>> records;
    std::vector<bool> fits;
    for (int position : selectedPositions) {
        records.push_back(ConvertImportRecord(source, format, position, now));
        fits.push_back(records.back().has_value());
    }
    // numbers[row] is the number a record gets in the open file, and 0 when the file has no room
    // left.
    const std::vector<int> numbers = ImportedNumbers(selectedPositions, fits, countAtStart);
    for (std::size_t row = 0; row < records.size(); ++row) {
        if (!records[row]) {
            // The position is shown 1-based.
            boxes.Show("Warning", "Record " + std::to_string(selectedPositions[row] + 1) +
                                      " was not imported: its script would be longer than 5000 characters.");
            continue;
        }
        // Every later row is dropped as well, because the file stays full.
        if (numbers[row] == 0) break;  // the file is full
        MacroRecord& record = *records[row];
        if (format == ImportFormat::Tpw && IsKind(record, MacroKind::PopupMenu)) {
            // A menu whose TypeKeyText starts with "Y" marks the tray menu icons for rebuilding.
            if (ReadShortString(record.TypeKeyText).starts_with("Y")) result.rebuildMenuTrayIcons = true;
            RenumberImportedMenu(record, selectedPositions, numbers);
        }
        // A refused append ends the import; imported counts only the records that were appended.
        if (!Written(macroFile, macroFile.AppendRecord(record), boxes)) break;
        ++result.imported;
    }
    return result;
}
