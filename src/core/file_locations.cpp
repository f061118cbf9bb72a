/*
 * Works out the paths of the three files from FolderFacts and decides between the program folder
 * and the data folder. It also names older files to copy on upgrade. All disk checks go through
 * the facts' callbacks, so this logic touches no disk itself.
 */
#include "core/file_locations.h"

#include "core/text_case.h"

namespace {

std::string Join(const std::string& folder, const char* name) { return folder + "\\" + name; }

FileLocations PlacesIn(const std::string& folder, bool besideProgram) {
    FileLocations places;
    places.dataDir = folder;
    places.settingsFile = Join(folder, kSettingsFileBaseName);
    places.defaultMacroFile = Join(folder, kDefaultMacroFileBaseName);
    places.captureFile = Join(folder, kCaptureFileBaseName);
    places.beside_program = besideProgram;
    return places;
}

}  // namespace

FileLocations ChooseFileLocations(const FolderFacts& facts) {
    // With no application-data folder, the program folder is used even when it cannot be written.
    if (facts.canWrite(facts.programDir) || facts.appDataDir.empty()) return PlacesIn(facts.programDir, true);
    return PlacesIn(Join(facts.appDataDir, kDataFolderName), false);
}

std::string SettingsFileToMigrate(const FileLocations& places, const FolderFacts& facts) {
    // Nothing is moved once the new settings file exists, so the copy happens at most once.
    if (facts.windowsDir.empty() || facts.fileExists(places.settingsFile)) return {};
    const std::string old = Join(facts.windowsDir, kSettingsFileBaseName);
    return facts.fileExists(old) ? old : std::string();
}

std::string FileLocationsText(const FileLocations& places) {
    return "Settings: " + places.settingsFile + "\r\nMacros: " + places.defaultMacroFile +
           "\r\nCapture: " + places.captureFile;
}

std::string MacroFileToMigrate(const FileLocations& places, const FolderFacts& facts, const std::string& currentFile) {
    // Beside the program, the old default macro file already is the default, so there is nothing
    // to move.
    if (places.beside_program) return {};
    // The old default named by an older settings file, or the new default not made yet.
    const std::string old = Join(facts.programDir, kDefaultMacroFileBaseName);
    const std::string current = UpperCase(currentFile);
    // Windows file names ignore case, so the comparison does too.
    if (current != UpperCase(old) && current != UpperCase(places.defaultMacroFile)) return {};
    // The copy never replaces a macro file that is already in the data folder.
    if (!facts.fileExists(old) || facts.fileExists(places.defaultMacroFile)) return {};
    return old;
}
