#include "dialogs/add_macro_window_win32.h"

#include <memory>

#include "core/display_scale.h"
#include "storage/hot_key_codes.h"
#include "dialogs/hot_key_picker_win32.h"
#include "win32/message_boxes_win32.h"
#include "win32/playback_window_base.h"
#include "win32/controls.h"

namespace {

enum { kRadioFirst = 201, kEntry = 210, kList, kText, kTextLabel, kScript, kEnter, kCapture };
using Choice = AddMacroModel::Choice;
constexpr Choice kChoices[] = {Choice::HotKey,      Choice::Timed, Choice::TypeKey,
                               Choice::WindowTitle, Choice::None,  Choice::PopupMenu};
constexpr const char* kChoiceCaptions[] = {"&Hot Keys",     "&Timed Macro",      "TypeKeys",
                                           "&Window Title", "&None (use later)", "&Popup Menu"};

class AddMacroWindow : public PlaybackWindowBase {
public:
    AddMacroWindow(const AddMacroRequest& request, MacroRecord& record, WindowSystem& windows)
        : request_(request),
          record_(record),
          windows_(windows),
          model_(*request.table),
          keys_(*request.table, *request.hooks) {}

    AddMacroResult Run(HWND owner) {
        if (!CreateFrame(owner, "Add Macro", {380, 440})) return {};
        // Refusals and the reserved-key question stand over this form, not behind it.
        boxes_ = std::make_unique<MessageBoxesWin32>(hwnd_);
        Build(DisplayScale{});  // the layout is in 96-DPI units, which the window base scales
        CentreOnScreen();
        RunModal(windows_, false);
        keys_.Unpublish();
        return result_;
    }

private:
    void Build(const DisplayScale& s) {
        AddControl("STATIC", "Macro Type", SS_LEFT, RECT{s.Px(12), s.Px(6), s.Px(200), s.Px(22)}, -1);
        for (int i = 0; i < 6; ++i) {
            const int x = s.Px(12 + (i % 3) * 120);
            const int y = s.Px(26 + (i / 3) * 22);
            radios_[i] =
                AddControl("BUTTON", kChoiceCaptions[i], BS_AUTORADIOBUTTON | WS_TABSTOP | (i == 0 ? WS_GROUP : 0),
                           RECT{x, y, x + s.Px(118), y + s.Px(20)}, kRadioFirst + i);
        }
        setLabel_ = AddControl("STATIC", "Select Hot Key", SS_LEFT, RECT{s.Px(12), s.Px(76), s.Px(370), s.Px(92)}, -1);
        hotKeyLabel_ = AddControl("STATIC", "Place cursor in field below and Press the Hot Key to select", SS_LEFT,
                                  RECT{s.Px(12), s.Px(94), s.Px(370), s.Px(110)}, -1);
        entry_ = AddControl("EDIT", "", ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP,
                            RECT{s.Px(12), s.Px(112), s.Px(370), s.Px(134)}, kEntry);
        list_ = AddControl("LISTBOX", "",
                           LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
                           RECT{s.Px(12), s.Px(140), s.Px(370), s.Px(390)}, kList);
        textLabel_ = AddControl("STATIC", "", SS_LEFT, RECT{s.Px(12), s.Px(76), s.Px(370), s.Px(92)}, kTextLabel);
        text_ = AddControl("EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                           RECT{s.Px(12), s.Px(94), s.Px(370), s.Px(116)}, kText);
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
        keys_.Attach(hwnd_, list_, entry_, model_.Usage());
        SendMessageA(radios_[0], BM_SETCHECK, BST_CHECKED, 0);
        Arrange(Choice::HotKey);
        SetFocus(entry_);
    }

    void Arrange(Choice choice) {
        choice_ = choice;
        const auto a = AddMacroModel::Arrange(choice);
        for (HWND w : {setLabel_, hotKeyLabel_, entry_, list_}) ShowWindow(w, a.keyList ? SW_SHOW : SW_HIDE);
        for (HWND w : {textLabel_, text_}) ShowWindow(w, a.textField ? SW_SHOW : SW_HIDE);
        if (a.textField) {
            SetWindowTextA(textLabel_, a.textLabel.c_str());
            SendMessageA(text_, EM_LIMITTEXT, a.textLimit, 0);
        }
        // A writer that is not given is not offered.
        const bool menu = choice == Choice::PopupMenu;
        ShowWindow(script_, request_.scriptEditor ? SW_SHOW : SW_HIDE);
        EnableWindow(script_, a.scriptEditor);
        SetWindowTextA(enter_, menu ? "&Build Menu" : "&Enter Directly");
        ShowWindow(enter_,
                   (menu ? request_.buildMenu != nullptr : request_.enterDirectly != nullptr) ? SW_SHOW : SW_HIDE);
        ShowWindow(capture_, request_.capture ? SW_SHOW : SW_HIDE);
        EnableWindow(capture_, a.capture);
        if (a.keyList && entry_) SetFocus(entry_);
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (LRESULT result = 0; keys_.HandleMessage(message, wParam, lParam, result)) return result;
        return PlaybackWindowBase::HandleMessage(message, wParam, lParam);
    }

    void OnCommand(int id, int notification) override {
        if (id >= kRadioFirst && id < kRadioFirst + 6 && notification == BN_CLICKED) {
            Arrange(kChoices[id - kRadioFirst]);
            return;
        }
        keys_.OnCommand(id, notification);
        if (id == IDCANCEL) EndModal();
        if (id == kScript) Write(request_.scriptEditor);
        if (id == kEnter) Write(choice_ == Choice::PopupMenu ? request_.buildMenu : request_.enterDirectly);
        if (id == kCapture) Write(request_.capture);
    }

    void Write(const AddMacroRequest::HandOver& handOver) {
        if (!handOver) return;
        const std::string text = HwndText(text_);
        const auto code = keys_.SelectedCode();
        MacroRecord candidate = record_;
        bool declined = false;
        if (const auto refusal = model_.CheckWriting(choice_, code, text, candidate, *boxes_, declined)) {
            boxes_->Show("Error", *refusal);
            SetFocus(choice_ == Choice::TypeKey || choice_ == Choice::WindowTitle ? text_ : entry_);
            return;
        }
        if (declined) return;
        const bool keyed = choice_ == Choice::HotKey || choice_ == Choice::PopupMenu;
        const std::string keyName = keyed && code ? HotKeyName(*code) : std::string();
        const bool forceSpecific = choice_ == Choice::HotKey && code && model_.ForceSpecific(*code);
        // Not while a hand-over's window runs: the focus coming back to the field on its close
        // would leave every hot key naming itself in a form that is about to go.
        keys_.StopPublishing();
        record_ = candidate;
        result_ = handOver(choice_, record_, keyName, forceSpecific);
        EndModal();
    }

    const AddMacroRequest& request_;
    MacroRecord& record_;
    WindowSystem& windows_;
    AddMacroModel model_;
    HotKeyPicker keys_;
    std::unique_ptr<MessageBoxesWin32> boxes_;
    HWND radios_[6] = {};
    HWND setLabel_ = nullptr, hotKeyLabel_ = nullptr, entry_ = nullptr, list_ = nullptr;
    HWND textLabel_ = nullptr, text_ = nullptr, script_ = nullptr, enter_ = nullptr, capture_ = nullptr;
    Choice choice_ = Choice::HotKey;
    AddMacroResult result_;
};

}  // namespace

AddMacroResult ShowAddMacro(HWND owner, WindowSystem& windows, const AddMacroRequest& request, MacroRecord& record) {
    AddMacroWindow window(request, record, windows);
    return window.Run(owner);
}
