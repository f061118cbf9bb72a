/*
 * Wraps the player's input sink, window system and playback windows so that no window of ours
 * shows and no focus moves while synthesised input is still queued for the target. Every decorator
 * shares one InputSettle: input calls raise its pending flag after the inner sink has been given
 * the event, and focus or window calls settle before handing over to the inner object.
 */
#include "player/input_settle.h"

void InputSettle::Settle() {
    if (!pending_) return;
    // Cleared first: a hung target is waited for once, not again before every window.
    pending_ = false;
    // A timeout is only counted in TimedOut; the caller's focus change or window still goes ahead
    // after it.
    if (!drain_.WaitUntilTaken(kTimeoutMs)) ++timedOut_;
}

void SettlingInputSink::KeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, bool up) {
    // The event goes out before NoteSent, so the flag is only raised once the inner sink has been
    // given the event.
    inner_.KeyEvent(virtualKey, scanCode, up);
    settle_.NoteSent();
}

void SettlingInputSink::MouseButton(MouseAction action) {
    inner_.MouseButton(action);
    settle_.NoteSent();
}

void SettlingInputSink::MouseWheel(std::int32_t delta) {
    inner_.MouseWheel(delta);
    settle_.NoteSent();
}

void SettlingInputSink::MouseMoveAbsolute(std::int32_t x, std::int32_t y) {
    inner_.MouseMoveAbsolute(x, y);
    settle_.NoteSent();
}

void SettlingInputSink::CharacterPacket(char c, CodePage page) {
    inner_.CharacterPacket(c, page);
    settle_.NoteSent();
}

void SettlingInputSink::UserKeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, bool up) {
    inner_.UserKeyEvent(virtualKey, scanCode, up);
    settle_.NoteSent();
}

void SettlingInputSink::UserMouseButton(MouseAction action) {
    inner_.UserMouseButton(action);
    settle_.NoteSent();
}

void SettlingWindowSystem::RestoreWindow(WindowId window) {
    // Settling first means the restore happens only after the target has taken the queued input,
    // or after the one-second timeout.
    settle_.Settle();
    inner_.RestoreWindow(window);
}

void SettlingWindowSystem::SetForeground(WindowId window) {
    settle_.Settle();
    inner_.SetForeground(window);
}

void SettlingWindowSystem::FocusHandOver(WindowId window, bool attachInput) {
    settle_.Settle();
    inner_.FocusHandOver(window, attachInput);
}

void SettlingPlaybackWindows::DoAMessage(const std::string& title, const std::string& text) {
    settle_.Settle();
    inner_.DoAMessage(title, text);
}

void SettlingPlaybackWindows::MyMessage(const std::string& header, const std::string& text) {
    settle_.Settle();
    inner_.MyMessage(header, text);
}

std::uint16_t SettlingPlaybackWindows::DoRepPrompt() {
    settle_.Settle();
    // The prompt's answer is passed back unchanged; only its timing changes.
    return inner_.DoRepPrompt();
}

bool SettlingPlaybackWindows::ShowPause(const PauseWindowModel& model) {
    settle_.Settle();
    return inner_.ShowPause(model);
}
