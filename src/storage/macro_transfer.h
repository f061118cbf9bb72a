#pragma once
// The import and export runs: records read from one file, converted and renumbered,
// written to the other.
#include <span>
#include <string>
#include <vector>

#include "core/message_box.h"
#include "storage/file_access.h"
#include "storage/macro_file.h"
#include "storage/macro_import.h"

inline constexpr char kExportCreateFailedText[] = "Unable to create export file.";
inline constexpr char kExportOntoOpenFileText[] =
    "The macros cannot be exported into the macro file that is open: it would lose every macro it holds.  "
    "Please choose another file name.";

enum class ExportOutcome : std::uint8_t {
    Written,
    OpenFile,  // `path` is the open macro file: refused, nothing written
    Failed,    // the file could not be written
};

// Whether two names, as the user may type them, name one file on Windows: letter
// case and the kind of slash do not count.
bool SameFileName(const std::string& a, const std::string& b);

// Writes the records `selectedRecords` (in list order) of the open file to a new
// file at `path`, popup menus renumbered. Never writes over the open file itself,
// which would change it behind the list's back.
ExportOutcome ExportMacros(MacroFile& macroFile, FileAccess& files, const std::string& path,
                           std::span<const int> selectedRecords);

struct ImportResult {
    int imported = 0;
    bool rebuildMenuTrayIcons = false;  // an imported popup menu sits in the tray
};

// Appends the selected entries of the source file `source` to the open file, in
// list order, until it holds 500 macros. A record that does not fit is skipped and
// the user told.
ImportResult ImportMacros(MacroFile& macroFile, const ActivationTable& table, MessageBoxes& boxes,
                          std::span<const std::uint8_t> source, ImportFormat format,
                          const std::vector<ImportEntry>& entries, const std::vector<bool>& selected, double now);
