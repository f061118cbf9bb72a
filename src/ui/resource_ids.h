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
#define IDM_RECAPTURE 1009
#define IDM_HELP_CONTENTS 1901
#define IDM_ABOUT 1902
#define IDM_FIRST_TIME_SETUP 1903
// The quick wizards: IDM_WIZARD_BASE + kind (1..27).
#define IDM_WIZARD_BASE 1700
#define IDM_TRAY_OPEN 1101
#define IDM_TRAY_TERMINATE 1102

#define IDC_MACRO_LIST 1201

#define kIdleTrayIconId 1
#define kTrayCallbackMessage (WM_APP + 1)
// A second start's command line that arrived while the main window was being made.
#define kForwardDoneMessage (WM_APP + 2)
#define IDM_NETWORK 1601
#define IDM_REMAP 1602
#define IDM_IMPORT 1603
#define IDM_EXPORT 1604
