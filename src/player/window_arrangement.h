#pragma once
// Where cascaded and tiled windows go, for systems whose own arrangement does nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/window_system.h"
#include "player/system_settings.h"

// `count` rectangles filling `area`: vertical tiles stand side by side in columns, horizontal
// ones lie in rows; from four windows on, a grid of about square-root-many lines.
std::vector<Rect> TileRects(Rect area, std::size_t count, TileMode mode);
// `count` rectangles three quarters of `area`'s size, each `step` right of and below the one
// before, starting again at the corner when the next would leave the area.
std::vector<Rect> CascadeRects(Rect area, std::size_t count, std::int32_t step);
