#pragma once
#include <windows.h>

#include "core/message_box.h"

// Plain message boxes owned by the main window.
class MessageBoxesWin32 : public MessageBoxes {
public:
    explicit MessageBoxesWin32(HWND owner) : owner_(owner) {}
    void Show(const std::string& title, const std::string& text) override;
    bool AskYesNo(const std::string& title, const std::string& text) override;

private:
    HWND owner_;
};
