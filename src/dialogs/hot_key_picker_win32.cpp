/*
 * Wires a hot-key list and its entry field into a form. The form passes its messages to
 * HandleMessage and its WM_COMMAND notifications to OnCommand. Attach must come first: until then
 * view_ is null, and the handlers draw nothing and publish nothing. Focus on the entry field
 * publishes the form to receive key presses, and losing focus unpublishes it. StopPublishing ends
 * publishing for good before the form closes.
 */
#include "dialogs/hot_key_picker_win32.h"

#include <cmath>

#include "core/display_scale_win32.h"
#include "core/messages.h"
#include "core/unique_handle_win32.h"
#include "win32/entry_field_click_win32.h"

// The row height is needed before the list exists: it is measured as it is created.
HotKeyPicker::HotKeyPicker(ActivationTable& table, HookLibrary& hooks)
    : publisher_(table, hooks), rowHeight_(static_cast<int>(std::lround(18 * ScreenDisplayScale().Factor()))) {}

void HotKeyPicker::Attach(HWND form, HWND list, HWND entry, const HotKeyUsage& usage) {
    form_ = form;
    entry_ = entry;
    // The control ids are kept so that OnCommand can match notifications without the handles.
    entryId_ = GetDlgCtrlID(entry);
    listId_ = GetDlgCtrlID(list);
    view_ = std::make_unique<HotKeyListView>(list, entry, rowHeight_);
    view_->Fill(usage);
}

bool HotKeyPicker::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_SETFOCUS:
            // The hand-over focuses the frame: the keys belong to the hot-key field.
            if (!entry_) return false;
            // When the field is hidden, focus goes to the form's first tab stop instead.
            SetFocus(IsWindowVisible(entry_) ? entry_ : GetNextDlgTabItem(form_, nullptr, FALSE));
            result = 0;
            return true;
        case WM_MEASUREITEM:
            // Every WM_MEASUREITEM the form receives gets the list's row height, whichever control
            // asks.
            reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = static_cast<UINT>(rowHeight_);
            result = TRUE;
            return true;
        case WM_DRAWITEM:
            if (view_) view_->OnDrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
            result = TRUE;
            return true;
        case UM_HOTKEYENTRY:
            result = 0;
            if (!view_) return true;
            // When ForwardEntryFieldClick reports that it took the message, wParam is not treated
            // as a key code and onKeyNamed is not called.
            if (ForwardEntryFieldClick(form_, entry_, wParam, [this](HWND) { view_->OnSelectionChanged(); }))
                return true;
            view_->OnHotKeyEntry(wParam);
            // onKeyNamed runs even when OnHotKeyEntry ignored an out-of-range code.
            if (onKeyNamed) onKeyNamed();
            return true;
        default: return false;
    }
}

void HotKeyPicker::OnCommand(int id, int notification) {
    if (!view_) return;
    // stopped_ keeps the form from being published again when focus returns to the field after
    // StopPublishing.
    if (id == entryId_ && notification == EN_SETFOCUS && !stopped_) publisher_.Publish(FromHwnd(form_));
    if (id == entryId_ && notification == EN_KILLFOCUS) publisher_.Unpublish();
    if (id == listId_ && notification == LBN_SELCHANGE) view_->OnSelectionChanged();
}

std::optional<std::uint16_t> HotKeyPicker::SelectedCode() const { return view_ ? view_->SelectedCode() : std::nullopt; }

void HotKeyPicker::StopPublishing() {
    stopped_ = true;
    // The flag is set first, so no later EN_SETFOCUS can publish the form again.
    publisher_.Unpublish();
}
