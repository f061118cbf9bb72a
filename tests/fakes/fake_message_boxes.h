#pragma once
// Records "title: text" for every box; answers questions with `answer`.
#include <string>
#include <vector>

#include "core/message_box.h"

class FakeMessageBoxes : public MessageBoxes {
public:
    std::vector<std::string> shown;
    bool answer = true;

    void Show(const std::string& title, const std::string& text) override { shown.push_back(title + ": " + text); }
    bool AskYesNo(const std::string& title, const std::string& text) override {
        shown.push_back(title + "? " + text);
        return answer;
    }
};
