#pragma once
// MacroGrid: the main window's macro list, a draw grid whose first two columns stay in
// place while the others scroll sideways. It holds no macros: it asks its owner for the
// text of each visible cell and tells it what the user did.
#include <windows.h>

#include <string>

#include "dialogs/macro_grid_layout.h"
#include "dialogs/list_accessible_win32.h"

class MacroGridOwner {
public:
    virtual ~MacroGridOwner() = default;
    virtual std::string GridCellText(int row, int column) const = 0;
    virtual bool GridRowInactive(int row) const = 0;
    virtual HICON GridRowIcon(int row) const = 0;
    // The selected row changed, by the user or by program (also when the same row is clicked).
    virtual void GridSelected(int row) = 0;
    virtual void GridRowRightClick(int row) = 0;
    virtual void GridHeaderRightClick(int column) = 0;
    virtual void GridDoubleClick() = 0;
    // The user let go of a dragged border of column 2, 3 or 4.
    virtual void GridColumnDragged(int column, int width) = 0;
    virtual void GridChar(unsigned char c) = 0;
    virtual void GridKeyDown(unsigned virtualKey) = 0;
    virtual void GridFocusChanged() = 0;
};

struct GridFonts {
    HFONT normal = nullptr;
    HFONT italic = nullptr;
    HFONT title = nullptr;
};

// A screen reader reads it as a report-view list: one item per macro row.
class MacroGrid : private AccessibleListSource {
public:
    explicit MacroGrid(MacroGridOwner& owner) : owner_(owner) {}
    MacroGrid(const MacroGrid&) = delete;
    MacroGrid& operator=(const MacroGrid&) = delete;
    ~MacroGrid();

    bool Create(HWND parent, int id);
    HWND Hwnd() const { return hwnd_; }

    // The fonts stay the owner's; row heights and column widths are set apart.
    void SetFonts(const GridFonts& fonts);
    void SetRowHeights(int header, int row);
    void SetColumnWidth(int column, int width);
    int ColumnWidth(int column) const { return layout_.ColumnWidth(column); }
    void SetShowIcons(bool show) { showIcons_ = show; }
    void SetCount(int count);
    // Selects a row as a click would: the owner hears of it.
    void Select(int row);
    int Selected() const { return layout_.Selected(); }
    const MacroGridLayout& Layout() const { return layout_; }

private:
    template <class T>
    friend LRESULT CALLBACK WindowProcOf(HWND, UINT, WPARAM, LPARAM) noexcept;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    void OnPaint();
    void PaintCells(HDC dc, const RECT& dirty);
    void PaintCell(HDC dc, int row, int column, const RECT& cell);
    void OnSize();
    void OnVScroll(int code);
    void OnHScroll(int code);
    void ScrollRowsTo(int top);
    void ScrollSidewaysTo(int offset);
    void UpdateScrollBars();
    bool OnKeyDown(WPARAM key);
    void OnLeftDown(int x, int y);
    void OnMouseMove(int x, int y);
    void OnLeftUp(int x, int y);
    void OnRightUp(int x, int y);
    void OnWheel(int delta, bool sideways);
    bool OnSetCursor();
    void NotifySelection();

    // AccessibleListSource
    HWND AccessHwnd() const override { return hwnd_; }
    int AccessCount() const override { return layout_.Count(); }
    std::string AccessName(int item) const override;
    std::string AccessDescription(int item) const override;
    unsigned AccessState(int item, bool listHasFocus) const override;
    RECT AccessRect(int item) const override;
    int AccessItemAt(int x, int y) const override;
    int AccessSelected() const override { return layout_.Selected(); }
    void AccessSelect(int item) override { Select(item); }

    MacroGridOwner& owner_;
    HWND hwnd_ = nullptr;
    MacroGridLayout layout_;
    GridFonts fonts_;
    bool showIcons_ = false;
    int dragColumn_ = -1;     // the column whose border is being dragged
    int rightPressRow_ = -1;  // where the right button went down
    int rightPressColumn_ = -1;
    int wheelRest_ = 0;                     // wheel movement short of one notch
    ListAccessible* accessible_ = nullptr;  // one reference, made at the first WM_GETOBJECT
};
