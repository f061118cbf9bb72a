#pragma once
// The Win32 side of the hot-key list: an owner-drawn list box (LBS_OWNERDRAWFIXED |
// LBS_HASSTRINGS | LBS_NOTIFY) beside a read-only entry field. The form forwards the
// messages named below from its one message handler.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "dialogs/hot_key_list.h"

class HotKeyListView {
public:
    HotKeyListView(HWND listBox, HWND entry, int rowHeight) : list_(listBox), entry_(entry), rowHeight_(rowHeight) {}

    // Fills the 721 rows; nothing is selected afterwards.
    void Fill(const HotKeyUsage& usage);
    // WM_MEASUREITEM / WM_DRAWITEM for the list box; false when the item is not ours.
    bool OnMeasureItem(MEASUREITEMSTRUCT& item) const;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) const;
    // UM_HOTKEYENTRY: selects the code's row and names it in the entry field.
    void OnHotKeyEntry(WPARAM code);
    // LBN_SELCHANGE: names the clicked row in the entry field.
    void OnSelectionChanged();

    std::optional<std::uint16_t> SelectedCode() const;
    void Select(std::uint16_t code);

    HWND List() const { return list_; }
    HWND Entry() const { return entry_; }

private:
    HWND list_;
    HWND entry_;
    int rowHeight_;
};
