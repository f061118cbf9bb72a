/*
 * Subclasses an owner-drawn list box so that its WM_GETOBJECT for the client area is answered by a
 * ListAccessible whose source is this object. The source methods turn the accessible 1-based ids
 * into the list box's 0-based indexes and query the list box by message at each call. Attach
 * replaces any earlier attachment. Detach runs from WM_NCDESTROY and from the destructor; it
 * disconnects the accessible object and removes the subclass.
 */
#include "dialogs/list_box_accessible_win32.h"

#include <commctrl.h>

#include <utility>

#include "dialogs/macro_grid_access.h"

namespace {

constexpr UINT_PTR kSubclassId = 0x5441;  // one subclass of ours per list box

}  // namespace

ListBoxAccess::~ListBoxAccess() { Detach(); }

bool ListBoxAccess::Attach(HWND listBox, ListBoxItemText name, ListBoxItemText description) {
    // Detaching first means that attaching to a second list box releases the first one's subclass
    // and object. A failed SetWindowSubclass leaves this object detached.
    Detach();
    if (!listBox || !SetWindowSubclass(listBox, Proc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) return false;
    hwnd_ = listBox;
    name_ = std::move(name);
    description_ = std::move(description);
    return true;
}

bool ListBoxAccess::Multiple() const {
    // Either multiple-selection style switches AccessState, AccessSelected and AccessSelect to the
    // per-item selection messages.
    return (GetWindowLongPtrA(hwnd_, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

void ListBoxAccess::Detach() {
    DisconnectListAccessible(accessible_);
    if (hwnd_) RemoveWindowSubclass(hwnd_, Proc, kSubclassId);
    hwnd_ = nullptr;
}

LRESULT CALLBACK ListBoxAccess::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR self) noexcept {
    auto* access = reinterpret_cast<ListBoxAccess*>(self);
    switch (msg) {
        case WM_GETOBJECT:
            // Only the client object is supplied; every other object id falls through to the list
            // box's own handling.
            if (static_cast<LONG>(lParam) == OBJID_CLIENT)
                return ListAccessible::AnswerGetObject(*access, access->accessible_, wParam);
            break;
        // Before the window goes: a client that still holds the object gets errors from then on.
        case WM_DESTROY: DisconnectListAccessible(access->accessible_); break;
        // WM_NCDESTROY is the window's last message, so the subclass is removed there. The
        // disconnect inside Detach does nothing by then, since WM_DESTROY already cleared the
        // pointer.
        case WM_NCDESTROY: access->Detach(); break;
        default: break;
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

int ListBoxAccess::AccessCount() const {
    const LRESULT count = SendMessageA(hwnd_, LB_GETCOUNT, 0, 0);
    return count == LB_ERR ? 0 : static_cast<int>(count);
}

std::string ListBoxAccess::AccessName(int item) const {
    // Item 3 asks for index 2. The owner's text takes precedence; otherwise the list box string is
    // read with room for the terminator and cut to the length LB_GETTEXT reports.
    if (name_) return name_(item - 1);
    const LRESULT length = SendMessageA(hwnd_, LB_GETTEXTLEN, static_cast<WPARAM>(item - 1), 0);
    if (length == LB_ERR || length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT got =
        SendMessageA(hwnd_, LB_GETTEXT, static_cast<WPARAM>(item - 1), reinterpret_cast<LPARAM>(text.data()));
    text.resize(got == LB_ERR ? 0 : static_cast<std::size_t>(got));
    return text;
}

unsigned ListBoxAccess::AccessState(int item, bool listHasFocus) const {
    unsigned state = kRowSelectable | kRowFocusable;
    // A multiple-selection list reads each item's own selection bit, while a single-selection list
    // counts only the current selection. An item is marked focused only when it is selected and
    // the list has the focus.
    if (Multiple() ? SendMessageA(hwnd_, LB_GETSEL, static_cast<WPARAM>(item - 1), 0) > 0 : item == AccessSelected()) {
        state |= kRowSelected;
        if (listHasFocus) state |= kRowFocused;
    }
    RECT client{}, shown{};
    const RECT row = AccessRect(item);
    // An item is offscreen when its rectangle misses the client area, for instance a row scrolled
    // above the top. An item whose rectangle cannot be read gets an empty rectangle and is
    // offscreen too.
    if (GetClientRect(hwnd_, &client) && !IntersectRect(&shown, &client, &row)) state |= kRowOffscreen;
    return state;
}

RECT ListBoxAccess::AccessRect(int item) const {
    RECT row{};
    if (SendMessageA(hwnd_, LB_GETITEMRECT, static_cast<WPARAM>(item - 1), reinterpret_cast<LPARAM>(&row)) == LB_ERR)
        return RECT{};
    return row;
}

int ListBoxAccess::AccessItemAt(int x, int y) const {
    const LRESULT at = SendMessageA(hwnd_, LB_ITEMFROMPOINT, 0, MAKELPARAM(x, y));
    // LB_ITEMFROMPOINT gives the nearest index in the low word, so index 4 becomes item 5.
    if (HIWORD(at) != 0) return 0;  // outside every item
    return static_cast<int>(LOWORD(at)) + 1;
}

int ListBoxAccess::AccessSelected() const {
    if (Multiple()) {
        // The caret item stands for the selection only while it is itself selected, so a multiple
        // list whose caret item is unselected reports 0.
        const LRESULT caret = SendMessageA(hwnd_, LB_GETCARETINDEX, 0, 0);
        if (caret == LB_ERR || SendMessageA(hwnd_, LB_GETSEL, static_cast<WPARAM>(caret), 0) <= 0) return 0;
        return static_cast<int>(caret) + 1;
    }
    const LRESULT selected = SendMessageA(hwnd_, LB_GETCURSEL, 0, 0);
    return selected == LB_ERR ? 0 : static_cast<int>(selected) + 1;
}

void ListBoxAccess::AccessSelect(int item) {
    // LB_SETSEL adds the item to the selection rather than replacing it, and it takes the index in
    // lParam, unlike LB_SETCURSEL.
    if (Multiple())
        SendMessageA(hwnd_, LB_SETSEL, TRUE, static_cast<LPARAM>(item - 1));
    else
        SendMessageA(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(item - 1), 0);
}
