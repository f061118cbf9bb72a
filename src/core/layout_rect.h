#pragma once
// Places of controls, written for 96 DPI as corner and size, and scaled to the screen edge by
// edge: controls that touch or line up at 96 DPI still do on any screen.
#include "core/display_scale.h"
#include "core/window_system.h"

constexpr Rect RectAt(int left, int top, int width, int height) { return Rect{left, top, left + width, top + height}; }

inline Rect ScaledRect(const DisplayScale& scale, const Rect& layout) {
    return Rect{scale.Px(layout.left), scale.Px(layout.top), scale.Px(layout.right), scale.Px(layout.bottom)};
}
