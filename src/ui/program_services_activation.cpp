// The main window's side of popup menus: the "Choose A Macro" window and the menus' tray icons.
#include <windows.h>

#include "activation/popup_menu_window_win32.h"
#include "ui/program_services.h"
#include "ui/resource_ids.h"

int ProgramServices::ShowPopupMenu(const MacroRecord& menu, bool fromTrayIcon) {
    // The keys a TypeKey's erasing or the macro before sent belong to the window they went to.
    settle_.Settle();
    const PopupMenuOptions options = MenuOptionsOf(menu);
    std::vector<PopupMenuRow> rows;
    // Each item's icon stretched to the menu's size; the copies live as long as the window.
    std::vector<UniqueHicon> icons;
    for (PopupMenuItem& item : PopupMenuItems(menu, app_.table->Count, *macroFile_)) {
        PopupMenuRow row{std::move(item)};
        if (options.style == MenuStyle::Icons) {
            const auto source = static_cast<HICON>(ULongToHandle(MacroIcon(*app_.settings, row.record)));
            if (source) {
                icons.emplace_back(
                    static_cast<HICON>(CopyImage(source, IMAGE_ICON, options.iconSize, options.iconSize, 0)));
                row.icon = icons.back().get();
            }
        }
        rows.push_back(std::move(row));
    }
    PopupMenuWindow window;
    return window.Show(options, rows, fromTrayIcon, windows_, os_.needsAttachInput);
}

void ProgramServices::RebuildMenuTrayIcons() {
    menuTrayIcons_.clear();
    const auto read = [this](int k, MacroRecord& record) { return macroFile_->ReadRecord(k, record); };
    UINT id = kFirstMenuTrayIconId;
    for (int k : TrayMenus(*app_.table, read)) {
        MenuTrayIcon entry{k, std::make_unique<TrayIcon>(hwnd_, id++, kTrayCallbackMessage)};
        entry.icon->Set(static_cast<HICON>(ULongToHandle(MacroIcon(*app_.settings, k))), Nickname(*app_.settings, k));
        entry.icon->Show();
        menuTrayIcons_.push_back(std::move(entry));
    }
}

// A right click opens the menu by the tray; a left click does nothing.
void ProgramServices::OnMenuTrayNotify(UINT id, LPARAM event) {
    if (event != WM_RBUTTONUP || id < kFirstMenuTrayIconId) return;
    const std::size_t index = id - kFirstMenuTrayIconId;
    if (index >= menuTrayIcons_.size()) return;
    // The menu is modal and may outlive these icons (a reload rebuilds them).
    const int record = menuTrayIcons_[index].record;
    dispatcher_->RunFromTrayIcon(record);
}

void ProgramServices::OnTaskbarCreated() {
    for (MenuTrayIcon& entry : menuTrayIcons_) entry.icon->OnTaskbarCreated();
}
