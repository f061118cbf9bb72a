#include "hook/input_filter.h"

#include <cstddef>

#include "core/messages.h"
#include "storage/hot_key_codes.h"

namespace {

constexpr std::size_t kMacroInUseOffset = offsetof(ActivationTable, MacroInUse);
constexpr std::size_t kUseSecondWindowOffset = offsetof(ActivationTable, UseSecondWindow);
constexpr std::size_t kMouseSwappedOffset = offsetof(ActivationTable, MouseSwapped);
constexpr std::size_t kKeyInUseOffset = offsetof(ActivationTable, KeyInUse);

MouseButtonClass ClassOf(MouseButton button) noexcept {
    switch (button) {
        case MouseButton::Left: return MouseButtonClass::Left;
        case MouseButton::Right: return MouseButtonClass::Right;
        case MouseButton::Middle: return MouseButtonClass::Middle;
    }
    return MouseButtonClass::None;
}

MouseButton Swapped(MouseButton button) noexcept {
    if (button == MouseButton::Left) return MouseButton::Right;
    if (button == MouseButton::Right) return MouseButton::Left;
    return button;
}

}  // namespace

void InputFilter::Reset(const ModifierState& modifiers, bool capsLockOn) noexcept {
    modifiers_ = modifiers;
    capsLockOn_ = capsLockOn;
    capsLockDown_ = false;
    for (Origin& key : swallowedKeys_) key = Origin::None;
    for (Origin& button : swallowedButtons_) button = Origin::None;
}

FilterDecision InputFilter::OnKey(std::uint32_t virtualKey, bool down, bool injected) noexcept {
    FilterDecision decision;
    const std::uint32_t key = virtualKey & 0xFFu;

    // 1. The release (or auto-repeat) of a key whose press was swallowed. Ctrl+Break
    // is released as Pause when Ctrl goes up first.
    const Origin origin = injected ? Origin::Injected : Origin::User;
    if (!down && key == vk::kPause && swallowedKeys_[vk::kCancel] == origin) {
        swallowedKeys_[vk::kCancel] = Origin::None;
        decision.swallow = true;
        return decision;
    }
    if (swallowedKeys_[key] == origin) {
        if (!down) swallowedKeys_[key] = Origin::None;
        decision.swallow = true;
        return decision;
    }
    if (TrackModifier(key, down)) return decision;

    // 2. Caps Lock toggles on each press, not on its auto-repeat.
    if (key == vk::kCapital) {
        if (down && !capsLockDown_) {
            capsLockOn_ = !capsLockOn_;
            decision.Post({PostRequest::Target::MainWindow, UM_CAPSLOCK, capsLockOn_ ? 1u : 0u, false});
        }
        capsLockDown_ = down;
        return decision;
    }
    if (!down) return decision;

    // 3. The program's marker after a hot-key macro: the handshake ends here.
    if (key == vk::kExecute) {
        table_.StoreByte(kMacroInUseOffset, 0);
        decision.Post({PostRequest::Target::MainWindow, UM_NOTINUSE, 0, false});
        decision.Post({PostRequest::Target::MainWindow, UM_WAITDONE, 0, false});
        swallowedKeys_[key] = origin;
        decision.swallow = true;
        return decision;
    }

    const bool macroInUse = table_.ReadByte(kMacroInUseOffset) != 0;
    // 4. Only the user's own Ctrl+Break stops a macro; the player's keystrokes never do.
    if (key == vk::kCancel && !injected && macroInUse) {
        decision.Post({PostRequest::Target::MainWindow, UM_ABORT, 0, false});
        swallowedKeys_[key] = origin;
        decision.swallow = true;
        return decision;
    }
    // 5. While a macro plays, its keystrokes must reach their target untouched. The user's
    // own hot keys are still reported: the program decides (a pause resumes, anything else
    // is refused), and the combination does not leak into the program being played into.
    if (macroInUse && injected) return decision;

    DecipheredKey pressed;
    pressed.virtualKey = static_cast<std::uint16_t>(key);
    if (ClaimPressed(pressed, decision)) swallowedKeys_[key] = origin;
    return decision;
}

FilterDecision InputFilter::OnMouseButton(MouseButton button, bool down, bool injected) noexcept {
    FilterDecision decision;
    const auto index = static_cast<std::size_t>(button);
    const Origin origin = injected ? Origin::Injected : Origin::User;
    if (!down) {
        decision.swallow = swallowedButtons_[index] == origin;
        if (decision.swallow) swallowedButtons_[index] = Origin::None;
        return decision;
    }
    // As for keys: the macro's own clicks pass, the user's hot-key clicks stay the program's.
    if (table_.ReadByte(kMacroInUseOffset) != 0 && injected) return decision;

    // Hot keys name the logical buttons; the hook reports the physical ones.
    const MouseButton logical = table_.ReadByte(kMouseSwappedOffset) != 0 ? Swapped(button) : button;
    DecipheredKey pressed;
    pressed.mouseButton = ClassOf(logical);
    if (ClaimPressed(pressed, decision)) swallowedButtons_[index] = origin;
    return decision;
}

// With the held modifiers, the combination is the program's when it has a code in use:
// it is swallowed, and a held Alt or Win gets the mask key so its release opens nothing.
bool InputFilter::ClaimPressed(DecipheredKey pressed, FilterDecision& decision) noexcept {
    pressed.ctrl = modifiers_.Ctrl();
    pressed.alt = modifiers_.Alt();
    pressed.shift = modifiers_.Shift();
    pressed.win = modifiers_.Win();
    const std::optional<std::uint16_t> code = HotKeyCodeFor(pressed);
    if (!code || !ClaimCombination(*code, decision)) return false;
    decision.swallow = true;
    decision.maskModifierRelease = modifiers_.Alt() || modifiers_.Win();
    return true;
}

bool InputFilter::ClaimCombination(std::uint16_t code, FilterDecision& decision) noexcept {
    if (code > kLastHotKeyCode) return false;
    // A hot-key entry field of the program has the focus: every combination is its input.
    if (table_.ReadByte(kUseSecondWindowOffset) != 0) {
        decision.Post({PostRequest::Target::SecondWindow, UM_HOTKEYENTRY, code, false});
        return true;
    }
    if (table_.ReadByte(kKeyInUseOffset + code) != 1) return false;
    const std::uint32_t capsBit = capsLockOn_ ? kHotKeyCapsLockBit : 0u;
    decision.Post({PostRequest::Target::MainWindow, UM_HOTKEY, code | capsBit, true});
    return true;
}

bool InputFilter::TrackModifier(std::uint32_t virtualKey, bool down) noexcept {
    switch (virtualKey) {
        case vk::kControl:
        case vk::kLControl: modifiers_.leftCtrl = down; return true;
        case vk::kRControl: modifiers_.rightCtrl = down; return true;
        case vk::kMenu:
        case vk::kLMenu: modifiers_.leftAlt = down; return true;
        case vk::kRMenu: modifiers_.rightAlt = down; return true;
        case vk::kShift:
        case vk::kLShift: modifiers_.leftShift = down; return true;
        case vk::kRShift: modifiers_.rightShift = down; return true;
        case vk::kLWin: modifiers_.leftWin = down; return true;
        case vk::kRWin: modifiers_.rightWin = down; return true;
        default: return false;
    }
}
