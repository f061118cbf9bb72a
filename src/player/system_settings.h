#pragma once
// System parameters, the screen saver, the wallpaper's registry values, and the desktop's windows.
#include <cstdint>
#include <string>

// The system's own action numbers (SPI_*).
enum class SystemParameter : std::uint32_t {
    Border = 6,
    KeyboardSpeed = 11,
    ScreenSaveTimeout = 15,
    ScreenSaveActive = 17,
    KeyboardDelay = 23,
};

struct SystemSettings {
    virtual ~SystemSettings() = default;
    // Set for this session only: not written to the user profile, not broadcast.
    virtual bool SetParameter(SystemParameter parameter, std::uint32_t value) = 0;
    virtual bool ScreenSaverActive() = 0;
    virtual void StartScreenSaver() = 0;
    // A string value of the current user's "Control Panel\Desktop" key.
    virtual bool WriteDesktopValue(const std::string& name, const std::string& value) = 0;
    // Has the desktop take over the wallpaper values from the registry.
    virtual bool ApplyWallpaper() = 0;
};

enum class TileMode : std::uint8_t { Horizontal, Vertical };

struct DesktopArrangement {
    virtual ~DesktopArrangement() = default;
    virtual void HideTaskbar() = 0;
    // Shows the taskbar again at the edge and place it had.
    virtual void ShowTaskbar() = 0;
    virtual void CascadeWindows() = 0;
    virtual void TileWindows(TileMode mode) = 0;
};
