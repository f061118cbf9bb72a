/*
 * Declares the Windows implementations of the system commands' platform interfaces: the shutdown
 * privilege and ending the session, system parameters and wallpaper, taskbar and window
 * arrangement, display modes, printers and the shell object, plus a registry read of the browser
 * version. None of these classes declares a constructor or a data member, so each is
 * default-constructible and copyable as the language provides.
 */
#pragma once
// The Win32 side of the system commands.
#include <optional>
#include <string>

#include "player/desktop_shell.h"
#include "player/display_modes.h"
#include "player/power_control.h"
#include "player/printers.h"
#include "player/system_settings.h"

class PowerControlWin32 : public PowerControl {
public:
    bool EnableShutdownPrivilege() override;
    void DisableShutdownPrivilege() override;
    bool EndSession(ExitMode mode) override;
};

class SystemSettingsWin32 : public SystemSettings {
public:
    bool SetParameter(SystemParameter parameter, std::uint32_t value) override;
    bool ScreenSaverActive() override;
    void StartScreenSaver() override;
    bool WriteDesktopValue(const std::string& name, const std::string& value) override;
    bool ApplyWallpaper() override;
};

class DesktopArrangementWin32 : public DesktopArrangement {
public:
    void HideTaskbar() override;
    void ShowTaskbar() override;
    void CascadeWindows() override;
    void TileWindows(TileMode mode) override;
};

class DisplayModesWin32 : public DisplayModes {
public:
    bool ModeAt(std::uint32_t index, DisplayMode& mode) override;
    std::int32_t TestMode(const DisplayMode& mode) override;
    std::int32_t ApplyMode(const DisplayMode& mode) override;
};

class PrintersWin32 : public Printers {
public:
    std::vector<PrinterEntry> List() override;
    std::string ProfileDevice(const std::string& device) override;
    bool WriteDefaultDevice(const std::string& value) override;
    void BroadcastWindowsChange() override;
};

// Needs COM initialised on the calling thread.
class DesktopShellWin32 : public DesktopShell {
public:
    bool Call(ShellCall call, std::int32_t folder) override;
};

// "Version" of "Software\Microsoft\Internet Explorer" in HKEY_LOCAL_MACHINE, when there is one.
std::optional<std::string> ReadBrowserVersion();
