#pragma once
// TDoBuildMenu, "Build Macro Menu": a thin view over BuildMenuModel. On Ok the
// menu is written into `record` (a new menu when `isNew`); the caller stores it,
// raises Count for a new one, and rebuilds the tray menus when `rebuildTray` says so.
#include <windows.h>

#include <string>
#include <vector>

#include "activation/build_menu_model.h"
#include "core/window_system.h"

struct BuildMenuRequest {
    const std::vector<MacroRecord>* file = nullptr;  // records 1..Count
    bool isNew = true;
    std::string hotKeyText;   // the label at the top
    std::string iconsFolder;  // "<program folder>\Icons"
};

bool ShowBuildMenu(HWND owner, WindowSystem& windows, const BuildMenuRequest& request, MacroRecord& record,
                   bool& rebuildTray);
