#include <windows.h>

#include "player/system_platform_win32.h"

namespace {

class RegistryKey {
public:
    RegistryKey(HKEY root, const char* path, REGSAM access) {
        if (RegOpenKeyExA(root, path, 0, access, &key_) != ERROR_SUCCESS) key_ = nullptr;
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    ~RegistryKey() {
        if (key_) RegCloseKey(key_);
    }
    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

}  // namespace

bool SystemSettingsWin32::SetParameter(SystemParameter parameter, std::uint32_t value) {
    return SystemParametersInfoA(static_cast<UINT>(parameter), value, nullptr, 0) != FALSE;
}

bool SystemSettingsWin32::ScreenSaverActive() {
    BOOL active = FALSE;
    return SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0) && active;
}

void SystemSettingsWin32::StartScreenSaver() {
    PostMessageA(GetDesktopWindow(), WM_SYSCOMMAND, SC_SCREENSAVE, 0);
}

bool SystemSettingsWin32::WriteDesktopValue(const std::string& name, const std::string& value) {
    RegistryKey key(HKEY_CURRENT_USER, "Control Panel\\Desktop", KEY_SET_VALUE);
    if (!key.get()) return false;
    return RegSetValueExA(key.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

bool SystemSettingsWin32::ApplyWallpaper() {
    // No file name: the desktop reads the values just written to the registry.
    return SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, nullptr, SPIF_SENDWININICHANGE) != FALSE;
}

void DesktopArrangementWin32::HideTaskbar() {
    if (HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr)) ShowWindow(taskbar, SW_HIDE);
}

void DesktopArrangementWin32::ShowTaskbar() {
    HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr);
    if (!taskbar) return;
    ShowWindow(taskbar, SW_RESTORE);
    // The work area is given back at the edge the taskbar occupies, wherever the user put it.
    APPBARDATA bar{};
    bar.cbSize = sizeof bar;
    bar.hWnd = taskbar;
    if (!SHAppBarMessage(ABM_GETTASKBARPOS, &bar)) return;
    SHAppBarMessage(ABM_SETPOS, &bar);
}

void DesktopArrangementWin32::CascadeWindows() { ::CascadeWindows(nullptr, 0, nullptr, 0, nullptr); }

void DesktopArrangementWin32::TileWindows(TileMode mode) {
    ::TileWindows(nullptr, mode == TileMode::Horizontal ? MDITILE_HORIZONTAL : MDITILE_VERTICAL, nullptr, 0,
                  nullptr);
}

std::optional<std::string> ReadBrowserVersion() {
    RegistryKey key(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Internet Explorer", KEY_QUERY_VALUE);
    if (!key.get()) return std::nullopt;
    char buffer[256];
    DWORD size = sizeof buffer - 1;
    DWORD type = 0;
    if (RegQueryValueExA(key.get(), "Version", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ)
        return std::nullopt;
    buffer[size] = '\0';
    return std::string(buffer);
}
