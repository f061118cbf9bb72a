#pragma once
// What the main window does after it loads a macro file, by where the load came from,
// and the file's name as the caption shows it.
#include <cstdint>
#include <string>
#include <vector>

enum class LoadOrigin : std::uint8_t {
    Startup,       // the file named in the settings, before the window is shown
    CommandLine,   // "/F" on the command line
    OpenFile,      // Open, a recent file, or a script's switch to another file
    NewFile,       // New (a missing file is created with the system macros)
    SharedReload,  // another user changed the shared file, or the sync period came round
};

enum class AfterLoadStep : std::uint8_t {
    FollowClaim,        // the network claim attaches to the file's sync file
    ReopenRemap,        // the key remapping of the file
    DropMenuTrayIcons,  // the popup menus' tray icons of the file that was open
    ShowInWindow,       // the caption and the list
    RememberRecent,     // the recent files and the settings
};

// In order. The load itself comes before them, with what every load rebuilds: the schedule,
// the menu tray icons, the hot keys and TypeKey index, the file's name for the caption.
std::vector<AfterLoadStep> AfterLoadSteps(LoadOrigin origin);
