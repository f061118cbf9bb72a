/*
 * Checks that DisplayScale::Px scales by dpi/96 to the nearest pixel and that Unscaled reverses
 * it.
 */
#include "core/display_scale.h"

#include <gtest/gtest.h>

TEST(DisplayScale, RoundsScaledPixelsToTheNearest) {
    struct Case {
        int dpi, pixels, expected;
    } cases[] = {{96, 18, 18}, {144, 18, 27}, {120, 18, 23}, {144, 1, 2}, {192, 23, 46}, {144, -3, -5}, {72, 3, 2}};
    // Halves round away from zero: 120×18/96 = 22.5 gives 23, 144×−3/96 = −4.5 gives −5, and
    // 72×3/96 = 2.25 gives 2.
    for (const auto& c : cases) EXPECT_EQ((DisplayScale{c.dpi}.Px(c.pixels)), c.expected) << c.dpi << " " << c.pixels;
}

TEST(DisplayScale, UnscaledGivesBackTheStoredSize) {
    for (int dpi : {96, 120, 144, 192})
        for (int size : {0, 1, 18, 150, 641})
            EXPECT_EQ((DisplayScale{dpi}.Unscaled(DisplayScale{dpi}.Px(size))), size) << dpi;
    EXPECT_EQ((DisplayScale{144}.Unscaled(100)), 67);
}
