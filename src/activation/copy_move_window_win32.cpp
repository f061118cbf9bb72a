/*
 * Shows the copy/move activation window, a form offering five ways to start the macro, with
 * CopyMoveModel deciding which choices are allowed and checking the answer. Build lays out the
 * radios, the key list and the text field, and choosing a radio rearranges which fields are
 * visible. Ok either hands a timed schedule to the Set Schedule window or lets the model apply the
 * choice to a copy of the record. The caller's record is replaced only when Ok completes, and
 * ShowCopyMove returns true only then.
 */
#include "activation/copy_move_window_win32.h"

#include "activation/scheduler.h"
#include "core/display_scale.h"
#include "dialogs/copy_move_model.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"
#include "dialogs/activation_choice_form_win32.h"
#include "activation/set_schedule_window_win32.h"
#include "win32/controls.h"

namespace {

using Choice = CopyMoveModel::Choice;
// The order matches kChoiceCaptions and the radio indexes, so radio i means kChoices[i].
constexpr Choice kChoices[] = {Choice::HotKey, Choice::TypeKey, Choice::Timed, Choice::None, Choice::WindowTitle};
constexpr const char* kChoiceCaptions[] = {"&Hot Key", "&TypeKey", "&Timed Macro", "&None (use later)",
                                           "&Window Title"};

class CopyMoveWindow : public ActivationChoiceForm {
public:
    CopyMoveWindow(const CopyMoveRequest& request, MacroRecord& record, WindowSystem& windows)
        : ActivationChoiceForm(*request.table, *request.hooks),
          request_(request),
          record_(record),
          windows_(windows),
          model_(*request.table, request.k, request.move) {
        // A key pressed while the schedule was chosen brings the hot-key choice back.
        keys_.onKeyNamed = [this] {
            // Acts only while Timed is chosen; with any other choice nothing is switched.
            if (choice_ != Choice::Timed) return;
            // Index 2 is the Timed radio and index 0 the Hot Key radio in kChoices.
            CheckRadio(2, false);
            CheckRadio(0, true);
            Arrange(Choice::HotKey);
        };
    }

    // True only when the form ran and Ok completed; Cancel leaves done_ false.
    bool Run(HWND owner) { return RunForm(owner, model_.Caption(), {360, 420}, windows_) && done_; }

private:
    void Build() override {
        const DisplayScale s;  // the layout is in 96-DPI units, which the window base scales
        AddControl("STATIC", request_.heading, SS_LEFT, RECT{s.Px(12), s.Px(8), s.Px(340), s.Px(24)}, -1);
        AddChoiceRadios(kChoiceCaptions, {.top = 30, .pitch = 115, .buttonWidth = 112});
        // Choices the model does not allow stay greyed out.
        for (int i = 0; i < 5; ++i) EnableWindow(radios_[i], model_.Allows(kChoices[i]));
        hotKeyLabel_ =
            AddControl("STATIC", "(Press the Hot Key)", SS_LEFT, RECT{s.Px(12), s.Px(80), s.Px(340), s.Px(96)}, -1);
        AddKeyFields({12, 98, 340, 120}, {12, 126, 340, 370});
        AddTextField("TypeKey Name", {12, 80, 340, 96}, {12, 98, 340, 120});
        const int top = s.Px(380);
        AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{s.Px(180), top, s.Px(255), top + s.Px(26)},
                   kIdOk);
        AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, RECT{s.Px(265), top, s.Px(340), top + s.Px(26)},
                   IDCANCEL);
        StartOnFirstChoice(model_.Usage());
    }

    void OnChoice(int index) override { Arrange(kChoices[index]); }

    // The list for a hot key only; the text field for a TypeKey or a title.
    void Arrange(Choice choice) {
        choice_ = choice;
        const bool keys = choice == Choice::HotKey;
        const bool text = choice == Choice::TypeKey || choice == Choice::WindowTitle;
        // The hot-key label goes with the key list, so it is shown only for a hot key.
        ShowFields({hotKeyLabel_}, keys, text);
        if (keys && entry_) SetFocus(entry_);
        if (!text) return;
        SetWindowTextA(textLabel_, choice == Choice::TypeKey ? "TypeKey Name" : "Window Title");
        // TypeKey names take up to 10 characters and window titles up to 20.
        SendMessageA(text_, EM_LIMITTEXT, choice == Choice::TypeKey ? 10 : 20, 0);
    }

    void OnButton(int id) override {
        if (id == kIdOk) Ok();
    }

    void Ok() {
        if (choice_ == Choice::Timed) {
            // A Timed choice the model disallows makes Ok do nothing.
            if (!model_.Allows(Choice::Timed)) return;
            // The schedule is set on a copy: Cancel there keeps the macro as it was.
            MacroRecord scheduled = record_;
            // A record that was not already timed gets a default timer for today before the
            // schedule window opens; an existing schedule is kept as the starting point.
            if (HotKeyCodeOf(scheduled) != HK_TIMED) DefaultTimer(scheduled, request_.today);
            SetHotKeyCode(scheduled, HK_TIMED);
            keys_.Unpublish();
            // Cancel in the schedule window leaves this window open and the record unchanged.
            if (!ShowSetSchedule(hwnd_, windows_, scheduled, request_.today)) return;
            record_ = scheduled;
            done_ = true;
            EndModal();
            return;
        }
        const std::string text = HwndText(text_);
        MacroRecord changed = record_;
        const auto outcome = model_.Apply(choice_, keys_.SelectedCode(), text, changed, *boxes_);
        if (!outcome.message.empty()) {
            // Field 1 in the outcome is passed to Refuse as true; any other field number as false.
            Refuse(outcome.message, outcome.field == 1);
            return;
        }
        // With neither a message nor done, the window stays open and nothing is stored.
        if (!outcome.done) return;
        record_ = changed;
        done_ = true;
        EndModal();
    }

    const CopyMoveRequest& request_;
    MacroRecord& record_;
    WindowSystem& windows_;
    CopyMoveModel model_;
    HWND hotKeyLabel_ = nullptr;
    Choice choice_ = Choice::HotKey;
    bool done_ = false;
};

}  // namespace

bool ShowCopyMove(HWND owner, WindowSystem& windows, const CopyMoveRequest& request, MacroRecord& record) {
    CopyMoveWindow window(request, record, windows);
    return window.Run(owner);
}
