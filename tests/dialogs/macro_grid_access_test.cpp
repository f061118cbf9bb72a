/*
 * Tests the accessibility layer over the macro grid: how a row's cells become a name and a
 * description, the title of each header column, the state flags a row reports, where a row's
 * rectangle lies, which child a point hits, and how list navigation moves between rows. The Grid
 * helper builds a MacroGridLayout from fixed widths, row heights, client size and macro count, so
 * every expected pixel can be traced from the numbers in its comment. The access functions take
 * that layout and answer in child numbers, where 0 is the list itself and rows count from 1.
 */
#include "dialogs/macro_grid_access.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Header 18, rows 22 with a 1-pixel line: row r starts at 19 + (r - top) * 23; a
// 300 × 200 client shows rows top..top+7 (the last one in part).
MacroGridLayout Grid(int count = 20) {
    MacroGridLayout g;
    const int widths[] = {40, 20, 100, 150, 200};
    // The widths follow the column order of the header titles tested below: the untitled
    // row-number column, then Icon, Activation, Nickname and Scope.
    for (int c = 0; c < kGridColumns; ++c) g.SetColumnWidth(c, widths[c]);
    g.SetRowHeights(18, 22);
    g.SetClientSize(300, 200);
    g.SetCount(count);
    return g;
}

GridCellSource Cells(std::array<std::string, kGridColumns> cells) {
    // The lambda captures the array by value, so the source stays usable after the Case it was
    // built from goes out of scope; the cast is needed because std::array is indexed by size_t.
    return [cells](int column) { return cells[static_cast<std::size_t>(column)]; };
}

TEST(MacroGridAccessTest, NameIsTheFirstTextCellAndTheDescriptionNamesTheOtherColumns) {
    struct Case {
        std::array<std::string, kGridColumns> cells;
        const char* name;
        const char* description;
    };
    // The description gives Activation, Nickname and Scope in that order, drops a label whose cell
    // is empty and never reads column 1, so a row with only a number and an icon cell has an empty
    // description.
    const Case cases[] = {
        {{"3", "", "Ctrl+F1", "Open mail", "Global"}, "3", "Activation: Ctrl+F1, Nickname: Open mail, Scope: Global"},
        {{"12", "", "None", "", "Notepad"}, "12", "Activation: None, Scope: Notepad"},  // no nickname
        {{"1", "ignored", "", "", ""}, "1", ""},                                        // the icon column is no text
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GridRowName(Cells(c.cells)), c.name);
        EXPECT_EQ(GridRowDescription(Cells(c.cells)), c.description) << c.name;
    }
}

TEST(MacroGridAccessTest, HeaderTitlesAreTheGridsOwn) {
    const char* expected[] = {"", "Icon", "Activation", "Nickname", "Scope"};
    for (int c = 0; c < kGridColumns; ++c) EXPECT_EQ(GridHeaderTitle(c), expected[c]);
    // An index outside 0..kGridColumns-1 yields an empty title rather than failing.
    EXPECT_EQ(GridHeaderTitle(-1), "");
    EXPECT_EQ(GridHeaderTitle(kGridColumns), "");
}

TEST(MacroGridAccessTest, StatesFollowTheSelectionTheFocusAndTheScrolling) {
    MacroGridLayout g = Grid();
    g.Select(2);
    struct Case {
        int row;
        bool focus;
        unsigned state;
    };
    const unsigned base = kRowSelectable | kRowFocusable;
    // With top row 1, row r starts at 19 + (r - 1) * 23: row 8 spans 180..201, so it begins inside
    // the 200-pixel client and counts as on screen, while row 9 starts at 203. Row 0 and row 21 of
    // a 20-row grid get no flags at all.
    const Case cases[] = {
        {1, true, base},
        {2, false, base | kRowSelected},
        {2, true, base | kRowSelected | kRowFocused},
        {8, true, base},                  // drawn in part: still on screen
        {9, true, base | kRowOffscreen},  // below the client area
        {0, true, 0},                     // the header is no child
        {21, true, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GridRowState(g, c.row, c.focus), c.state) << c.row << " " << c.focus;

    // Seven full rows fit, (200 - 19) / 23, so bringing row 15 into view makes it the bottom row
    // and the top 15 - 7 + 1 = 9, which leaves row 2 above the view.
    g.Select(15);  // scrolls: rows 9..15 show
    EXPECT_EQ(g.TopRow(), 9);
    EXPECT_EQ(GridRowState(g, 2, true), base | kRowOffscreen);
    EXPECT_EQ(GridRowState(g, 15, true), base | kRowSelected | kRowFocused);
}

TEST(MacroGridAccessTest, LocationsFollowTheRowsAlsoOutOfView) {
    MacroGridLayout g = Grid();
    struct Case {
        int top;
        int row;
        int y;
    };
    // Each y is 19 + (row - top) * 23: top 1 and row 9 give 203, below the client, and top 5 gives
    // -4 for row 4 and -73 for row 1, so rows above the view keep negative tops instead of being
    // clamped. Every rectangle spans the full 300-pixel width and the 22-pixel row, without the
    // grid line.
    const Case cases[] = {{1, 1, 19}, {1, 3, 65}, {1, 9, 203}, {5, 5, 19}, {5, 4, -4}, {5, 1, -73}};
    for (const Case& c : cases) {
        g.SetTopRow(c.top);
        const GridRowRect r = GridRowLocation(g, c.row);
        EXPECT_EQ(r.top, c.y) << c.top << " " << c.row;
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.width, 300);
        EXPECT_EQ(r.height, 22);
        // The row's own rectangle hits it again when it is on screen.
        if (c.y >= 19 && c.y + r.height <= 200) {
            // Probing x 150 and y plus half the row height stays clear of the grid line under the
            // row.
            EXPECT_EQ(GridChildAt(g, 150, c.y + r.height / 2), c.row);
        }
    }
}

TEST(MacroGridAccessTest, HitTestsGiveRowsOrTheListItself) {
    MacroGridLayout g = Grid(3);
    struct Case {
        int x, y, child;
    };
    // With three rows, row 2 covers 42..63 and y 64 still gives row 2, so the line below a row
    // belongs to it; row 3 ends at 87, so y 100 hits no row. Points in the header, at x -1 or 300,
    // or at y 200 fall outside every row and give 0.
    const Case cases[] = {{10, 5, 0},  {10, 19, 1},  {299, 42, 2},
                          {0, 64, 2},  {10, 65, 3},  {10, 100, 0},  // below the last row
                          {-1, 30, 0}, {300, 30, 0}, {10, 200, 0}};
    for (const Case& c : cases) EXPECT_EQ(GridChildAt(g, c.x, c.y), c.child) << c.x << "," << c.y;
}

TEST(MacroGridAccessTest, NavigationWalksTheRowsAndStopsAtTheEnds) {
    struct Case {
        int from;
        ListNavigation direction;
        int to;
    };
    const Case cases[] = {
        {0, ListNavigation::First, 1}, {0, ListNavigation::Last, 3},     {1, ListNavigation::Next, 2},
        {3, ListNavigation::Next, 0},  {3, ListNavigation::Previous, 2}, {1, ListNavigation::Previous, 0},
        {0, ListNavigation::Next, 0},  {2, ListNavigation::First, 0},    {4, ListNavigation::Previous, 0},
    };
    // ListNavigate takes the row count, the starting child and a direction. First and Last lead
    // from the list itself (0) to row 1 or the last row but give 0 from a row; Next and Previous
    // step one row and give 0 past either end, from 0, or from an out-of-range row such as 4.
    for (const Case& c : cases) EXPECT_EQ(ListNavigate(3, c.from, c.direction), c.to) << c.from;
    // With no rows even First has nowhere to go.
    EXPECT_EQ(ListNavigate(0, 0, ListNavigation::First), 0);
}

}  // namespace
