#pragma once
// TDoAMenu, "Choose A Macro": the always-on-top window of a popup-menu macro, in
// its two list styles or its grid of icon buttons. Modal; returns the chosen
// record number or -1.
#include <windows.h>

#include <string>
#include <vector>

#include "activation/popup_menu_model.h"
#include "core/unique_handle_win32.h"
#include "dialogs/list_box_accessible_win32.h"
#include "win32/playback_window_base.h"

struct PopupMenuRow : PopupMenuItem {
    HICON icon = nullptr;  // style 2; not owned
};

class PopupMenuWindow : public PlaybackWindowBase {
public:
    int Show(const PopupMenuOptions& options, const std::vector<PopupMenuRow>& rows, bool fromTrayIcon,
             WindowSystem& windows, bool attachInput);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(int id, int notification) override;
    void OnActivate(bool byClick) override;
    bool PreTranslate(const MSG& message) override;

    void BuildLists(const MenuGeometry& geometry);
    void BuildIcons(const MenuGeometry& geometry);
    void DrawRow(const DRAWITEMSTRUCT& item);
    void Choose(int index);

    PopupMenuOptions options_;
    std::vector<PopupMenuRow> rows_;
    HWND lists_[2] = {};
    ListBoxAccess listAccess_[2];  // the rows as a screen reader reads them
    HWND firstFocus_ = nullptr;
    HWND tooltip_ = nullptr;
    int chosen_ = -1;
};
