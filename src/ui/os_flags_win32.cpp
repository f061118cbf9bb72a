/*
 * Reads the Windows version once: hooks count as supported on the 9x line or on NT above version
 * 3, and input attachment is needed only on 9x releases whose minor version is not zero.
 */
#include "ui/os_flags_win32.h"

#include <windows.h>

OsFlags QueryOsFlags() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    GetVersionExA(&info);
#pragma GCC diagnostic pop
    OsFlags flags;
    const bool nt = info.dwPlatformId == VER_PLATFORM_WIN32_NT;
    const bool win9x = info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
    flags.isNT = nt && info.dwMajorVersion > 3;
    flags.hooksSupported = win9x || flags.isNT;
    flags.needsAttachInput = win9x && info.dwMinorVersion != 0;
    return flags;
}
