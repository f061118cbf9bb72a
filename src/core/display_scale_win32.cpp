/*
 * Reads the primary screen's vertical dots per inch into a DisplayScale, keeping 96 when the
 * screen cannot be queried.
 */
#include "core/display_scale_win32.h"

#include <windows.h>

DisplayScale ScreenDisplayScale() {
    DisplayScale scale;
    HDC screen = GetDC(nullptr);
    if (!screen) return scale;
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    if (dpi > 0) scale.dpi = dpi;
    return scale;
}
