/*
 * Moves a rectangle into a work area one axis at a time, shrinking it first when it is larger than
 * the area.
 */
#include "core/work_area.h"

#include <algorithm>

namespace {

// One axis: the span [start, start + length) moved inside [low, high), cut when longer.
void Fit(std::int32_t& start, std::int32_t& end, std::int32_t low, std::int32_t high) {
    // Example: a span of 100..400 inside 0..250 gives length 250; start is clamped to 0 and end
    // becomes 250.
    const std::int32_t length = std::min(end - start, high - low);
    start = std::clamp(start, low, high - length);
    end = start + length;
}

}  // namespace

Rect KeepOnWorkArea(const Rect& window, const Rect& workArea) {
    // An empty or inverted work area leaves the window as it is.
    if (workArea.right <= workArea.left || workArea.bottom <= workArea.top) return window;
    Rect placed = window;
    // Inverted window edges are collapsed to zero size, so Fit never sees a negative length.
    if (placed.right < placed.left) placed.right = placed.left;
    if (placed.bottom < placed.top) placed.bottom = placed.top;
    Fit(placed.left, placed.right, workArea.left, workArea.right);
    Fit(placed.top, placed.bottom, workArea.top, workArea.bottom);
    return placed;
}
