// Literal characters, key tokens, modifiers and Alt codes.
#include "player/player.h"
#include "core/virtual_keys.h"

namespace {

constexpr std::uint8_t kVkLeftWin = 0x5B;
constexpr std::uint8_t kVkKeypad0 = 0x60;
// The right and middle mouse buttons as virtual keys; ExecuteKey presses them without the key
// delay.
constexpr std::uint8_t kVkRightMouse = 0x02;
constexpr std::uint8_t kVkMiddleMouse = 0x04;

// Shift states of the keyboard layout's lookup.
constexpr int kStateShift = 1;
// The high byte of the layout's lookup is a bit set (1 Shift, 2 Ctrl, 4 Alt). Only 1, 2, 6 and 7
// press modifiers, so a state such as 3, 4 or 5 types the bare key.
constexpr int kStateCtrl = 2;
constexpr int kStateCtrlAlt = 6;
constexpr int kStateShiftCtrlAlt = 7;

}  // namespace

// The scan code comes from the keyboard layout, so each event carries both the virtual key and its
// scan code.
void Player::PostVKey(std::uint8_t virtualKey, bool up) {
    services_.input.KeyEvent(virtualKey, services_.layout.ScanCodeOf(virtualKey), up);
}

// The events are the same as PostVKey's; Alt-code sequences go through this separate entry point.
void Player::PostAltVKey(std::uint8_t virtualKey, bool up) { PostVKey(virtualKey, up); }

// A press followed by a release of the same key, with no wait between them.
void Player::PressAndRelease(std::uint8_t virtualKey) {
    PostVKey(virtualKey, false);
    PostVKey(virtualKey, true);
}

// Each held one-shot is cleared and released, in the order Shift, Ctrl, Alt; modifiers that are
// not held send nothing.
void Player::ReleaseOneShotModifiers(ScriptLevel& level) {
    if (level.shiftOn) {
        level.shiftOn = false;
        PostVKey(kVkShift, true);
    }
    if (level.ctrlOn) {
        level.ctrlOn = false;
        PostVKey(kVkControl, true);
    }
    if (level.altOn) {
        level.altOn = false;
        PostVKey(kVkAlt, true);
    }
}

// Alt held while the keypad gives "0" and the three decimal digits of the code.
void Player::TypeAltCode(unsigned char code) {
    PostAltVKey(kVkAlt, false);
    // Code 233 gives the keypad digits 0, 2, 3 and 3; code 7 gives 0, 0, 0 and 7.
    const std::uint8_t digits[] = {0, static_cast<std::uint8_t>(code / 100), static_cast<std::uint8_t>(code / 10 % 10),
                                   static_cast<std::uint8_t>(code % 10)};
    for (std::uint8_t d : digits) {
        PostAltVKey(static_cast<std::uint8_t>(kVkKeypad0 + d), false);
        PostAltVKey(static_cast<std::uint8_t>(kVkKeypad0 + d), true);
    }
    PostAltVKey(kVkAlt, true);
}

// The key delay comes before each character. Bytes from 128 up go as an Alt code or as a character
// packet; all others are looked up in the keyboard layout.
void Player::TypeCharacter(ScriptLevel& level, char c) {
    if (state_.keyDelayOn) WaitMilliseconds(state_.keyDelay);
    const auto code = static_cast<unsigned char>(c);
    if (code >= 128) {
        if (services_.altCodesCompose)
            TypeAltCode(code);
        else
            services_.input.CharacterPacket(c);
        return;
    }
    // A result of -1 means no key of the layout gives the character.
    const std::int16_t scan = services_.layout.KeyForCharacter(c);
    // No key of the layout gives the character: hand it over as the character itself.
    if (scan == -1) {
        services_.input.CharacterPacket(c);
        // One-shot modifiers are released here too, so they never outlast the character.
        ReleaseOneShotModifiers(level);
        return;
    }
    // A lookup of 0x0141 gives virtual key 0x41 in state 1, so Shift is held around that key.
    const auto virtualKey = static_cast<std::uint8_t>(scan & 0xFF);
    const int shiftState = (scan >> 8) & 0xFF;
    if (shiftState == kStateShift || shiftState == kStateShiftCtrlAlt) {
        PostVKey(kVkShift, false);
        // Setting the flag lets ReleaseOneShotModifiers let go of Shift after the key, together
        // with any one-shots the script pressed.
        level.shiftOn = true;
    }
    if (shiftState == kStateCtrl || shiftState == kStateCtrlAlt || shiftState == kStateShiftCtrlAlt) {
        PostVKey(kVkControl, false);
        level.ctrlOn = true;
    }
    if (shiftState == kStateCtrlAlt || shiftState == kStateShiftCtrlAlt) {
        PostVKey(kVkAlt, false);
        level.altOn = true;
    }
    PressAndRelease(virtualKey);
    ReleaseOneShotModifiers(level);
}

void Player::ExecuteKey(ScriptLevel& level, const Token& token) {
    // Only the right and middle mouse buttons skip the key delay.
    const bool mouseKey = token.value == kVkRightMouse || token.value == kVkMiddleMouse;
    if (!mouseKey && state_.keyDelayOn) WaitMilliseconds(state_.keyDelay);
    PressAndRelease(token.value);
    // Any key ends the one-shot modifiers pressed before it.
    ReleaseOneShotModifiers(level);
}

// The Down and Up commands press or release a key and leave the one-shot flags alone, so the key
// stays held until its Up. Shift and Ctrl set a flag, so the next key lets go of them.
void Player::ExecuteModifier(ScriptLevel& level, const Token& token) {
    switch (token.id) {
        case TokenId::CtlDown: PostVKey(kVkControl, false); break;
        case TokenId::CtlUp: PostVKey(kVkControl, true); break;
        case TokenId::AltDown: PostVKey(kVkAlt, false); break;
        case TokenId::AltUp: PostVKey(kVkAlt, true); break;
        case TokenId::ShfDown: PostVKey(kVkShift, false); break;
        case TokenId::ShfUp: PostVKey(kVkShift, true); break;
        case TokenId::WinDown: PostVKey(kVkLeftWin, false); break;
        case TokenId::WinUp: PostVKey(kVkLeftWin, true); break;
        case TokenId::Shift:
            PostVKey(kVkShift, false);
            level.shiftOn = true;
            break;
        case TokenId::Ctrl:
            PostVKey(kVkControl, false);
            level.ctrlOn = true;
            break;
        case TokenId::Alt:
            // A second "<ALT>" before any key lets go of Alt again (a tap that opens the menu bar).
            PostVKey(kVkAlt, level.altOn);
            level.altOn = !level.altOn;
            break;
        case TokenId::AltCode:
        case TokenId::AltCode4: {
            if (state_.keyDelayOn) WaitMilliseconds(state_.keyDelay);
            // AltCode reads 3 digits and AltCode4 reads 4, taken from the script text right after
            // the token's prefix.
            const std::size_t width = token.id == TokenId::AltCode ? 3 : 4;
            const std::string_view digits = level.text.substr(token.start + token.spec->prefix.size(), width);
            if (!services_.altCodesCompose) {
                // The system cannot compose the code: deliver the character it stands for. Like the
                // keypad, only the low byte of the code counts.
                int code = 0;
                // "233" gives 233, and "300" gives 300, of which the low byte 44 is delivered.
                for (char d : digits) code = code * 10 + (d - '0');
                // The 3-digit form is taken from the OEM code page and the 4-digit form from the
                // ANSI code page.
                services_.input.CharacterPacket(static_cast<char>(code & 0xFF),
                                                token.id == TokenId::AltCode ? CodePage::Oem : CodePage::Ansi);
                break;
            }
            // The digits are typed as written, with no leading 0 added as TypeAltCode adds one.
            PostAltVKey(kVkAlt, false);
            for (char d : digits) {
                PostAltVKey(static_cast<std::uint8_t>(kVkKeypad0 + (d - '0')), false);
                PostAltVKey(static_cast<std::uint8_t>(kVkKeypad0 + (d - '0')), true);
            }
            PostAltVKey(kVkAlt, true);
            break;
        }
        default: break;
    }
}
