#pragma once
// Message boxes owned by a window: every plain box an "Error" box, questions Yes/No.
#include <windows.h>

#include "core/message_box.h"

class DialogBoxes : public MessageBoxes {
public:
    explicit DialogBoxes(HWND owner) : owner_(owner) {}
    void Show(const std::string& title, const std::string& text) override;
    bool AskYesNo(const std::string& title, const std::string& text) override;

private:
    HWND owner_;
};
