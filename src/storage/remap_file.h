#pragma once
// The remapping file beside a macro file: exactly the 93 bytes of the tables.
#include <string>

#include "storage/file_access.h"
#include "storage/remap_layout.h"

// The macro file's name with ".TPW" (any case) replaced by ".TWS"; for any other
// name ".TWS" is appended, so the remapping file is never the macro file itself.
std::string RemapFileNameFor(const std::string& macroFile);

enum class RemapLoad : std::uint8_t {
    Loaded,        // the file's tables are in `tables`
    Created,       // there was none: identity tables, written to a new file
    Unavailable,   // it could not be read: `tables` as they were
    NotRemapFile,  // not 93 bytes: identity tables, the file left untouched
};

bool SaveSwapKeys(FileAccess& files, const std::string& path, const RemapTables& tables);
// GetSwapFile for the macro file `macroFile`.
RemapLoad GetSwapFile(FileAccess& files, const std::string& macroFile, RemapTables& tables);
bool SwapsInUse(const RemapTables& tables);

inline constexpr char kNotRemapFileText[] =
    " is not a key remapping file (it is not 93 bytes long).  No keys are remapped.";
