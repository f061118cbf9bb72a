/*
 * Checks that KeepOnWorkArea moves a saved window rectangle back onto a work area at its own size,
 * and shrinks it to the area only when it is larger. For example, a 500-wide window saved at left
 * 1024 ends with its right edge on 1024, so its left is 524.
 */
#include <gtest/gtest.h>

#include "core/work_area.h"

namespace {

// Two rectangles count as equal only if all four edges match.
bool Same(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(KeepOnWorkArea, ASavedPlaceOffTheScreenComesBackWhole) {
    const Rect work{0, 0, 1024, 738};  // a 1024x768 screen, the taskbar below
    const struct {
        const char* name;
        Rect saved;
        Rect placed;
    } cases[] = {
        {"inside stays", {100, 50, 600, 450}, {100, 50, 600, 450}},
        {"left at the screen's right edge", {1024, 0, 1524, 400}, {524, 0, 1024, 400}},
        {"far right and below", {5000, 3000, 5500, 3400}, {524, 338, 1024, 738}},
        {"above and left", {-900, -700, -400, -300}, {0, 0, 500, 400}},
        {"larger than the area", {-10, -10, 2000, 1500}, {0, 0, 1024, 738}},
        {"partly off the bottom", {100, 600, 600, 1000}, {100, 338, 600, 738}},
    };
    for (const auto& c : cases) {
        const Rect placed = KeepOnWorkArea(c.saved, work);
        // On failure the message names the case and prints the placed edges.
        EXPECT_TRUE(Same(placed, c.placed))
            << c.name << ": " << placed.left << "," << placed.top << " " << placed.right << "," << placed.bottom;
    }
}

TEST(KeepOnWorkArea, ASecondMonitorLeftOfThePrimaryKeepsItsPlace) {
    // Negative coordinates are a valid place on a monitor left of the primary, so a window already
    // inside is not pulled toward zero.
    const Rect work{-1280, 0, 0, 1024};
    EXPECT_TRUE(Same(KeepOnWorkArea({-1000, 100, -500, 500}, work), Rect{-1000, 100, -500, 500}));
}

}  // namespace
