#include "hook/input_filter.h"

#include <cstddef>

#include "core/messages.h"
#include "storage/hot_key_codes.h"

namespace {

constexpr std::size_t kMacroInUseOffset = offsetof(ActivationTable, MacroInUse);
constexpr std::size_t kUseSecondWindowOffset = offsetof(ActivationTable, UseSecondWindow);
constexpr std::size_t kMouseSwappedOffset = offsetof(ActivationTable, MouseSwapped);
constexpr std::size_t kKeyInUseOffset = offsetof(ActivationTable, KeyInUse);
constexpr std::size_t kMainWindowOffset = offsetof(ActivationTable, MainWindow);
constexpr std::size_t kSecondWindowOffset = offsetof(ActivationTable, SecondWindow);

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

bool AnyModifier(const ModifierState& m) noexcept { return m.Ctrl() || m.Alt() || m.Shift() || m.Win(); }

}  // namespace

InputFilter::Origin InputFilter::OriginOf(InputSource source) noexcept {
    switch (source) {
        case InputSource::User: return Origin::User;
        case InputSource::OtherProgram: return Origin::OtherProgram;
        case InputSource::ThisProgram: return Origin::ThisProgram;
    }
    return Origin::User;
}

void InputFilter::Reset(const ModifierState& modifiers, bool capsLockOn) noexcept {
    modifiers_ = modifiers;
    capsLockOn_ = capsLockOn;
    capsLockDown_ = false;
    releaseWatched_ = false;
    for (Origin& key : swallowedKeys_) key = Origin::None;
    for (Origin& button : swallowedButtons_) button = Origin::None;
}

InputFilter::TableFacts InputFilter::ReadFacts(std::optional<std::uint16_t> code) const noexcept {
    return table_.Consistent([code](const LibraryTable::View& view) {
        TableFacts facts;
        facts.macroInUse = view.Handshake(kMacroInUseOffset) != 0;
        facts.useSecondWindow = view.Byte(kUseSecondWindowOffset) != 0;
        facts.codeInUse = code && *code <= kLastHotKeyCode && view.Byte(kKeyInUseOffset + *code) == 1;
        facts.mainWindow = view.Uint32(kMainWindowOffset);
        facts.secondWindow = view.Uint32(kSecondWindowOffset);
        return facts;
    });
}

FilterDecision InputFilter::OnKey(std::uint32_t virtualKey, bool down, InputSource source) noexcept {
    FilterDecision decision;
    const std::uint32_t key = virtualKey & 0xFFu;
    const Origin origin = OriginOf(source);

    // 1. The release (or auto-repeat) of a key whose press was swallowed. Ctrl+Break
    // is released as Pause when Ctrl goes up first.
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
    if (TrackModifier(key, down)) {
        if (!down && releaseWatched_ && !AnyModifier(modifiers_)) {
            releaseWatched_ = false;
            decision.Post({PostRequest::Target::MainWindow, UM_MODIFIERSUP, 0, false, MainWindowHandle()});
        }
        return decision;
    }

    // 2. Caps Lock toggles on each press, not on its auto-repeat.
    if (key == vk::kCapital) {
        if (down && !capsLockDown_) {
            capsLockOn_ = !capsLockOn_;
            decision.Post(
                {PostRequest::Target::MainWindow, UM_CAPSLOCK, capsLockOn_ ? 1u : 0u, false, MainWindowHandle()});
        }
        capsLockDown_ = down;
        return decision;
    }
    if (!down) return decision;

    // 3. The program's marker after a macro: the handshake ends here.
    if (key == vk::kExecute) {
        table_.ClearHandshake(kMacroInUseOffset);
        const std::uint32_t main = MainWindowHandle();
        decision.Post({PostRequest::Target::MainWindow, UM_NOTINUSE, 0, false, main});
        decision.Post({PostRequest::Target::MainWindow, UM_WAITDONE, 0, false, main});
        swallowedKeys_[key] = origin;
        decision.swallow = true;
        return decision;
    }
    // 4. The program's own keystrokes reach their target untouched.
    if (source == InputSource::ThisProgram) return decision;

    DecipheredKey pressed;
    pressed.virtualKey = static_cast<std::uint16_t>(key);
    pressed = Pressed(pressed);
    const std::optional<std::uint16_t> code = HotKeyCodeFor(pressed);
    const TableFacts facts = ReadFacts(code);

    // 5. Ctrl+Break stops a playing macro. The user's own hot keys are still reported while
    // one plays: the program decides (a pause resumes, anything else is refused), and the
    // combination does not leak into the program being played into.
    if (key == vk::kCancel && facts.macroInUse) {
        decision.Post({PostRequest::Target::MainWindow, UM_ABORT, 0, false, facts.mainWindow});
        swallowedKeys_[key] = origin;
        decision.swallow = true;
        return decision;
    }
    if (ClaimPressed(code, facts, decision)) swallowedKeys_[key] = origin;
    return decision;
}

FilterDecision InputFilter::OnMouseButton(MouseButton button, bool down, InputSource source) noexcept {
    FilterDecision decision;
    const auto index = static_cast<std::size_t>(button);
    const Origin origin = OriginOf(source);
    if (!down) {
        decision.swallow = swallowedButtons_[index] == origin;
        if (decision.swallow) swallowedButtons_[index] = Origin::None;
        return decision;
    }
    // As for keys: the program's own clicks pass, the user's hot-key clicks stay the program's.
    if (source == InputSource::ThisProgram) return decision;

    // Hot keys name the logical buttons; the hook reports the physical ones. The setting is
    // the user's and stands apart from the fields the decision reads together.
    const MouseButton logical = table_.ReadByte(kMouseSwappedOffset) != 0 ? Swapped(button) : button;
    DecipheredKey pressed;
    pressed.mouseButton = ClassOf(logical);
    pressed = Pressed(pressed);
    const std::optional<std::uint16_t> code = HotKeyCodeFor(pressed);
    if (ClaimPressed(code, ReadFacts(code), decision)) swallowedButtons_[index] = origin;
    return decision;
}

DecipheredKey InputFilter::Pressed(DecipheredKey key) const noexcept {
    key.ctrl = modifiers_.Ctrl();
    key.alt = modifiers_.Alt();
    key.shift = modifiers_.Shift();
    key.win = modifiers_.Win();
    return key;
}

// The combination is the program's when it has a code in use, or when a hot-key entry
// field of the program has the focus. It is swallowed, and a held Alt or Win gets the
// mask key so its release opens nothing.
bool InputFilter::ClaimPressed(std::optional<std::uint16_t> code, const TableFacts& facts,
                               FilterDecision& decision) noexcept {
    if (!code || *code > kLastHotKeyCode) return false;
    if (facts.useSecondWindow) {
        decision.Post({PostRequest::Target::SecondWindow, UM_HOTKEYENTRY, *code, false, facts.secondWindow});
    } else {
        if (!facts.codeInUse) return false;
        const std::uint32_t capsBit = capsLockOn_ ? kHotKeyCapsLockBit : 0u;
        decision.Post({PostRequest::Target::MainWindow, UM_HOTKEY, *code | capsBit, true, facts.mainWindow});
        releaseWatched_ = AnyModifier(modifiers_);
    }
    decision.swallow = true;
    decision.maskModifierRelease = modifiers_.Alt() || modifiers_.Win();
    return true;
}

std::uint32_t InputFilter::MainWindowHandle() const noexcept { return table_.ReadUint32(kMainWindowOffset); }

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
