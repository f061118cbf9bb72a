/*
 * Runs the modal Add Macro form on top of ActivationChoiceForm. Build lays out the radios, the
 * hot-key and text fields and four buttons, then StartOnFirstChoice picks the first choice. Each
 * radio change goes through OnChoice to Arrange, which applies AddMacroModel::Arrange and shows
 * only the writers the request supplies. A writer button calls Write. Write checks a copy of the
 * record through the model and, only on success, commits it to the caller's record, calls the
 * hand-over and ends the modal loop.
 */
#include "dialogs/add_macro_window_win32.h"

#include "core/display_scale.h"
#include "storage/hot_key_codes.h"
#include "dialogs/activation_choice_form_win32.h"
#include "win32/controls.h"

namespace {

// The three writer buttons take ids from kChoiceFormOwnIds upward; Abort uses IDCANCEL.
enum { kScript = kChoiceFormOwnIds, kEnter, kCapture };
using Choice = AddMacroModel::Choice;
// Both arrays are in radio order: the index OnChoice receives picks the Choice at the same
// position as its caption, so the two must be reordered together.
constexpr Choice kChoices[] = {Choice::HotKey,      Choice::Timed, Choice::TypeKey,
                               Choice::WindowTitle, Choice::None,  Choice::PopupMenu};
constexpr const char* kChoiceCaptions[] = {"&Hot Keys",     "&Timed Macro",      "TypeKeys",
                                           "&Window Title", "&None (use later)", "&Popup Menu"};

class AddMacroWindow : public ActivationChoiceForm {
public:
    AddMacroWindow(const AddMacroRequest& request, MacroRecord& record, WindowSystem& windows)
        : ActivationChoiceForm(*request.table, *request.hooks),
          request_(request),
          record_(record),
          windows_(windows),
          model_(*request.table) {}

    AddMacroResult Run(HWND owner) {
        // When RunForm returns false, for example after Abort, result_ is discarded and an
        // all-false result is returned.
        return RunForm(owner, "Add Macro", {380, 440}, windows_) ? result_ : AddMacroResult{};
    }

private:
    void Build() override {
        const DisplayScale s;  // the layout is in 96-DPI units, which the window base scales
        AddControl("STATIC", "Macro Type", SS_LEFT, RECT{s.Px(12), s.Px(6), s.Px(200), s.Px(22)}, -1);
        AddChoiceRadios(kChoiceCaptions, {.top = 26, .pitch = 120, .buttonWidth = 118});
        // These two labels are passed to ShowFields with the key list, so they show and hide with
        // it.
        setLabel_ = AddControl("STATIC", "Select Hot Key", SS_LEFT, RECT{s.Px(12), s.Px(76), s.Px(370), s.Px(92)}, -1);
        hotKeyLabel_ = AddControl("STATIC", "Place cursor in field below and Press the Hot Key to select", SS_LEFT,
                                  RECT{s.Px(12), s.Px(94), s.Px(370), s.Px(110)}, -1);
        AddKeyFields({12, 112, 370, 134}, {12, 140, 370, 390});
        // The text field shares the rows of the two labels above; Arrange never turns on both the
        // key list and the text field, so only one group is visible.
        AddTextField("", {12, 76, 370, 92}, {12, 94, 370, 116});
        const int top = s.Px(400);
        const int w = s.Px(84);
        script_ = AddControl("BUTTON", "&Scripting Editor", BS_PUSHBUTTON | WS_TABSTOP,
                             RECT{s.Px(12), top, s.Px(12) + w, top + s.Px(26)}, kScript);
        enter_ = AddControl("BUTTON", "&Enter Directly", BS_PUSHBUTTON | WS_TABSTOP,
                            RECT{s.Px(104), top, s.Px(104) + w, top + s.Px(26)}, kEnter);
        capture_ = AddControl("BUTTON", "&Capture Macro", BS_PUSHBUTTON | WS_TABSTOP,
                              RECT{s.Px(196), top, s.Px(196) + w, top + s.Px(26)}, kCapture);
        AddControl("BUTTON", "&Abort", BS_PUSHBUTTON | WS_TABSTOP, RECT{s.Px(288), top, s.Px(370), top + s.Px(26)},
                   IDCANCEL);
        // Called last, so the first choice is arranged only after every control handle exists.
        StartOnFirstChoice(model_.Usage());
    }

    void OnChoice(int index) override { Arrange(kChoices[index]); }

    void Arrange(Choice choice) {
        choice_ = choice;
        const auto a = AddMacroModel::Arrange(choice);
        ShowFields({setLabel_, hotKeyLabel_}, a.keyList, a.textField);
        if (a.textField) {
            SetWindowTextA(textLabel_, a.textLabel.c_str());
            // EM_LIMITTEXT caps typing at 10 characters for a TypeKey name and 20 for a window
            // title.
            SendMessageA(text_, EM_LIMITTEXT, a.textLimit, 0);
        }
        // A writer that is not given is not offered.
        const bool menu = choice == Choice::PopupMenu;
        // Visibility follows what the request supplies, while enabling follows the choice: with
        // PopupMenu and a script editor given, the button is shown but disabled.
        ShowWindow(script_, request_.scriptEditor ? SW_SHOW : SW_HIDE);
        EnableWindow(script_, a.scriptEditor);
        SetWindowTextA(enter_, menu ? "&Build Menu" : "&Enter Directly");
        // With PopupMenu the button is shown only if buildMenu is given; with any other choice,
        // only if enterDirectly is.
        ShowWindow(enter_,
                   (menu ? request_.buildMenu != nullptr : request_.enterDirectly != nullptr) ? SW_SHOW : SW_HIDE);
        ShowWindow(capture_, request_.capture ? SW_SHOW : SW_HIDE);
        EnableWindow(capture_, a.capture);
        // Focuses the hot-key field when the list is shown, so the next key press names a key.
        if (a.keyList && entry_) SetFocus(entry_);
    }

    void OnButton(int id) override {
        if (id == kScript) Write(request_.scriptEditor);
        // One button id serves two writers: buildMenu for PopupMenu, enterDirectly for every other
        // choice.
        if (id == kEnter) Write(choice_ == Choice::PopupMenu ? request_.buildMenu : request_.enterDirectly);
        if (id == kCapture) Write(request_.capture);
    }

    void Write(const AddMacroRequest::HandOver& handOver) {
        // A missing hand-over does nothing.
        if (!handOver) return;
        const std::string text = HwndText(text_);
        const auto code = keys_.SelectedCode();
        // The checks write into a copy, so a refusal or a No leaves record_ as it was.
        MacroRecord candidate = record_;
        bool declined = false;
        if (const auto refusal = model_.CheckWriting(choice_, code, text, candidate, *boxes_, declined)) {
            // The flag marks refusals that concern the text field (TypeKey, Window Title) rather
            // than the key list.
            Refuse(*refusal, choice_ == Choice::TypeKey || choice_ == Choice::WindowTitle);
            return;
        }
        if (declined) return;
        const bool keyed = choice_ == Choice::HotKey || choice_ == Choice::PopupMenu;
        // Only a key choice with a selected code passes a name; every other case gets an empty
        // string.
        const std::string keyName = keyed && code ? HotKeyName(*code) : std::string();
        // Only a HotKey macro on a marked code is forced specific; PopupMenu never gets true here,
        // because CheckBuildMenu already refused marked codes.
        const bool forceSpecific = choice_ == Choice::HotKey && code && model_.ForceSpecific(*code);
        // Not while a hand-over's window runs: the focus coming back to the field on its close
        // would leave every hot key naming itself in a form that is about to go.
        keys_.StopPublishing();
        record_ = candidate;
        // The hand-over works on the committed record_, and whatever it returns becomes the form's
        // result.
        result_ = handOver(choice_, record_, keyName, forceSpecific);
        EndModal();
    }

    const AddMacroRequest& request_;
    MacroRecord& record_;
    WindowSystem& windows_;
    AddMacroModel model_;
    HWND setLabel_ = nullptr, hotKeyLabel_ = nullptr, script_ = nullptr, enter_ = nullptr, capture_ = nullptr;
    Choice choice_ = Choice::HotKey;
    AddMacroResult result_;
};

}  // namespace

// The window lives on the stack for the modal run and keeps references, so request and record must
// outlive the call.
AddMacroResult ShowAddMacro(HWND owner, WindowSystem& windows, const AddMacroRequest& request, MacroRecord& record) {
    AddMacroWindow window(request, record, windows);
    return window.Run(owner);
}
