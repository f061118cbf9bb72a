// The main menu and the commands it starts.
#include "core/settings_file.h"
#include "ui/main_window.h"
#include "ui/program_services.h"
#include "ui/resource_ids.h"

void MainWindow::CreateMainMenu() {
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, IDM_SHOW_DATE, "&Show Date && Time");
    AppendMenuA(file, MF_STRING, IDM_DISABLE_SCREEN_SAVER, "Disable Screen Sa&ver");
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file, MF_STRING, IDM_HIDE, "&Hide Tapwright 99");
    AppendMenuA(file, MF_STRING, IDM_TERMINATE, "&Terminate Tapwright 99");
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    SetMenu(hwnd_, bar);
    // Hide only makes sense where the window can be brought back without a taskbar button.
    if (!InTrayOrHiddenMode()) EnableMenuItem(bar, IDM_HIDE, MF_BYCOMMAND | MF_GRAYED);
}

void MainWindow::OnCommand(WORD id) {
    Settings& settings = *app_.settings;
    switch (id) {
        case IDM_HIDE: HideMe(); break;
        case IDM_TRAY_TERMINATE:
            terminating_ = true;
            [[fallthrough]];
        case IDM_TERMINATE:
            closeRequested_ = true;
            PostMessageA(hwnd_, WM_CLOSE, 0, 0);
            break;
        case IDM_TRAY_OPEN: SysTrayOpen(); break;
        case IDM_SHOW_DATE:
            settings.ShowDate = settings.ShowDate ? 0 : 1;
            CheckMenuItem(GetMenu(hwnd_), IDM_SHOW_DATE, settings.ShowDate ? MF_CHECKED : MF_UNCHECKED);
            DoCaption();
            SaveSettings(profile_, settings, app_.fonts);
            break;
        case IDM_DISABLE_SCREEN_SAVER:
            settings.DisableScreenSaver = settings.DisableScreenSaver ? 0 : 1;
            CheckMenuItem(GetMenu(hwnd_), IDM_DISABLE_SCREEN_SAVER,
                          settings.DisableScreenSaver ? MF_CHECKED : MF_UNCHECKED);
            SaveSettings(profile_, settings, app_.fonts);
            break;
        default: break;
    }
}
