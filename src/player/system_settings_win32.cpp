/*
 * Implements system parameters, the screen saver, the wallpaper's registry values and desktop
 * arrangement through user32, the registry and the shell, plus the browser-version read. Cascading
 * and tiling first ask the system to arrange the desktop. When that call returns 0, the program
 * collects the top-level windows that qualify and sets their sizes from CascadeRects or TileRects
 * within the work area. Registry access goes through RegistryKey, whose callers test get() before
 * using the key.
 */
#include <windows.h>

#include <vector>

#include "core/unique_handle_win32.h"
#include "player/system_platform_win32.h"
#include "player/window_arrangement.h"

namespace {

class RegistryKey {
public:
    RegistryKey(HKEY root, const char* path, REGSAM access) {
        // On failure the handle is released, and callers check get() before using the key.
        if (RegOpenKeyExA(root, path, 0, access, key_.put()) != ERROR_SUCCESS) key_.release();
    }
    HKEY get() const { return key_.get(); }

private:
    UniqueHkey key_;
};

// Returning TRUE lets EnumWindows go on, so each skipped window returns TRUE. The push_back is
// wrapped because an exception must not cross the system callback; FALSE stops the enumeration and
// keeps the windows collected so far.
BOOL CALLBACK CollectArrangeable(HWND window, LPARAM list) noexcept {
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE));
    if (!IsWindowVisible(window) || IsIconic(window) || GetWindow(window, GW_OWNER) != nullptr) return TRUE;
    if ((style & WS_CAPTION) != WS_CAPTION || (exStyle & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST)) != 0) return TRUE;
    char className[32] = "";
    GetClassNameA(window, className, sizeof className);
    // The taskbar and the desktop window are left out. A class name longer than the 32-character
    // buffer is cut short and matches neither.
    if (lstrcmpA(className, "Shell_TrayWnd") == 0 || lstrcmpA(className, "Progman") == 0) return TRUE;
    try {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

// The desktop's arrangeable windows, front first.
std::vector<HWND> ArrangeableWindows() {
    std::vector<HWND> windows;
    EnumWindows(&CollectArrangeable, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

Rect WorkArea() {
    // Starts as the whole screen, which SPI_GETWORKAREA replaces with the area left free by the
    // taskbar and other app bars.
    RECT r{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
    return Rect{r.left, r.top, r.right, r.bottom};
}

void PlaceWindows(const std::vector<HWND>& windows, const std::vector<Rect>& rects) {
    // Windows and rectangles are paired by index, and any extra on either side is ignored. A
    // maximised window is restored first so that the new rectangle becomes its normal size;
    // SWP_NOZORDER and SWP_NOACTIVATE keep the stacking order and the focus.
    for (std::size_t i = 0; i < windows.size() && i < rects.size(); ++i) {
        if (IsZoomed(windows[i])) ShowWindow(windows[i], SW_RESTORE);
        const Rect& r = rects[i];
        SetWindowPos(windows[i], nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace

bool SystemSettingsWin32::SetParameter(SystemParameter parameter, std::uint32_t value) {
    // The enum values are the SPI action numbers, so the cast passes them through unchanged; value
    // goes in uiParam, so KeyboardDelay with 2 sends action 23 with 2.
    return SystemParametersInfoA(static_cast<UINT>(parameter), value, nullptr, 0) != FALSE;
}

bool SystemSettingsWin32::ScreenSaverActive() {
    BOOL active = FALSE;
    // True only when the query succeeds and the flag is set.
    return SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0) && active;
}

// Posted, not sent, so the call returns without waiting for the screen saver to start.
void SystemSettingsWin32::StartScreenSaver() { PostMessageA(GetDesktopWindow(), WM_SYSCOMMAND, SC_SCREENSAVE, 0); }

bool SystemSettingsWin32::WriteDesktopValue(const std::string& name, const std::string& value) {
    RegistryKey key(HKEY_CURRENT_USER, "Control Panel\\Desktop", KEY_SET_VALUE);
    if (!key.get()) return false;
    // The size counts the terminating null, as a REG_SZ value needs.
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
    // Shown without taking the activation: the macro's next keys belong to the window it types into.
    ShowWindow(taskbar, SW_SHOWNA);
    // The work area is given back at the edge the taskbar occupies, wherever the user put it.
    APPBARDATA bar{};
    bar.cbSize = sizeof bar;
    bar.hWnd = taskbar;
    // When the taskbar's position can't be read, the taskbar is shown but the work area is left as
    // it is.
    if (!SHAppBarMessage(ABM_GETTASKBARPOS, &bar)) return;
    SHAppBarMessage(ABM_SETPOS, &bar);
}

// Where the system arranges nothing (Wine answers 0 without moving a window), the program
// arranges the desktop's windows itself.
void DesktopArrangementWin32::CascadeWindows() {
    if (::CascadeWindows(nullptr, 0, nullptr, 0, nullptr) != 0) return;
    std::vector<HWND> windows = ArrangeableWindows();
    // The front window comes last, so that it lies on top of the pile where it can be seen whole.
    std::vector<HWND> backFirst(windows.rbegin(), windows.rend());
    // Each window is offset by one caption plus one sizing frame, so metrics of 20 and 4 give a
    // 24-pixel step.
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYSIZEFRAME);
    PlaceWindows(backFirst, CascadeRects(WorkArea(), backFirst.size(), step));
}

void DesktopArrangementWin32::TileWindows(TileMode mode) {
    const UINT how = mode == TileMode::Horizontal ? MDITILE_HORIZONTAL : MDITILE_VERTICAL;
    if (::TileWindows(nullptr, how, nullptr, 0, nullptr) != 0) return;
    // Unlike the cascade, tiling keeps the enumeration order, so the front window gets the first
    // rectangle.
    const std::vector<HWND> windows = ArrangeableWindows();
    PlaceWindows(windows, TileRects(WorkArea(), windows.size(), mode));
}

std::optional<std::string> ReadBrowserVersion() {
    RegistryKey key(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Internet Explorer", KEY_QUERY_VALUE);
    if (!key.get()) return std::nullopt;
    char buffer[256];
    // One byte is held back so that the terminator written after the query always fits, since a
    // stored string need not end in a null.
    DWORD size = sizeof buffer - 1;
    DWORD type = 0;
    if (RegQueryValueExA(key.get(), "Version", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ)
        return std::nullopt;
    // size now holds the bytes actually copied, so the null goes right after them.
    buffer[size] = '\0';
    return std::string(buffer);
}
