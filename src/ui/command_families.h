#pragma once
// The system, file, network and sound command families with their Win32 collaborators,
// handed to the player as its family handlers.
#include <windows.h>

#include <memory>

#include "core/window_system.h"
#include "player/player.h"
#include "ui/os_flags_win32.h"

class CommandFamilies {
public:
    CommandFamilies(Player& player, HWND mainWindow, WindowSystem& windows, const OsFlags& os);
    ~CommandFamilies();
    CommandFamilies(const CommandFamilies&) = delete;
    CommandFamilies& operator=(const CommandFamilies&) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
