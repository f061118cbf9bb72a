#pragma once
// Power, system parameters, screen saver, display mode, default printer, wallpaper, taskbar,
// desktop arrangement and the shell object's commands.
#include <cstdint>
#include <string>
#include <string_view>

#include "player/desktop_shell.h"
#include "player/display_modes.h"
#include "player/player.h"
#include "player/power_control.h"
#include "player/printers.h"
#include "player/system_settings.h"

struct SystemPlatform {
    PowerControl& power;
    SystemSettings& settings;
    DesktopArrangement& desktop;
    DisplayModes& displays;
    Printers& printers;
    DesktopShell& shell;
    bool isNT = true;
    bool shellUsable = false;  // decided once at start-up (ShellObjectUsable)
};

class SystemCommands : public TokenFamilyHandler {
public:
    explicit SystemCommands(const SystemPlatform& platform) : platform_(platform) {}
    TokenOutcome Execute(Player& player, ScriptLevel& level, const Token& token) override;

private:
    void EndSession(ExitMode mode);
    // Chooses the mode by its index in the system's list; every failure is shown.
    void SwitchDisplayMode(PlaybackWindows& windows, std::uint32_t index);
    void MakeDefaultPrinter(PlaybackWindows& windows, const std::string& name);
    void SetWallpaper(TokenId id, const std::string& file, std::int32_t x, std::int32_t y);
    void CallShell(PlaybackWindows& windows, TokenId id, std::uint8_t folderIndex);

    SystemPlatform platform_;
};

// The special folder that "<EXPCP>" .. "<EXPUD>" (0..13) open, and the shell call's name in failure titles.
std::int32_t ExploreFolderNumber(std::uint8_t index);
std::string_view ShellCallName(TokenId id);
