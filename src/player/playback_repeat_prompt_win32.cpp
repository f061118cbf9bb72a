/*
 * Builds the "Macro Repeat" prompt (a label, a length-limited edit field and a default "&Ok"
 * button) and runs it modally. Every close goes through OnClose, which ends the modal loop only
 * once ParseRepeatCount accepts the field. The count stored there is what Show returns.
 */
#include "player/playback_repeat_prompt_win32.h"
#include "win32/controls.h"

#include <string>

std::uint16_t PlaybackRepeatPrompt::Show(HWND owner, WindowSystem& windows, bool attachInput) {
    // Without a frame nothing is shown and 0 comes back, the same value a refused prompt gives.
    if (!CreateFrame(owner, "Macro Repeat", kRepeatPromptClient)) return 0;
    AddControl("STATIC", "Times To Repeat", SS_LEFT, RECT{8, 8, 100, 24}, -1);
    field_ =
        AddControl("EDIT", "", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, RECT{8, 26, 80, 48}, kIdText, WS_EX_CLIENTEDGE);
    SendMessageA(field_, EM_LIMITTEXT, kRepeatPromptMaxLength, 0);
    AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP, RECT{90, 24, 159, 49}, kIdOk);
    CentreOnScreen();
    RunModal(windows, attachInput);
    return count_;
}

// Every way of closing goes through the check: the window stays until the count is valid.
void PlaybackRepeatPrompt::OnClose() {
    const auto count = ParseRepeatCount(HwndText(field_));
    if (!count) {
        MessageBoxA(hwnd_, std::string(kRepeatPromptErrorText).c_str(), std::string(kRepeatPromptErrorTitle).c_str(),
                    MB_OK | MB_ICONERROR);
        // The prompt stays open with the caret back in the field, so the user can correct the
        // entry.
        SetFocus(field_);
        return;
    }
    count_ = *count;
    EndModal();
}

void PlaybackRepeatPrompt::OnActivate(bool byClick) {
    PlaybackWindowBase::OnActivate(byClick);
    // After any activation the caret goes back to the field.
    SetFocus(field_);
}
