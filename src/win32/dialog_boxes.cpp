/*
 * Shows message boxes owned by owner_; Show uses a warning icon only when set to go by title and
 * the title is exactly "Warning", an error icon otherwise.
 */
#include "win32/dialog_boxes.h"

void DialogBoxes::Show(const std::string& title, const std::string& text) {
    const UINT icon = icon_ == BoxIcon::ByTitle && title == "Warning" ? MB_ICONWARNING : MB_ICONERROR;
    MessageBoxA(owner_, text.c_str(), title.c_str(), MB_OK | icon);
}

bool DialogBoxes::AskYesNo(const std::string& title, const std::string& text) {
    return MessageBoxA(owner_, text.c_str(), title.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}
