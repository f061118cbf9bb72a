#pragma once
// What a screen reader hears of the macro list, without a window: the list reads as a
// report-view list does. Each macro row is one child (ids 1..count, the row number); its
// name is the row's first text cell and its description the other text columns as
// "Header: value" joined by ", ".
#include <functional>
#include <string>
#include <string_view>

#include "dialogs/macro_grid_layout.h"

// The header titles: column 0 (the row numbers) has none.
std::string_view GridHeaderTitle(int column);

// The text of one cell of a macro row, as drawn before it is cut to the column.
using GridCellSource = std::function<std::string(int column)>;

std::string GridRowName(const GridCellSource& cell);
// Columns whose cell is empty are left out: "Nickname: " says nothing worth hearing.
std::string GridRowDescription(const GridCellSource& cell);

// The state bits of a row (of any list we draw); the Win32 side maps them onto the system's.
enum GridRowStateBit : unsigned {
    kRowSelectable = 1u << 0,
    kRowFocusable = 1u << 1,
    kRowSelected = 1u << 2,
    kRowFocused = 1u << 3,    // selected while the list has the keyboard focus
    kRowOffscreen = 1u << 4,  // scrolled out of the client area
};
unsigned GridRowState(const MacroGridLayout& layout, int row, bool listHasFocus);

// A row's rectangle in client pixels, also for rows scrolled out of view (then above or
// below the client area); the full client width, grid line excluded.
struct GridRowRect {
    int left;
    int top;
    int width;
    int height;
};
GridRowRect GridRowLocation(const MacroGridLayout& layout, int row);

// The child a client point is on: a macro row, or 0 (the list itself) for the header,
// the space below the last row and points outside.
int GridChildAt(const MacroGridLayout& layout, int x, int y);

// Every list we draw ourselves (this one, the "Choose A Macro" rows) walks its children so.
enum class ListNavigation { Next, Previous, First, Last };
// The child of `count` reached from `from` (0 = the list itself: only First and Last go
// anywhere), or 0 when there is none.
int ListNavigate(int count, int from, ListNavigation direction);
