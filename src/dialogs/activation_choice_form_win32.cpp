/*
 * Holds the machinery shared by the activation-choice forms. RunForm creates the frame, gives
 * refusals an owner, calls the form's Build, centres the form and runs it modally, then calls
 * Unpublish on the picker. Build lays out controls with the Add helpers and ends in
 * StartOnFirstChoice, which attaches the picker to the key fields and selects the first radio
 * button. The picker sees every message first. Commands are then split into radio clicks, the
 * picker's own handling, Cancel, and the form's other buttons.
 */
#include "dialogs/activation_choice_form_win32.h"

#include "core/display_scale.h"
#include "win32/controls.h"

namespace {

// Radio ids count up from kRadioFirst, one per caption. kEntry through kTextLabel take 210 to 213,
// so kChoiceFormOwnIds (214) comes right after them, and at most nine radios keep their ids below
// kEntry.
enum { kRadioFirst = 201, kEntry = 210, kList, kText, kTextLabel };

// Converts a rectangle in 96-DPI layout units to pixels, edge by edge.
RECT Scaled(const DisplayScale& s, RECT r) { return RECT{s.Px(r.left), s.Px(r.top), s.Px(r.right), s.Px(r.bottom)}; }

}  // namespace

bool ActivationChoiceForm::RunForm(HWND owner, const std::string& caption, Point clientSize, WindowSystem& windows) {
    if (!CreateFrame(owner, caption, clientSize)) return false;
    // Refusals and the reserved-key question stand over this form, not behind it.
    boxes_ = std::make_unique<MessageBoxesWin32>(hwnd_);
    Build();
    CentreOnScreen();
    RunModal(windows, false);
    // Runs after the modal loop returns, however the form was closed.
    keys_.Unpublish();
    return true;
}

void ActivationChoiceForm::AddChoiceRadios(std::span<const char* const> captions, ChoiceRow row) {
    const DisplayScale s;  // the layout is in 96-DPI units, which the window base scales
    radios_.clear();
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        // Three radios to a row: caption i goes in column i % 3 and row i / 3. For example, i = 4
        // sits at x = 12 + pitch and y = top + 22.
        const int x = s.Px(12 + (i % 3) * row.pitch);
        const int y = s.Px(row.top + (i / 3) * 22);
        // WS_GROUP is set on the first radio only, so the radios form one group for the arrow keys
        // and for auto-radio checking.
        radios_.push_back(AddControl("BUTTON", captions[i], BS_AUTORADIOBUTTON | WS_TABSTOP | (i == 0 ? WS_GROUP : 0),
                                     RECT{x, y, x + s.Px(row.buttonWidth), y + s.Px(20)}, kRadioFirst + i));
    }
}

void ActivationChoiceForm::AddKeyFields(RECT entry, RECT list) {
    const DisplayScale s;
    entry_ = AddControl("EDIT", "", ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, Scaled(s, entry),
                        kEntry);
    list_ = AddControl("LISTBOX", "",
                       LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
                       Scaled(s, list), kList);
}

void ActivationChoiceForm::AddTextField(const std::string& label, RECT labelBounds, RECT textBounds) {
    const DisplayScale s;
    textLabel_ = AddControl("STATIC", label, SS_LEFT, Scaled(s, labelBounds), kTextLabel);
    text_ = AddControl("EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, Scaled(s, textBounds), kText);
}

void ActivationChoiceForm::StartOnFirstChoice(const HotKeyUsage& usage) {
    keys_.Attach(hwnd_, list_, entry_, usage);
    CheckRadio(0, true);
    OnChoice(0);
    SetFocus(entry_);
}

void ActivationChoiceForm::CheckRadio(int index, bool on) {
    SendMessageA(radios_[static_cast<std::size_t>(index)], BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

// `keys` governs the given extra labels together with the entry field and the list; `text` governs
// the label and the text field. Passing both as false hides all of them.
void ActivationChoiceForm::ShowFields(std::initializer_list<HWND> keyFields, bool keys, bool text) {
    for (HWND w : keyFields) ShowWindow(w, keys ? SW_SHOW : SW_HIDE);
    for (HWND w : {entry_, list_}) ShowWindow(w, keys ? SW_SHOW : SW_HIDE);
    for (HWND w : {textLabel_, text_}) ShowWindow(w, text ? SW_SHOW : SW_HIDE);
}

void ActivationChoiceForm::Refuse(const std::string& message, bool onText) {
    boxes_->Show("Error", message);
    SetFocus(onText ? text_ : entry_);
}

LRESULT ActivationChoiceForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class handles a message only when the picker does not consume it.
    if (LRESULT result = 0; keys_.HandleMessage(message, wParam, lParam, result)) return result;
    return PlaybackWindowBase::HandleMessage(message, wParam, lParam);
}

void ActivationChoiceForm::OnCommand(int id, int notification) {
    const int radio = id - kRadioFirst;
    // The id minus kRadioFirst gives the radio's index, and only a click inside that range counts
    // as a choice.
    if (radio >= 0 && radio < static_cast<int>(radios_.size()) && notification == BN_CLICKED) {
        OnChoice(radio);
        return;
    }
    // Every other command, Cancel included, reaches the picker first. After that, Cancel ends the
    // modal loop and any other id goes to the form's OnButton.
    keys_.OnCommand(id, notification);
    if (id == IDCANCEL) {
        EndModal();
        return;
    }
    OnButton(id);
}
