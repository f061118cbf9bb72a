/*
 * Builds the message window, with wrapped text above a centred Ok button, and runs it as a modal
 * window.
 */
#include "player/playback_message_window_win32.h"

void PlaybackMessageWindow::Show(HWND owner, const MessageWindowModel& model, WindowSystem& windows, bool attachInput) {
    if (!CreateFrame(owner, model.title, kMessageWindowClient)) return;
    const int width = kMessageWindowClient.x;
    const int height = kMessageWindowClient.y;
    // The text keeps 42 pixels free at the bottom for the button row.
    AddControl("STATIC", model.text, SS_LEFT | SS_NOPREFIX, RECT{10, 10, width - 10, height - 42}, -1);
    ok_ = AddControl("BUTTON", "&Ok", BS_DEFPUSHBUTTON | WS_TABSTOP,
                     RECT{(width - 75) / 2, height - 35, (width + 75) / 2, height - 10}, kIdOk);
    CentreOnScreen();
    RunModal(windows, attachInput);
}

void PlaybackMessageWindow::OnActivate(bool byClick) {
    PlaybackWindowBase::OnActivate(byClick);
    // The focus goes to Ok on each activation.
    SetFocus(ok_);
}
