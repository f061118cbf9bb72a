/*
 * Implements PowerControl on Win32. The shutdown privilege is switched on or off in the current
 * process token, and EndSession passes the ExitMode value straight to ExitWindowsEx as its flags,
 * with no reason code.
 */
#include <windows.h>

#include "core/unique_handle_win32.h"
#include "player/system_platform_win32.h"

namespace {

// Any failing step returns false; the disable path ignores the result.
bool AdjustShutdownPrivilege(bool enable) {
    UniqueKernelHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.put())) return false;
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    if (!LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid)) return false;
    privileges.Privileges[0].Attributes = enable ? SE_PRIVILEGE_ENABLED : 0;
    if (!AdjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr)) return false;
    // The call succeeds even for a privilege the token does not hold (ERROR_NOT_ALL_ASSIGNED).
    return GetLastError() == ERROR_SUCCESS;
}

}  // namespace

bool PowerControlWin32::EnableShutdownPrivilege() { return AdjustShutdownPrivilege(true); }

void PowerControlWin32::DisableShutdownPrivilege() { AdjustShutdownPrivilege(false); }

bool PowerControlWin32::EndSession(ExitMode mode) { return ExitWindowsEx(static_cast<UINT>(mode), 0) != FALSE; }
