#pragma once
// Names of the kernel objects other programs (and a second start) rely on.
constexpr char kInstanceMarkerName[] = "TPWTW321Z";
constexpr unsigned kInstanceMarkerSize = 10;
constexpr char kTableMappingName[] = "TWBA1KGR";
constexpr char kRemapAreaName[] = "TWTT1KGR";
constexpr unsigned kRemapAreaSize = 104;
constexpr char kHookWindowAreaName[] = "TWKR1KGR";
constexpr unsigned kHookWindowAreaSize = 17;
constexpr const char* kMutexNames[] = {"TW88aveR", "TWKZaveR", "TWQJaveR"};
constexpr char kForwardMessageName[] = "TapWrt";
// wParam of the forward message that opens a forwarded line (characters carry 0): a
// line cut short before its end leaves nothing in front of the next one.
constexpr unsigned kForwardBegin = 1;

constexpr char kProgramTitle[] = "Tapwright 99";
constexpr char kMapCreateFailed[] = "Memory Mapped File could not be created.  Tapwright will terminate.";
constexpr char kMapViewFailed[] = "Memory Mapped File could not be mapped.  Tapwright will terminate.";
constexpr char kMutexFailed[] = "Mutex could not be created.  Tapwright will terminate.";
// Without its hooks the program would sit there deaf to every hot key; without its
// forwarding receiver a second start's command line would be lost.
constexpr char kKeyboardHookFailed[] = "The keyboard hook could not be installed.  Tapwright will terminate.";
constexpr char kMouseHookFailed[] = "The mouse hook could not be installed.  Tapwright will terminate.";
constexpr char kWindowHookFailed[] = "The window hook could not be installed.  Tapwright will terminate.";
constexpr char kForwardingFailed[] = "The command line receiver could not be installed.  Tapwright will terminate.";

// The main window's class: a second start finds the first instance's window by it.
constexpr char kMainWindowClassName[] = "TMainWin";
