#include "win32/dialog_boxes.h"

void DialogBoxes::Show(const std::string& title, const std::string& text) {
    MessageBoxA(owner_, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

bool DialogBoxes::AskYesNo(const std::string& title, const std::string& text) {
    return MessageBoxA(owner_, text.c_str(), title.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}
