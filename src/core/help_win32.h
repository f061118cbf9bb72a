#pragma once
// Opens the help beside the program at a keyword's section in the user's browser; every
// "&Help" button and the Help menu call it. An empty keyword opens the contents. A missing
// help file or a browser that cannot start is told to the user in a message box.
#include <windows.h>

void OpenHelp(HWND owner, const char* keyword);
