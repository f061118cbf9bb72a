#pragma once
// An owner-drawn list box of ours made readable: the system's own object for a list box says
// nothing of its items here, so a subclass answers WM_GETOBJECT with a list whose items are
// named by their strings (the list box needs LBS_HASSTRINGS; the strings are what a screen
// reader is to say, whatever the owner draws). Single selection.
#include <windows.h>

#include "ui/list_accessible.h"

class ListBoxAccess final : private AccessibleListSource {
public:
    ListBoxAccess() = default;
    ListBoxAccess(const ListBoxAccess&) = delete;
    ListBoxAccess& operator=(const ListBoxAccess&) = delete;
    ~ListBoxAccess() override;

    bool Attach(HWND listBox);

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                 DWORD_PTR self) noexcept;
    void Detach();

    HWND AccessHwnd() const override { return hwnd_; }
    int AccessCount() const override;
    std::string AccessName(int item) const override;
    std::string AccessDescription(int) const override { return {}; }
    unsigned AccessState(int item, bool listHasFocus) const override;
    RECT AccessRect(int item) const override;
    int AccessItemAt(int x, int y) const override;
    int AccessSelected() const override;
    void AccessSelect(int item) override;

    HWND hwnd_ = nullptr;
    ListAccessible* accessible_ = nullptr;
};
