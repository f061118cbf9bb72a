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

// Writes the records `selectedRecords` (in list order) of the open file to a new
// file at `path`, popup menus renumbered. False when the file could not be written.
bool ExportMacros(MacroFile& macroFile, FileAccess& files, const std::string& path,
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
