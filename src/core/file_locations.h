#pragma once
// Where the settings file, the default macro file and the capture file live. One rule for
// all three: beside the program when the user may write there (a portable copy keeps
// everything together), otherwise in the user's application-data folder, where a standard
// user can always write once file virtualisation no longer hides a read-only program folder.
#include <functional>
#include <string>

constexpr char kDataFolderName[] = "Tapwright 99";
constexpr char kSettingsFileBaseName[] = "TAPWR.INI";
constexpr char kDefaultMacroFileBaseName[] = "TAPWR.TPW";
constexpr char kCaptureFileBaseName[] = "TempCap.Txt";

struct FileLocations {
    std::string dataDir;  // without a trailing backslash
    std::string settingsFile;
    std::string defaultMacroFile;
    std::string captureFile;
    bool beside_program = true;
};

struct FolderFacts {
    std::string programDir;  // the executable's folder, without a trailing backslash
    std::string appDataDir;  // the user's application-data folder; empty when the system has none
    std::string windowsDir;  // where older versions kept the settings file
    std::function<bool(const std::string& folder)> canWrite;
    std::function<bool(const std::string& file)> fileExists;
};

FileLocations ChooseFileLocations(const FolderFacts& facts);

// A settings file that exists only in the Windows directory is copied once to the new place,
// so an upgrade keeps its options. Empty when there is nothing to move.
std::string SettingsFileToMigrate(const FileLocations& places, const FolderFacts& facts);

// Text for the About window and the README: one line per file.
std::string FileLocationsText(const FileLocations& places);

// The macro file an older version kept beside the program, when the program folder can no
// longer be written and the data folder has no macro file yet: it is copied there once and
// becomes the current file. Empty when there is nothing to move.
std::string MacroFileToMigrate(const FileLocations& places, const FolderFacts& facts, const std::string& currentFile);
