#pragma once
// Menu commands and other ids of the main window (resource scripts include this too).
#define IDM_HIDE 1001
#define IDM_TERMINATE 1002
#define IDM_SHOW_DATE 1003
#define IDM_DISABLE_SCREEN_SAVER 1004
#define IDM_TYPEKEY_OPTIONS 1005
#define IDM_SCHEDULER_ALARM 1006
#define IDM_SCHEDULER_INTERVAL 1007
#define IDM_CAPTURE_DEFAULTS 1008
#define IDM_HELP_CONTENTS 1901
#define IDM_TUTORIAL 1902
#define IDM_FIRST_TIME_SETUP 1903
// The quick wizards: IDM_WIZARD_BASE + kind (1..27).
#define IDM_WIZARD_BASE 1700
#define IDM_TRAY_OPEN 1101
#define IDM_TRAY_TERMINATE 1102

#define IDC_MACRO_LIST 1201
#define IDC_MAIN_PAGES 1202

#define kIdleTrayIconId 1
#define kTrayCallbackMessage (WM_APP + 1)
// A second start's command line that arrived while the main window was being made.
#define kForwardDoneMessage (WM_APP + 2)
// The scheduler's check timer could not be started; the main window tells the user.
#define kCheckTimerFailedMessage (WM_APP + 3)
#define IDM_NETWORK 1601
#define IDM_REMAP 1602
#define IDM_IMPORT 1603
#define IDM_EXPORT 1604

// Files, macros, options, tools and help of the main menu; the command buttons use the same ids.
#define IDM_NEW_FILE 1010
#define IDM_OPEN_FILE 1011
#define IDM_OUTPUT 1012
#define IDM_LAST_FILE_1 1021 /* .. 1025 */
#define IDM_ADD 1030
#define IDM_COPY 1031
#define IDM_RENAME 1035
#define IDM_ACTIVATE 1036
#define IDM_REMOVE 1037
#define IDM_DESKTOP 1038
#define IDM_SORT 1040
#define IDM_APPEARANCE 1050
#define IDM_SETTINGS 1051
#define IDM_MOUSE_LOCATOR 1060
#define IDM_RESTORE_KEYBOARD 1061
#define IDM_RESTORE_MOUSE 1062
#define IDM_ABOUT 1071
#define IDM_SCRIPT_EDITOR 1032
#define IDM_MODIFY 1033
#define IDM_RECAPTURE 1034
#define IDM_QUICK_INFO 1039
#define IDM_PRINT 1013
#define IDM_PRINTER_FONT 1014
#define IDM_PRINTER_SETUP 1015
#define IDM_TRAY_HOME_PAGE 1103
#define IDM_TRAY_HELP 1104
