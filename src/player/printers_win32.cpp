/*
 * Reads and sets printers through Win32. EnumPrintersA lists local and connected printers, while
 * the default printer is read from the profile's "Devices" section, written to its "windows"
 * section, and announced by a broadcast.
 */
#include <windows.h>
#include <winspool.h>

#include <vector>

#include "player/system_platform_win32.h"

namespace {

// Null printer fields become empty strings.
std::string Text(const char* s) { return s ? std::string(s) : std::string(); }

}  // namespace

std::vector<PrinterEntry> PrintersWin32::List() {
    constexpr DWORD kFlags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD needed = 0, count = 0;
    // The first call only asks for the buffer size; a size of zero yields an empty list.
    EnumPrintersA(kFlags, nullptr, 2, nullptr, 0, &needed, &count);
    if (needed == 0) return {};
    std::vector<BYTE> buffer(needed);
    if (!EnumPrintersA(kFlags, nullptr, 2, buffer.data(), needed, &needed, &count)) return {};
    std::vector<PrinterEntry> printers;
    const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
    for (DWORD i = 0; i < count; ++i)
        printers.push_back({Text(info[i].pPrinterName), Text(info[i].pDriverName), Text(info[i].pPortName)});
    return printers;
}

std::string PrintersWin32::ProfileDevice(const std::string& device) {
    char buffer[512];
    // A missing entry yields the empty default; longer values are cut to fit the 512-byte buffer.
    const DWORD length = GetProfileStringA("Devices", device.c_str(), "", buffer, sizeof buffer);
    return std::string(buffer, length);
}

bool PrintersWin32::WriteDefaultDevice(const std::string& value) {
    return WriteProfileStringA("windows", "device", value.c_str()) != FALSE;
}

void PrintersWin32::BroadcastWindowsChange() {
    DWORD_PTR result = 0;
    // The broadcast's result is not read.
    SendMessageTimeoutA(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>("windows"), SMTO_NORMAL, 1000,
                        &result);
}
