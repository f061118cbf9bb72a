// The hooks' reports of typed characters for TypeKeys (user activity for idle-time
// schedules is the wait watch's). The decisions are in typed_chars.cpp; here
// the hook thread's side: translating keys (remembered, and learnt ahead off
// the hook path) and posting.
#include <algorithm>

#include "core/messages.h"
#include "hook/hook_service.h"

namespace {

constexpr UINT kFirstTypingKey = 0x08;
constexpr UINT kLastTypingKey = 0xDF;
constexpr UINT kWarmKeysPerStep = 2;

constexpr int kDeadKey = -3;
constexpr DWORD kLayoutCheckMs = 500;

// What the key types with the modifiers the filter tracks (the hook thread has no
// keyboard state of its own); -1 when it types no single character.
int TranslateKey(const KBDLLHOOKSTRUCT& event, const ModifierState& modifiers, bool capsLockOn, HKL layout) noexcept {
    BYTE state[256] = {};
    if (modifiers.Shift()) state[VK_SHIFT] = 0x80;
    if (modifiers.Ctrl()) state[VK_CONTROL] = 0x80;
    if (modifiers.Alt()) state[VK_MENU] = 0x80;
    if (capsLockOn) state[VK_CAPITAL] = 0x01;
    WORD out[2] = {};
    const int produced = ToAsciiEx(event.vkCode, event.scanCode, state, out, 0, layout);
    if (produced < 0) {
        // A dead key: clear it from the translation state so the user's next key composes as usual.
        const BYTE plain[256] = {};
        ToAsciiEx(VK_SPACE, MapVirtualKeyA(VK_SPACE, 0), plain, out, 0, layout);
        return kDeadKey;
    }
    return produced == 1 ? (out[0] & 0xFF) : -1;
}

}  // namespace

void HookService::PrepareTyping() noexcept {
    std::lock_guard lock(apiLock_);
    if (control_) PostMessageA(control_, kWarmTypedCharsRequest, 0, 0);
}

// Asks the system, off the hook path, what the typing keys give with and without
// Shift and Caps Lock, so that typing itself meets a filled cache. A few keys per
// message: the hook calls queued behind it must not wait long.
void HookService::WarmTypedChars() noexcept {
    if (warmNext_ == 0) {
        if (!layout_) {
            layout_ = GetKeyboardLayout(0);
            layoutCheckedAt_ = GetTickCount();
            typedChars_.ResetFor(reinterpret_cast<std::uintptr_t>(layout_));
        }
        warmNext_ = kFirstTypingKey;
    }
    if (warmNext_ > kLastTypingKey) return;
    const UINT last = std::min<UINT>(warmNext_ + kWarmKeysPerStep, kLastTypingKey + 1);
    for (UINT key = warmNext_; key < last; ++key) {
        KBDLLHOOKSTRUCT event{};
        event.vkCode = key;
        event.scanCode = MapVirtualKeyA(key, 0);
        if (event.scanCode == 0) continue;
        for (int state = 0; state < 4; ++state) {
            const bool shift = (state & 1) != 0, capsLock = (state & 2) != 0;
            if (typedChars_.Find(key, shift, false, false, capsLock) != TypedCharCache::kUnknown) continue;
            ModifierState modifiers;
            modifiers.leftShift = shift;
            const int character = TranslateKey(event, modifiers, capsLock, layout_);
            if (character != kDeadKey) typedChars_.Store(key, shift, false, false, capsLock, character);
        }
    }
    warmNext_ = last;
    if (warmNext_ <= kLastTypingKey) PostMessageA(control_, kWarmTypedCharsRequest, 0, 0);
}

// Keys are translated only while some macro is a TypeKey, so typing costs nothing otherwise.
void HookService::ReportTyping(const KBDLLHOOKSTRUCT& event, bool down, bool swallowed) noexcept {
    const bool injected = (event.flags & LLKHF_INJECTED) != 0;
    if (!down || swallowed || !WantsTypedChars(table_)) return;
    TypedKeyEvent typed;
    typed.virtualKey = event.vkCode;
    typed.down = down;
    typed.injected = injected;
    typed.capsLockOn = filter_.CapsLockOn();
    typed.character = CharacterOf(event);
    const std::optional<TypedCharPost> post = TypedCharReport(table_, typed);
    if (post) QueueTyping(*post);
}

// The program learns of the event when it next takes the queue: woken only when a TypeKey may
// have ended (or the queue fills), so that a typed key costs no message.
void HookService::QueueTyping(const TypedCharPost& post) noexcept {
    if (!typeKeys_.OnEvent(post)) return;
    HWND main = MainWindow();
    if (!main || !PostMessageA(main, UM_TYPEKEYCHAR, kTypedEventsWaiting, 0)) typeKeys_.WakeFailed();
}

// The character the key types with the modifiers and Caps Lock the filter has seen (the
// system's own key state belongs to the foreground thread, not to this one), from the
// cache when it can.
int HookService::CharacterOf(const KBDLLHOOKSTRUCT& event) noexcept {
    return CharacterOf(event, filter_.Modifiers(), filter_.CapsLockOn());
}

int HookService::CharacterOf(const KBDLLHOOKSTRUCT& event, const ModifierState& modifiers, bool capsLockOn) noexcept {
    // The layout is asked for at most twice a second: asking costs more than the rest of the path.
    const DWORD now = GetTickCount();
    if (!layout_ || now - layoutCheckedAt_ >= kLayoutCheckMs) {
        layout_ = GetKeyboardLayout(0);
        layoutCheckedAt_ = now;
        if (typedChars_.ResetFor(reinterpret_cast<std::uintptr_t>(layout_))) warmNext_ = 0;
    }
    if (warmNext_ == 0) PostMessageA(control_, kWarmTypedCharsRequest, 0, 0);
    int character = typedChars_.Find(event.vkCode, modifiers.Shift(), modifiers.Ctrl(), modifiers.Alt(), capsLockOn);
    if (character != TypedCharCache::kUnknown) return character;
    character = TranslateKey(event, modifiers, capsLockOn, layout_);
    // A dead key composes with the next key: never remembered, so it keeps its effect.
    if (character != kDeadKey)
        typedChars_.Store(event.vkCode, modifiers.Shift(), modifiers.Ctrl(), modifiers.Alt(), capsLockOn, character);
    return character;
}

char HookService::TypedCharacter(const KBDLLHOOKSTRUCT& event) noexcept {
    return TypedCharacter(event, filter_.Modifiers(), filter_.CapsLockOn());
}

char HookService::TypedCharacter(const KBDLLHOOKSTRUCT& event, const ModifierState& modifiers,
                                 bool capsLockOn) noexcept {
    const int character = CharacterOf(event, modifiers, capsLockOn);
    return character > 0 && character <= 0xFF ? static_cast<char>(character) : 0;
}

char HookService::PlainCharacter(const KBDLLHOOKSTRUCT& event) noexcept {
    int character = typedChars_.Find(event.vkCode, false, false, false, false);
    if (character == TypedCharCache::kUnknown) {
        if (!layout_) layout_ = GetKeyboardLayout(0);
        character = TranslateKey(event, ModifierState{}, false, layout_);
        if (character != kDeadKey) typedChars_.Store(event.vkCode, false, false, false, false, character);
    }
    return character > 0 && character <= 0xFF ? static_cast<char>(character) : 0;
}

void HookService::ReportMouseInput(WPARAM message, bool injected) noexcept {
    if (message != WM_LBUTTONDOWN && message != WM_RBUTTONDOWN && message != WM_MBUTTONDOWN) return;
    const std::optional<TypedCharPost> post = MouseDownReport(table_, injected);
    if (post) QueueTyping(*post);
}
