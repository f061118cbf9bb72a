#pragma once
// The hot-key part of a form: the owner-drawn list of every key, the read-only field that
// names a pressed key, and the form published as the second window while that field has
// the focus (the hook then names keys instead of playing macros). The form forwards its
// messages here first and handles what is left.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "dialogs/hot_key_list.h"
#include "dialogs/hot_key_list_win32.h"

class HotKeyPicker {
public:
    HotKeyPicker(ActivationTable& table, HookLibrary& hooks);

    // Once the form has created the list box and the field; fills the list.
    void Attach(HWND form, HWND list, HWND entry, const HotKeyUsage& usage);

    // WM_SETFOCUS (the field takes it), WM_MEASUREITEM, WM_DRAWITEM and UM_HOTKEYENTRY:
    // true when handled, with the handler's `result`.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The field's EN_SETFOCUS / EN_KILLFOCUS and the list's LBN_SELCHANGE.
    void OnCommand(int id, int notification);

    std::optional<std::uint16_t> SelectedCode() const;
    // Hands the keys back to the main window; the field takes them again on its next focus.
    void Unpublish() { publisher_.Unpublish(); }
    // Hands the keys back for good: the form is going and a window of its own may run first.
    void StopPublishing();

    // Runs after a pressed key was named in the field.
    std::function<void()> onKeyNamed;

private:
    SecondWindowPublisher publisher_;
    std::unique_ptr<HotKeyListView> view_;
    HWND form_ = nullptr;
    HWND entry_ = nullptr;
    int entryId_ = 0;
    int listId_ = 0;
    int rowHeight_;
    bool stopped_ = false;
};
