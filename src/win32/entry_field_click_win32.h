#pragma once
// While a hot-key entry field has the focus the hook library turns every combination
// into UM_HOTKEYENTRY, a plain left click too, and the click never reaches the form. A
// plain click outside the field was meant for another control: this hands it on.
#include <windows.h>

#include <cstdint>
#include <functional>

constexpr std::uint32_t kPlainLeftClickCode = 699;

// True when `code` was such a click (handled: focus moved, button pressed or list row
// chosen); `rowChosen` runs after a row of a list box was chosen.
inline bool ForwardEntryFieldClick(HWND form, HWND entry, WPARAM code, const std::function<void(HWND)>& rowChosen) {
    if (code != kPlainLeftClickCode) return false;
    POINT at{};
    GetCursorPos(&at);
    RECT field{};
    GetWindowRect(entry, &field);
    if (PtInRect(&field, at)) return false;
    POINT client = at;
    ScreenToClient(form, &client);
    HWND child = ChildWindowFromPointEx(form, client, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
    if (!child || child == form) return true;
    char cls[32] = {};
    GetClassNameA(child, cls, sizeof cls);
    SetFocus(child);
    if (lstrcmpiA(cls, "BUTTON") == 0) {
        SendMessageA(child, BM_CLICK, 0, 0);
    } else if (lstrcmpiA(cls, "LISTBOX") == 0) {
        POINT inList = at;
        ScreenToClient(child, &inList);
        const LRESULT hit = SendMessageA(child, LB_ITEMFROMPOINT, 0, MAKELPARAM(inList.x, inList.y));
        if (HIWORD(hit) == 0) {
            SendMessageA(child, LB_SETCURSEL, LOWORD(hit), 0);
            if (rowChosen) rowChosen(child);
        }
    }
    return true;
}
