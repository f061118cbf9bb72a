#include <windows.h>

#include "player/system_platform_win32.h"

namespace {

DEVMODEA ToDevMode(const DisplayMode& mode) {
    DEVMODEA devMode{};
    devMode.dmSize = sizeof devMode;
    devMode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL | DM_DISPLAYFREQUENCY;
    devMode.dmPelsWidth = mode.width;
    devMode.dmPelsHeight = mode.height;
    devMode.dmBitsPerPel = mode.bitsPerPixel;
    devMode.dmDisplayFrequency = mode.frequency;
    return devMode;
}

}  // namespace

bool DisplayModesWin32::ModeAt(std::uint32_t index, DisplayMode& mode) {
    DEVMODEA devMode{};
    devMode.dmSize = sizeof devMode;
    if (!EnumDisplaySettingsA(nullptr, index, &devMode)) return false;
    mode = {devMode.dmPelsWidth, devMode.dmPelsHeight, devMode.dmBitsPerPel, devMode.dmDisplayFrequency};
    return true;
}

std::int32_t DisplayModesWin32::TestMode(const DisplayMode& mode) {
    DEVMODEA devMode = ToDevMode(mode);
    return ChangeDisplaySettingsA(&devMode, CDS_TEST);
}

std::int32_t DisplayModesWin32::ApplyMode(const DisplayMode& mode) {
    DEVMODEA devMode = ToDevMode(mode);
    return ChangeDisplaySettingsA(&devMode, CDS_UPDATEREGISTRY);
}
