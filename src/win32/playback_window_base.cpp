/*
 * Binds the playback windows to the modal frame under one shared class name, always topmost, and
 * runs them with the window system's focus hand-over as the present step.
 */
#include "win32/playback_window_base.h"

#include "core/unique_handle_win32.h"

namespace {

constexpr char kClassName[] = "TpwPlaybackWindow";

}  // namespace

bool PlaybackWindowBase::CreateFrame(HWND owner, const std::string& caption, Point clientSize) {
    return CreateModalFrame(owner, caption, SIZE{clientSize.x, clientSize.y}, FrameOptions{kClassName, true});
}

void PlaybackWindowBase::RunModal(WindowSystem& windows, bool attachInput) {
    RunModalFrame([&] { windows.FocusHandOver(FromHwnd(hwnd_), attachInput); });
}

LRESULT PlaybackWindowBase::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Activation is handled here and never reaches ModalFrame's focus keeping. Deactivation still
    // passes on, so the last focused control is remembered.
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
        OnActivate(LOWORD(wParam) == WA_CLICKACTIVE);
        return 0;
    }
    return ModalFrame::HandleMessage(message, wParam, lParam);
}

void PlaybackWindowBase::OnActivate(bool) { MakeTopmost(); }
