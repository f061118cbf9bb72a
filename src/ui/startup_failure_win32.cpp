/*
 * Shows a topmost error box with no owner window, then ends the process with exit code 1.
 */
#include "ui/startup_failure_win32.h"

#include <windows.h>

void FailStartup(const char* text) {
    MessageBoxA(nullptr, text, "System Error", MB_OK | MB_ICONERROR | MB_TOPMOST);
    ExitProcess(1);
}
