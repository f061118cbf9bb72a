/*
 * Runs the System Hot Keys dialog over a SystemHotKeysModel the caller owns: four read-only fields
 * show the functions' keys, and three radio buttons choose what the popup menu shows. While a
 * field has focus the window is published, and each UM_HOTKEYENTRY code goes through the model's
 * Enter into that field. Ok must pass Check, then copies the radio choice into the model and makes
 * Run return true.
 */
#include "dialogs/system_hot_keys_window_win32.h"

#include <memory>

#include "core/display_scale_win32.h"
#include "core/messages.h"
#include "core/unique_handle_win32.h"
#include "dialogs/hot_key_list.h"
#include "storage/hot_key_codes.h"
#include "win32/message_boxes_win32.h"
#include "win32/playback_window_base.h"
#include "win32/controls.h"

namespace {

// Field ids 201..204 and radio ids 210..212; subtracting these gives the index.
enum { kFirstField = 201, kFirstMenuChoice = 210 };
constexpr const char* kFunctions[] = {"Activate Program", "Start/Stop Capture", "Resume Pause",
                                      "Display Menu of all Hot Keys associated with top most Window"};
constexpr const char* kMenuChoices[] = {"First Part of Macro", "Icons", "Nickname and Scope"};

class SystemHotKeysWindow : public PlaybackWindowBase {
public:
    SystemHotKeysWindow(ActivationTable& table, HookLibrary& hooks, SystemHotKeysModel& model)
        : table_(table), model_(model), publisher_(table, hooks) {}

    bool Run(HWND owner, WindowSystem& windows, int preselected) {
        const DisplayScale s{};  // the layout is in 96-DPI units, which the window base scales
        if (!CreateFrame(owner, "System Hot Keys", {s.Px(420), s.Px(330)})) return false;
        // Refusals stand over this form, not behind it.
        boxes_ = std::make_unique<MessageBoxesWin32>(hwnd_);
        for (int i = 0; i < 4; ++i) {
            const int y = s.Px(8 + i * 48);
            AddControl("STATIC", kFunctions[i], SS_LEFT, RECT{s.Px(12), y, s.Px(410), y + s.Px(16)}, -1);
            // Read-only, so a pressed key never types into the field; its text changes only on
            // UM_HOTKEYENTRY.
            fields_[i] = AddControl("EDIT", HotKeyName(model_.codes[static_cast<std::size_t>(i)]),
                                    ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                                    RECT{s.Px(12), y + s.Px(18), s.Px(250), y + s.Px(40)}, kFirstField + i);
        }
        AddControl("BUTTON", "What To Show On Popup Menu", BS_GROUPBOX, RECT{s.Px(8), s.Px(196), s.Px(410), s.Px(284)},
                   -1);
        for (int i = 0; i < 3; ++i) {
            menuChoices_[i] =
                AddControl("BUTTON", kMenuChoices[i], BS_AUTORADIOBUTTON | WS_TABSTOP | (i == 0 ? WS_GROUP : 0),
                           RECT{s.Px(20), s.Px(214 + i * 22), s.Px(300), s.Px(232 + i * 22)}, kFirstMenuChoice + i);
            SendMessageA(menuChoices_[i], BM_SETCHECK, model_.systemMenu == i + 1 ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        const int top = s.Px(296);
        AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{s.Px(240), top, s.Px(320), top + s.Px(26)},
                   kIdOk);
        AddControl("BUTTON", "&Cancel", BS_PUSHBUTTON | WS_TABSTOP, RECT{s.Px(330), top, s.Px(410), top + s.Px(26)},
                   IDCANCEL);
        CentreOnScreen();
        // A preselected value outside 0..3 starts on the first field.
        lastField_ = preselected >= 0 && preselected < 4 ? preselected : 0;
        SetFocus(fields_[lastField_]);
        RunModal(windows, false);
        // Withdraws the publication whichever field held focus when the modal loop ended.
        publisher_.Unpublish();
        return ok_;
    }

private:
    // The hand-over and a closed message box focus the frame: the keys belong to a field.
    HWND FocusTarget() override { return fields_[lastField_]; }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != UM_HOTKEYENTRY) return PlaybackWindowBase::HandleMessage(message, wParam, lParam);
        // Codes arriving while no field has focus, as while a message box is up, or above
        // kLastHotKeyCode are dropped.
        if (focused_ < 0 || wParam > kLastHotKeyCode) return 0;
        const int field = focused_;
        if (const auto refusal = model_.Enter(table_, field, static_cast<std::uint16_t>(wParam))) {
            boxes_->Show("Error", refusal->message);
            // The message box took focus; it goes back to the same field for the next try.
            SetFocus(fields_[field]);
            return 0;
        }
        // The field shows whatever the model now holds for it.
        SetWindowTextA(fields_[field], HotKeyName(model_.codes[static_cast<std::size_t>(field)]).c_str());
        return 0;
    }

    void OnCommand(int id, int notification) override {
        if (id >= kFirstField && id < kFirstField + 4) {
            if (notification == EN_SETFOCUS) {
                // focused_ returns to -1 when focus leaves, while lastField_ keeps the field for
                // FocusTarget.
                focused_ = lastField_ = id - kFirstField;
                publisher_.Publish(FromHwnd(hwnd_));
            }
            if (notification == EN_KILLFOCUS) {
                focused_ = -1;
                publisher_.Unpublish();
            }
            return;
        }
        // Cancel closes with ok_ still false and the radio choice unread.
        if (id == IDCANCEL) EndModal();
        if (id != kIdOk) return;
        // A refused Ok keeps the dialog open with the fields as they are.
        if (const auto refusal = model_.Check()) {
            boxes_->Show("Error", refusal->message);
            return;
        }
        for (int i = 0; i < 3; ++i)
            if (HwndChecked(menuChoices_[i])) model_.systemMenu = i + 1;
        ok_ = true;
        EndModal();
    }

    ActivationTable& table_;
    std::unique_ptr<MessageBoxesWin32> boxes_;
    SystemHotKeysModel& model_;
    SecondWindowPublisher publisher_;
    HWND fields_[4] = {};
    HWND menuChoices_[3] = {};
    int focused_ = -1;
    int lastField_ = 0;
    bool ok_ = false;
};

}  // namespace

bool ShowSystemHotKeys(HWND owner, WindowSystem& windows, ActivationTable& table, HookLibrary& hooks, int preselected,
                       SystemHotKeysModel& model) {
    SystemHotKeysWindow window(table, hooks, model);
    return window.Run(owner, windows, preselected);
}
