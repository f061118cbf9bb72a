#pragma once
// Message boxes owned by a window, questions Yes/No. Plain boxes are "Error" boxes, or take
// their icon from their title ("Warning" warns) when asked.
#include <windows.h>

#include "core/message_box.h"

enum class BoxIcon { Error, ByTitle };

class DialogBoxes : public MessageBoxes {
public:
    explicit DialogBoxes(HWND owner, BoxIcon icon = BoxIcon::Error) : owner_(owner), icon_(icon) {}
    void Show(const std::string& title, const std::string& text) override;
    bool AskYesNo(const std::string& title, const std::string& text) override;

private:
    HWND owner_;
    BoxIcon icon_;
};
