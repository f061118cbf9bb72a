#include "player/playback_pause_window_win32.h"

namespace {

// Posted on activation: the focus goes back to the target once the activation is over.
constexpr UINT kHandFocusBack = WM_APP + 0x50;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;

}  // namespace

bool PlaybackPauseWindow::Show(const PauseWindowModel& model, WindowSystem& windows, bool attachInput) {
    windows_ = &windows;
    attachInput_ = attachInput;
    target_ = model.targetWindow;
    resumed_ = false;
    const int width = model.ClientWidth();
    const int buttonTop = model.ButtonTop();
    if (!CreateFrame(nullptr, model.caption, {width, model.ClientHeight()})) return false;
    AddControl("STATIC", model.title, SS_CENTER | SS_NOPREFIX, RECT{8, 4, width - 8, 20}, -1);
    AddControl("STATIC", model.nickname, SS_CENTER | SS_NOPREFIX, RECT{8, 22, width - 8, 38}, -1);
    if (!model.message.empty())
        AddControl("STATIC", model.message, SS_LEFT | SS_NOPREFIX,
                   RECT{8, buttonTop - model.MessageHeight() - 4, width - 8, buttonTop - 4}, -1);
    const int gap = (width - 2 * kButtonWidth) / 3;
    AddControl("BUTTON", "&Resume", BS_DEFPUSHBUTTON | WS_TABSTOP,
               RECT{gap, buttonTop, gap + kButtonWidth, buttonTop + kButtonHeight}, kIdOk);
    AddControl("BUTTON", "&Abort", BS_PUSHBUTTON | WS_TABSTOP,
               RECT{width - gap - kButtonWidth, buttonTop, width - gap, buttonTop + kButtonHeight}, kIdAbort);
    MoveTo(ScaledPauseOrigin(model, {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, scale_));
    RunModal(windows, attachInput);
    return resumed_;
}

void PlaybackPauseWindow::Resume() {
    if (hwnd_ == nullptr) return;
    resumed_ = true;
    EndModal();
    // Wake the modal loop, which may be waiting for a message.
    PostMessageA(hwnd_, WM_NULL, 0, 0);
}

LRESULT PlaybackPauseWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kHandFocusBack) {
        if (target_ != 0 && windows_ != nullptr) windows_->FocusHandOver(target_, attachInput_);
        return 0;
    }
    return PlaybackWindowBase::HandleMessage(message, wParam, lParam);
}

void PlaybackPauseWindow::OnCommand(int id, int) {
    if (id == kIdOk) resumed_ = true;
    if (id == kIdOk || id == kIdAbort) EndModal();
}

// The window stays visible on top while typing goes to the target window. A click on the
// window keeps the focus here, or the button being clicked would lose its click.
void PlaybackPauseWindow::OnActivate(bool byClick) {
    PlaybackWindowBase::OnActivate(byClick);
    if (!byClick) PostMessageA(hwnd_, kHandFocusBack, 0, 0);
}
