#pragma once
// Controls placed in 96-DPI units and scaled in one place.
#include <windows.h>

#include "core/layout_rect.h"

//--- rectangles
inline RECT ToRECT(const Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
inline Rect FromRECT(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }
// A rectangle from its corner and size (not scaled).
inline RECT At(int left, int top, int width, int height = 20) { return ToRECT(RectAt(left, top, width, height)); }
inline RECT ScaledRECT(const DisplayScale& scale, const RECT& layout) {
    return ToRECT(ScaledRect(scale, FromRECT(layout)));
}

//--- controls
struct ControlSpec {
    const char* className;
    const char* text;
    DWORD style;  // WS_CHILD | WS_VISIBLE are added
    DWORD exStyle;
    RECT layout;  // 96-DPI units
    int id;
};

// A child control at its scaled place, in the default GUI font; null when it could not be made.
HWND HwndAddControl(HWND parent, const DisplayScale& scale, const ControlSpec& spec);
