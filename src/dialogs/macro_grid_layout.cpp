/*
 * Keeps the macro list's geometry as plain numbers: column widths, header and row heights, client
 * size, row count, sideways offset, top row and selection. Each setter clamps the values that
 * depend on what it changed, by calling SetOffset and SetTopRow again, so the offset, top row and
 * selection are in range after any call. The fixed columns start at x 0. The scrolled ones start
 * at FixedWidth() and move left by the offset. Row r's top is header + line + (r - top) * (row
 * height + line).
 */
#include "dialogs/macro_grid_layout.h"

#include <algorithm>

void MacroGridLayout::SetColumnWidth(int column, int width) {
    if (column < 0 || column >= kGridColumns) return;
    // MaxOffset depends on the widths, so the offset is clamped again.
    widths_[static_cast<std::size_t>(column)] = std::max(0, width);
    SetOffset(offset_);
}

int MacroGridLayout::ColumnWidth(int column) const {
    if (column < 0 || column >= kGridColumns) return 0;
    return widths_[static_cast<std::size_t>(column)];
}

void MacroGridLayout::SetRowHeights(int header, int row) {
    // A height of at least 1 keeps the row pitch above 0 for the divisions in VisibleRows, RowAt
    // and LastDrawnRow.
    header_ = std::max(1, header);
    row_ = std::max(1, row);
    SetTopRow(top_);
}

void MacroGridLayout::SetClientSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    SetOffset(offset_);
    SetTopRow(top_);
}

void MacroGridLayout::SetCount(int count) {
    count_ = std::max(0, count);
    // Shrinking from 10 rows to 4 with row 7 selected leaves row 4 selected. Going from 0 rows to
    // some selects row 1, since clamp(0, 1, n) is 1.
    selected_ = count_ == 0 ? 0 : std::clamp(selected_, 1, count_);
    SetTopRow(top_);
}

int MacroGridLayout::FixedWidth() const {
    int width = 0;
    for (int c = 0; c < kFixedGridColumns; ++c) {
        // A hidden column takes no grid line either.
        if (widths_[static_cast<std::size_t>(c)] > 0) width += widths_[static_cast<std::size_t>(c)] + kGridLineWidth;
    }
    return width;
}

int MacroGridLayout::ScrollWidth() const {
    int width = 0;
    // Unlike the fixed columns, a scrolled column of width 0 still adds its grid line.
    for (int c = kFixedGridColumns; c < kGridColumns; ++c)
        width += widths_[static_cast<std::size_t>(c)] + kGridLineWidth;
    return width;
}

// Take scrolled widths 100, 200 and 150 (453 with lines), a client 400 wide and fixed widths 40
// and 32 (74 with lines). The room is 326, so the maximum offset is 127.
int MacroGridLayout::MaxOffset() const { return std::max(0, ScrollWidth() - std::max(0, width_ - FixedWidth())); }

void MacroGridLayout::SetOffset(int offset) { offset_ = std::clamp(offset, 0, MaxOffset()); }

int MacroGridLayout::ColumnLeft(int column) const {
    int x = 0;
    for (int c = 0; c < column && c < kGridColumns; ++c) {
        const int w = widths_[static_cast<std::size_t>(c)];
        // A hidden fixed column takes no space, so the next column starts where it would have.
        if (c < kFixedGridColumns && w == 0) continue;
        x += w + kGridLineWidth;
    }
    return column >= kFixedGridColumns ? x - offset_ : x;
}

int MacroGridLayout::ColumnAt(int x) const {
    if (x < 0) return -1;
    const int fixed = FixedWidth();
    // A point over the fixed part tests only the fixed columns. A point past it tests only the
    // scrolled ones. Each column's hit span includes its grid line.
    const int first = x < fixed ? 0 : kFixedGridColumns;
    const int last = x < fixed ? kFixedGridColumns : kGridColumns;
    for (int c = first; c < last; ++c) {
        const int left = ColumnLeft(c);
        const int w = widths_[static_cast<std::size_t>(c)];
        if (w > 0 && x >= left && x < left + w + kGridLineWidth) return c;
    }
    return -1;
}

int MacroGridLayout::BorderAt(int x, int y) const {
    if (y < 0 || y >= header_) return -1;
    const int fixed = FixedWidth();
    // The last column first: when borders crowd together the one dragged out last wins.
    for (int c = kGridColumns - 1; c >= kFixedGridColumns; --c) {
        // The border is the cell's right edge, before its grid line. The grip makes a span 5
        // pixels wide around it.
        const int border = ColumnLeft(c) + widths_[static_cast<std::size_t>(c)];
        if (border < fixed) continue;  // under the fixed columns
        if (x >= border - kGridBorderGrip && x <= border + kGridBorderGrip) return c;
    }
    return -1;
}

int MacroGridLayout::DraggedWidth(int column, int x) const {
    // With the column's left edge at 120, a drag to x 125 gives 8, not 5.
    return std::max(kMinGridColumnWidth, x - ColumnLeft(column));
}

// MaxTopRow() is at least 1, so the clamp range is never empty.
void MacroGridLayout::SetTopRow(int row) { top_ = std::clamp(row, 1, MaxTopRow()); }

int MacroGridLayout::VisibleRows() const {
    // A client 200 high with header 16 and rows 16 gives (200 - 17) / 17 = 10 whole rows.
    return std::max(1, (height_ - header_ - kGridLineWidth) / (row_ + kGridLineWidth));
}

// With 25 rows and 10 visible, the highest top row is 16, which shows rows 16..25.
int MacroGridLayout::MaxTopRow() const { return std::max(1, count_ - VisibleRows() + 1); }

int MacroGridLayout::RowTop(int row) const {
    if (row == 0) return 0;
    if (row < top_) return -1;
    return header_ + kGridLineWidth + (row - top_) * (row_ + kGridLineWidth);
}

int MacroGridLayout::RowAt(int y) const {
    if (y < 0) return -1;
    if (y < header_ + kGridLineWidth) return 0;
    const int row = top_ + (y - header_ - kGridLineWidth) / (row_ + kGridLineWidth);
    // Rows above the top row cannot be hit, since the row is counted from top_.
    return row <= count_ ? row : -1;
}

int MacroGridLayout::LastDrawnRow() const {
    const int below = height_ - header_ - kGridLineWidth;
    if (below <= 0) return top_ - 1;
    // Rounds up to count a partly shown row. 183 pixels at pitch 17 gives 11 rows, where
    // VisibleRows gives 10.
    const int rows = (below + row_ + kGridLineWidth - 1) / (row_ + kGridLineWidth);
    return std::min(count_, top_ + rows - 1);
}

bool MacroGridLayout::Select(int row) {
    if (count_ == 0) return false;
    const int target = std::clamp(row, 1, count_);
    // This runs before the equality test, so selecting the row that is already selected still
    // scrolls it back into view.
    EnsureVisible(target);
    if (target == selected_) return false;
    selected_ = target;
    return true;
}

int MacroGridLayout::MoveTarget(GridMove move) const {
    if (count_ == 0) return 0;
    // With nothing selected, moves count from row 1.
    const int from = selected_ == 0 ? 1 : selected_;
    int to = from;
    switch (move) {
        case GridMove::Up: to = from - 1; break;
        case GridMove::Down: to = from + 1; break;
        // A page is VisibleRows(). With 25 rows, row 20 selected and 10 visible, PageDown asks for
        // 30 and the clamp gives 25.
        case GridMove::PageUp: to = from - VisibleRows(); break;
        case GridMove::PageDown: to = from + VisibleRows(); break;
        case GridMove::Home: to = 1; break;
        case GridMove::End: to = count_; break;
    }
    return std::clamp(to, 1, count_);
}

void MacroGridLayout::EnsureVisible(int row) {
    if (row < 1 || row > count_) return;
    // Scrolls as little as it can. A row above the view becomes the top row. A row below becomes
    // the last whole row: with top 1 and 10 visible, row 14 makes top 5.
    if (row < top_)
        SetTopRow(row);
    else if (row >= top_ + VisibleRows())
        SetTopRow(row - VisibleRows() + 1);
}
