#pragma once
// The frame of a form that chooses how a macro starts ("Add Macro", "Copy Hot Key",
// "Move Hot Key"): a row of radio buttons for the kinds, the hot-key picker's field and
// list, a text field for a TypeKey or a title, and refusals that stand over the form.
// The form itself lays out its controls, arranges them for a choice and handles its buttons.
#include <windows.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/hook_library.h"
#include "core/window_system.h"
#include "dialogs/hot_key_picker_win32.h"
#include "storage/activation_table.h"
#include "win32/message_boxes_win32.h"
#include "win32/playback_window_base.h"

// The ids of a form's own buttons start here, past those of the shared controls.
constexpr int kChoiceFormOwnIds = 214;

// Where the radio buttons stand, in 96-DPI units: three to a row, 22 apart.
struct ChoiceRow {
    int top = 0;
    int pitch = 0;        // from one column to the next
    int buttonWidth = 0;  // of each button
};

class ActivationChoiceForm : public PlaybackWindowBase {
protected:
    ActivationChoiceForm(ActivationTable& table, HookLibrary& hooks) : keys_(table, hooks) {}

    // Creates the form, lays it out and runs it modally; false when it could not be created.
    bool RunForm(HWND owner, const std::string& caption, Point clientSize, WindowSystem& windows);

    // Lays out the form's controls; ends with StartOnFirstChoice.
    virtual void Build() = 0;
    // Shows the controls of the radio button `index`.
    virtual void OnChoice(int index) = 0;
    // A button of the form's own other than Cancel.
    virtual void OnButton(int id) = 0;

    void AddChoiceRadios(std::span<const char* const> captions, ChoiceRow row);
    // The read-only field that names the pressed key and the list of keys below it.
    void AddKeyFields(RECT entry, RECT list);
    void AddTextField(const std::string& label, RECT labelBounds, RECT textBounds);
    // Hands the key fields to the picker and starts on the first radio button.
    void StartOnFirstChoice(const HotKeyUsage& usage);
    void CheckRadio(int index, bool on);
    // Shows the key fields (with the extra labels) or the text field, or neither.
    void ShowFields(std::initializer_list<HWND> keyFields, bool keys, bool text);
    // An error box over the form, then the focus to the field to put right.
    void Refuse(const std::string& message, bool onText);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(int id, int notification) override;

    HotKeyPicker keys_;
    std::unique_ptr<MessageBoxesWin32> boxes_;
    std::vector<HWND> radios_;
    HWND entry_ = nullptr, list_ = nullptr, textLabel_ = nullptr, text_ = nullptr;
};
