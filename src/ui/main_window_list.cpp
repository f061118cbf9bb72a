// The macro list: a virtual list view over the in-memory index, in the configured order.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "core/display_scale_win32.h"
#include "core/settings_file.h"
#include "core/short_string.h"
#include "dialogs/macro_list_order.h"
#include "storage/macro_list_text.h"
#include "ui/main_window.h"
#include "ui/option_dialogs.h"
#include "ui/program_services.h"
#include "ui/quick_info_window.h"
#include "ui/resource_ids.h"

namespace {

constexpr const char* kColumnTitles[] = {"", "Icon", "Activation", "Nickname", "Scope"};

void AddColumn(HWND list, int index, const char* title, int width) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<char*>(title);
    column.cx = width;
    column.iSubItem = index;
    ListView_InsertColumn(list, index, &column);
}

HFONT MakeFont(const FontSpec& spec, const FontStyle& style, bool italic) {
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(spec.size, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    return CreateFontA(height, 0, 0, 0, style.Bold ? FW_BOLD : FW_NORMAL, italic || style.Italic, style.Underline,
                       style.Strikeout, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, spec.name.c_str());
}

SIZE TextSize(HWND window, HFONT font, const char* text) {
    SIZE size{};
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size;
}

}  // namespace

void MainWindow::CreateMacroList() {
    list_ = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL |
                                LVS_SHOWSELALWAYS,
                            0, 0, 0, 0, hwnd_, reinterpret_cast<HMENU>(IDC_MACRO_LIST), GetModuleHandleA(nullptr),
                            nullptr);
    ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    for (int c = 0; c < 5; ++c) AddColumn(list_, c, kColumnTitles[c], 50);
    header_ = ListView_GetHeader(list_);
    SetWindowSubclass(list_, ListProc, 1, reinterpret_cast<DWORD_PTR>(this));
    if (header_) SetWindowSubclass(header_, HeaderProc, 1, reinterpret_cast<DWORD_PTR>(this));
    ApplyListFonts();
    CreatePanels();
    LayoutChildren();
    FillList();
}

// The grid fonts, the row-number column as wide as "9999" and the icon column as wide as a row is high.
void MainWindow::ApplyListFonts() {
    const Settings& s = *app_.settings;
    gridFont_.reset(MakeFont(app_.fonts.grid, s.GridStyle, false));
    gridItalicFont_.reset(MakeFont(app_.fonts.grid, s.GridStyle, true));
    gridTitleFont_.reset(MakeFont(app_.fonts.gridTitle, s.GridTitleStyle, false));
    if (gridFont_) SendMessageA(list_, WM_SETFONT, reinterpret_cast<WPARAM>(gridFont_.get()), TRUE);
    if (header_ && gridTitleFont_) SendMessageA(header_, WM_SETFONT, reinterpret_cast<WPARAM>(gridTitleFont_.get()), TRUE);
    ApplyColumnWidths();
}

void MainWindow::ApplyColumnWidths() {
    const Settings& s = *app_.settings;
    const SIZE digits = TextSize(list_, gridFont_.get(), "9999");
    const SIZE row = TextSize(list_, gridFont_.get(), "ZZYyjkla");
    ListView_SetColumnWidth(list_, 0, digits.cx + 8);
    ListView_SetColumnWidth(list_, 1, s.ShowIcons ? row.cy * 11 / 10 + 2 : 0);
    // Widths are kept in 96-DPI units.
    const DisplayScale scale = ScreenDisplayScale();
    for (int c = 0; c < 3; ++c) ListView_SetColumnWidth(list_, c + 2, scale.Px(s.ColWidths[c]));
}

void MainWindow::FillList() {
    if (!list_) return;
    rowRecord_ = SortedRows(*app_.table, *app_.settings);
    const int count = static_cast<int>(rowRecord_.size());
    ListView_SetItemCountEx(list_, count, 0);
    InvalidateRect(list_, nullptr, TRUE);
    selectedRow_ = 0;
    if (count > 0) SelectRow(1);
    // The browse modes keep their commands off even though the selection handler is silent there.
    UpdateCommands();
}

// Selecting by program runs the same handler as a click (LVN_ITEMCHANGED).
void MainWindow::SelectRow(int row) {
    if (!list_ || row < 1 || row > static_cast<int>(rowRecord_.size())) return;
    selectedRow_ = row;
    ListView_SetItemState(list_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetItemState(list_, row - 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(list_, row - 1, FALSE);
    MyGridClick();
}

void MainWindow::SelectRecord(int k) {
    const int row = ReverseSort(rowRecord_, k);
    if (row > 0) SelectRow(row);
}

int MainWindow::SelectedRecord() const {
    if (selectedRow_ < 1 || selectedRow_ > static_cast<int>(rowRecord_.size())) return 0;
    return rowRecord_[static_cast<std::size_t>(selectedRow_ - 1)];
}

void MainWindow::LayoutChildren() {
    if (!list_ || closing_) return;
    RECT client;
    GetClientRect(hwnd_, &client);
    LayoutPanels(client);
}

// The selection handler: nothing changes in the browse modes.
void MainWindow::MyGridClick() {
    if (browseMode_ || strictBrowseMode_) return;
    UpdateCommands();
}

std::string MainWindow::CellText(int row, int column) const {
    const int k = rowRecord_[static_cast<std::size_t>(row - 1)];
    switch (column) {
        case 0: return std::to_string(row);
        case 2: return ActivationText(*app_.table, *app_.settings, k);
        case 3: return Nickname(*app_.settings, k);
        case 4: return ScopeDisplayText(*app_.table, k);
        default: return {};
    }
}

LRESULT MainWindow::OnListNotify(NMHDR* header) {
    if (!header || header->hwndFrom != list_) return 0;
    switch (header->code) {
        case LVN_GETDISPINFOA: {
            LVITEMA& item = reinterpret_cast<NMLVDISPINFOA*>(header)->item;
            const int row = item.iItem + 1;
            if (!(item.mask & LVIF_TEXT) || row < 1 || row > static_cast<int>(rowRecord_.size()) ||
                item.cchTextMax <= 0)
                return 0;
            const std::string text = CellText(row, item.iSubItem);
            std::strncpy(item.pszText, text.c_str(), static_cast<std::size_t>(item.cchTextMax - 1));
            item.pszText[item.cchTextMax - 1] = '\0';
            return 0;
        }
        case LVN_ITEMCHANGED: {
            auto* change = reinterpret_cast<NMLISTVIEW*>(header);
            if (change->iItem >= 0 && (change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED) &&
                change->iItem + 1 != selectedRow_) {
                selectedRow_ = change->iItem + 1;
                MyGridClick();
            }
            return 0;
        }
        case NM_CUSTOMDRAW: return OnListCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW*>(header));
        case LVN_ODFINDITEMA: return -1;  // type-ahead is ours
        default: return 0;
    }
}

// Inactive macros in grey italics (not the row number); icons stretched into their cell.
LRESULT MainWindow::OnListCustomDraw(NMLVCUSTOMDRAW* draw) {
    switch (draw->nmcd.dwDrawStage) {
        case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT: return CDRF_NOTIFYSUBITEMDRAW;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            const int row = static_cast<int>(draw->nmcd.dwItemSpec) + 1;
            if (row < 1 || row > static_cast<int>(rowRecord_.size())) return CDRF_DODEFAULT;
            const int k = rowRecord_[static_cast<std::size_t>(row - 1)];
            if (draw->iSubItem == 1) {
                if (!app_.settings->ShowIcons) return CDRF_DODEFAULT;
                RECT cell{};
                ListView_GetSubItemRect(list_, row - 1, 1, LVIR_BOUNDS, &cell);
                if (HICON icon = reinterpret_cast<HICON>(static_cast<UINT_PTR>(MacroIcon(*app_.settings, k))))
                    DrawIconEx(draw->nmcd.hdc, cell.left + 1, cell.top + 1, icon, cell.right - cell.left - 2,
                               cell.bottom - cell.top - 2, 0, nullptr, DI_NORMAL);
                return CDRF_SKIPDEFAULT;
            }
            const bool selected = row == selectedRow_;
            const bool greyed = draw->iSubItem >= 2 && app_.table->Actives[k - 1] == 0;
            HDC dc = draw->nmcd.hdc;
            if (draw->iSubItem == 0) {
                SelectObject(dc, gridFont_.get());
                draw->clrText = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
                return CDRF_NEWFONT;
            }
            // The text 2 pixels in from the cell's left edge, at its top, cut to fit without an ellipsis.
            RECT cell{};
            ListView_GetSubItemRect(list_, row - 1, draw->iSubItem, LVIR_BOUNDS, &cell);
            RECT inside{cell.left, cell.top, cell.right - 1, cell.bottom - 1};
            FillRect(dc, &inside, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
            HGDIOBJ old = SelectObject(dc, greyed ? gridItalicFont_.get() : gridFont_.get());
            SetTextColor(dc, GetSysColor(greyed ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
            SetBkMode(dc, TRANSPARENT);
            const std::string text = CutToFit(CellText(row, draw->iSubItem), cell.right - cell.left, [dc](const std::string& t) {
                SIZE size{};
                GetTextExtentPoint32A(dc, t.c_str(), static_cast<int>(t.size()), &size);
                return static_cast<int>(size.cx);
            });
            TextOutA(dc, cell.left + 2, cell.top, text.c_str(), static_cast<int>(text.size()));
            SelectObject(dc, old);
            return CDRF_SKIPDEFAULT;
        }
        default: return CDRF_DODEFAULT;
    }
}

int MainWindow::RowAt(LPARAM at) const {
    LVHITTESTINFO hit{};
    hit.pt = POINT{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    const int index = ListView_HitTest(list_, &hit);
    return index >= 0 && (hit.flags & LVHT_ONITEM) ? index + 1 : -1;
}

void MainWindow::DoInfo(int row) {
    if (row < 1 || row > static_cast<int>(rowRecord_.size()) || strictBrowseMode_) return;
    const int k = rowRecord_[static_cast<std::size_t>(row - 1)];
    MacroRecord record{};
    if (!services_->File().ReadRecord(k, record)) {
        services_->Boxes().Show("Error", "The macro could not be read from the macro file.");
        return;
    }
    const DialogOpenMark open(dialogOpen_);
    ShowQuickInfo(hwnd_, services_->Windows(), record,
                  reinterpret_cast<HICON>(static_cast<UINT_PTR>(MacroIcon(*app_.settings, k))));
}

void MainWindow::OnHeaderRightClick(int column) {
    Settings& s = *app_.settings;
    if (!s.SortHeader) return;
    const std::string order = HeaderSortFor(column, ReadShortString(s.PrimarySort));
    if (order.empty()) return;
    const int k = SelectedRecord();
    WriteShortString(s.PrimarySort, order);
    FillList();
    if (k > 0) SelectRecord(k);
    SaveSettings(profile_, s, app_.fonts);
}

void MainWindow::OnColumnWidthsDragged() {
    Settings& s = *app_.settings;
    bool changed = false;
    for (int c = 0; c < 3; ++c) {
        const int width = ScreenDisplayScale().Unscaled(ListView_GetColumnWidth(list_, c + 2));
        if (width == s.ColWidths[c]) continue;
        s.ColWidths[c] = width;
        changed = true;
    }
    if (changed) SaveSettings(profile_, s, app_.fonts);
}

void MainWindow::OnListChar(unsigned char c) {
    if (!typeAhead_.OnChar(c)) return;
    if (const auto row = DoSearchIt(*app_.table, *app_.settings, rowRecord_, typeAhead_.Text())) SelectRow(*row);
}

// Typed characters search the activation texts; a right click never moves the selection.
LRESULT CALLBACK MainWindow::ListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR selfData) noexcept {
    auto* self = reinterpret_cast<MainWindow*>(selfData);
    try {
        switch (msg) {
            case WM_CHAR: self->OnListChar(static_cast<unsigned char>(wParam)); return 0;
            case WM_KEYDOWN: self->typeAhead_.OnKeyDown(static_cast<unsigned>(wParam)); break;
            case WM_SETFOCUS:
            case WM_KILLFOCUS: self->typeAhead_.Clear(); break;
            // A right press and release on one row shows its Quick Info; the selection stays.
            case WM_RBUTTONDOWN: self->rightPressRow_ = self->RowAt(lParam); return 0;
            case WM_RBUTTONUP: {
                const int row = self->RowAt(lParam);
                const bool same = row > 0 && row == self->rightPressRow_;
                self->rightPressRow_ = -1;
                if (same) self->DoInfo(row);
                return 0;
            }
            case WM_LBUTTONDBLCLK:
                // The script editor, outside the browse modes.
                if (!self->browseMode_ && !self->strictBrowseMode_)
                    self->DoEditExisting(HandOverTo::ScriptEditor);
                return 0;
            case WM_NCDESTROY: RemoveWindowSubclass(hwnd, ListProc, 1); break;
            default: break;
        }
    } catch (...) {
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

// A right press and release on one header cell sorts by it; a dragged border stores its width.
LRESULT CALLBACK MainWindow::HeaderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR selfData) noexcept {
    auto* self = reinterpret_cast<MainWindow*>(selfData);
    const auto columnAt = [hwnd](LPARAM at) {
        HDHITTESTINFO hit{};
        hit.pt = POINT{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
        SendMessageA(hwnd, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        return (hit.flags & HHT_ONHEADER) ? hit.iItem : -1;
    };
    try {
        switch (msg) {
            case WM_RBUTTONDOWN: self->headerPressColumn_ = columnAt(lParam); return 0;
            case WM_RBUTTONUP: {
                const int column = columnAt(lParam);
                const bool same = column >= 0 && column == self->headerPressColumn_;
                self->headerPressColumn_ = -1;
                if (same) self->OnHeaderRightClick(column);
                return 0;
            }
            case WM_LBUTTONUP: {
                const LRESULT result = DefSubclassProc(hwnd, msg, wParam, lParam);
                self->OnColumnWidthsDragged();
                return result;
            }
            case WM_NCDESTROY: RemoveWindowSubclass(hwnd, HeaderProc, 1); break;
            default: break;
        }
    } catch (...) {
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}
