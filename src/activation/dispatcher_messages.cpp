// The hook library's small messages: abort, trace, Caps Lock, activity, the
// in-use and wait flags, the wait results, and the one-shot timers.
#include <algorithm>
#include <fstream>
#include <string>

#include "activation/dispatcher.h"
#include "core/messages.h"

bool Dispatcher::HandleMessage(std::uint32_t message, std::uint32_t wParam, std::int32_t lParam) {
    switch (message) {
        case UM_HOTKEY: OnHotKey(wParam, static_cast<WindowId>(lParam)); return true;
        case UM_ABORT: OnAbort(); return true;
        case UM_FOREGROUND: OnForeground(static_cast<WindowId>(wParam)); return true;
        case UM_TRACE: OnTrace(wParam, lParam); return true;
        case UM_CAPSLOCK: OnCapsLock(wParam); return true;
        case UM_ACTIVITY: OnActivity(); return true;
        case UM_NOTINUSE: OnNotInUse(); return true;
        case UM_PROGRAMS: OnPrograms(); return true;
        case UM_MOUSECLICK: OnMouseClick(wParam); return true;
        case UM_KEYPRESS: OnKeyPress(wParam); return true;
        case UM_TEXTCHAR: OnTextChar(wParam, lParam); return true;
        case UM_WAITDONE: OnWaitDone(); return true;
        case UM_MODIFIERSUP: OnModifiersUp(); return true;
        default: return false;
    }
}

void Dispatcher::OnAbort() { parts_.player.RequestAbort(); }

// The library's only diagnostic output: "wParam  char  lParam" per line.
void Dispatcher::OnTrace(std::uint32_t wParam, std::int32_t lParam) {
    // Opened for each message in append mode and closed when `file` goes out of scope; when the
    // path cannot be opened, the line is dropped silently.
    std::ofstream file(options_.tracePath, std::ios::binary | std::ios::app);
    if (!file) return;
    // Only the low byte of wParam is shown as the character: wParam 321 gives 321 & 0xFF = 65,
    // 'A'. Both numbers are written in decimal.
    const char character = static_cast<char>(wParam & 0xFF);
    file << std::to_string(wParam) << "  " << character << "  " << std::to_string(lParam) << "\r\n";
}

void Dispatcher::OnCapsLock(std::uint32_t wParam) { capsLockOn_ = wParam != 0; }

void Dispatcher::OnActivity() { parts_.scheduler.ResetIdleMinutes(); }

// The library clears its own copy; publishing back is not needed.
void Dispatcher::OnNotInUse() { parts_.table.MacroInUse = 0; }

void Dispatcher::OnPrograms() {
    if (closing_) return;
    SetRunningProgs();
}

void Dispatcher::OnMouseClick(std::uint32_t button) {
    // Buttons 1 to 3 set mouseClickSeen[0] to [2]; any other number is ignored.
    if (button < 1 || button > 3) return;
    waits_.mouseClickSeen[button - 1] = true;
}

void Dispatcher::OnKeyPress(std::uint32_t key) { waits_.waitedKey = key; }

void Dispatcher::OnTextChar(std::uint32_t wParam, std::int32_t lParam) {
    std::string& text = waits_.waitedText;
    // A wParam of 1 empties the collected text instead of adding a character.
    if (wParam == 1) {
        text.clear();
        return;
    }
    const char character = static_cast<char>(lParam & 0xFF);
    // A backspace removes the last character, and does nothing when the text is empty.
    if (character == '\b') {
        if (!text.empty()) text.pop_back();
        return;
    }
    text.push_back(character);
    // Only the last min(waitedTextLength, kMaxWaitedText) characters are kept: with 3 and text
    // "abcd", erase(0, 1) leaves "bcd". A limit of 0 empties the text.
    const std::size_t keep = std::min(waits_.waitedTextLength, kMaxWaitedText);
    if (text.size() > keep) text.erase(0, text.size() - keep);
}

// Unlike the timer path below, this sends nothing back through UpWaits.
void Dispatcher::OnWaitDone() { parts_.table.PlaybackWait = 0; }

void Dispatcher::OnModifiersUp() { parts_.flags.hotKeyModifiersUp = true; }

void Dispatcher::OnTimer(DispatchTimer timer) {
    // The timer is stopped first. Clear ends the MacroInUse handshake; every other timer,
    // ClearWait and WaitElapse alike, clears PlaybackWait and publishes it to the library.
    parts_.timers.Stop(timer);
    if (timer == DispatchTimer::Clear) {
        parts_.table.MacroInUse = 0;
        parts_.hooks.UpInUse(parts_.table);
        return;
    }
    parts_.table.PlaybackWait = 0;
    parts_.hooks.UpWaits(parts_.table);
}
