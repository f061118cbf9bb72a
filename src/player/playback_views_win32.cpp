/*
 * Each Show method builds its Win32 window on the stack, runs it modally and lets it be destroyed
 * on return. The message, text and prompt windows get the main window as owner. The pause window
 * is also remembered in openPause_ for as long as it exists, so that ResumePause can reach it
 * while its modal loop runs.
 */
#include "player/playback_views_win32.h"

#include "player/playback_message_window_win32.h"
#include "player/playback_pause_window_win32.h"
#include "player/playback_repeat_prompt_win32.h"
#include "player/playback_text_window_win32.h"

PlaybackViewsWin32::PlaybackViewsWin32(HWND mainWindow, WindowSystem& windows, bool needsAttachInput,
                                       HotKeyRelease& release)
    : mainWindow_(mainWindow), windows_(windows), needsAttachInput_(needsAttachInput), release_(release) {}

// Each window is created for one use and freed when it closes.
void PlaybackViewsWin32::ShowMessage(const MessageWindowModel& model) {
    PlaybackMessageWindow window;
    window.Show(mainWindow_, model, windows_, needsAttachInput_);
}

void PlaybackViewsWin32::ShowText(const TextWindowModel& model) {
    PlaybackTextWindow window;
    window.Show(mainWindow_, model, windows_, needsAttachInput_);
}

std::uint16_t PlaybackViewsWin32::ShowRepeatPrompt() {
    PlaybackRepeatPrompt window;
    return window.Show(mainWindow_, windows_, needsAttachInput_);
}

bool PlaybackViewsWin32::ShowPause(const PauseWindowModel& model) {
    PlaybackPauseWindow window;
    openPause_ = &window;
    const bool resumed = window.Show(model, windows_, needsAttachInput_);
    // This is cleared before the release wait, so a ResumePause that arrives after the window is
    // gone does nothing.
    openPause_ = nullptr;
    // A pause that was aborted returns at once, without this wait.
    if (resumed) release_.WaitForRelease();
    return resumed;
}

void PlaybackViewsWin32::ResumePause() {
    if (openPause_ != nullptr) openPause_->Resume();
}
