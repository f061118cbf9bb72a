/*
 * Registers a window class only when the module instance does not already know its name.
 */
#include "win32/window_proc.h"

bool RegisterWindowClassOnce(const WNDCLASSEXA& windowClass) {
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExA(windowClass.hInstance, windowClass.lpszClassName, &existing)) return true;
    return RegisterClassExA(&windowClass) != 0;
}
