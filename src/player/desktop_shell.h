#pragma once
// The shell automation object's calls, and the rule that decides whether it can be used.
#include <cstdint>
#include <optional>
#include <string>

enum class ShellCall : std::uint8_t {
    MinimizeAll,
    UndoMinimizeAll,
    Suspend,
    EjectPC,
    SetTime,
    FindComputer,
    FindFiles,
    FileRun,
    Explore,
};

struct DesktopShell {
    virtual ~DesktopShell() = default;
    // Creates the object for the one call and releases it; `folder` is the special folder of Explore.
    virtual bool Call(ShellCall call, std::int32_t folder) = 0;
};

// From the installed browser's version ("Software\Microsoft\Internet Explorer", "Version"):
// the number before its first "." must be greater than 3.
bool ShellObjectUsable(const std::optional<std::string>& browserVersion);
