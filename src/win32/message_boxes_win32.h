#pragma once
#include <windows.h>

#include "win32/dialog_boxes.h"

// Plain message boxes owned by the main window; a "Warning" warns.
class MessageBoxesWin32 : public DialogBoxes {
public:
    explicit MessageBoxesWin32(HWND owner) : DialogBoxes(owner, BoxIcon::ByTitle) {}
};
