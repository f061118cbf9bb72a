/*
 * Shows the Keyboard Remapper as a modal window of four owner-drawn list boxes, one per grid, each
 * row drawing its table character beside its target as the RemapperModel gives them. A double
 * click on a target opens SelectCharacterWindow, a second modal window placed near the clicked
 * row, and the code chosen there is written at once into the live tables through the model. Both
 * windows lay out their controls in 96-DPI units before RunModal. The result says whether any byte
 * was changed.
 */
#include "dialogs/remapper_window_win32.h"

#include <array>
#include <string>

#include "core/display_scale_win32.h"
#include "core/help_win32.h"
#include "core/unique_handle_win32.h"
#include "dialogs/remapper_model.h"
#include "dialogs/list_box_accessible_win32.h"
#include "win32/playback_window_base.h"
#include "win32/gdi_scope.h"
#include "win32/controls.h"

namespace {

// Row height and cell side in 96-DPI units; Run scales them into row_ and cell_ for drawing and
// hit tests.
constexpr int kRowHeight = 20;
constexpr int kFirstColumnWidth = 20;
constexpr int kGridWidth = 64;
constexpr COLORREF kTableCharBack = RGB(192, 192, 192);
constexpr int kIdHelp = 301;
// The list boxes get ids 310..313 in kGrids order, so an id minus this value indexes kGrids,
// lists_ and access_.
constexpr int kFirstGridId = 310;
constexpr std::array<RemapGrid, 4> kGrids = {RemapGrid::Upper, RemapGrid::Lower, RemapGrid::Punct, RemapGrid::Num};

// The default GUI font's description with its weight set to bold; the returned UniqueHfont owns
// the handle.
UniqueHfont MakeBoldFont() {
    LOGFONTA lf{};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    lf.lfWeight = FW_BOLD;
    return UniqueHfont(CreateFontIndirectA(&lf));
}

// `font` null: the normal weight.
void DrawCentred(HDC dc, const std::string& text, RECT cell, HFONT font) {
    const ScopedSelect selected(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    // DT_NOPREFIX draws an ampersand as itself, since a table character or a target may be one.
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &cell,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

class SelectCharacterWindow : public PlaybackWindowBase {
public:
    explicit SelectCharacterWindow(int startCell) : selected_(startCell) {}

    // The chosen code, or -1 when cancelled.
    int Run(HWND owner, WindowSystem& windows, int cellBottomOnScreen) {
        // The layout is in 96-DPI units, which the base scales; the cells are drawn in screen pixels.
        const int gridHeight = kRowHeight * kCharRows;
        const int buttonTop = gridHeight + 8;
        // In units: 28 x 20 = 560 wide; the 160 of the grid, 8, the 23 of the buttons and 8 more
        // make 199 high.
        const Point client{kRowHeight * kCharColumns, buttonTop + 23 + 8};
        if (!CreateFrame(owner, "Select Character", client)) return -1;
        // The pixel side of a cell, used by both CellAt and PaintCells so that clicks hit the
        // cells as they are drawn.
        cell_ = scale_.Px(kRowHeight);
        const int right = client.x - 8;
        AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP,
                   RECT{right - 160, buttonTop, right - 85, buttonTop + 23}, kIdOk);
        AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, RECT{right - 75, buttonTop, right, buttonTop + 23},
                   IDCANCEL);
        const Point outer = OuterSize();
        const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
        // Centred across the screen; vertically below or above the double-clicked row, as
        // SelectCharacterTop decides.
        MoveTo(Point{(screenWidth - outer.x) / 2, SelectCharacterTop(cellBottomOnScreen, outer.y, screenHeight)});
        RunModal(windows, false);
        return chosen_;
    }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_PAINT: Paint(); return 0;
            case WM_LBUTTONDOWN: {
                // The frame's class has no double-click style: a second click on the same cell
                // within the system's double-click time is one.
                const int cell = CellAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
                if (cell < 0) break;
                const DWORD now = static_cast<DWORD>(GetMessageTime());
                // DWORD subtraction wraps, so the gap stays right when the message time rolls
                // over; lastClickCell_ starts at -1, so a first click is never a double click.
                const bool doubleClick = cell == lastClickCell_ && now - lastClickTime_ <= GetDoubleClickTime();
                lastClickCell_ = cell;
                lastClickTime_ = now;
                selected_ = cell;
                InvalidateRect(hwnd_, nullptr, FALSE);
                if (doubleClick) Choose();
                return 0;
            }
            default: break;
        }
        return PlaybackWindowBase::HandleMessage(message, wParam, lParam);
    }

    void OnCommand(int id, int notification) override {
        if (id == kIdOk) Choose();
        if (id == IDCANCEL) EndModal();
        static_cast<void>(notification);
    }

    void Choose() {
        // Cells count from code 32, as in CellCode: cell 223 gives 255.
        chosen_ = selected_ + 32;
        EndModal();
    }

    int CellAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= cell_ * kCharColumns || y >= cell_ * kCharRows) return -1;
        // Example with cell_ 20: x 45, y 25 is row 1, column 2, so cell 30 and code 62.
        return (y / cell_) * kCharColumns + x / cell_;
    }

    void Paint() {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd_, &ps);
        PaintCells(dc);
        EndPaint(hwnd_, &ps);
    }

    void PaintCells(HDC dc) const {
        const ScopedSelect font(dc, GetStockObject(DEFAULT_GUI_FONT));
        for (int row = 0; row < kCharRows; ++row) {
            for (int column = 0; column < kCharColumns; ++column) {
                const RECT r{column * cell_, row * cell_, (column + 1) * cell_, (row + 1) * cell_};
                const bool selected = row * kCharColumns + column == selected_;
                FillRect(dc, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
                FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
                SetBkMode(dc, TRANSPARENT);
                SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
                // The cell's code, 32..255, drawn as one byte of the ANSI code page.
                const char c = static_cast<char>(CellCode(column, row));
                TextOutA(dc, r.left + 4, r.top + 1, &c, 1);
            }
        }
    }

    int cell_ = kRowHeight;
    int lastClickCell_ = -1;
    DWORD lastClickTime_ = 0;
    int selected_;
    int chosen_ = -1;
};

class RemapperWindow : public PlaybackWindowBase {
public:
    RemapperWindow(std::uint8_t* tables, bool browseMode) : model_(tables, browseMode) {}

    bool Run(HWND owner, WindowSystem& windows) {
        // Kept for EditRow, which runs the chooser's modal loop over the same window system.
        windows_ = &windows;
        bold_ = MakeBoldFont();
        // The layout is in 96-DPI units, which the base scales; the rows are drawn in screen pixels.
        const DisplayScale screen = ScreenDisplayScale();
        const int margin = 12, headingHeight = 18, gridWidth = kGridWidth;
        // Tall enough for the longest list; shorter screens scroll.
        const int screenRoom = GetSystemMetrics(SM_CYSCREEN) * 96 / screen.dpi - 140;
        // The punctuation list's 31 rows need 31 x 20 + 4 = 624, so in the example above every
        // list is capped at 580.
        const int listHeight = std::min(31 * kRowHeight + 4, screenRoom);
        const int buttonTop = margin + headingHeight + listHeight + 8;
        const Point client{margin + 4 * (gridWidth + margin), buttonTop + 23 + margin};
        if (!CreateFrame(owner, "Keyboard Remapper", client)) return false;
        row_ = scale_.Px(kRowHeight);
        firstColumn_ = scale_.Px(kFirstColumnWidth);
        for (std::size_t i = 0; i < kGrids.size(); ++i) {
            const RemapGridInfo info = GridInfo(kGrids[i]);
            const int left = margin + static_cast<int>(i) * (gridWidth + margin);
            AddControl("STATIC", info.heading, SS_LEFT,
                       RECT{left, margin, left + gridWidth + margin, margin + headingHeight}, -1);
            // A list shorter than the cap keeps its own height: the numeric one is 10 x 20 + 4 =
            // 204.
            const int height = std::min(info.rows * kRowHeight + 4, listHeight);
            const DWORD style =
                LBS_OWNERDRAWFIXED | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
            const RECT bounds{left, margin + headingHeight, left + gridWidth, margin + headingHeight + height};
            lists_[i] = AddControl("LISTBOX", "", style, bounds, kFirstGridId + static_cast<int>(i));
            SendMessageA(lists_[i], LB_SETITEMHEIGHT, 0, row_);
            // Without LBS_HASSTRINGS the added value is stored only as item data; DrawRow takes
            // the row from itemID and all text from the model.
            for (int row = 0; row < info.rows; ++row) SendMessageA(lists_[i], LB_ADDSTRING, 0, row);
            // A screen reader hears each row as its key and what it becomes.
            const RemapGrid grid = kGrids[i];
            // The lambda keeps the grid by value and reads the model each time it is called, so it
            // speaks the current target.
            access_[i].Attach(lists_[i], [this, grid](int row) {
                std::string spoken(1, static_cast<char>(model_.TableCharacterAt(grid, row)));
                const std::string target = model_.TargetText(grid, row);
                if (!target.empty()) spoken += ": " + target;
                return spoken;
            });
        }
        const int right = client.x - margin;
        AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP,
                   RECT{right - 160, buttonTop, right - 85, buttonTop + 23}, kIdOk);
        AddControl("BUTTON", "&Help", BS_PUSHBUTTON | WS_TABSTOP, RECT{right - 75, buttonTop, right, buttonTop + 23},
                   kIdHelp);
        CentreOnScreen();
        RunModal(windows, false);
        return model_.Changed();
    }

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_DRAWITEM) {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            const int grid = static_cast<int>(item->CtlID) - kFirstGridId;
            // Item id -1, sent for an empty list's focus drawing, goes to the base handler, as do
            // all other controls.
            if (grid >= 0 && grid < 4 && item->itemID != static_cast<UINT>(-1)) {
                DrawRow(*item, kGrids[static_cast<std::size_t>(grid)]);
                return TRUE;
            }
        }
        return PlaybackWindowBase::HandleMessage(message, wParam, lParam);
    }

    void DrawRow(const DRAWITEMSTRUCT& item, RemapGrid grid) {
        const int row = static_cast<int>(item.itemID);
        HDC dc = item.hDC;
        RECT first = item.rcItem, second = item.rcItem;
        // The first firstColumn_ pixels hold the table character on a fixed grey; the rest is the
        // target, highlighted when selected.
        first.right = first.left + firstColumn_;
        second.left = first.right;
        SetDCBrushColor(dc, kTableCharBack);
        FillRect(dc, &first, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        const bool selected = (item.itemState & ODS_SELECTED) != 0;
        FillRect(dc, &second, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        DrawCentred(dc, std::string(1, static_cast<char>(model_.TableCharacterAt(grid, row))), first, bold_.get());
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        // A set target is drawn bold; byte 0 shows "none" in normal weight.
        DrawCentred(dc, model_.TargetText(grid, row), second, model_.TargetAt(grid, row) != 0 ? bold_.get() : nullptr);
    }

    void OnCommand(int id, int notification) override {
        // Ok and Cancel both only close: SetTarget has already written each choice into the live
        // tables, so there is nothing to store or undo.
        if (id == kIdOk || id == IDCANCEL) {
            EndModal();
            return;
        }
        if (id == kIdHelp) {
            OpenHelp(hwnd_, "Keyboard Remapper");
            return;
        }
        const int grid = id - kFirstGridId;
        if (grid >= 0 && grid < 4 && notification == LBN_DBLCLK) EditRow(static_cast<std::size_t>(grid));
    }

    void EditRow(std::size_t index) {
        HWND list = lists_[index];
        // The notification carries no position, so the cursor is read and made list-relative to
        // tell the character column (0) from the target column (1).
        POINT cursor;
        GetCursorPos(&cursor);
        ScreenToClient(list, &cursor);
        if (!model_.MayEdit(cursor.x >= firstColumn_ ? 1 : 0)) return;
        const int row = static_cast<int>(ListBoxSelection(list));
        // A row below 0 means no row is selected.
        if (row < 0) return;
        RECT cell{};
        SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
        // The row's bottom-left corner in screen coordinates places the chooser.
        POINT bottom{cell.left, cell.bottom};
        ClientToScreen(list, &bottom);
        const RemapGrid grid = kGrids[index];
        SelectCharacterWindow chooser(model_.StartCell(grid, row));
        const int code = chooser.Run(hwnd_, *windows_, bottom.y);
        if (code < 0) return;
        // SetTarget also marks the model changed, and Run returns that.
        model_.SetTarget(grid, row, static_cast<std::uint8_t>(code));
        InvalidateRect(list, nullptr, FALSE);
    }

    RemapperModel model_;
    WindowSystem* windows_ = nullptr;
    std::array<HWND, 4> lists_{};
    std::array<ListBoxAccess, 4> access_;
    UniqueHfont bold_;
    // Scaled pixel sizes, set in Run once the frame exists; the starting values are the 96-DPI
    // units.
    int row_ = kRowHeight;
    int firstColumn_ = kFirstColumnWidth;
};

}  // namespace

// Blocks until the remapper closes; `tables` must stay valid that long, since every change is
// written into it directly.
bool ShowKeyboardRemapper(HWND owner, WindowSystem& windows, std::uint8_t* tables, bool browseMode) {
    RemapperWindow window(tables, browseMode);
    return window.Run(owner, windows);
}
