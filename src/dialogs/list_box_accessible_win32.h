#pragma once
// An owner-drawn list box of ours made readable: the system's own object for a list box says
// nothing of its items here, so a subclass answers WM_GETOBJECT with a list whose items are
// named by the owner's texts, or by the list box's strings (LBS_HASSTRINGS) when it gives none.
// In a multiple-selection list each item says whether it is selected; the list's selection is
// the item with the caret when that one is selected.
#include <windows.h>

#include <functional>
#include <string>

#include "dialogs/list_accessible_win32.h"

// The text of the item at a list box index (0-based).
using ListBoxItemText = std::function<std::string(int index)>;

class ListBoxAccess final : private AccessibleListSource {
public:
    ListBoxAccess() = default;
    ListBoxAccess(const ListBoxAccess&) = delete;
    ListBoxAccess& operator=(const ListBoxAccess&) = delete;
    ~ListBoxAccess() override;

    bool Attach(HWND listBox, ListBoxItemText name = {}, ListBoxItemText description = {});

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                 DWORD_PTR self) noexcept;
    void Detach();

    HWND AccessHwnd() const override { return hwnd_; }
    int AccessCount() const override;
    std::string AccessName(int item) const override;
    std::string AccessDescription(int item) const override {
        return description_ ? description_(item - 1) : std::string();
    }
    unsigned AccessState(int item, bool listHasFocus) const override;
    RECT AccessRect(int item) const override;
    int AccessItemAt(int x, int y) const override;
    int AccessSelected() const override;
    void AccessSelect(int item) override;

    bool Multiple() const;

    HWND hwnd_ = nullptr;
    ListBoxItemText name_;
    ListBoxItemText description_;
    ListAccessible* accessible_ = nullptr;
};
