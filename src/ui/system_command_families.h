#pragma once
// The system, file, network and sound command families with their Win32 collaborators,
// handed to the player as its family handlers.
#include <windows.h>

#include <memory>

#include "core/window_system.h"
#include "player/player.h"
#include "ui/os_flags_win32.h"

class SystemCommandFamilies {
public:
    SystemCommandFamilies(Player& player, HWND mainWindow, WindowSystem& windows, const OsFlags& os);
    ~SystemCommandFamilies();
    SystemCommandFamilies(const SystemCommandFamilies&) = delete;
    SystemCommandFamilies& operator=(const SystemCommandFamilies&) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
