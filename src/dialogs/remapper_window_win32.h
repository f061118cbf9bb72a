#pragma once
// "Keyboard Remapper" and its "Select Character" grid, over the live remapping tables.
#include <windows.h>

#include <cstdint>

#include "core/window_system.h"

// Shows the remapper modally; true when some table byte was changed.
bool ShowKeyboardRemapper(HWND owner, WindowSystem& windows, std::uint8_t* tables, bool browseMode);
