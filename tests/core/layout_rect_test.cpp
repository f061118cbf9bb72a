/*
 * Tests RectAt, which builds a Rect from its corner and size, and ScaledRect, which scales each
 * edge through DisplayScale.
 */
#include "core/layout_rect.h"

#include <gtest/gtest.h>

TEST(LayoutRect, RectAtTakesCornerAndSize) {
    const Rect r = RectAt(12, 30, 75, 23);
    EXPECT_EQ(r.left, 12);
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(r.right, 87);
    EXPECT_EQ(r.bottom, 53);
}

// Each edge is scaled on its own, not the width. At 144 DPI, top 5 becomes 7.5 and rounds to 8,
// and right 25 becomes 37.5 and rounds to 38.
TEST(LayoutRect, ScalesEachEdge) {
    struct Case {
        int dpi;
        Rect layout, expected;
    } cases[] = {
        {96, {10, 0, 25, 20}, {10, 0, 25, 20}},
        {120, {10, 0, 25, 20}, {13, 0, 31, 25}},
        {144, {10, 5, 25, 23}, {15, 8, 38, 35}},
        {192, {-3, 1, 0, 2}, {-6, 2, 0, 4}},
    };
    for (const auto& c : cases) {
        const Rect got = ScaledRect(DisplayScale{c.dpi}, c.layout);
        EXPECT_EQ(got.left, c.expected.left) << c.dpi;
        EXPECT_EQ(got.top, c.expected.top) << c.dpi;
        EXPECT_EQ(got.right, c.expected.right) << c.dpi;
        EXPECT_EQ(got.bottom, c.expected.bottom) << c.dpi;
    }
}

// A row of controls that touch at 96 DPI (buttons, a label and its field) must neither overlap
// nor part on any screen.
TEST(LayoutRect, NeighboursThatTouchStillTouchWhenScaled) {
    // Two neighbours share one layout edge value, and scaling edges rather than widths maps that
    // value to the same pixel. The sweep covers every left and width below 40 at common DPIs.
    for (int dpi : {96, 110, 120, 125, 144, 168, 192}) {
        const DisplayScale scale{dpi};
        for (int left = 0; left < 40; ++left)
            for (int width = 1; width < 40; ++width) {
                const Rect first = ScaledRect(scale, RectAt(left, 7, width, 23));
                const Rect second = ScaledRect(scale, RectAt(left + width, 7, 17, 23));
                EXPECT_EQ(first.right, second.left) << dpi << " " << left << " " << width;
                EXPECT_EQ(first.top, second.top) << dpi;
            }
    }
}
