#pragma once
// A saved window place made visible again: the screen it was on may be gone or smaller.
#include "core/window_system.h"

// `window` moved (and, when larger, cut) so that it lies wholly inside `workArea`.
Rect KeepOnWorkArea(const Rect& window, const Rect& workArea);
