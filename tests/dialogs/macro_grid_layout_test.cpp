/*
 * Tests MacroGridLayout, the geometry behind the macro grid: sideways scrolling in which the
 * row-number and icon columns stay fixed while the others slide under them, hit tests for columns,
 * header borders and rows, border dragging, and a selection and top row kept within the macro
 * count and the client size. Every test starts from the Grid helper, which sets widths, row
 * heights and client size before the count, then changes one setting such as the offset, the top
 * row or the selection and checks the derived values. Each column and each row is followed by a
 * 1-pixel grid line, and the expected numbers count it.
 */
#include "dialogs/macro_grid_layout.h"

#include <gtest/gtest.h>

namespace {

// Row numbers 40 wide, icons 20, then 100, 150, 200; header 18, rows 22; 300 × 200 client.
MacroGridLayout Grid(int count = 20, int iconWidth = 20) {
    MacroGridLayout g;
    const int widths[] = {40, iconWidth, 100, 150, 200};
    for (int c = 0; c < kGridColumns; ++c) g.SetColumnWidth(c, widths[c]);
    g.SetRowHeights(18, 22);
    g.SetClientSize(300, 200);
    g.SetCount(count);
    return g;
}

TEST(MacroGridLayoutTest, FixedColumnsStayWhileTheOthersScrollSideways) {
    MacroGridLayout g = Grid();
    // 62 is 40 + 1 + 20 + 1 for the two fixed columns with their lines, and 453 is 101 + 151 + 201
    // for the scrolling ones; only 238 pixels are left for the scrolling part, so the largest
    // offset is 215.
    EXPECT_EQ(g.FixedWidth(), 62);
    EXPECT_EQ(g.ScrollWidth(), 453);
    EXPECT_EQ(g.MaxOffset(), 453 - (300 - 62));
    struct Case {
        int offset;
        int expectedOffset;
        int left0, left1, left2, left4;
    };
    // Column 2 starts at 62 - offset and column 4 at 62 + 101 + 151 - offset = 314 - offset; at
    // the clamped 215 these are -153 and 99, while columns 0 and 1 never move.
    const Case cases[] = {
        {0, 0, 0, 41, 62, 314},
        {50, 50, 0, 41, 12, 264},
        {-5, 0, 0, 41, 62, 314},        // clamped at the start
        {10000, 215, 0, 41, -153, 99},  // and at the end: column 4 ends at the client's edge
    };
    for (const Case& c : cases) {
        g.SetOffset(c.offset);
        EXPECT_EQ(g.Offset(), c.expectedOffset) << c.offset;
        EXPECT_EQ(g.ColumnLeft(0), c.left0) << c.offset;
        EXPECT_EQ(g.ColumnLeft(1), c.left1) << c.offset;
        EXPECT_EQ(g.ColumnLeft(2), c.left2) << c.offset;
        EXPECT_EQ(g.ColumnLeft(4), c.left4) << c.offset;
    }
    EXPECT_EQ(g.ColumnLeft(4) + g.ColumnWidth(4) + kGridLineWidth, 300);
}

TEST(MacroGridLayoutTest, AHiddenIconColumnTakesNoRoom) {
    // A zero-width icon column adds no grid line either: the fixed part is just 40 + 1, column 2
    // starts at 41, and x 40, the line after column 0, still belongs to column 0.
    MacroGridLayout g = Grid(20, 0);
    EXPECT_EQ(g.FixedWidth(), 41);
    EXPECT_EQ(g.ColumnLeft(2), 41);
    EXPECT_EQ(g.ColumnAt(40), 0);
    EXPECT_EQ(g.ColumnAt(41), 2);
}

TEST(MacroGridLayoutTest, HitTestsFindTheColumnOnEachSideOfABorder) {
    MacroGridLayout g = Grid();
    struct Case {
        int offset, x, column;
    };
    // A column owns its trailing grid line: column 2 spans 62..161 with its line at 162, and 163
    // starts column 3. At offset 215 column 3 runs from 62 + 101 - 215 = -52 to 98, so it is what
    // shows at 62, the first scrolling pixel, and column 4 starts at 99.
    const Case cases[] = {
        {0, 0, 0},
        {0, 40, 0},
        {0, 41, 1},
        {0, 61, 1},
        {0, 62, 2},
        {0, 162, 2},
        {0, 163, 3},
        {0, 299, 3},
        {0, -1, -1},
        // Scrolled: column 2 now starts at 12, under column 0, where the fixed column wins.
        {50, 12, 0},
        {50, 61, 1},
        {50, 62, 2},
        {50, 112, 2},
        {50, 113, 3},
        {215, 62, 3},
        {215, 299, 4},
    };
    for (const Case& c : cases) {
        g.SetOffset(c.offset);
        EXPECT_EQ(g.ColumnAt(c.x), c.column) << "offset " << c.offset << " x " << c.x;
    }
    // Past the last column of a narrow table nothing is hit.
    MacroGridLayout wide = Grid();
    // At 800 pixels wide the columns end at 62 + 453 = 515, so x 520 lies in empty space.
    wide.SetClientSize(800, 200);
    EXPECT_EQ(wide.ColumnAt(520), -1);
}

TEST(MacroGridLayoutTest, ColumnBordersAreGrabbedOnlyInTheHeaderAndNotUnderTheFixedColumns) {
    MacroGridLayout g = Grid();
    struct Case {
        int offset, x, y, column;
    };
    // A border is grabbed within 2 pixels either side of its column's grid line: column 2's line
    // at 162 answers from 160 to 164 but not at 159 or 165, and column 3's line is at 62 + 101 +
    // 150 = 313. At offset 150 column 3's line moves to 163 and column 2's to 12.
    const Case cases[] = {
        {0, 162, 5, 2},   {0, 160, 5, 2}, {0, 164, 5, 2},   {0, 165, 5, -1},
        {0, 159, 5, -1},  {0, 313, 5, 3}, {0, 162, 30, -1},  // a macro row: no drag there
        {0, 40, 5, -1},                                      // the fixed columns' borders do not move
        {150, 12, 5, -1},                                    // column 2's border under the fixed ones
        {150, 163, 5, 3},
    };
    for (const Case& c : cases) {
        g.SetOffset(c.offset);
        EXPECT_EQ(g.BorderAt(c.x, c.y), c.column) << "offset " << c.offset << " x " << c.x << " y " << c.y;
    }
}

TEST(MacroGridLayoutTest, ADraggedBorderNeverMakesAColumnNarrowerThanTheMinimum) {
    MacroGridLayout g = Grid();
    // The new width is x minus the column's current left edge, 200 - 62 = 138 for column 2; a drag
    // onto the left edge or past it is raised to kMinGridColumnWidth. At offset 30 column 3 starts
    // at 133, so x 200 gives 67.
    EXPECT_EQ(g.DraggedWidth(2, 200), 138);
    EXPECT_EQ(g.DraggedWidth(2, 62), kMinGridColumnWidth);
    EXPECT_EQ(g.DraggedWidth(3, 0), kMinGridColumnWidth);
    g.SetOffset(30);
    EXPECT_EQ(g.DraggedWidth(3, 200), 200 - (163 - 30));
}

TEST(MacroGridLayoutTest, RowsFromYBelowTheHeader) {
    MacroGridLayout g = Grid();
    // Header 0..17, its line at 18, row 1 at 19..40, line 41, row 2 from 42.
    struct Case {
        int top, y, row;
    };
    // The header's own line at y 18 still maps to 0, and each row owns its trailing line, so y 41
    // is row 1. At top 1, y 199 gives 1 + (199 - 19) / 23 = 8, and y -1, above the client, gives
    // -1.
    const Case cases[] = {
        {1, 0, 0}, {1, 18, 0}, {1, 19, 1}, {1, 41, 1}, {1, 42, 2}, {1, 199, 8}, {5, 19, 5}, {5, 42, 6}, {1, -1, -1},
    };
    for (const Case& c : cases) {
        g.SetTopRow(c.top);
        EXPECT_EQ(g.RowAt(c.y), c.row) << "top " << c.top << " y " << c.y;
    }
    g.SetTopRow(5);
    EXPECT_EQ(g.RowTop(0), 0);
    // RowTop gives -1 for a row scrolled above the view, whereas GridRowLocation in the access
    // tests returns a negative top for the same row.
    EXPECT_EQ(g.RowTop(4), -1);
    EXPECT_EQ(g.RowTop(5), 19);
    EXPECT_EQ(g.RowTop(6), 42);
}

TEST(MacroGridLayoutTest, AnEmptyFileShowsTheHeaderAlone) {
    // With a count of 0 the header still answers hit tests with 0, but y 19 has no row, nothing
    // can be selected and moves stay at 0; MaxTopRow stays at 1 rather than dropping to 0.
    MacroGridLayout g = Grid(0);
    EXPECT_EQ(g.Selected(), 0);
    EXPECT_FALSE(g.Select(1));
    EXPECT_EQ(g.Selected(), 0);
    EXPECT_EQ(g.RowAt(5), 0);
    EXPECT_EQ(g.RowAt(19), -1);
    EXPECT_EQ(g.LastDrawnRow(), 0);
    EXPECT_EQ(g.MoveTarget(GridMove::Down), 0);
    EXPECT_EQ(g.MaxTopRow(), 1);
}

TEST(MacroGridLayoutTest, KeyboardMovesStopAtBothEnds) {
    MacroGridLayout g = Grid(20);
    ASSERT_EQ(g.VisibleRows(), 7);  // (200 - 19) / 23
    struct Case {
        int from;
        GridMove move;
        int to;
    };
    // Page moves step by the seven visible rows and clamp at the ends: 10 goes to 3 or 17, 3 up to
    // 1 and 15 down to 20, and Up from row 1 or Down from row 20 stays put.
    const Case cases[] = {
        {1, GridMove::Up, 1},         {1, GridMove::Down, 2},    {20, GridMove::Down, 20},
        {3, GridMove::PageUp, 1},     {10, GridMove::PageUp, 3}, {10, GridMove::PageDown, 17},
        {15, GridMove::PageDown, 20}, {12, GridMove::Home, 1},   {2, GridMove::End, 20},
    };
    for (const Case& c : cases) {
        g.Select(c.from);
        EXPECT_EQ(g.MoveTarget(c.move), c.to) << "from " << c.from;
    }
}

TEST(MacroGridLayoutTest, SelectionIsNeverTheHeaderNorPastTheCountAndStaysInView) {
    MacroGridLayout g = Grid(20);
    EXPECT_EQ(g.Selected(), 1);  // a file with macros always has one selected
    EXPECT_FALSE(g.Select(0));
    EXPECT_EQ(g.Selected(), 1);
    // Select returns whether the selection changed: 0 is refused, 99 is clamped to row 20 and
    // counts as a change, and selecting 20 again returns false. Bringing 20 into view sets the top
    // to 20 - 7 + 1 = 14, and selecting 4, above that view, makes 4 the top row.
    EXPECT_TRUE(g.Select(99));
    EXPECT_EQ(g.Selected(), 20);
    EXPECT_EQ(g.TopRow(), 14);  // rows 14..20 fill the view
    EXPECT_EQ(g.LastDrawnRow(), 20);
    EXPECT_FALSE(g.Select(20));
    EXPECT_TRUE(g.Select(4));
    EXPECT_EQ(g.TopRow(), 4);
    // A refill with fewer macros pulls the selection and the top row back.
    g.Select(20);
    // SetCount clamps the selection to the new last row and the top row to the new MaxTopRow,
    // which is 1 when all 5 rows fit in 7; a count of 0 leaves no selection.
    g.SetCount(5);
    EXPECT_EQ(g.Selected(), 5);
    EXPECT_EQ(g.TopRow(), 1);
    g.SetCount(0);
    EXPECT_EQ(g.Selected(), 0);
}

TEST(MacroGridLayoutTest, ScrollRangesFollowTheClientSize) {
    MacroGridLayout g = Grid(20);
    // MaxTopRow is count - VisibleRows + 1 = 20 - 7 + 1, and SetTopRow clamps to it.
    EXPECT_EQ(g.MaxTopRow(), 14);
    g.SetTopRow(50);
    EXPECT_EQ(g.TopRow(), 14);
    // SetClientSize clamps both scroll positions again: at 600 wide the 453 scrolling pixels fit
    // in 600 - 62, and 1000 pixels hold all 20 rows.
    g.SetClientSize(600, 1000);  // everything fits: nothing to scroll
    EXPECT_EQ(g.TopRow(), 1);
    EXPECT_EQ(g.MaxOffset(), 0);
    // With one visible row the top may go as far as the last row, 20.
    g.SetClientSize(300, 10);  // not even one row fits: one still counts as visible
    EXPECT_EQ(g.VisibleRows(), 1);
    EXPECT_EQ(g.MaxTopRow(), 20);
}

}  // namespace
