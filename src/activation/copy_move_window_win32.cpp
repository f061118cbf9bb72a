#include "activation/copy_move_window_win32.h"

#include <memory>

#include "activation/scheduler.h"
#include "core/display_scale.h"
#include "dialogs/copy_move_model.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"
#include "dialogs/hot_key_picker_win32.h"
#include "win32/message_boxes_win32.h"
#include "win32/playback_window_base.h"
#include "activation/set_schedule_window_win32.h"
#include "win32/controls.h"

namespace {

enum { kRadioFirst = 201, kEntry = 210, kList, kText, kTextLabel };
using Choice = CopyMoveModel::Choice;
constexpr Choice kChoices[] = {Choice::HotKey, Choice::TypeKey, Choice::Timed, Choice::None, Choice::WindowTitle};
constexpr const char* kChoiceCaptions[] = {"&Hot Key", "&TypeKey", "&Timed Macro", "&None (use later)",
                                           "&Window Title"};

class CopyMoveWindow : public PlaybackWindowBase {
public:
    CopyMoveWindow(const CopyMoveRequest& request, MacroRecord& record, WindowSystem& windows)
        : request_(request),
          record_(record),
          windows_(windows),
          model_(*request.table, request.k, request.move),
          keys_(*request.table, *request.hooks) {
        // A key pressed while the schedule was chosen brings the hot-key choice back.
        keys_.onKeyNamed = [this] {
            if (choice_ != Choice::Timed) return;
            SendMessageA(radios_[2], BM_SETCHECK, BST_UNCHECKED, 0);
            SendMessageA(radios_[0], BM_SETCHECK, BST_CHECKED, 0);
            Arrange(Choice::HotKey);
        };
    }

    bool Run(HWND owner) {
        if (!CreateFrame(owner, model_.Caption(), {360, 420})) return false;
        // Refusals and the reserved-key question stand over this form, not behind it.
        boxes_ = std::make_unique<MessageBoxesWin32>(hwnd_);
        Build(DisplayScale{});  // the layout is in 96-DPI units, which the window base scales
        CentreOnScreen();
        RunModal(windows_, false);
        keys_.Unpublish();
        return done_;
    }

private:
    void Build(const DisplayScale& s) {
        AddControl("STATIC", request_.heading, SS_LEFT, RECT{s.Px(12), s.Px(8), s.Px(340), s.Px(24)}, -1);
        for (int i = 0; i < 5; ++i) {
            const int x = s.Px(12 + (i % 3) * 115);
            const int y = s.Px(30 + (i / 3) * 22);
            radios_[i] =
                AddControl("BUTTON", kChoiceCaptions[i], BS_AUTORADIOBUTTON | WS_TABSTOP | (i == 0 ? WS_GROUP : 0),
                           RECT{x, y, x + s.Px(112), y + s.Px(20)}, kRadioFirst + i);
            EnableWindow(radios_[i], model_.Allows(kChoices[i]));
        }
        hotKeyLabel_ =
            AddControl("STATIC", "(Press the Hot Key)", SS_LEFT, RECT{s.Px(12), s.Px(80), s.Px(340), s.Px(96)}, -1);
        entry_ = AddControl("EDIT", "", ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP,
                            RECT{s.Px(12), s.Px(98), s.Px(340), s.Px(120)}, kEntry);
        list_ = AddControl("LISTBOX", "",
                           LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
                           RECT{s.Px(12), s.Px(126), s.Px(340), s.Px(370)}, kList);
        textLabel_ =
            AddControl("STATIC", "TypeKey Name", SS_LEFT, RECT{s.Px(12), s.Px(80), s.Px(340), s.Px(96)}, kTextLabel);
        text_ = AddControl("EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                           RECT{s.Px(12), s.Px(98), s.Px(340), s.Px(120)}, kText);
        const int top = s.Px(380);
        AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{s.Px(180), top, s.Px(255), top + s.Px(26)},
                   kIdOk);
        AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, RECT{s.Px(265), top, s.Px(340), top + s.Px(26)},
                   IDCANCEL);
        keys_.Attach(hwnd_, list_, entry_, model_.Usage());
        SendMessageA(radios_[0], BM_SETCHECK, BST_CHECKED, 0);
        Arrange(Choice::HotKey);
        SetFocus(entry_);
    }

    // The list for a hot key only; the text field for a TypeKey or a title.
    void Arrange(Choice choice) {
        choice_ = choice;
        const bool keys = choice == Choice::HotKey;
        const bool text = choice == Choice::TypeKey || choice == Choice::WindowTitle;
        for (HWND w : {hotKeyLabel_, entry_, list_}) ShowWindow(w, keys ? SW_SHOW : SW_HIDE);
        for (HWND w : {textLabel_, text_}) ShowWindow(w, text ? SW_SHOW : SW_HIDE);
        if (keys && entry_) SetFocus(entry_);
        if (!text) return;
        SetWindowTextA(textLabel_, choice == Choice::TypeKey ? "TypeKey Name" : "Window Title");
        SendMessageA(text_, EM_LIMITTEXT, choice == Choice::TypeKey ? 10 : 20, 0);
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (LRESULT result = 0; keys_.HandleMessage(message, wParam, lParam, result)) return result;
        return PlaybackWindowBase::HandleMessage(message, wParam, lParam);
    }

    void OnCommand(int id, int notification) override {
        if (id >= kRadioFirst && id < kRadioFirst + 5 && notification == BN_CLICKED) {
            Arrange(kChoices[id - kRadioFirst]);
            return;
        }
        keys_.OnCommand(id, notification);
        if (id == IDCANCEL) EndModal();
        if (id == kIdOk) Ok();
    }

    void Ok() {
        if (choice_ == Choice::Timed) {
            if (!model_.Allows(Choice::Timed)) return;
            // The schedule is set on a copy: Cancel there keeps the macro as it was.
            MacroRecord scheduled = record_;
            if (HotKeyCodeOf(scheduled) != HK_TIMED) DefaultTimer(scheduled, request_.today);
            SetHotKeyCode(scheduled, HK_TIMED);
            keys_.Unpublish();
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
            boxes_->Show("Error", outcome.message);
            SetFocus(outcome.field == 1 ? text_ : entry_);
            return;
        }
        if (!outcome.done) return;
        record_ = changed;
        done_ = true;
        EndModal();
    }

    const CopyMoveRequest& request_;
    MacroRecord& record_;
    WindowSystem& windows_;
    CopyMoveModel model_;
    HotKeyPicker keys_;
    std::unique_ptr<MessageBoxesWin32> boxes_;
    HWND radios_[5] = {};
    HWND hotKeyLabel_ = nullptr, entry_ = nullptr, list_ = nullptr, textLabel_ = nullptr, text_ = nullptr;
    Choice choice_ = Choice::HotKey;
    bool done_ = false;
};

}  // namespace

bool ShowCopyMove(HWND owner, WindowSystem& windows, const CopyMoveRequest& request, MacroRecord& record) {
    CopyMoveWindow window(request, record, windows);
    return window.Run(owner);
}
