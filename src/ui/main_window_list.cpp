// The macro list: a virtual list view that reads the in-memory index.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "storage/macro_list_text.h"
#include "ui/main_window.h"
#include "ui/resource_ids.h"

namespace {

void AddColumn(HWND list, int index, const char* title, int width) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<char*>(title);
    column.cx = width;
    column.iSubItem = index;
    ListView_InsertColumn(list, index, &column);
}

}  // namespace

void MainWindow::CreateMacroList() {
    list_ = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL |
                                LVS_SHOWSELALWAYS,
                            0, 0, 0, 0, hwnd_, reinterpret_cast<HMENU>(IDC_MACRO_LIST), GetModuleHandleA(nullptr),
                            nullptr);
    ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    const Settings& s = *app_.settings;
    AddColumn(list_, 0, "Activation", s.ColWidths[0]);
    AddColumn(list_, 1, "Nickname", s.ColWidths[1]);
    AddColumn(list_, 2, "Scope", s.ColWidths[2]);
    LayoutChildren();
    FillList();
}

void MainWindow::FillList() {
    if (!list_) return;
    const int count = app_.table->Count;
    ListView_SetItemCountEx(list_, count, 0);
    InvalidateRect(list_, nullptr, TRUE);
    if (count > 0 && selectedRow_ == 0) selectedRow_ = 1;
    if (selectedRow_ > count) selectedRow_ = count;
}

void MainWindow::LayoutChildren() {
    if (!list_) return;
    RECT client;
    GetClientRect(hwnd_, &client);
    MoveWindow(list_, 0, 0, client.right, client.bottom, TRUE);
}

LRESULT MainWindow::OnListNotify(NMHDR* header) {
    if (!header || header->hwndFrom != list_) return 0;
    if (header->code == LVN_GETDISPINFOA) {
        auto* info = reinterpret_cast<NMLVDISPINFOA*>(header);
        LVITEMA& item = info->item;
        const int k = item.iItem + 1;
        if (!(item.mask & LVIF_TEXT) || k < 1 || k > app_.table->Count) return 0;
        std::string text;
        if (item.iSubItem == 0) text = ActivationText(*app_.table, *app_.settings, k);
        if (item.iSubItem == 1) text = Nickname(*app_.settings, k);
        if (item.iSubItem == 2) text = ScopeDisplayText(*app_.table, k);
        std::strncpy(item.pszText, text.c_str(), static_cast<std::size_t>(item.cchTextMax > 0 ? item.cchTextMax - 1 : 0));
        if (item.cchTextMax > 0) item.pszText[item.cchTextMax - 1] = '\0';
    }
    if (header->code == LVN_ITEMCHANGED) {
        auto* change = reinterpret_cast<NMLISTVIEW*>(header);
        if (change->iItem >= 0 && (change->uNewState & LVIS_SELECTED)) selectedRow_ = change->iItem + 1;
    }
    return 0;
}
