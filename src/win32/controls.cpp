/*
 * Thin wrappers that read and set one control's text, check state, enabled state and list or combo
 * items by sending its standard messages, returning each answer as the control gives it.
 */
#include "win32/controls.h"

std::string HwndText(HWND control) {
    if (control == nullptr) return {};
    const int length = GetWindowTextLengthA(control);
    // One extra character for the terminator GetWindowTextA writes; the string is then cut to the
    // count actually copied, which may be less than the length reported.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int got = GetWindowTextA(control, text.data(), length + 1);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text;
}

void HwndSetText(HWND control, const std::string& text) { SetWindowTextA(control, text.c_str()); }

// A third, indeterminate state counts as unchecked.
bool HwndChecked(HWND control) { return SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void HwndCheck(HWND control, bool on) { SendMessageA(control, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }

void HwndEnable(HWND control, bool on) { EnableWindow(control, on ? TRUE : FALSE); }

int ListBoxAdd(HWND list, const std::string& item) {
    return static_cast<int>(SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str())));
}

int ComboBoxAdd(HWND combo, const std::string& item) {
    return static_cast<int>(SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str())));
}

int ListBoxSelection(HWND list) { return static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0)); }

int ComboBoxSelection(HWND combo) { return static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0)); }
