#pragma once
// Import of macros from the program's own macro files and from the two sibling
// formats (Keyrunner ".KR2", TypeKeys ".TYK"), export to a new macro file, and the
// renumbering that keeps popup menus pointing at the right macros both ways.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "storage/macro_record.h"

enum class ImportFormat : std::uint8_t { Tpw, Kr2, Tyk };

constexpr std::size_t kKr2RecordSize = 5141;
constexpr std::size_t kTykRecordSize = 3039;
constexpr std::size_t kMaxImportEntries = 500;

// By the last four characters of the name, in any case; nothing for any other name.
std::optional<ImportFormat> FormatOfName(const std::string& fileName);
std::size_t RecordSizeOf(ImportFormat format);

struct ImportEntry {
    std::string nickname;  // 50 characters at most
    std::uint16_t kind = 1;
    std::uint16_t hotKeyCode = 30000;
    std::string scope;    // 20 characters at most
    std::string typeKey;  // 10 characters at most
    int position = 0;     // the record's position in the file, from 0
};

// One entry per importable whole record of `bytes`, in file order, at most 500.
// System macros, and records whose kind or hot-key code no macro file can hold, are
// not importable.
std::vector<ImportEntry> ReadImportList(std::span<const std::uint8_t> bytes, ImportFormat format);

// The record at `position` of the file, converted; nothing when it would not fit a
// macro record (a converted script longer than 5000 characters).
std::optional<MacroRecord> ConvertImportRecord(std::span<const std::uint8_t> bytes, ImportFormat format, int position,
                                               double now);

// The record numbers the selected rows (file positions, in list order) get when
// appended to a file of `countAtStart` macros: the next numbers in order, 0 for a
// row that is not appended (`fits` false, or past 500).
std::vector<int> ImportedNumbers(std::span<const int> selectedPositions, const std::vector<bool>& fits,
                                 int countAtStart);
// An imported popup menu: entries (file position + 1) pointing at imported rows
// become those macros' new record numbers; the others are dropped.
void RenumberImportedMenu(MacroRecord& menu, std::span<const int> selectedPositions, std::span<const int> newNumbers);
// An exported popup menu: entries pointing at exported macros become their record
// numbers in the new file; the others are dropped. `selectedRecords` are the
// exported record numbers in list order.
void RenumberExportedMenu(MacroRecord& menu, std::span<const int> selectedRecords);

// The import's checks on the selected rows against the open file, in order.
struct ImportCheck {
    std::vector<std::string> warnings;  // each shown with the title "Warning"
    std::vector<bool> selected;         // the selection after the checks
    bool excluded = false;              // some row was deselected or will be skipped
    bool noneSelected = false;          // "No macros are flagged..." (the dialog stays open)
};
inline constexpr char kNothingFlaggedText[] =
    "No macros are flagged for import.  Click on the macros you wish to import.";
inline constexpr char kContinueImportText[] =
    "One or macro were flagged to be excluded from the import.  Continue import anyway?";
// `openHotKeys` holds the HotKeyCode of every macro of the open file; `hotKeyName`
// names a code for the messages.
ImportCheck CheckImport(const std::vector<ImportEntry>& entries, std::vector<bool> selected,
                        std::span<const std::uint16_t> openHotKeys, int count,
                        std::string (*hotKeyName)(std::uint16_t));

// The text of the activation column of the import and export lists.
std::string ActivationColumnText(std::uint16_t hotKeyCode, const std::string& typeKey,
                                 std::string (*hotKeyName)(std::uint16_t));
std::string ScopeColumnText(std::uint16_t kind, const std::string& scope);
