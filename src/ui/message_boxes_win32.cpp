/*
 * Message boxes owned by the main window: a title of exactly "Warning" gets the warning icon, any
 * other title the error icon, and AskYesNo answers true only for Yes.
 */
#include "ui/message_boxes_win32.h"

void MessageBoxesWin32::Show(const std::string& title, const std::string& text) {
    const UINT icon = title == "Warning" ? MB_ICONWARNING : MB_ICONERROR;
    MessageBoxA(owner_, text.c_str(), title.c_str(), MB_OK | icon);
}

bool MessageBoxesWin32::AskYesNo(const std::string& title, const std::string& text) {
    return MessageBoxA(owner_, text.c_str(), title.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}
