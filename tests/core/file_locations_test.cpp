/*
 * Tests ChooseFileLocations, which puts the settings, default macro and capture files in one
 * folder, and the helpers that name an older file to move there. Machine stands in for the disk.
 * Its two sets answer the writable and exists questions through lambdas, so a test changes what
 * the code sees by inserting paths.
 */
#include "core/file_locations.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct Machine {
    std::set<std::string> writable;
    std::set<std::string> files;

    // The lambdas capture this, so facts made once still see paths inserted into the sets later,
    // and the facts must not outlive the Machine.
    FolderFacts Facts(std::string appData = "C:\\Users\\ann\\AppData\\Roaming") const {
        return FolderFacts{"C:\\Program Files\\Tapwright 99", std::move(appData), "C:\\WINDOWS",
                           [this](const std::string& f) { return writable.count(f) > 0; },
                           [this](const std::string& f) { return files.count(f) > 0; }};
    }
};

constexpr char kProgram[] = "C:\\Program Files\\Tapwright 99";
constexpr char kData[] = "C:\\Users\\ann\\AppData\\Roaming\\Tapwright 99";

}  // namespace

// The program folder is used when it is writable or when there is no app-data folder. Otherwise
// the files go to a Tapwright 99 folder under app data, and beside_program tells which folder was
// chosen.
TEST(FileLocations, AllThreeFilesFollowOneFolder) {
    struct Case {
        bool programWritable;
        std::string appData;
        std::string expectedDir;
        bool beside;
    } cases[] = {
        {true, "C:\\Users\\ann\\AppData\\Roaming", kProgram, true},  // portable copy
        {false, "C:\\Users\\ann\\AppData\\Roaming", kData, false},   // installed for all users
        {false, "", kProgram, true},                                 // no data folder at all
    };
    for (const auto& c : cases) {
        Machine m;
        if (c.programWritable) m.writable.insert(kProgram);
        const FileLocations places = ChooseFileLocations(m.Facts(c.appData));
        EXPECT_EQ(places.dataDir, c.expectedDir);
        EXPECT_EQ(places.beside_program, c.beside);
        EXPECT_EQ(places.settingsFile, c.expectedDir + "\\TAPWR.INI");
        EXPECT_EQ(places.defaultMacroFile, c.expectedDir + "\\TAPWR.TPW");
        EXPECT_EQ(places.captureFile, c.expectedDir + "\\TempCap.Txt");
    }
}

// A settings file in the Windows folder is offered for migration only while none exists at the new
// place, so it moves once.
TEST(FileLocations, OldSettingsInTheWindowsFolderMoveOnceOnly) {
    Machine m;
    const FolderFacts facts = m.Facts();
    const FileLocations places = ChooseFileLocations(facts);
    EXPECT_EQ(SettingsFileToMigrate(places, facts), "");  // nothing anywhere: a first start

    m.files.insert("C:\\WINDOWS\\TAPWR.INI");
    EXPECT_EQ(SettingsFileToMigrate(places, facts), "C:\\WINDOWS\\TAPWR.INI");

    m.files.insert(places.settingsFile);  // already moved: the new file wins from now on
    EXPECT_EQ(SettingsFileToMigrate(places, facts), "");
}

// The path a settings file names is compared without case. The old default file beside the program
// moves, but a file elsewhere does not. Nothing moves over an existing target, or when the program
// folder is writable and the file can stay.
TEST(FileLocations, OldMacroFileBesideAReadOnlyProgramMovesToTheDataFolder) {
    Machine m;
    const std::string old = std::string(kProgram) + "\\TAPWR.TPW";
    m.files.insert(old);
    const FolderFacts facts = m.Facts();
    const FileLocations places = ChooseFileLocations(facts);
    EXPECT_EQ(MacroFileToMigrate(places, facts, "c:\\program files\\tapwright 99\\tapwr.tpw"), old);
    EXPECT_EQ(MacroFileToMigrate(places, facts, places.defaultMacroFile), old);  // no settings file named it
    EXPECT_EQ(MacroFileToMigrate(places, facts, "D:\\Work\\MINE.TPW"), "");      // the user's own file stays

    m.files.insert(places.defaultMacroFile);  // never over a macro file already there
    EXPECT_EQ(MacroFileToMigrate(places, facts, old), "");

    m.writable.insert(kProgram);  // a portable copy keeps its file where it is
    const FileLocations beside = ChooseFileLocations(facts);
    EXPECT_EQ(MacroFileToMigrate(beside, facts, old), "");
}

// Only checks that each of the three full paths appears somewhere in the text.
TEST(FileLocations, TextNamesEveryFile) {
    Machine m;
    const FileLocations places = ChooseFileLocations(m.Facts());
    const std::string text = FileLocationsText(places);
    for (const std::string& file : {places.settingsFile, places.defaultMacroFile, places.captureFile})
        EXPECT_NE(text.find(file), std::string::npos) << file;
}
