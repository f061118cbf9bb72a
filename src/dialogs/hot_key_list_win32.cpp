/*
 * Draws and drives the owner-drawn hot-key list box and keeps the read-only entry field naming the
 * selected key. Fill loads the rows from HotKeyListItems with redraw turned off. OnDrawItem reads
 * each row's text back and splits it into a name and a note. A selection, from a click or from a
 * key press forwarded as UM_HOTKEYENTRY, writes the key's name into the entry field, and the
 * selected row index is read back as the code.
 */
#include "dialogs/hot_key_list_win32.h"

#include <string>

#include "storage/hot_key_codes.h"
#include "win32/controls.h"

void HotKeyListView::Fill(const HotKeyUsage& usage) {
    // Redraw is off while the 721 rows are added, then the whole box is repainted once.
    SendMessageA(list_, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list_, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : HotKeyListItems(usage)) ListBoxAdd(list_, item);
    // Index -1 clears the selection, so SelectedCode reports nothing until a row is picked.
    SendMessageA(list_, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SendMessageA(list_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_, nullptr, TRUE);
}

bool HotKeyListView::OnMeasureItem(MEASUREITEMSTRUCT& item) const {
    // Other owner-drawn controls of the form get false and keep their own heights.
    if (item.CtlType != ODT_LISTBOX || item.CtlID != static_cast<UINT>(GetDlgCtrlID(list_))) return false;
    item.itemHeight = static_cast<UINT>(rowHeight_);
    return true;
}

bool HotKeyListView::OnDrawItem(const DRAWITEMSTRUCT& item) const {
    if (item.hwndItem != list_) return false;
    // itemID -1 means there is no item to draw, only the box's background or focus; it is still
    // reported as handled.
    if (item.itemID == static_cast<UINT>(-1)) return true;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));

    const LRESULT length = SendMessageA(list_, LB_GETTEXTLEN, item.itemID, 0);
    if (length == LB_ERR) return true;
    // The string holds length characters plus its own terminator, which leaves room for the one
    // LB_GETTEXT writes.
    std::string text(static_cast<std::size_t>(length), '\0');
    SendMessageA(list_, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text.data()));
    const HotKeyItemParts parts = SplitHotKeyItem(text);

    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT nameBox = item.rcItem;
    nameBox.left += 2;
    DrawTextA(item.hDC, parts.name.c_str(), static_cast<int>(parts.name.size()), &nameBox,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    RECT noteBox = item.rcItem;
    // The note starts three fifths across the row: in a 300-pixel row it begins at 180.
    noteBox.left += (item.rcItem.right - item.rcItem.left) * 3 / 5;
    DrawTextA(item.hDC, parts.note.c_str(), static_cast<int>(parts.note.size()), &noteBox,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
    return true;
}

void HotKeyListView::OnHotKeyEntry(WPARAM code) {
    const auto name = EntryTextForCode(static_cast<std::uint32_t>(code));
    if (!name) return;
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the entry field is named here directly.
    SendMessageA(list_, LB_SETCURSEL, code, 0);
    SetWindowTextA(entry_, name->c_str());
}

void HotKeyListView::OnSelectionChanged() {
    const auto code = SelectedCode();
    if (!code) return;
    SetWindowTextA(entry_, HotKeyName(*code).c_str());
}

std::optional<std::uint16_t> HotKeyListView::SelectedCode() const {
    const LRESULT index = ListBoxSelection(list_);
    // LB_ERR means nothing is selected; an index past the last code is rejected too.
    if (index == LB_ERR || index < 0 || index > kLastHotKeyCode) return std::nullopt;
    return static_cast<std::uint16_t>(index);
}

// Goes through the key-press path, so an out-of-range code is ignored.
void HotKeyListView::Select(std::uint16_t code) { OnHotKeyEntry(code); }
