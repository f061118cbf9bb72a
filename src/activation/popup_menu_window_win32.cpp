/*
 * Shows the modal "Choose A Macro" tool window for a popup menu and returns the record number of
 * the chosen row, or -1. Show keeps its own copy of the rows and sizes the frame from the model's
 * geometry. It then builds either one or two owner-drawn list boxes with a hint line, or a grid of
 * icon buttons with tooltips, and puts a Cancel button under them. Double-clicking a list row,
 * clicking an icon button or typing a row's key all end in Choose, which records the index and
 * ends the modal loop. DrawRow paints the list rows from rows_; the list boxes' own strings exist
 * for screen readers.
 */
#include "activation/popup_menu_window_win32.h"
#include "win32/controls.h"

#include <commctrl.h>

#include <algorithm>
#include <cctype>

namespace {

// The list boxes take IDs 201 and 202, one per list, and the icon buttons take 300 onward, one per
// row; OnCommand and DrawRow map these IDs back to rows.
constexpr int kFirstListId = 201;
constexpr int kFirstButtonId = 300;
constexpr int kHeadingHeight = 18;
constexpr int kListGap = 4;
constexpr int kListBorder = 4;
constexpr int kKeyCellWidth = 17;
constexpr int kHintHeight = 16;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 22;
constexpr int kListWidth = kOneListWidth;
constexpr char kHint[] = "Double Click or Press Number or Letter";
// A private message that Show posts to itself, so the focus moves after the modal loop has
// started.
constexpr UINT kFocusFirst = WM_APP + 0x51;

// Cut from the end until it fits: the row shows whole characters only.
std::string Fit(HDC dc, std::string text, int width) {
    // Drops one character at a time from the end and measures again, so the row never shows a
    // clipped glyph; if not even one character fits, the result is empty.
    SIZE size{};
    while (!text.empty()) {
        GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
        if (size.cx <= width) break;
        text.pop_back();
    }
    return text;
}

// What a screen reader hears of a row: its key, its text and its scope.
std::string SpokenRow(int index, const PopupMenuRow& row, bool withScope) {
    // Index 0 with text "Notes" and scope "GLOBAL" gives "0 Notes, GLOBAL"; the scope is left out
    // for the first-part style.
    std::string spoken = KeyLabel(index) + " " + row.text;
    if (withScope && !row.scope.empty()) spoken += ", " + row.scope;
    return spoken;
}

void DrawTextIn(HDC dc, const std::string& text, RECT rect, UINT format) {
    // Every piece is drawn on one line, vertically centred, with '&' shown as itself.
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              format | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
}

}  // namespace

int PopupMenuWindow::Show(const PopupMenuOptions& options, const std::vector<PopupMenuRow>& rows, bool fromTrayIcon,
                          WindowSystem& windows, bool attachInput) {
    options_ = options;
    rows_ = rows;
    // Rows past the 36th are dropped, since no key is left to choose them. chosen_ is reset so
    // that a window closed without a choice returns -1.
    if (rows_.size() > static_cast<std::size_t>(kMaxPopupItems)) rows_.resize(kMaxPopupItems);
    chosen_ = -1;
    const int count = static_cast<int>(rows_.size());
    const bool icons = options_.style == MenuStyle::Icons;
    const MenuGeometry geometry = icons ? IconGeometry(count, options_.iconSize) : ListGeometry(count);
    // In the list styles the client height stacks heading, lists, border, gap, hint, gap, Cancel
    // button and gap. For 5 rows that is 18 + 85 + 4 + 4 + 16 + 4 = 131, then 131 + 22 + 4 = 157.
    // The icon geometry already counts the Cancel row, so only a gap is added there.
    const int listsHeight = kHeadingHeight + geometry.height + kListBorder + kListGap + kHintHeight + kListGap;
    const int clientHeight = icons ? geometry.height + kListGap : listsHeight + kButtonHeight + kListGap;
    if (!CreateFrame(nullptr, "Choose A Macro", {geometry.width, clientHeight})) return -1;
    // The tool-window style is added after creation, and SWP_FRAMECHANGED makes the frame be
    // recalculated so the change shows.
    SetWindowLongPtrA(hwnd_, GWL_EXSTYLE, GetWindowLongPtrA(hwnd_, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);

    if (icons)
        BuildIcons(geometry);
    else
        BuildLists(geometry);
    const int buttonTop = clientHeight - kButtonHeight - (icons ? 0 : kListGap / 2);
    HWND cancel = AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP,
                             RECT{(geometry.width - kButtonWidth) / 2, buttonTop, (geometry.width + kButtonWidth) / 2,
                                  buttonTop + kButtonHeight},
                             IDCANCEL);
    // In the list styles firstFocus_ is already the first list; Cancel takes the focus only when
    // no other control has been set.
    if (!firstFocus_) firstFocus_ = cancel;

    POINT cursor{};
    GetCursorPos(&cursor);
    const Point screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // The cursor's x is used only when the window opens from a tray icon; otherwise the window is
    // centred.
    MoveTo(MenuPosition(OuterSize(), screen, fromTrayIcon, cursor.x));
    MakeTopmost();
    // Once the activation is over: the hand-over may leave the focus on the frame.
    PostMessageA(hwnd_, kFocusFirst, 0, 0);
    // Blocks until Choose, Cancel or Esc ends the loop; chosen_ is checked against the row count
    // before it picks a record.
    RunModal(windows, attachInput);
    return chosen_ >= 0 && chosen_ < count ? rows_[static_cast<std::size_t>(chosen_)].record : -1;
}

void PopupMenuWindow::BuildLists(const MenuGeometry& geometry) {
    const bool firstPart = options_.style == MenuStyle::FirstPart;
    const int rowWidth = kListWidth - kListBorder - kKeyCellWidth;
    for (int list = 0; list < geometry.lists; ++list) {
        // The second list starts at 304, so with its 300 width it ends at kTwoListsWidth, 604.
        const int left = list * (kListWidth + kListGap);
        // The headings split the row width at 9/14, like DrawRow's nickname and scope columns: 300
        // - 4 - 17 = 279, so the scope heading starts 179 + 4 past the key cell.
        AddControl("STATIC", firstPart ? "Macro Text" : "Macro", SS_LEFT | SS_NOPREFIX,
                   RECT{left + kKeyCellWidth + 2, 2, left + kKeyCellWidth + rowWidth * 9 / 14, kHeadingHeight}, -1);
        if (!firstPart)
            AddControl("STATIC", "Scope", SS_LEFT | SS_NOPREFIX,
                       RECT{left + kKeyCellWidth + rowWidth * 9 / 14 + 4, 2, left + kListWidth, kHeadingHeight}, -1);
        // The strings are drawn by DrawRow from rows_; they are there for screen readers.
        lists_[list] =
            AddControl("LISTBOX", "",
                       LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_WANTKEYBOARDINPUT | LBS_NOINTEGRALHEIGHT |
                           WS_BORDER | WS_TABSTOP,
                       RECT{left, kHeadingHeight, left + kListWidth, kHeadingHeight + geometry.height + kListBorder},
                       kFirstListId + list);
        listAccess_[list].Attach(lists_[list]);
        // The first list holds rows 0..17 and the second rows 18..35. The spoken text uses the
        // overall index, so the second list's first row is announced with the key "I".
        const int first = list * kItemsPerList;
        const int last = std::min(static_cast<int>(rows_.size()), first + kItemsPerList);
        for (int i = first; i < last; ++i) {
            const std::string spoken = SpokenRow(i, rows_[static_cast<std::size_t>(i)], !firstPart);
            ListBoxAdd(lists_[list], spoken);
        }
    }
    // The first list takes the keys, so the focus handlers send the focus there.
    firstFocus_ = lists_[0];
    const int hintTop = kHeadingHeight + geometry.height + kListBorder + kListGap;
    AddControl("STATIC", kHint, SS_CENTER | SS_NOPREFIX, RECT{0, hintTop, geometry.width, hintTop + kHintHeight}, -1);
}

void PopupMenuWindow::BuildIcons(const MenuGeometry& geometry) {
    // The tooltip window is owned by the frame and destroyed in WM_DESTROY. If it cannot be made,
    // the buttons are still created, only without tips.
    tooltip_ =
        CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, GetModuleHandleA(nullptr), nullptr);
    const int side = geometry.buttonSide;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int column = static_cast<int>(i) % kIconsPerRow;
        const int row = static_cast<int>(i) / kIconsPerRow;
        // The icon covers the text: it is the button's name for a screen reader ("&&": no
        // letter of it turns into a mnemonic).
        std::string name;
        // A button is named by the nickname, or by the row text when the nickname is empty.
        for (const char c : rows_[i].nickname.empty() ? rows_[i].text : rows_[i].nickname) {
            name += c;
            if (c == '&') name += '&';
        }
        HWND button = AddControl("BUTTON", name, BS_PUSHBUTTON | BS_ICON | WS_TABSTOP,
                                 RECT{column * side, row * side, (column + 1) * side, (row + 1) * side},
                                 kFirstButtonId + static_cast<int>(i));
        if (!button) continue;
        if (!firstFocus_) firstFocus_ = button;
        if (rows_[i].icon) SendMessageA(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(rows_[i].icon));
        if (!tooltip_) continue;
        TOOLINFOA tool{};
        // The first-version structure size is used, which every common-controls version accepts.
        // TTF_IDISHWND makes uId the button's handle, and TTF_SUBCLASS lets the tooltip watch that
        // button's mouse messages itself.
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = hwnd_;
        tool.uId = reinterpret_cast<UINT_PTR>(button);
        tool.lpszText = const_cast<char*>(rows_[i].nickname.c_str());
        SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

LRESULT PopupMenuWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MEASUREITEM:
            reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = static_cast<UINT>(scale_.Px(kMenuRowHeight));
            return TRUE;
        case WM_DRAWITEM: DrawRow(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case WM_CHARTOITEM: {
            const char key = static_cast<char>(LOWORD(wParam));
            // Esc (27) ends without a choice. Returning -2 tells the list box the key was handled
            // and that it should take no action of its own.
            if (key == 27) {
                EndModal();
                return -2;
            }
            const int index = ItemForKey(key, static_cast<int>(rows_.size()));
            if (index >= 0) Choose(index);
            return -2;
        }
        case kFocusFirst:
        case WM_SETFOCUS:
            // The hand-over focuses the frame; the keys belong to the first list.
            if (firstFocus_) SetFocus(firstFocus_);
            return 0;
        case WM_DESTROY:
            if (tooltip_) DestroyWindow(tooltip_);
            tooltip_ = nullptr;
            break;
        default: break;
    }
    return PlaybackWindowBase::HandleMessage(message, wParam, lParam);
}

void PopupMenuWindow::OnCommand(int id, int notification) {
    if (id == IDCANCEL) {
        EndModal();
        return;
    }
    // Any of the 36 possible button IDs counts here; Choose still rejects an index past the actual
    // rows.
    if (id >= kFirstButtonId && id < kFirstButtonId + kMaxPopupItems && notification == BN_CLICKED) {
        Choose(id - kFirstButtonId);
        return;
    }
    if ((id == kFirstListId || id == kFirstListId + 1) && notification == LBN_DBLCLK) {
        const int list = id - kFirstListId;
        const LRESULT selected = ListBoxSelection(lists_[list]);
        // The selection is counted within one list, so a row of the second list adds 18: selection
        // 3 there chooses row 21.
        if (selected != LB_ERR) Choose(list * kItemsPerList + static_cast<int>(selected));
    }
}

void PopupMenuWindow::OnActivate(bool byClick) {
    PlaybackWindowBase::OnActivate(byClick);
    // When a click activates the window, the focus stays where the click put it.
    if (firstFocus_ && !byClick) SetFocus(firstFocus_);
}

// Number and letter keys choose wherever the focus is inside the window (in the list
// styles only); the dialog navigation would take them for mnemonics otherwise.
bool PopupMenuWindow::PreTranslate(const MSG& message) {
    if (message.message != WM_CHAR || options_.style == MenuStyle::Icons) return false;
    if (message.hwnd != hwnd_ && !IsChild(hwnd_, message.hwnd)) return false;
    const char key = static_cast<char>(message.wParam);
    if (!std::isalnum(static_cast<unsigned char>(key))) return false;
    // Returns true even when the key names no row, so an alphanumeric key never reaches the dialog
    // navigation; Esc and other keys pass through.
    Choose(ItemForKey(key, static_cast<int>(rows_.size())));
    return true;
}

void PopupMenuWindow::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(rows_.size())) return;
    chosen_ = index;
    EndModal();
    // The posted empty message wakes a message loop that is waiting for the next message, so the
    // end of the modal loop is seen at once.
    PostMessageA(hwnd_, WM_NULL, 0, 0);
}

void PopupMenuWindow::DrawRow(const DRAWITEMSTRUCT& item) {
    // An empty list box asks for a draw with item ID -1 to show its focus; nothing is drawn then.
    if (item.itemID == static_cast<UINT>(-1)) return;
    const int list = item.CtlID == static_cast<UINT>(kFirstListId + 1) ? 1 : 0;
    const int index = list * kItemsPerList + static_cast<int>(item.itemID);
    if (index < 0 || index >= static_cast<int>(rows_.size())) return;
    const PopupMenuRow& row = rows_[static_cast<std::size_t>(index)];
    HDC dc = item.hDC;
    // The same font serves the measuring in Fit and the drawing, so the fitted text matches what
    // is drawn.
    const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);

    RECT key = item.rcItem;
    key.right = key.left + scale_.Px(kKeyCellWidth);
    // The key cell is always drawn in the shadow colour; only the rest of the row shows the
    // selection.
    FillRect(dc, &key, GetSysColorBrush(COLOR_BTNSHADOW));
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextIn(dc, KeyLabel(index), key, DT_CENTER);

    RECT rest = item.rcItem;
    rest.left = key.right;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &rest, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    rest.left += 2;
    if (options_.style == MenuStyle::FirstPart) {
        DrawTextIn(dc, Fit(dc, row.text, rest.right - rest.left), rest, DT_LEFT);
    } else {
        // The nickname gets 9/14 of the width after the 2-pixel margin, and the scope starts 4
        // scaled pixels after it, as the headings are split.
        const int nicknameWidth = (rest.right - rest.left) * 9 / 14;
        RECT nickname = rest;
        nickname.right = nickname.left + nicknameWidth;
        DrawTextIn(dc, Fit(dc, row.text, nicknameWidth), nickname, DT_LEFT);
        RECT scope = rest;
        scope.left = nickname.right + scale_.Px(4);
        DrawTextIn(dc, Fit(dc, row.scope, scope.right - scope.left), scope, DT_LEFT);
    }
    // The focus rectangle spans the whole row, key cell included, and the old font is restored so
    // the list box gets its DC back as it was.
    if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &item.rcItem);
    SelectObject(dc, oldFont);
}
