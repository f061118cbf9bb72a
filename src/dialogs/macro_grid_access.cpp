/*
 * Turns the macro list's layout and cell texts into what a screen reader is told about each row:
 * header titles, a row's name and description, its state bits, its rectangle, the row under a
 * point and the walk between children. Child ids are row numbers, and 0 stands for the list
 * itself.
 */
#include "dialogs/macro_grid_access.h"

namespace {

// Indexed by column. Column 0 has an empty title, so a description never starts with a bare ": ".
constexpr std::string_view kHeaderTitles[kGridColumns] = {"", "Icon", "Activation", "Nickname", "Scope"};
constexpr int kNameColumn = 0;

// Only 1..Count() are macro rows. The header (0) and the -1 that RowAt gives below the last row
// are not.
bool IsRow(const MacroGridLayout& layout, int row) { return row >= 1 && row <= layout.Count(); }

}  // namespace

std::string_view GridHeaderTitle(int column) {
    if (column < 0 || column >= kGridColumns) return {};
    return kHeaderTitles[column];
}

// The name is column 0's text, whatever the owner draws there.
std::string GridRowName(const GridCellSource& cell) { return cell(kNameColumn); }

// Columns 0 and 1 are skipped, since the loop starts at kFixedGridColumns. For cells "F1", "",
// "Global" in columns 2..4 the result is "Activation: F1, Scope: Global".
std::string GridRowDescription(const GridCellSource& cell) {
    std::string description;
    for (int column = kFixedGridColumns; column < kGridColumns; ++column) {
        const std::string value = cell(column);
        if (value.empty()) continue;
        if (!description.empty()) description += ", ";
        description += GridHeaderTitle(column);
        description += ": ";
        description += value;
    }
    return description;
}

unsigned GridRowState(const MacroGridLayout& layout, int row, bool listHasFocus) {
    if (!IsRow(layout, row)) return 0;
    unsigned state = kRowSelectable | kRowFocusable;
    if (row == layout.Selected()) {
        state |= kRowSelected;
        if (listHasFocus) state |= kRowFocused;
    }
    // A row that is only partly shown at the bottom counts as on screen, because LastDrawnRow
    // rounds up.
    if (row < layout.TopRow() || row > layout.LastDrawnRow()) state |= kRowOffscreen;
    return state;
}

GridRowRect GridRowLocation(const MacroGridLayout& layout, int row) {
    const int pitch = layout.RowHeight() + kGridLineWidth;
    // Rows above the top row get a negative top. With header 16, row height 16 and top row 3, row
    // 5 starts at 16 + 1 + 2 * 17 = 51.
    const int top = layout.HeaderHeight() + kGridLineWidth + (row - layout.TopRow()) * pitch;
    return {0, top, layout.ClientWidth(), layout.RowHeight()};
}

int GridChildAt(const MacroGridLayout& layout, int x, int y) {
    if (x < 0 || x >= layout.ClientWidth() || y >= layout.ClientHeight()) return 0;
    // RowAt gives 0 for the header and -1 above the client area or below the last row. IsRow turns
    // both into 0.
    const int row = layout.RowAt(y);
    return IsRow(layout, row) ? row : 0;
}

int ListNavigate(int count, int from, ListNavigation direction) {
    // An empty list has no children to reach.
    if (count <= 0) return 0;
    const bool item = from >= 1 && from <= count;
    switch (direction) {
        // From the list, First and Last go to rows 1 and count. From a row they give 0. Next and
        // Previous work only from a row: with count 3, Next from 3 gives 0.
        case ListNavigation::First: return from == 0 ? 1 : 0;
        case ListNavigation::Last: return from == 0 ? count : 0;
        case ListNavigation::Next: return item && from < count ? from + 1 : 0;
        case ListNavigation::Previous: return item && from > 1 ? from - 1 : 0;
    }
    return 0;
}
