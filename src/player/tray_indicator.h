#pragma once
// The tray icon as the player changes it; the main window implements it.
#include <string_view>

inline constexpr std::string_view kRunningTrayTip = "Macro Is Running - Right Click to Abort";
inline constexpr std::string_view kIdleTrayTip = "Tapwright 99";

struct TrayIndicator {
    virtual ~TrayIndicator() = default;
    virtual void ShowRunningIcon(std::string_view tooltip) = 0;
    virtual void ShowIdleIcon(std::string_view tooltip) = 0;
};
