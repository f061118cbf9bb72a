#pragma once
// What the command dialogs' windows share: a modal captioned frame built in code, controls in
// the default GUI font, refusals shown as "Error" boxes with the focus put back on the field.
#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "core/display_scale.h"
#include "core/message_box.h"
#include "editor/dialog_support.h"

class DialogView {
public:
    DialogView(const DialogView&) = delete;
    DialogView& operator=(const DialogView&) = delete;
    virtual ~DialogView();

    void UseBoxes(MessageBoxes* boxes) { boxes_ = boxes; }

protected:
    DialogView() = default;

    bool CreateFrame(HWND owner, const std::string& caption, SIZE client);
    HWND AddControl(const char* className, const std::string& text, DWORD style, RECT bounds, int id,
                    DWORD exStyle = 0);
    HWND AddEdit(int id, RECT bounds, std::size_t maxLength);
    // Shows the frame centred, focuses `first` and runs until EndModal. True when OK ended it.
    bool RunModal(HWND first);
    void EndModal(bool ok) {
        ended_ = true;
        ok_ = ok;
    }

    std::string Text(int id) const;
    void SetText(int id, const std::string& text);
    bool Checked(int id) const;
    void Check(int id, bool on);
    // A refusal's box (none for an empty message) and the focus on its field.
    void Refuse(const Refusal& refusal);
    // Where refusals and questions go; the dialog's own boxes unless the caller hands others.
    MessageBoxes& Boxes();
    MessageBoxes* boxes_ = nullptr;
    // "&Ok", "&Cancel" and "&Help" in a row from `left` at `top`; Help opens the help file at `keyword`.
    void AddButtons(int left, int top, const char* helpKeyword);
    // Which control each of the model's field numbers is.
    std::map<int, int> fieldControls_;

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnCommand(int id, int notification);
    // OK pressed: validate through the model and end the dialog or refuse.
    virtual void OnOk() = 0;

    HWND hwnd_ = nullptr;
    // Sizes handed to CreateFrame and AddControl are for 96 DPI; this scales them to the screen.
    DisplayScale scale_;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    HWND owner_ = nullptr;
    std::unique_ptr<MessageBoxes> ownBoxes_;
    const char* helpKeyword_ = nullptr;
    bool ended_ = false;
    bool ok_ = false;
};

// Yes/No questions and plain boxes owned by a dialog.
class DialogBoxes : public MessageBoxes {
public:
    explicit DialogBoxes(HWND owner) : owner_(owner) {}
    void Show(const std::string& title, const std::string& text) override;
    bool AskYesNo(const std::string& title, const std::string& text) override;

private:
    HWND owner_;
};

// Short (8.3) paths through the file system; a path without a short form counts as missing.
class PathChecksWin32 : public PathChecks {
public:
    std::optional<std::string> ShortFilePath(std::string_view path) const override;
    std::optional<std::string> ShortFolderPath(std::string_view path) const override;
};

constexpr int kIdCancel = IDCANCEL;
constexpr int kIdOk = IDOK;
constexpr int kIdHelp = 9;
