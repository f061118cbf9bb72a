#pragma once
// What the command dialogs' windows add to the modal frame: Ok, Cancel and Help, refusals shown
// as "Error" boxes with the focus put back on the field.
#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "core/message_box.h"
#include "editor/dialog_support.h"
#include "win32/dialog_boxes.h"
#include "win32/modal_frame.h"

class DialogView : public ModalFrame {
public:
    void UseBoxes(MessageBoxes* boxes) { boxes_ = boxes; }

protected:
    DialogView() = default;

    bool CreateFrame(HWND owner, const std::string& caption, SIZE client);
    // Shows the frame centred, focuses `first` and runs until EndModal. True when OK ended it.
    bool RunModal(HWND first);

    // A refusal's box (none for an empty message) and the focus on its field.
    void Refuse(const Refusal& refusal);
    // The caller's boxes when it handed some.
    MessageBoxes& Boxes() override;
    MessageBoxes* boxes_ = nullptr;
    // "&Ok", "&Cancel" and "&Help" in a row from `left` at `top`; Help opens the help file at `keyword`.
    void AddButtons(int left, int top, const char* helpKeyword);
    // Which control each of the model's field numbers is.
    std::map<int, int> fieldControls_;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(int id, int notification) override;
    // OK pressed: validate through the model and end the dialog or refuse.
    virtual void OnOk() = 0;

private:
    const char* helpKeyword_ = nullptr;
};

// Short (8.3) paths through the file system; a path without a short form counts as missing.
class PathChecksWin32 : public PathChecks {
public:
    std::optional<std::string> ShortFilePath(std::string_view path) const override;
    std::optional<std::string> ShortFolderPath(std::string_view path) const override;
};

constexpr int kIdHelp = 9;
