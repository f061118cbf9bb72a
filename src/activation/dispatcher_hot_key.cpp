// UM_HOTKEY: refusals, the pause, network reload, system macros, and GetMacro.
#include <algorithm>
#include <string>

#include "activation/dispatcher.h"
#include "activation/refusal_texts.h"
#include "activation/text_compare.h"
#include "core/timed_wait.h"
#include "core/messages.h"
#include "core/virtual_keys.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record.h"

namespace {

constexpr std::uint32_t kHotKeySpareBit = 0x1000;
constexpr std::uint8_t kWinKey = 92;
constexpr std::uint32_t kReplayMouseDelayMs = 50;

constexpr std::uint16_t KindValue(MacroKind kind) { return static_cast<std::uint16_t>(kind); }

}  // namespace

int Dispatcher::MacroCount() const { return std::clamp(parts_.table.Count, 0, kMaxMacros); }

void Dispatcher::OnHotKey(std::uint32_t wParam, WindowId foreground) {
    // This key's modifiers are down now; the library tells when they are up again.
    if (!(wParam & kHotKeyRecordBit)) parts_.flags.hotKeyModifiersUp = false;
    if (RefusedByPopupOrCapture(parts_)) return;

    // The tray icons of popup menus pass their record number instead of a code.
    if (wParam & kHotKeyRecordBit) {
        macroInHand_ = static_cast<int>(wParam & ~(kHotKeyRecordBit | kHotKeySpareBit));
        TakeCapsLockFromLastReport();
        RunMacro();
        return;
    }
    fromTrayIcon_ = false;

    if (parts_.flags.inPause) {
        HandlePauseKey(wParam);
        return;
    }

    const auto code = static_cast<std::uint16_t>(wParam & ~kHotKeyCapsLockBit);
    // A key pressed during playback must not disturb the running macro's state.
    if (!parts_.player.MacroRunning()) {
        macroInHand_ = code;
        if (parts_.table.MacroInUse == 0) capsLockWasOn_ = (wParam & kHotKeyCapsLockBit) != 0;
        targetWindow_ = foreground;
    }

    if (parts_.settings.NetworkMode && parts_.network.ChangeCounterMoved()) {
        parts_.network.ReloadSharedFile();
        ReplayHotKey(code);
        return;
    }

    if (const int system = ActiveSystemMacro(code); system > 0) {
        RunSystemMacro(system);
        return;
    }

    // GetMacro may bring windows to the front, which would redirect a playing macro's input.
    if (parts_.player.MacroRunning()) return;
    macroInHand_ = GetMacro(code);
    RunMacro();
}

// During a PAUSE only the paused macro's own hot key and "Resume Pause" do anything.
void Dispatcher::HandlePauseKey(std::uint32_t wParam) {
    const auto code = static_cast<std::uint16_t>(wParam & ~kHotKeyCapsLockBit);
    const int system = ActiveSystemMacro(code);
    const bool resumeKey = system > 0 && ScopeTextOf(parts_.table, system) == "3";
    if (!resumeKey && GetMacro(code) != macroInHand_) {
        parts_.messages.DoAMessage("Warning", kPauseText);
        return;
    }
    if (wParam & kHotKeyCapsLockBit) PressAndRelease(kVkCapsLock);
    parts_.ui.ResumePause();
}

// A deactivated system macro no longer owns its key, so a macro sharing it can run.
int Dispatcher::ActiveSystemMacro(std::uint16_t code) const {
    const int count = MacroCount();
    for (int k = 1; k <= count; ++k) {
        if (parts_.table.Kinds[k - 1] != KindValue(MacroKind::System)) continue;
        if (parts_.table.HotKeys[k - 1] != code || parts_.table.Actives[k - 1] != 1) continue;
        return k;
    }
    return 0;
}

void Dispatcher::RunSystemMacro(int k) {
    const std::string digit = ScopeTextOf(parts_.table, k);
    if (digit == "1") parts_.ui.ActivateMe();
    if (digit == "2") parts_.ui.StartACapture();
    if (digit == "4") MenuTopWindow();
    // "3" resumes a pause and does nothing otherwise.
}

// After a reload the library must see the key again against the new table.
void Dispatcher::ReplayHotKey(std::uint16_t code) {
    const DecipheredKey key = DecipherKey(code);
    if (key.virtualKey == 0 && key.mouseButton == MouseButtonClass::None) return;
    if (key.win) KeyDown(kWinKey);
    if (key.alt) KeyDown(kVkAlt);
    if (key.ctrl) KeyDown(kVkControl);
    if (key.shift) KeyDown(kVkShift);
    // The key or button itself goes unmarked, so the library judges it as the user's.
    if (key.mouseButton == MouseButtonClass::None) {
        const auto vk = static_cast<std::uint8_t>(key.virtualKey);
        parts_.input.UserKeyEvent(vk, parts_.layout.ScanCodeOf(vk), false);
        parts_.input.UserKeyEvent(vk, parts_.layout.ScanCodeOf(vk), true);
    } else {
        WaitHandlingMessages(parts_.clock, parts_.pump, kReplayMouseDelayMs);
        const MouseKey button = key.mouseButton == MouseButtonClass::Left    ? MouseKey::Left
                                : key.mouseButton == MouseButtonClass::Right ? MouseKey::Right
                                                                             : MouseKey::Middle;
        parts_.input.UserMouseButton(ButtonDown(button));
        parts_.input.UserMouseButton(ButtonUp(button));
    }
    if (key.shift) KeyUp(kVkShift);
    if (key.ctrl) KeyUp(kVkControl);
    if (key.alt) KeyUp(kVkAlt);
    if (key.win) KeyUp(kWinKey);
}

int Dispatcher::GetMacro(std::uint16_t code) {
    code = static_cast<std::uint16_t>(code & ~kHotKeyCapsLockBit);
    if (const int onTop = OnTopMatch(code); onTop > 0) return onTop;
    int candidate = 0;
    if (const int running = RunningMatch(code, candidate); running > 0) return running;
    return candidate;
}

// A window- or program-scoped macro whose window or program is in front.
int Dispatcher::OnTopMatch(std::uint16_t code) {
    const WindowId foreground = parts_.windows.Foreground();
    if (foreground == 0) return 0;
    const std::string title = UpperCase(parts_.windows.WindowTitle(foreground));
    if (Contains(title, "PAUSE (")) return 0;
    const std::string topProgram = UpperCase(TopProgramOf(parts_.table));

    const int count = MacroCount();
    for (int k = 1; k <= count; ++k) {
        if (parts_.table.HotKeys[k - 1] != code || parts_.table.Actives[k - 1] != 1) continue;
        const std::uint16_t kind = parts_.table.Kinds[k - 1];
        const std::string scope = UpperCase(ScopeTextOf(parts_.table, k));
        const bool match = (kind == KindValue(MacroKind::Window) && Contains(title, scope)) ||
                           (kind == KindValue(MacroKind::Program) && Contains(topProgram, scope));
        if (!match) continue;
        targetWindow_ = foreground;
        return k;
    }
    return 0;
}

// The first "If Running" macro whose window or program runs (brought to the front);
// meanwhile the last global, popup-menu or system macro becomes `candidate`.
int Dispatcher::RunningMatch(std::uint16_t code, int& candidate) {
    const int count = MacroCount();
    for (int k = 1; k <= count; ++k) {
        if (parts_.table.HotKeys[k - 1] != code || parts_.table.Actives[k - 1] != 1) continue;
        const std::uint16_t kind = parts_.table.Kinds[k - 1];
        if (kind == KindValue(MacroKind::Global) || kind == KindValue(MacroKind::PopupMenu) ||
            kind == KindValue(MacroKind::System)) {
            candidate = k;
            continue;
        }
        if (parts_.table.TopMost[k - 1] != 0) continue;
        if (kind == KindValue(MacroKind::Window)) {
            if (finder_.ActivateIt(ScopeTextOf(parts_.table, k), targetWindow_)) return k;
            continue;
        }
        if (kind != KindValue(MacroKind::Program)) continue;
        const std::string scope = UpperCase(ScopeTextOf(parts_.table, k));
        const int running = std::clamp(RunningCountOf(parts_.table), 0, kMaxRunningPrograms);
        for (int i = 0; i < running; ++i) {
            if (!Contains(RunningProgramOf(parts_.table, i), scope)) continue;
            finder_.ActivateProg(scope, targetWindow_);
            return k;
        }
    }
    return 0;
}

void Dispatcher::PressAndRelease(std::uint8_t virtualKey) {
    KeyDown(virtualKey);
    KeyUp(virtualKey);
}

void Dispatcher::KeyDown(std::uint8_t virtualKey) {
    parts_.input.KeyEvent(virtualKey, parts_.layout.ScanCodeOf(virtualKey), false);
}

void Dispatcher::KeyUp(std::uint8_t virtualKey) {
    parts_.input.KeyEvent(virtualKey, parts_.layout.ScanCodeOf(virtualKey), true);
}
