/*
 * Packs a format name and its sample into one list-box string separated by a tab, and draws such a
 * row in two columns, with system colours for the selected and unselected states.
 */
#include "win32/sample_rows_win32.h"

std::string SampleRowText(const std::string& name, const std::string& sample) { return name + '\t' + sample; }

void DrawSampleRow(const DRAWITEMSTRUCT& item) {
    // An itemID of -1 means the list has no items; nothing is drawn.
    if (item.itemID == static_cast<UINT>(-1)) return;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const LRESULT length = SendMessageA(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0);
    if (length == LB_ERR) return;
    // One extra byte for the terminator. The string is then cut to the length LB_GETTEXT reports,
    // or to empty if that call fails.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT got = SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text.data()));
    text.resize(got == LB_ERR ? 0 : static_cast<std::size_t>(got));
    const std::size_t tab = text.find('\t');
    // Text without a tab becomes the name alone with an empty sample.
    const std::string name = text.substr(0, tab);
    const std::string sample = tab == std::string::npos ? std::string() : text.substr(tab + 1);

    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT nameBox = item.rcItem;
    nameBox.left += 2;
    // For a row from 0 to 300, half is 150: the name is drawn in 2..150 and the sample in
    // 150..300.
    const int half = (item.rcItem.right - item.rcItem.left) / 2;
    nameBox.right = item.rcItem.left + half;
    DrawTextA(item.hDC, name.c_str(), static_cast<int>(name.size()), &nameBox,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    RECT sampleBox = item.rcItem;
    sampleBox.left += half;
    DrawTextA(item.hDC, sample.c_str(), static_cast<int>(sample.size()), &sampleBox,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}
