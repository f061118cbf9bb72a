/*
 * One object implements power, settings, desktop arrangement, display modes, printers and shell
 * calls, and every action writes a line to the single log, so the order across all of them can be
 * checked. Queries answer from fields such as modes, printers, profileDevices and
 * screenSaverActive; result fields decide what the privilege, mode test, mode apply and shell
 * calls return, and the other actions report success.
 */
#pragma once
// The system commands' platform in memory: every call lands in one log.
#include <map>
#include <string>
#include <vector>

#include "player/desktop_shell.h"
#include "player/display_modes.h"
#include "player/power_control.h"
#include "player/printers.h"
#include "player/system_settings.h"

class FakeSystemPlatform : public PowerControl,
                           public SystemSettings,
                           public DesktopArrangement,
                           public DisplayModes,
                           public Printers,
                           public DesktopShell {
public:
    std::vector<std::string> log;
    bool privilegeGranted = true;
    bool screenSaverActive = false;
    std::vector<DisplayMode> modes;
    // Both mode results start at kDisplayChangeSuccessful; changing testResult or applyResult
    // alters only what TestMode or ApplyMode returns, and each call is logged first either way.
    std::int32_t testResult = kDisplayChangeSuccessful;
    std::int32_t applyResult = kDisplayChangeSuccessful;
    std::vector<PrinterEntry> printers;
    std::map<std::string, std::string> profileDevices;
    bool shellCallSucceeds = true;

    //--- PowerControl
    bool EnableShutdownPrivilege() override {
        // A refused privilege is logged with different text, so the log shows whether the request
        // succeeded.
        log.push_back(privilegeGranted ? "enable privilege" : "enable privilege refused");
        return privilegeGranted;
    }
    void DisableShutdownPrivilege() override { log.push_back("disable privilege"); }
    bool EndSession(ExitMode mode) override {
        // The mode is logged as its numeric value after "exit"; SetParameter logs parameter and
        // value as numbers the same way.
        log.push_back("exit " + std::to_string(static_cast<std::uint32_t>(mode)));
        return true;
    }
    //--- SystemSettings
    bool SetParameter(SystemParameter parameter, std::uint32_t value) override {
        log.push_back("spi " + std::to_string(static_cast<std::uint32_t>(parameter)) + " " + std::to_string(value));
        return true;
    }
    bool ScreenSaverActive() override { return screenSaverActive; }
    void StartScreenSaver() override { log.push_back("screen saver"); }
    bool WriteDesktopValue(const std::string& name, const std::string& value) override {
        log.push_back(name + "=" + value);
        return true;
    }
    bool ApplyWallpaper() override {
        log.push_back("apply wallpaper");
        return true;
    }
    //--- DesktopArrangement
    void HideTaskbar() override { log.push_back("hide taskbar"); }
    void ShowTaskbar() override { log.push_back("show taskbar"); }
    void CascadeWindows() override { log.push_back("cascade"); }
    void TileWindows(TileMode mode) override {
        log.push_back(mode == TileMode::Horizontal ? "tile horizontal" : "tile vertical");
    }
    //--- DisplayModes
    bool ModeAt(std::uint32_t index, DisplayMode& mode) override {
        // A mode with width 0 ends the listing just like an index past the end, so a zeroed entry
        // cuts the list short.
        if (index >= modes.size() || modes[index].width == 0) return false;
        mode = modes[index];
        return true;
    }
    std::int32_t TestMode(const DisplayMode& mode) override {
        log.push_back("test " + std::to_string(mode.width) + "x" + std::to_string(mode.height));
        return testResult;
    }
    std::int32_t ApplyMode(const DisplayMode& mode) override {
        log.push_back("apply " + std::to_string(mode.width) + "x" + std::to_string(mode.height));
        return applyResult;
    }
    //--- Printers
    std::vector<PrinterEntry> List() override { return printers; }
    std::string ProfileDevice(const std::string& device) override {
        const auto it = profileDevices.find(device);
        // An unknown device yields an empty string rather than a failure.
        return it == profileDevices.end() ? std::string() : it->second;
    }
    bool WriteDefaultDevice(const std::string& value) override {
        log.push_back("device=" + value);
        return true;
    }
    void BroadcastWindowsChange() override { log.push_back("broadcast windows"); }
    //--- DesktopShell
    bool Call(ShellCall call, std::int32_t folder) override {
        log.push_back("shell " + std::to_string(static_cast<int>(call)) + " " + std::to_string(folder));
        // Logged even when shellCallSucceeds is false.
        return shellCallSucceeds;
    }
};
