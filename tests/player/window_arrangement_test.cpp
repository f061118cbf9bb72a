// Cascaded and tiled window rectangles.
#include <gtest/gtest.h>

#include <ostream>

#include <sstream>

#include "player/window_arrangement.h"

namespace {

std::string Text(const std::vector<Rect>& rects) {
    std::ostringstream out;
    for (const Rect& r : rects) out << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
    return out.str();
}

struct TileCase {
    std::size_t count;
    TileMode mode;
    std::string rects;
};

[[maybe_unused]] void PrintTo(const TileCase& c, std::ostream* os) {
    *os << c.count << (c.mode == TileMode::Vertical ? " vertical" : " horizontal");
}

class TileRectsTest : public testing::TestWithParam<TileCase> {};

TEST_P(TileRectsTest, FillTheAreaWithoutOverlap) {
    EXPECT_EQ(Text(TileRects(Rect{0, 0, 1200, 600}, GetParam().count, GetParam().mode)), GetParam().rects);
}

// Over the 1200 by 600 area, zero windows give no rectangles, four vertical give two 600-wide
// columns each split into two 300-high rows, and five horizontal give three 200-high rows: one
// full-width window on top, then two rows of two 600-wide halves.
INSTANTIATE_TEST_SUITE_P(
    Cases, TileRectsTest,
    testing::Values(TileCase{0, TileMode::Vertical, ""}, TileCase{1, TileMode::Vertical, "(0,0,1200,600)"},
                    TileCase{2, TileMode::Vertical, "(0,0,600,600)(600,0,1200,600)"},
                    TileCase{2, TileMode::Horizontal, "(0,0,1200,300)(0,300,1200,600)"},
                    TileCase{3, TileMode::Vertical, "(0,0,400,600)(400,0,800,600)(800,0,1200,600)"},
                    TileCase{4, TileMode::Vertical, "(0,0,600,300)(0,300,600,600)(600,0,1200,300)(600,300,1200,600)"},
                    TileCase{5, TileMode::Horizontal,
                             "(0,0,1200,200)(0,200,600,400)(600,200,1200,400)(0,400,600,600)(600,400,1200,600)"}));

// Here each rectangle is 300 by 150, three quarters of the area, moved 20 further per window. In
// the second case the fourth window at offset 60 would end at bottom 220, past the area's 210, so
// it starts again at the corner 10,10.
TEST(CascadeRectsTest, EachOneStepFurtherAndBackToTheCornerAtTheEdge) {
    EXPECT_EQ(Text(CascadeRects(Rect{0, 0, 400, 200}, 3, 20)), "(0,0,300,150)(20,20,320,170)(40,40,340,190)");
    EXPECT_EQ(Text(CascadeRects(Rect{10, 10, 410, 210}, 4, 20)),
              "(10,10,310,160)(30,30,330,180)(50,50,350,200)(10,10,310,160)");
}

}  // namespace
