#pragma once
// The geometry of the macro list without a window: five columns of which the first two
// stay put while the others scroll sideways, a header row above rows 1..count, one
// pixel of grid line after every cell, hit tests, scroll ranges and keyboard moves.
// Every size is in screen pixels.
#include <array>

constexpr int kGridColumns = 5;
constexpr int kFixedGridColumns = 2;
constexpr int kGridLineWidth = 1;
// A dragged column border never makes a column narrower than this.
constexpr int kMinGridColumnWidth = 8;
// How near a border the pointer must be to grab it.
constexpr int kGridBorderGrip = 2;

enum class GridMove { Up, Down, PageUp, PageDown, Home, End };

class MacroGridLayout {
public:
    //--- sizes
    void SetColumnWidth(int column, int width);
    int ColumnWidth(int column) const;
    void SetRowHeights(int header, int row);
    int HeaderHeight() const { return header_; }
    int RowHeight() const { return row_; }
    void SetClientSize(int width, int height);
    int ClientWidth() const { return width_; }
    int ClientHeight() const { return height_; }
    // The number of macro rows; the selection, top row and offset are kept in range.
    void SetCount(int count);
    int Count() const { return count_; }

    //--- sideways
    // The fixed columns with their grid lines: where the scrolled part starts.
    int FixedWidth() const;
    // Columns 2..4 with their grid lines.
    int ScrollWidth() const;
    int MaxOffset() const;
    int Offset() const { return offset_; }
    void SetOffset(int offset);
    // The client x of a column's left edge; scrolled columns move left with the offset.
    int ColumnLeft(int column) const;
    // The column under client x, or -1; a scrolled column is not hit where it lies under the fixed ones.
    int ColumnAt(int x) const;
    // In the header row: the column 2..4 whose right border is within the grip of x, or -1.
    int BorderAt(int x, int y) const;
    // The width a drag of `column`'s right border to client x asks for.
    int DraggedWidth(int column, int x) const;

    //--- rows
    int TopRow() const { return top_; }
    void SetTopRow(int row);
    // Rows that fit whole below the header (at least 1).
    int VisibleRows() const;
    int MaxTopRow() const;
    // The client y of a row's top edge (the header is at 0), or -1 for a row scrolled above.
    int RowTop(int row) const;
    // 0 for the header, the macro row under client y, or -1 below the last row.
    int RowAt(int y) const;
    // The last row drawn (also when only partly visible); TopRow() - 1 when none.
    int LastDrawnRow() const;

    //--- selection: a macro row 1..count, or 0 while the file is empty
    int Selected() const { return selected_; }
    // Selects `row` clamped to 1..count and scrolls it into view; false when nothing changed.
    bool Select(int row);
    int MoveTarget(GridMove move) const;
    void EnsureVisible(int row);

private:
    std::array<int, kGridColumns> widths_{};
    int header_ = 16;
    int row_ = 16;
    int width_ = 0;
    int height_ = 0;
    int count_ = 0;
    int offset_ = 0;
    int top_ = 1;
    int selected_ = 0;
};
