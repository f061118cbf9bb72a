#pragma once
// What the program body creates before the main window exists and hands to it.
#include <memory>
#include <string>
#include <vector>

#include "core/file_locations.h"
#include "core/settings.h"
#include "storage/activation_table.h"

struct AppState {
    std::string appDir;    // without a trailing backslash
    FileLocations places;  // settings, default macro file and capture file
    std::string commandLine;
    std::vector<std::string> args;
    int showCmd = 0;  // as the process was started
    std::unique_ptr<ActivationTable> table;
    std::unique_ptr<Settings> settings;
    SettingsFonts fonts;
};

// One bit per dialog window of the program; set while that dialog shows.
struct DialogFlags {
    unsigned bits = 0;
    bool AnyOpen() const { return bits != 0; }
    void ClearAll() { bits = 0; }
};
