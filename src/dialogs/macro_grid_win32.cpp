/*
 * A child window that draws the macro list and turns mouse, keyboard, wheel and scroll-bar input
 * into changes of a MacroGridLayout. Each change goes to the layout first. The scroll bars are
 * then set from the layout's clamped values, and the window is invalidated. Cell texts, icons and
 * inactive state come from owner_, which also hears of selections, clicks, keys, focus changes and
 * finished column drags. Painting goes through a memory bitmap. Screen-reader questions are
 * answered with the macro_grid_access functions through ListAccessible, and selection and focus
 * are announced as WinEvents whose child id is the row number.
 */
#include "dialogs/macro_grid_win32.h"

#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>

#include "core/unique_handle_win32.h"
#include "dialogs/macro_grid_access.h"
#include "dialogs/macro_list_model.h"
#include "win32/window_proc.h"
#include "win32/gdi_scope.h"

namespace {

constexpr const char* kGridClassName = "TapwrightMacroGrid";
// What a screen reader calls the list itself.
constexpr const char* kAccessibleName = "Macros";
// Rows per wheel notch. A sideways notch scrolls kSidewaysStep * kWheelRows = 60 pixels.
constexpr int kWheelRows = 3;
// Pixels per arrow key or scroll-bar arrow step.
constexpr int kSidewaysStep = 20;
#ifndef WM_MOUSEHWHEEL
// Defined here for SDK headers that lack the horizontal wheel message.
constexpr UINT WM_MOUSEHWHEEL = 0x020E;
#endif

void FillLine(HDC dc, int left, int top, int right, int bottom) {
    const RECT line{left, top, right, bottom};
    // Brushes from GetSysColorBrush belong to the system and are not deleted.
    FillRect(dc, &line, GetSysColorBrush(COLOR_BTNSHADOW));
}

}  // namespace

MacroGrid::~MacroGrid() {
    // The window goes before the accessible object is disconnected.
    if (hwnd_) DestroyWindow(hwnd_);
    DisconnectListAccessible(accessible_);
}

bool MacroGrid::Create(HWND parent, int id) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    // Without CS_DBLCLKS the window gets no WM_LBUTTONDBLCLK, and the double click in
    // HandleMessage never fires.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = WindowProcOf<MacroGrid>;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.lpszClassName = kGridClassName;
    if (!RegisterWindowClassOnce(wc)) return false;
    // `this` goes as the creation parameter. The window starts with no size, and WM_SIZE sets the
    // layout's client size once the parent places it.
    return CreateWindowExA(WS_EX_CLIENTEDGE, kGridClassName, kAccessibleName,
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this) != nullptr;
}

void MacroGrid::SetFonts(const GridFonts& fonts) {
    fonts_ = fonts;
    // FALSE: the paint covers every pixel, so no erase is needed.
    if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

void MacroGrid::SetRowHeights(int header, int row) {
    // The layout comes first, so the scroll bars read the values it has already clamped.
    layout_.SetRowHeights(header, row);
    UpdateScrollBars();
    if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

void MacroGrid::SetColumnWidth(int column, int width) {
    layout_.SetColumnWidth(column, width);
    UpdateScrollBars();
    if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

void MacroGrid::SetCount(int count) {
    layout_.SetCount(count);
    UpdateScrollBars();
    if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
}

void MacroGrid::Select(int row) {
    // An empty list has no row to select, and the owner is not told.
    if (layout_.Count() == 0) return;
    // The bool result is dropped, so the events and GridSelected also follow a click on the row
    // that is already selected.
    layout_.Select(row);
    UpdateScrollBars();
    if (hwnd_) InvalidateRect(hwnd_, nullptr, FALSE);
    NotifySelection();
    owner_.GridSelected(layout_.Selected());
}

// As a list view does: the selected row is the selection, and the focus while the list has it.
void MacroGrid::NotifySelection() {
    const int row = layout_.Selected();
    // Nothing is announced while the file is empty.
    if (!hwnd_ || row < 1) return;
    NotifyWinEvent(EVENT_OBJECT_SELECTION, hwnd_, OBJID_CLIENT, row);
    if (GetFocus() == hwnd_) NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd_, OBJID_CLIENT, row);
}

std::string MacroGrid::AccessName(int item) const {
    // The texts are as the owner gives them, before CutToFit shortens them for the column.
    return GridRowName([this, item](int column) { return owner_.GridCellText(item, column); });
}

std::string MacroGrid::AccessDescription(int item) const {
    return GridRowDescription([this, item](int column) { return owner_.GridCellText(item, column); });
}

unsigned MacroGrid::AccessState(int item, bool listHasFocus) const { return GridRowState(layout_, item, listHasFocus); }

RECT MacroGrid::AccessRect(int item) const {
    const GridRowRect r = GridRowLocation(layout_, item);
    return RECT{r.left, r.top, r.left + r.width, r.top + r.height};
}

int MacroGrid::AccessItemAt(int x, int y) const { return GridChildAt(layout_, x, y); }

LRESULT MacroGrid::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT: OnPaint(); return 0;
        case WM_ERASEBKGND: return 1;  // the paint covers every pixel
        case WM_SIZE: OnSize(); return 0;
        case WM_VSCROLL: OnVScroll(LOWORD(wParam)); return 0;
        case WM_HSCROLL: OnHScroll(LOWORD(wParam)); return 0;
        // The dialog manager leaves arrows and characters to this window. Tab still moves the
        // focus on.
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_KEYDOWN:
            // Keys that OnKeyDown does not use go on to DefWindowProcA.
            if (OnKeyDown(wParam)) return 0;
            break;
        case WM_SYSKEYDOWN:
            // Alt arrives as a system key; the owner hears of it as of any other key.
            owner_.GridKeyDown(static_cast<unsigned>(wParam));
            // Falls through to DefWindowProcA so system keys keep their usual handling.
            break;
        case WM_CHAR: owner_.GridChar(static_cast<unsigned char>(wParam)); return 0;
        case WM_SETFOCUS:
            owner_.GridFocusChanged();
            InvalidateRect(hwnd_, nullptr, FALSE);
            // Announces the focused row again, because row focus only exists while the list has
            // the keyboard focus.
            if (layout_.Selected() > 0) NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd_, OBJID_CLIENT, layout_.Selected());
            return 0;
        case WM_KILLFOCUS:
            owner_.GridFocusChanged();
            InvalidateRect(hwnd_, nullptr, FALSE);
            return 0;
        case WM_GETOBJECT:
            // Only the client object is answered here. Other object ids go to DefWindowProcA.
            if (static_cast<LONG>(lParam) == OBJID_CLIENT)
                return ListAccessible::AnswerGetObject(*this, accessible_, wParam);
            break;
        // Before the window goes: a client that still holds the object gets errors from then on.
        case WM_DESTROY: DisconnectListAccessible(accessible_); break;
        case WM_CONTEXTMENU:
            // The context-menu key and Shift+F10 (lParam -1) do what a right click on the
            // selected row does: Quick Info. A right click itself is handled above.
            if (lParam != -1) break;
            if (layout_.Selected() > 0) owner_.GridRowRightClick(layout_.Selected());
            return 0;
        case WM_LBUTTONDOWN: OnLeftDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
        case WM_MOUSEMOVE: OnMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
        case WM_LBUTTONUP: OnLeftUp(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
        // Losing the capture mid-drag ends the drag. The owner is not told of the width.
        case WM_CAPTURECHANGED: dragColumn_ = -1; return 0;
        case WM_LBUTTONDBLCLK:
            // A double click on a header border does not reach the owner.
            if (layout_.BorderAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)) < 0) owner_.GridDoubleClick();
            return 0;
        case WM_RBUTTONDOWN: {
            const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
            // The press position is kept for OnRightUp, which acts only when the release is on the
            // same row.
            rightPressRow_ = layout_.RowAt(y);
            rightPressColumn_ = layout_.ColumnAt(x);
            return 0;
        }
        case WM_RBUTTONUP: OnRightUp(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
        case WM_MOUSEWHEEL:
            OnWheel(GET_WHEEL_DELTA_WPARAM(wParam), (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) != 0);
            return 0;
        // The delta is negated because OnWheel subtracts. A tilt of +120 becomes one notch of -1,
        // so the offset grows by 60.
        case WM_MOUSEHWHEEL: OnWheel(-GET_WHEEL_DELTA_WPARAM(wParam), true); return 0;
        case WM_SETCURSOR:
            // Only the client area. Over the scroll bars and border, DefWindowProcA picks the
            // cursor.
            if (LOWORD(lParam) == HTCLIENT && OnSetCursor()) return TRUE;
            break;
        default: break;
    }
    return DefWindowProcA(hwnd_, msg, wParam, lParam);
}

// Drawn off screen and copied at once: scrolling a long list does not flicker.
void MacroGrid::OnPaint() {
    PAINTSTRUCT ps;
    HDC screen = BeginPaint(hwnd_, &ps);
    if (!screen) return;
    RECT client;
    GetClientRect(hwnd_, &client);
    // At least 1, so the bitmap never has a zero size.
    const int width = std::max(1L, client.right), height = std::max(1L, client.bottom);
    UniqueMemoryDc memory(CreateCompatibleDC(screen));
    UniqueHbitmap bitmap(memory ? CreateCompatibleBitmap(screen, width, height) : nullptr);
    // Without a memory DC or bitmap the cells are drawn straight to the screen, flicker and all.
    if (!bitmap) {
        PaintCells(screen, ps.rcPaint);
        EndPaint(hwnd_, &ps);
        return;
    }
    {
        // The inner block deselects the bitmap before the UniqueHbitmap and UniqueMemoryDc free
        // them at the end of the function.
        ScopedSelect keep(memory.get(), bitmap.get());
        PaintCells(memory.get(), ps.rcPaint);
        // Only the invalid rectangle is copied.
        BitBlt(screen, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
               ps.rcPaint.bottom - ps.rcPaint.top, memory.get(), ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
    }
    EndPaint(hwnd_, &ps);
}

// Only the visible rows are drawn; the scrolled columns first, so the fixed ones cover
// what of them slid underneath.
void MacroGrid::PaintCells(HDC dc, const RECT& dirty) {
    RECT client;
    GetClientRect(hwnd_, &client);
    // The whole client is cleared first, so space below the last row and right of the last column
    // shows the window colour.
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    SetBkMode(dc, TRANSPARENT);
    // Scrolled columns 2..4 first, fixed 0 and 1 last.
    const int columnOrder[kGridColumns] = {2, 3, 4, 0, 1};
    const int last = layout_.LastDrawnRow();
    // Row 0 is the header, and then the loop jumps to the top row. With top 5 it draws 0, 5, 6 and
    // on to LastDrawnRow(). When no row fits, LastDrawnRow() is TopRow() - 1, and only the header
    // is drawn.
    for (int row = 0; row <= last; row = row == 0 ? layout_.TopRow() : row + 1) {
        const int top = layout_.RowTop(row);
        const int height = row == 0 ? layout_.HeaderHeight() : layout_.RowHeight();
        // Rows that do not touch the invalid rectangle are skipped, grid line included.
        if (top > dirty.bottom || top + height + kGridLineWidth < dirty.top) continue;
        for (const int column : columnOrder) {
            const int width = layout_.ColumnWidth(column);
            if (width <= 0) continue;
            const int left = layout_.ColumnLeft(column);
            // Columns scrolled wholly off either side are skipped.
            if (left > client.right || left + width + kGridLineWidth <= 0) continue;
            const RECT cell{left, top, left + width, top + height};
            PaintCell(dc, row, column, cell);
            // The grid line after the cell.
            FillLine(dc, cell.right, top, cell.right + kGridLineWidth, cell.bottom + kGridLineWidth);
            // The line below the cell, one pixel longer so it fills the corner the two lines
            // share.
            FillLine(dc, left, cell.bottom, cell.right + kGridLineWidth, cell.bottom + kGridLineWidth);
        }
    }
}

void MacroGrid::PaintCell(HDC dc, int row, int column, const RECT& cell) {
    const bool header = row == 0;
    const bool selected = !header && row == layout_.Selected();
    // The selected row's fixed cells are highlighted too. Other fixed cells take the button face.
    const int background = header                       ? COLOR_BTNFACE
                           : selected                   ? COLOR_HIGHLIGHT
                           : column < kFixedGridColumns ? COLOR_BTNFACE
                                                        : COLOR_WINDOW;
    FillRect(dc, &cell, GetSysColorBrush(background));
    // Column 1 of a macro row holds the icon, stretched to the cell. With icons off the cell keeps
    // only its background.
    if (!header && column == 1) {
        if (!showIcons_) return;
        if (HICON icon = owner_.GridRowIcon(row))
            DrawIconEx(dc, cell.left, cell.top, icon, cell.right - cell.left, cell.bottom - cell.top, 0, nullptr,
                       DI_NORMAL);
        return;
    }
    // Only the scrolled columns of an inactive row are greyed. Grey text and the italic font then
    // win over the selected row's highlight text.
    const bool greyed = !header && column >= kFixedGridColumns && owner_.GridRowInactive(row);
    HFONT font = header ? fonts_.title : greyed ? fonts_.italic : fonts_.normal;
    // The font is selected before measuring, so CutToFit measures with the font the text is drawn
    // in.
    ScopedSelect keep(dc, font);
    const int color = header     ? COLOR_BTNTEXT
                      : greyed   ? COLOR_GRAYTEXT
                      : selected ? COLOR_HIGHLIGHTTEXT
                                 : COLOR_WINDOWTEXT;
    SetTextColor(dc, GetSysColor(color));
    const std::string full = header ? std::string(GridHeaderTitle(column)) : owner_.GridCellText(row, column);
    const std::string text = CutToFit(full, cell.right - cell.left, [dc](const std::string& t) {
        SIZE size{};
        GetTextExtentPoint32A(dc, t.c_str(), static_cast<int>(t.size()), &size);
        return static_cast<int>(size.cx);
    });
    // Drawn 2 pixels in from the left and clipped to the cell.
    ExtTextOutA(dc, cell.left + 2, cell.top, ETO_CLIPPED, &cell, text.c_str(), static_cast<UINT>(text.size()), nullptr);
}

void MacroGrid::OnSize() {
    RECT client;
    GetClientRect(hwnd_, &client);
    // SetClientSize clamps the offset and top row to the new size before the bars are set.
    layout_.SetClientSize(client.right, client.bottom);
    UpdateScrollBars();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

// The bars hide themselves when everything fits; showing or hiding one resizes the client,
// and the WM_SIZE that follows sets them again.
void MacroGrid::UpdateScrollBars() {
    if (!hwnd_) return;
    SCROLLINFO v{};
    v.cbSize = sizeof v;
    v.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    v.nMin = 1;
    v.nMax = std::max(1, layout_.Count());
    // With 25 rows and 10 visible, the range is 1..25 and the page 10, so the last position is 16,
    // which is MaxTopRow().
    v.nPage = static_cast<UINT>(layout_.Count() > layout_.VisibleRows() ? layout_.VisibleRows() : v.nMax + 1);
    v.nPos = layout_.TopRow();
    SetScrollInfo(hwnd_, SB_VERT, &v, TRUE);
    SCROLLINFO h{};
    h.cbSize = sizeof h;
    h.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    h.nMin = 0;
    // With a page equal to the room beside the fixed columns, the last position is ScrollWidth()
    // minus that room, which is MaxOffset().
    h.nMax = std::max(0, layout_.ScrollWidth() - 1);
    const int room = std::max(1, layout_.ClientWidth() - layout_.FixedWidth());
    h.nPage = static_cast<UINT>(layout_.MaxOffset() > 0 ? room : h.nMax + 1);
    h.nPos = layout_.Offset();
    SetScrollInfo(hwnd_, SB_HORZ, &h, TRUE);
}

void MacroGrid::ScrollRowsTo(int top) {
    const int before = layout_.TopRow();
    layout_.SetTopRow(top);
    // Nothing changed after clamping, so there is no repaint.
    if (layout_.TopRow() == before) return;
    UpdateScrollBars();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void MacroGrid::ScrollSidewaysTo(int offset) {
    const int before = layout_.Offset();
    layout_.SetOffset(offset);
    if (layout_.Offset() == before) return;
    UpdateScrollBars();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

// The view follows the scroll box while it is dragged.
void MacroGrid::OnVScroll(int code) {
    const int top = layout_.TopRow(), page = layout_.VisibleRows();
    switch (code) {
        case SB_LINEUP: ScrollRowsTo(top - 1); break;
        case SB_LINEDOWN: ScrollRowsTo(top + 1); break;
        case SB_PAGEUP: ScrollRowsTo(top - page); break;
        case SB_PAGEDOWN: ScrollRowsTo(top + page); break;
        case SB_TOP: ScrollRowsTo(1); break;
        case SB_BOTTOM: ScrollRowsTo(layout_.MaxTopRow()); break;
        // The track position is the row number itself, since the range starts at 1. Dragging the
        // thumb scrolls at once.
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_TRACKPOS;
            if (GetScrollInfo(hwnd_, SB_VERT, &info)) ScrollRowsTo(info.nTrackPos);
            break;
        }
        default: break;
    }
}

void MacroGrid::OnHScroll(int code) {
    const int offset = layout_.Offset();
    // A page is the room beside the fixed columns, at least one step.
    const int page = std::max(kSidewaysStep, layout_.ClientWidth() - layout_.FixedWidth());
    switch (code) {
        case SB_LINELEFT: ScrollSidewaysTo(offset - kSidewaysStep); break;
        case SB_LINERIGHT: ScrollSidewaysTo(offset + kSidewaysStep); break;
        case SB_PAGELEFT: ScrollSidewaysTo(offset - page); break;
        case SB_PAGERIGHT: ScrollSidewaysTo(offset + page); break;
        case SB_LEFT: ScrollSidewaysTo(0); break;
        case SB_RIGHT: ScrollSidewaysTo(layout_.MaxOffset()); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_TRACKPOS;
            if (GetScrollInfo(hwnd_, SB_HORZ, &info)) ScrollSidewaysTo(info.nTrackPos);
            break;
        }
        default: break;
    }
}

// Up, Down, Page Up, Page Down, Home and End move the selection; Left and Right scroll the
// columns that are not fixed.
bool MacroGrid::OnKeyDown(WPARAM key) {
    // The owner hears every key first, including the ones that move the selection here.
    owner_.GridKeyDown(static_cast<unsigned>(key));
    GridMove move;
    switch (key) {
        case VK_UP: move = GridMove::Up; break;
        case VK_DOWN: move = GridMove::Down; break;
        case VK_PRIOR: move = GridMove::PageUp; break;
        case VK_NEXT: move = GridMove::PageDown; break;
        case VK_HOME: move = GridMove::Home; break;
        case VK_END: move = GridMove::End; break;
        case VK_LEFT: ScrollSidewaysTo(layout_.Offset() - kSidewaysStep); return true;
        case VK_RIGHT: ScrollSidewaysTo(layout_.Offset() + kSidewaysStep); return true;
        // Other keys return false and go on to DefWindowProcA.
        default: return false;
    }
    const int target = layout_.MoveTarget(move);
    // At either end the target equals the selection, so nothing is selected again and no event
    // fires.
    if (target > 0 && target != layout_.Selected()) Select(target);
    return true;
}

void MacroGrid::OnLeftDown(int x, int y) {
    // A click takes the keyboard focus before anything else.
    SetFocus(hwnd_);
    const int border = layout_.BorderAt(x, y);
    if (border >= 0) {
        // A press on a header border starts a column drag. The capture keeps the moves coming once
        // the pointer leaves the window.
        dragColumn_ = border;
        SetCapture(hwnd_);
        return;
    }
    const int row = layout_.RowAt(y);
    // A press on the header (0) or below the last row (-1) selects nothing.
    if (row >= 1) Select(row);
}

void MacroGrid::OnMouseMove(int x, int) {
    if (dragColumn_ < 0) return;
    // The width follows the pointer and is never below kMinGridColumnWidth.
    layout_.SetColumnWidth(dragColumn_, layout_.DraggedWidth(dragColumn_, x));
    UpdateScrollBars();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void MacroGrid::OnLeftUp(int x, int y) {
    if (dragColumn_ < 0) return;
    // The release position sets the final width.
    OnMouseMove(x, y);
    const int column = dragColumn_;
    // The column is saved and dragColumn_ cleared before ReleaseCapture, whose WM_CAPTURECHANGED
    // clears it as well.
    dragColumn_ = -1;
    ReleaseCapture();
    owner_.GridColumnDragged(column, layout_.ColumnWidth(column));
}

// A right press and release on one macro row, or on one header cell; the selection stays.
void MacroGrid::OnRightUp(int x, int y) {
    const int row = layout_.RowAt(y), column = layout_.ColumnAt(x);
    const int pressRow = rightPressRow_, pressColumn = rightPressColumn_;
    rightPressRow_ = rightPressColumn_ = -1;
    // Press and release must fall on the same row. A release below the last row does nothing.
    if (row < 0 || row != pressRow) return;
    if (row == 0) {
        // Only the scrolled header cells 2..4 count, with press and release in the same column.
        if (column >= kFixedGridColumns && column == pressColumn) owner_.GridHeaderRightClick(column);
        return;
    }
    owner_.GridRowRightClick(row);
}

void MacroGrid::OnWheel(int delta, bool sideways) {
    // Partial deltas add up across calls. Three deltas of 40 make one notch, which moves the top
    // row up by 3. Division truncates toward zero, so a negative remainder is kept the same way.
    wheelRest_ += delta;
    const int notches = wheelRest_ / WHEEL_DELTA;
    if (notches == 0) return;
    wheelRest_ -= notches * WHEEL_DELTA;
    if (sideways)
        ScrollSidewaysTo(layout_.Offset() - notches * kSidewaysStep * kWheelRows);
    else
        ScrollRowsTo(layout_.TopRow() - notches * kWheelRows);
}

bool MacroGrid::OnSetCursor() {
    POINT at;
    if (!GetCursorPos(&at) || !ScreenToClient(hwnd_, &at)) return false;
    // During a drag the sizing cursor shows anywhere in the client. Returning false lets
    // DefWindowProcA set the class arrow.
    if (dragColumn_ < 0 && layout_.BorderAt(at.x, at.y) < 0) return false;
    SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_SIZEWE)));
    return true;
}
