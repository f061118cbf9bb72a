/*
 * Fills FolderFacts from this machine and carries out what file_locations decides: it creates the
 * data folder and copies an old settings file and an old macro file into it. MigrateMacroFile
 * takes the places that PrepareFileLocations chose, so it runs after it. Copies use
 * fail-if-exists, so nothing already at the new place is overwritten.
 */
#include "core/file_locations_win32.h"

#include <windows.h>
#include <shlobj.h>

#include "core/file_exists_win32.h"
#include "core/unique_handle_win32.h"

namespace {

// The read-only attribute of a folder says nothing about its permissions: only creating a
// file there tells whether this user may write.
bool CanWriteFolder(const std::string& folder) {
    const std::string probe = folder + "\\~tpwprobe.tmp";
    // FILE_FLAG_DELETE_ON_CLOSE removes the probe once its handle is closed, so a successful test
    // leaves no file behind.
    UniqueFile file(CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return static_cast<bool>(file);
}

std::string AppDataFolder() {
    char path[MAX_PATH] = {};
    // An empty result makes ChooseFileLocations keep the files beside the program.
    if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) return {};
    return path;
}

std::string WindowsFolder() {
    char path[MAX_PATH] = {};
    const UINT n = GetWindowsDirectoryA(path, MAX_PATH);
    // A result of MAX_PATH or more means the name did not fit; it is treated as no Windows folder,
    // so no settings migration takes place.
    return n > 0 && n < MAX_PATH ? std::string(path, n) : std::string();
}

bool EnsureFolder(const std::string& folder) {
    // A folder that already exists counts as success.
    return CreateDirectoryA(folder.c_str(), nullptr) || FolderExists(folder);
}

}  // namespace

FolderFacts SystemFolderFacts(const std::string& programDir) {
    return FolderFacts{programDir, AppDataFolder(), WindowsFolder(), CanWriteFolder, FileExists};
}

bool PrepareFileLocations(const FolderFacts& facts, FileLocations& places) {
    places = ChooseFileLocations(facts);
    // With the data folder unavailable, clearing appDataDir forces the beside-program places, and
    // no settings migration is tried.
    if (!places.beside_program && !EnsureFolder(places.dataDir)) {
        FolderFacts besideOnly = facts;
        besideOnly.appDataDir.clear();
        places = ChooseFileLocations(besideOnly);
        return false;
    }
    const std::string old = SettingsFileToMigrate(places, facts);
    // TRUE makes the copy fail rather than overwrite; a failed copy is ignored.
    if (!old.empty()) CopyFileA(old.c_str(), places.settingsFile.c_str(), TRUE);
    return true;
}

std::string MigrateMacroFile(const FileLocations& places, const FolderFacts& facts, const std::string& currentFile) {
    const std::string old = MacroFileToMigrate(places, facts, currentFile);
    if (old.empty()) return currentFile;
    // If the copy fails, the old current file stays in use.
    return CopyFileA(old.c_str(), places.defaultMacroFile.c_str(), TRUE) ? places.defaultMacroFile : currentFile;
}
