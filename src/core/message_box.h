#pragma once
// Plain message boxes ("Error", "Warning", "System Error") as the core raises them.
#include <string>

struct MessageBoxes {
    virtual ~MessageBoxes() = default;
    virtual void Show(const std::string& title, const std::string& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool AskYesNo(const std::string& title, const std::string& text) = 0;
};
