#pragma once
// "User Manual Notice": tells the user that the guide is a PDF document before it opens.
#include <windows.h>

// Modal; true when the user chose "&Ok", false for "&Cancel", Esc or the close box.
bool ShowTutorialNotice(HWND owner);
