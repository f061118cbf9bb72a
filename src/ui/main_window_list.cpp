// The macro list: a grid drawn from the in-memory index, in the configured order.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "core/display_scale_win32.h"
#include "core/settings_file.h"
#include "core/short_string.h"
#include "dialogs/macro_list_order.h"
#include "storage/macro_list_text.h"
#include "ui/main_window.h"
#include "ui/dialog_open_mark.h"
#include "ui/program_services.h"
#include "activation/quick_info_window_win32.h"
#include "ui/resource_ids.h"
#include "win32/gdi_scope.h"

namespace {

// The size is taken as points and turned into pixels at the screen's DPI, so size 9 at 96 DPI
// gives -MulDiv(9, 96, 72) = -12. The minus sign asks for that character height rather than cell
// height. The italic flag is added on top of the style's own italic, which is how the italic grid
// font is made.
HFONT MakeFont(const FontSpec& spec, const FontStyle& style, bool italic) {
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(spec.size, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    return CreateFontA(height, 0, 0, 0, style.Bold ? FW_BOLD : FW_NORMAL, italic || style.Italic, style.Underline,
                       style.Strikeout, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, spec.name.c_str());
}

// Measures one line of text in the given font on the window's DC. The size starts zeroed.
SIZE TextSize(HWND window, HFONT font, const char* text) {
    SIZE size{};
    const ScopedGetDc dc(window);
    const ScopedSelect selected(dc.get(), font);
    GetTextExtentPoint32A(dc.get(), text, static_cast<int>(std::strlen(text)), &size);
    return size;
}

}  // namespace

// What the grid asks of the main window and tells it.
class MainWindow::ListOwner : public MacroGridOwner {
public:
    // Only a reference to the main window is kept, so this owner must not outlive it. Rows are
    // 1-based throughout.
    explicit ListOwner(MainWindow& w) : w_(w) {}

    // Each callback checks the row with ValidRow first, because CellText and RecordAt index
    // rowRecord_ by row minus one without checking it.
    std::string GridCellText(int row, int column) const override {
        return w_.ValidRow(row) ? w_.CellText(row, column) : std::string();
    }
    bool GridRowInactive(int row) const override {
        // Actives is indexed by record number minus one, and zero there shows the row as inactive.
        return w_.ValidRow(row) && w_.app_.table->Actives[w_.RecordAt(row) - 1] == 0;
    }
    HICON GridRowIcon(int row) const override {
        if (!w_.ValidRow(row)) return nullptr;
        // MacroIcon's value is carried as an integer and cast back to an icon handle.
        return reinterpret_cast<HICON>(static_cast<UINT_PTR>(MacroIcon(*w_.app_.settings, w_.RecordAt(row))));
    }
    void GridSelected(int row) override {
        // The row is stored before the handler runs, so UpdateCommands and SelectedRecord already
        // see the new selection.
        w_.selectedRow_ = row;
        w_.MyGridClick();
    }
    void GridRowRightClick(int row) override { w_.DoInfo(row); }
    void GridHeaderRightClick(int column) override { w_.OnHeaderRightClick(column); }
    // The script editor, outside the browse modes.
    void GridDoubleClick() override {
        // A selectedRow_ of 0 means no row is selected, so a double click then opens nothing.
        if (!w_.browseMode_ && !w_.strictBrowseMode_ && w_.selectedRow_ > 0)
            w_.DoEditExisting(HandOverTo::ScriptEditor);
    }
    void GridColumnDragged(int column, int width) override { w_.OnColumnDragged(column, width); }
    void GridChar(unsigned char c) override { w_.OnListChar(c); }
    void GridKeyDown(unsigned virtualKey) override { w_.typeAhead_.OnKeyDown(virtualKey); }
    // Moving focus drops any typed prefix, so a later search starts fresh.
    void GridFocusChanged() override { w_.typeAhead_.Clear(); }

private:
    MainWindow& w_;
};

// The owner has to exist before the grid, which takes it by reference. If Create fails, list_ is
// never set, so no fonts, panels or pages are made here. LayoutChildren also returns early while
// list_ is empty.
void MainWindow::CreateMacroList() {
    listOwner_ = std::make_unique<ListOwner>(*this);
    grid_ = std::make_unique<MacroGrid>(*listOwner_);
    if (!grid_->Create(hwnd_, IDC_MACRO_LIST)) {
        MessageBoxA(hwnd_, "The macro list could not be created.", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    list_ = grid_->Hwnd();
    ApplyListFonts();
    CreatePanels();
    CreatePages();
    LayoutChildren();
    FillList();
}

// AdjustGridSpacing: the grid fonts, rows 1.1 times as high as "ZZYyjkla", the header as
// high as that text in the title font, the row-number column as wide as "9999" and the
// icon column as wide as a row is high. Font sizes are screen pixels already.
void MainWindow::ApplyListFonts() {
    const Settings& s = *app_.settings;
    // The three fonts are rebuilt even without a grid, so they are ready when one is created.
    gridFont_.reset(MakeFont(app_.fonts.grid, s.GridStyle, false));
    gridItalicFont_.reset(MakeFont(app_.fonts.grid, s.GridStyle, true));
    gridTitleFont_.reset(MakeFont(app_.fonts.gridTitle, s.GridTitleStyle, false));
    if (!grid_) return;
    grid_->SetFonts(GridFonts{gridFont_.get(), gridItalicFont_.get(), gridTitleFont_.get()});
    // Both heights come from the same sample text, one in each font.
    const SIZE row = TextSize(list_, gridFont_.get(), "ZZYyjkla");
    const SIZE title = TextSize(list_, gridTitleFont_.get(), "ZZYyjkla");
    // The row gets 10% extra with integer division: text 16 pixels high gives 16 * 11 / 10 = 17.
    grid_->SetRowHeights(title.cy, row.cy * 11 / 10);
    ApplyColumnWidths();
}

void MainWindow::ApplyColumnWidths() {
    if (!grid_) return;
    const Settings& s = *app_.settings;
    grid_->SetColumnWidth(0, TextSize(list_, gridFont_.get(), "9999").cx);
    grid_->SetShowIcons(s.ShowIcons != 0);
    // The icon column is square with a row, or zero wide when icons are off.
    grid_->SetColumnWidth(1, s.ShowIcons ? grid_->Layout().RowHeight() : 0);
    // Widths are kept in 96-DPI units.
    const DisplayScale scale = ScreenDisplayScale();
    // Columns 2 to 4 take ColWidths[0] to [2] scaled to the screen, so 100 stored becomes 150
    // pixels at 150%.
    for (int c = 0; c < 3; ++c) grid_->SetColumnWidth(c + 2, scale.Px(s.ColWidths[c]));
}

void MainWindow::FillList() {
    if (!grid_) return;
    // rowRecord_ maps each row to a record number: row r holds record rowRecord_[r - 1].
    rowRecord_ = SortedRows(*app_.table, *app_.settings);
    const int count = static_cast<int>(rowRecord_.size());
    // The selection is cleared before the count changes, so a row index from the old order is
    // never read against the new one.
    selectedRow_ = 0;
    grid_->SetCount(count);
    if (count > 0) SelectRow(1);
    // The browse modes keep their commands off even though the selection handler is silent there.
    UpdateCommands();
}

// Selecting by program runs the same handler as a click.
void MainWindow::SelectRow(int row) {
    if (!grid_ || !ValidRow(row)) return;
    grid_->Select(row);
}

void MainWindow::SelectRecord(int k) {
    // ReverseSort gives the record's row, and a value of 0 or less means the record is not in the
    // list, so nothing is selected then.
    const int row = ReverseSort(rowRecord_, k);
    if (row > 0) SelectRow(row);
}

int MainWindow::SelectedRecord() const {
    // Returns 0 when no row, or a row past the list's end, is selected.
    if (selectedRow_ < 1 || selectedRow_ > static_cast<int>(rowRecord_.size())) return 0;
    return rowRecord_[static_cast<std::size_t>(selectedRow_ - 1)];
}

void MainWindow::LayoutChildren() {
    // Layout is skipped while the window is closing or before the list exists.
    if (!list_ || closing_) return;
    LayoutPanels(LayoutPages());
}

// The selection handler: nothing changes in the browse modes.
void MainWindow::MyGridClick() {
    if (browseMode_ || strictBrowseMode_) return;
    UpdateCommands();
}

std::string MainWindow::CellText(int row, int column) const {
    const int k = rowRecord_[static_cast<std::size_t>(row - 1)];
    switch (column) {
        // Column 0 is the row's position in the current order, not the record number. Column 1,
        // the icon column, falls to the default and gets no text.
        case 0: return std::to_string(row);
        case 2: return ActivationText(*app_.table, *app_.settings, k);
        case 3: return Nickname(*app_.settings, k);
        case 4: return ScopeDisplayText(*app_.table, k);
        default: return {};
    }
}

void MainWindow::DoInfo(int row) {
    // Strict browse mode blocks Quick Info, while plain browse mode still allows it.
    if (row < 1 || row > static_cast<int>(rowRecord_.size()) || strictBrowseMode_) return;
    const int k = rowRecord_[static_cast<std::size_t>(row - 1)];
    MacroRecord record{};
    if (!ReadMacro(k, record)) return;
    const DialogOpenMark open(dialogOpen_);
    ShowQuickInfo(hwnd_, services_->Windows(), record,
                  reinterpret_cast<HICON>(static_cast<UINT_PTR>(MacroIcon(*app_.settings, k))));
}

void MainWindow::OnHeaderRightClick(int column) {
    Settings& s = *app_.settings;
    if (!s.SortHeader) return;
    // An empty answer means the column gives no new order, so the list and settings stay as they
    // are.
    const std::string order = HeaderSortFor(column, ReadShortString(s.PrimarySort));
    if (order.empty()) return;
    // The record is taken before FillList, which resets the selection to row 1. This lets the same
    // macro be selected again in its new row.
    const int k = SelectedRecord();
    WriteShortString(s.PrimarySort, order);
    FillList();
    if (k > 0) SelectRecord(k);
    SaveSettings(profile_, s, app_.fonts);
}

// The width of column 2, 3 or 4 as the user left it, kept in 96-DPI units.
void MainWindow::OnColumnDragged(int column, int width) {
    // Only the three text columns keep a width: the number and icon columns are sized from the
    // fonts.
    if (column < 2 || column > 4) return;
    Settings& s = *app_.settings;
    // The width is stored unscaled, so 150 pixels at 150% is kept as 100.
    s.ColWidths[column - 2] = ScreenDisplayScale().Unscaled(width);
    SaveSettings(profile_, s, app_.fonts);
}

void MainWindow::OnListChar(unsigned char c) {
    // When the type-ahead does not take the character, nothing is searched. Otherwise the whole
    // typed text is searched, and the selection moves only on a match.
    if (!typeAhead_.OnChar(c)) return;
    if (const auto row = DoSearchIt(*app_.table, *app_.settings, rowRecord_, typeAhead_.Text())) SelectRow(*row);
}
