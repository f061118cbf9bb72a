/*
 * Names, loads and writes the key-remapping file beside a macro file. GetSwapFile reads one byte
 * past the table size, so a file that is too long is caught as well as one that is too short; a
 * missing file gets identity tables written through SaveSwapKeys, and a wrong-sized one gets
 * identity tables without being touched.
 */
#include "storage/remap_file.h"

#include <vector>

#include "core/text_case.h"

std::string RemapFileNameFor(const std::string& macroFile) {
    // Example: "Keys.tpw" becomes "Keys.TWS"; "Keys.txt" becomes "Keys.txt.TWS".
    if (macroFile.size() >= 4 && UpperCase(macroFile.substr(macroFile.size() - 4)) == ".TPW")
        return macroFile.substr(0, macroFile.size() - 4) + ".TWS";
    return macroFile + ".TWS";
}

bool SaveSwapKeys(FileAccess& files, const std::string& path, const RemapTables& tables) {
    std::unique_ptr<FileReplacement> replacement = files.BeginReplace(path);
    return replacement && replacement->Write(tables) && replacement->Commit();
}

RemapLoad GetSwapFile(FileAccess& files, const std::string& macroFile, RemapTables& tables) {
    const std::string path = RemapFileNameFor(macroFile);
    std::vector<std::uint8_t> bytes;
    std::uint64_t size = 0;
    const FileStatus status = files.ReadFile(path, 0, kRemapTablesSize + 1, bytes, size);
    if (status == FileStatus::Missing) {
        tables = IdentityTables();
        SaveSwapKeys(files, path, tables);  // silently not written when it cannot be created
        return RemapLoad::Created;
    }
    if (status != FileStatus::Ok) return RemapLoad::Unavailable;
    // A short file would leave the tables half from another file: nothing of it is used.
    if (size != kRemapTablesSize || bytes.size() != kRemapTablesSize) {
        tables = IdentityTables();
        return RemapLoad::NotRemapFile;
    }
    // Both sizes were checked just above, so exactly 93 bytes fill the tables.
    std::copy(bytes.begin(), bytes.end(), tables.begin());
    return RemapLoad::Loaded;
}

// True when any byte differs from identity, that is when some key types another character or
// nothing.
bool SwapsInUse(const RemapTables& tables) { return tables != IdentityTables(); }
