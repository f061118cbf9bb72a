/*
 * Computes where windows go when they are tiled or cascaded inside a rectangle, as pure arithmetic
 * returning rectangles in placement order. Tiling splits the area into lines and each line into
 * equal shares. Cascading steps each window diagonally and starts again at the corner when the
 * next window would leave the area.
 */
#include "player/window_arrangement.h"

#include <cmath>

namespace {

// Up to three windows get one line each. From four on it is the rounded-up square root: 4 gives 2
// lines, 5 gives 3, 10 gives 4.
std::size_t LineCount(std::size_t count) {
    if (count <= 3) return count;
    return static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(count))));
}

// The share `index` of `parts` equal shares of [from, from + length); the last one takes the rest.
std::int32_t Edge(std::int32_t from, std::int32_t length, std::size_t index, std::size_t parts) {
    // The multiplication is done in 64 bits so that large areas cannot overflow. For from 0,
    // length 100 and 3 parts the edges are 0, 33, 66 and 100: neighbours share edges and the last
    // one reaches the end exactly.
    return from + static_cast<std::int32_t>(static_cast<std::int64_t>(length) * static_cast<std::int64_t>(index) /
                                            static_cast<std::int64_t>(parts));
}

}  // namespace

std::vector<Rect> TileRects(Rect area, std::size_t count, TileMode mode) {
    std::vector<Rect> rects;
    if (count == 0) return rects;
    const std::size_t lines = LineCount(count);
    const std::int32_t width = area.right - area.left, height = area.bottom - area.top;
    std::size_t placed = 0;
    for (std::size_t line = 0; line < lines; ++line) {
        // The later lines take one more window each when the count does not divide evenly.
        const std::size_t inLine = count / lines + (line >= lines - count % lines ? 1 : 0);
        for (std::size_t i = 0; i < inLine; ++i, ++placed) {
            Rect r;
            if (mode == TileMode::Vertical) {
                r.left = Edge(area.left, width, line, lines);
                r.right = Edge(area.left, width, line + 1, lines);
                r.top = Edge(area.top, height, i, inLine);
                r.bottom = Edge(area.top, height, i + 1, inLine);
            } else {
                r.top = Edge(area.top, height, line, lines);
                r.bottom = Edge(area.top, height, line + 1, lines);
                r.left = Edge(area.left, width, i, inLine);
                r.right = Edge(area.left, width, i + 1, inLine);
            }
            rects.push_back(r);
        }
    }
    return rects;
}

std::vector<Rect> CascadeRects(Rect area, std::size_t count, std::int32_t step) {
    std::vector<Rect> rects;
    // For an 800 by 600 area each window is 600 by 450.
    const std::int32_t width = (area.right - area.left) * 3 / 4, height = (area.bottom - area.top) * 3 / 4;
    std::int32_t offset = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // With a step of 30 in that area, offsets 0 to 150 fit, because 150 + 450 = 600. The
        // seventh window, at 180, would reach 630, so it restarts at 0.
        if (area.left + offset + width > area.right || area.top + offset + height > area.bottom) offset = 0;
        rects.push_back(
            Rect{area.left + offset, area.top + offset, area.left + offset + width, area.top + offset + height});
        // A zero or negative step is treated as 1, so windows never pile exactly on top of each
        // other.
        offset += step > 0 ? step : 1;
    }
    return rects;
}
