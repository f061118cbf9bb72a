// The main menu and the commands it starts.
#include "core/help_win32.h"
#include "core/settings_file.h"
#include "capture/capture_option_windows_win32.h"
#include "ui/main_window.h"
#include "activation/option_dialogs_win32.h"
#include "ui/dialog_open_mark.h"
#include "ui/program_services.h"
#include "ui/resource_ids.h"

// The popups are filled first and then hung on the bar in display order.
void MainWindow::CreateMainMenu() {
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, IDM_NEW_FILE, "&New File");
    AppendMenuA(file, MF_STRING, IDM_OPEN_FILE, "&Open File");
    AppendMenuA(file, MF_STRING, IDM_OUTPUT, "O&utput Macro Information");
    AppendMenuA(file, MF_STRING, IDM_PRINT, "&Print Macro List");
    AppendMenuA(file, MF_STRING, IDM_PRINTER_FONT, "Printer &Font");
    AppendMenuA(file, MF_STRING, IDM_PRINTER_SETUP, "Printer &Setup");
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file, MF_STRING, IDM_HIDE, "&Hide Tapwright 99");
    AppendMenuA(file, MF_STRING, IDM_TERMINATE, "&Terminate Tapwright 99");
    HMENU macros = CreatePopupMenu();
    AppendMenuA(macros, MF_STRING, IDM_ADD, "&Add Macro");
    AppendMenuA(macros, MF_STRING, IDM_COPY, "Cop&y Macro");
    AppendMenuA(macros, MF_STRING, IDM_SCRIPT_EDITOR, "&Scripting Editor");
    AppendMenuA(macros, MF_STRING, IDM_MODIFY, "Modify &Directly");
    AppendMenuA(macros, MF_STRING, IDM_RECAPTURE, "Re&capture Macro");
    AppendMenuA(macros, MF_STRING, IDM_RENAME, "Rena&me Macro");
    AppendMenuA(macros, MF_STRING, IDM_ACTIVATE, "Acti&vate Macro");
    AppendMenuA(macros, MF_STRING, IDM_REMOVE, "&Remove Macro");
    AppendMenuA(macros, MF_STRING, IDM_DESKTOP, "&Place On Desktop");
    AppendMenuA(macros, MF_STRING, IDM_QUICK_INFO, "&Quick Info");
    AppendMenuA(macros, MF_STRING, IDM_IMPORT, "&Import Macros");
    AppendMenuA(macros, MF_STRING, IDM_EXPORT, "E&xport Macros");
    AppendMenuA(macros, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(macros, MF_STRING, IDM_SORT, "S&ort Macros");
    HMENU scheduler = CreatePopupMenu();
    // The doubled ampersand shows a literal "&" in the item text.
    AppendMenuA(scheduler, MF_STRING, IDM_SHOW_DATE, "&Show Date && Time");
    AppendMenuA(scheduler, MF_STRING, IDM_SCHEDULER_ALARM, "&Alarm");
    AppendMenuA(scheduler, MF_STRING, IDM_SCHEDULER_INTERVAL, "&Timer Interval");
    HMENU screenSaver = CreatePopupMenu();
    AppendMenuA(screenSaver, MF_STRING, IDM_DISABLE_SCREEN_SAVER, "&Disable if using Timed Macros");
    HMENU options = CreatePopupMenu();
    AppendMenuA(options, MF_STRING, IDM_APPEARANCE, "&Appearance");
    AppendMenuA(options, MF_STRING, IDM_SETTINGS, "Se&ttings");
    AppendMenuA(options, MF_STRING, IDM_NETWORK, "&Network");
    AppendMenuA(options, MF_STRING, IDM_TYPEKEY_OPTIONS, "Type&Keys");
    AppendMenuA(options, MF_STRING, IDM_CAPTURE_DEFAULTS, "&Capture");
    // For MF_POPUP items the submenu handle is passed where a command id would go.
    AppendMenuA(options, MF_POPUP, reinterpret_cast<UINT_PTR>(scheduler), "&Scheduler");
    AppendMenuA(options, MF_POPUP, reinterpret_cast<UINT_PTR>(screenSaver), "Screen Sa&ver");
    HMENU tools = CreatePopupMenu();
    AppendMenuA(tools, MF_STRING, IDM_MOUSE_LOCATOR, "Mouse &Locator");
    AppendMenuA(tools, MF_STRING, IDM_RESTORE_KEYBOARD, "Restore &Keyboard Hooks");
    AppendMenuA(tools, MF_STRING, IDM_RESTORE_MOUSE, "Restore &Mouse Hooks");
    HMENU help = CreatePopupMenu();
    AppendMenuA(help, MF_STRING, IDM_HELP_CONTENTS, "&Contents");
    AppendMenuA(help, MF_STRING, IDM_TUTORIAL, "&Tutorial / User Guide");
    AppendMenuA(help, MF_STRING, IDM_FIRST_TIME_SETUP, "&First Time Setup");
    AppendMenuA(help, MF_STRING, IDM_ABOUT, "&About");
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(macros), "&Macros");
    // The wizard menus sit between Macros and Remap on the bar.
    AppendWizardMenus(bar);
    // Remap is a plain command on the bar itself, with no popup.
    AppendMenuA(bar, MF_STRING, IDM_REMAP, "&Remap");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(options), "&Options");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(tools), "&Tools");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");
    SetMenu(hwnd_, bar);
    fileMenu_ = file;
    optionsMenu_ = options;
    schedulerMenu_ = scheduler;
    screenSaverMenu_ = screenSaver;
    // The count is taken before SetMenuLastFiles runs, so it covers only the nine items added
    // here.
    fileMenuFixedItems_ = GetMenuItemCount(file);
    SetMenuLastFiles();
    // MF_BYCOMMAND also searches submenus, so the bar handle reaches the Hide item inside File.
    if (!HideAllowed()) EnableMenuItem(bar, IDM_HIDE, MF_BYCOMMAND | MF_GRAYED);
}

void MainWindow::OnCommand(WORD id) {
    // Wizard commands are handled before the ProgramCommandAllowed gate, so that gate never sees
    // them.
    if (OnWizardCommand(id)) return;
    if (!ProgramCommandAllowed(id)) return;
    Settings& settings = *app_.settings;
    switch (id) {
        case IDM_HIDE: HideMe(); break;
        // The tray's Terminate marks terminating_ and then closes by the same path as the menu's
        // Terminate.
        case IDM_TRAY_TERMINATE: terminating_ = true; [[fallthrough]];
        case IDM_TERMINATE:
            closeRequested_ = true;
            // WM_CLOSE is posted rather than sent, so the close runs through the window's own
            // handler after this command has returned.
            PostMessageA(hwnd_, WM_CLOSE, 0, 0);
            break;
        case IDM_TRAY_OPEN: SysTrayOpen(); break;
        // We have no web site: the home page is the help's start page.
        case IDM_TRAY_HOME_PAGE:
        case IDM_TRAY_HELP:
        case IDM_HELP_CONTENTS: OpenHelp(hwnd_, ""); break;
        case IDM_TUTORIAL: OpenTutorial(); break;
        case IDM_SHOW_DATE:
            // The setting is toggled between 0 and 1. The check mark and caption follow it, and it
            // is saved at once.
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
        case IDM_TYPEKEY_OPTIONS: {
            const DialogOpenMark open(dialogOpen_);
            // Settings are saved, and the hot keys set again, only when the dialog is confirmed.
            if (ShowTypeKeyOptions(hwnd_, services_->Windows(), settings)) {
                SaveSettings(profile_, settings, app_.fonts);
                // The library's TypeKey index holds the endings under these options.
                services_->SetHotKeys();
            }
            break;
        }
        case IDM_SCHEDULER_INTERVAL: {
            const DialogOpenMark open(dialogOpen_);
            // When the dialog is cancelled, the timer keeps running and nothing is saved.
            if (!ShowSchedulerFrequency(hwnd_, services_->Windows(), settings)) break;
            // The check timer is restarted so the new interval takes effect.
            services_->RestartCheckTimer();
            SaveSettings(profile_, settings, app_.fonts);
            break;
        }
        case IDM_SCHEDULER_ALARM: {
            const DialogOpenMark open(dialogOpen_);
            // The alarm settings are saved whatever the dialog returns.
            ShowSchedulerAlarm(hwnd_, services_->Windows(), settings);
            SaveSettings(profile_, settings, app_.fonts);
            break;
        }
        case IDM_CAPTURE_DEFAULTS: {
            const DialogOpenMark open(dialogOpen_);
            if (ShowCaptureDefaults(hwnd_, services_->Windows(), settings))
                SaveSettings(profile_, settings, app_.fonts);
            break;
        }
        case IDM_RECAPTURE: Recapture(); break;
        default:
            // There are five last-file ids, numbered from one: IDM_LAST_FILE_1 opens file 1 and
            // IDM_LAST_FILE_1 + 4 opens file 5.
            if (id >= IDM_LAST_FILE_1 && id < IDM_LAST_FILE_1 + 5) {
                OpenSaveFile(id - IDM_LAST_FILE_1 + 1);
                break;
            }
            if (OnNetworkCommand(id)) break;
            // Any id that is not a network command is passed on to the macro commands.
            OnMacroCommand(id);
            break;
    }
}
