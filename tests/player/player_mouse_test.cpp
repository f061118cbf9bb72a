// Mouse moves land on the pixel the script names, in every screen size, under both ways a
// system maps normalised coordinates back to pixels; relative moves move exactly.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "player/player_rig.h"

namespace {

// The pixel the pointer ends on, as LandedOn computes it.
struct Landing {
    int x, y;
};

// The pixel a system puts the pointer on for normalised (nx, ny): Windows divides by 65536,
// Wine-like systems by 65535; both truncate.
Landing LandedOn(const std::string& move, Point screen, bool by65535) {
    long nx = 0, ny = 0;
    // Any event that is not a "move" gives -1,-1, which can match no target, so the test fails.
    if (std::sscanf(move.c_str(), "move %ld,%ld", &nx, &ny) != 2) return {-1, -1};
    const long divisor = by65535 ? 65535 : 65536;
    // For example, on a 1024-wide screen, nx = 32768 gives 32768 * 1024 / 65536 = 512 under
    // Windows' divisor.
    return {static_cast<int>(nx * screen.x / divisor), static_cast<int>(ny * screen.y / divisor)};
}

struct ScreenCase {
    const char* name;
    Point screen;
};

class MouseLandingTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(MouseLandingTest, AbsoluteMovesLandOnTheNamedPixel) {
    const Point screen = GetParam().screen;
    // The corners, (1,1), a fixed point and the centre cover rounding at both ends of the range.
    for (const Point target : {Point{0, 0}, Point{1, 1}, Point{100, 200}, Point{screen.x / 2, screen.y / 2},
                               Point{screen.x - 1, screen.y - 1}}) {
        // A fresh rig for each target, so only this move's event is read.
        PlayerRig rig;
        rig.windows.screen = screen;
        char script[40];
        std::snprintf(script, sizeof script, "<MMS:%05d,%05d>", target.x, target.y);
        rig.Play(script);
        ASSERT_EQ(rig.input.events.size(), 1u) << script;
        // The same normalised value must truncate to the target under both divisors.
        for (const bool by65535 : {false, true}) {
            const Landing at = LandedOn(rig.input.events[0], screen, by65535);
            EXPECT_EQ(at.x, target.x) << script << (by65535 ? " /65535" : " /65536");
            EXPECT_EQ(at.y, target.y) << script << (by65535 ? " /65535" : " /65536");
        }
    }
}

TEST_P(MouseLandingTest, RelativeMovesMoveExactlyAndDoNotDrift) {
    const Point screen = GetParam().screen;
    for (const bool by65535 : {false, true}) {
        PlayerRig rig;
        rig.windows.screen = screen;
        rig.windows.cursor = {screen.x / 2, screen.y / 2};
        const Point start = rig.windows.cursor;
        // Ten moves of -10,+7: the pointer follows each landing, as the system's would.
        for (int i = 0; i < 10; ++i) {
            rig.input.events.clear();
            rig.Play("<MMP:-0010,00007>");
            ASSERT_EQ(rig.input.events.size(), 1u);
            const Landing at = LandedOn(rig.input.events[0], screen, by65535);
            rig.windows.cursor = {at.x, at.y};
        }
        // The result must be exactly ten times the step: -100 and +70.
        EXPECT_EQ(rig.windows.cursor.x, start.x - 100) << (by65535 ? "/65535" : "/65536");
        EXPECT_EQ(rig.windows.cursor.y, start.y + 70) << (by65535 ? "/65535" : "/65536");
    }
}

TEST_P(MouseLandingTest, WindowRelativeMovesCountFromTheWindowCorner) {
    const Point screen = GetParam().screen;
    PlayerRig rig;
    rig.windows.screen = screen;
    // The window's rectangle puts its corner at (100, 50).
    rig.windows.foreground = rig.windows.AddWindow("Notepad", "NOTEPAD.EXE", {100, 50, 500, 400});
    rig.Play("<MMW:00010,-0010>");
    ASSERT_EQ(rig.input.events.size(), 1u);
    const Landing at = LandedOn(rig.input.events[0], screen, false);
    // The move is counted from the window corner: 100 + 10 = 110 and 50 - 10 = 40. Only the 65536
    // divisor is checked.
    EXPECT_EQ(at.x, 110);
    EXPECT_EQ(at.y, 40);
}

// "Odd" uses sizes one pixel short of XGA, where rounding is most likely to slip.
INSTANTIATE_TEST_SUITE_P(Screens, MouseLandingTest,
                         ::testing::Values(ScreenCase{"Vga", {640, 480}}, ScreenCase{"Xga", {1024, 768}},
                                           ScreenCase{"Wide", {1366, 768}}, ScreenCase{"FullHd", {1920, 1080}},
                                           ScreenCase{"FourK", {3840, 2160}}, ScreenCase{"Odd", {1023, 767}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
