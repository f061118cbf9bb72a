/*
 * Tests the mapping between hot key codes 0 to kLastHotKeyCode, their display names and the key
 * presses they stand for. HotKeyName and HotKeyNameView name a code, and HotKeyCodeForName turns a
 * name back into its code. DecipherKey splits a code into a virtual key, a mouse button class and
 * the Win, Shift, Alt and Ctrl flags, and HotKeyCodeFor turns such a press back into a code.
 * Sampled codes are checked against expected values, and every code goes through both round trips,
 * so any change to the layout must keep names unique and each decode reversible.
 */
#include "storage/hot_key_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A code and the exact name, case included, that it must produce.
struct NameCase {
    std::uint16_t code;
    const char* name;
};

// Codes run in blocks that give one set of keys the same modifiers: 0 to 47 are Ctrl with A to Z,
// 0 to 9 and F1 to F12, and 48 starts the same 48 keys with Alt. So 262 is 240 plus 22, the W of
// the Ctrl+Alt+Shift block. Names longer than 24 characters are cut, as in "Ctrl+Alt+Shift+Left
// Arro".
const NameCase kNames[] = {
    {0, "Ctrl+A"},
    {25, "Ctrl+Z"},
    {26, "Ctrl+0"},
    {36, "Ctrl+F1"},
    {47, "Ctrl+F12"},
    {48, "Alt+A"},
    {89, "Alt+F6"},
    {96, "Ctrl+Shift+A"},
    {185, "Ctrl+Alt+F6"},
    {233, "Alt+Shift+F6"},
    {144, "Ctrl+Alt+A"},
    {192, "Alt+Shift+A"},
    {262, "Ctrl+Alt+Shift+W"},
    {265, "Ctrl+Alt+Shift+Z"},
    {287, "Ctrl+Alt+Shift+F12"},
    {288, "F1"},
    {299, "F12"},
    {300, "Shift+F1"},
    {312, "Ctrl+Enter"},
    {318, "Ctrl+Alt+Shift+Enter"},
    {319, "Ctrl+Tab"},
    {320, "Shift+Tab"},
    {323, "Ctrl+Alt+Shift+Tab"},
    {324, "Ctrl+Backspace"},
    {331, "Ctrl+Space"},
    {338, "Ctrl+Insert"},
    {345, "Ctrl+Delete"},
    {349, "Alt+Shift+Delete"},
    {350, "Ctrl+Home"},
    {357, "Ctrl+End"},
    {364, "Ctrl+."},
    {366, "Ctrl+Shift+."},
    {370, "Ctrl+,"},
    {376, "Ctrl+/"},
    {382, "Ctrl+;"},
    {388, "Ctrl+'"},
    {394, "Ctrl+\\"},
    {400, "Ctrl+["},
    {406, "Ctrl+]"},
    {412, "Ctrl+-"},
    {418, "Ctrl+="},
    {424, "Ctrl+`"},
    {429, "Ctrl+Alt+Shift+`"},
    {430, "KeyPad /"},
    {431, "Ctrl+Keypad /"},
    {433, "Shift+KeyPad /"},
    {434, "Ctrl+Shift+Keypad /"},
    {437, "Ctrl+Alt+Shift+Keypad /"},
    {438, "KeyPad *"},
    {441, "Shift+KeyPad *"},
    {446, "KeyPad -"},
    {449, "Shift+KeyPad -"},
    {454, "KeyPad +"},
    {457, "Shift+KeyPad +"},
    {461, "Ctrl+Alt+Shift+Keypad +"},
    {462, "Insert"},
    {463, "Delete"},
    {464, "Home"},
    {465, "End"},
    {466, "Page Up"},
    {467, "Page Down"},
    {468, "Left Arrow"},
    {469, "Right Arrow"},
    {470, "Up Arrow"},
    {471, "Down Arrow"},
    {472, "Ctrl+Page Up"},
    {478, "Ctrl+Alt+Shift+Page Up"},
    {485, "Ctrl+Alt+Shift+Page Down"},
    {492, "Ctrl+Alt+Shift+Left Arro"},
    {499, "Ctrl+Alt+Shift+Right Arr"},
    {506, "Ctrl+Alt+Shift+Up Arrow"},
    {513, "Ctrl+Alt+Shift+Down Arro"},
    {514, "KeyPad 0"},
    {515, "Ctrl+Keypad 0"},
    {516, "Alt+Keypad 0"},
    {517, "Ctrl+Alt+Keypad 0"},
    {553, "Ctrl+Alt+Keypad 9"},
    {554, "Win+A"},
    {557, "Win+D"},
    {558, "Win+E"},
    {559, "Win+F"},
    {566, "Win+M"},
    {571, "Win+R"},
    {590, "Win+F1"},
    {602, "Win+Ctrl+A"},
    {607, "Win+Ctrl+F"},
    {650, "Win+Alt+A"},
    {697, "Win+Alt+F12"},
    {698, "ESC"},
    {699, "LMouse"},
    {700, "Shift+LMouse"},
    {701, "Ctrl+LMouse"},
    {702, "Alt+LMouse"},
    {703, "Ctrl+Shift+LMouse"},
    {704, "Ctrl+Alt+LMouse"},
    {705, "Shift+Alt+LMouse"},
    {706, "RMouse"},
    {713, "MMouse"},
    {719, "Shift+Alt+MMouse"},
    {720, "Win+Space"},
};

// The string and the view form must both equal the expected text for each sampled code.
TEST(HotKeyNames, MatchTheBlockRules) {
    for (const NameCase& c : kNames) {
        EXPECT_EQ(HotKeyName(c.code), c.name) << "code " << c.code;
        EXPECT_EQ(HotKeyNameView(c.code), c.name) << "code " << c.code;
    }
}

// Every code from 0 through kLastHotKeyCode must have a nonempty name of at most 24 characters
// that no earlier code used, and HotKeyCodeForName must give that same code back, so a name always
// parses to one code.
TEST(HotKeyNames, AreUniqueAndAtMost24Characters) {
    std::set<std::string> seen;
    for (std::uint16_t code = 0; code <= kLastHotKeyCode; ++code) {
        const std::string name = HotKeyName(code);
        EXPECT_FALSE(name.empty()) << code;
        EXPECT_LE(name.size(), 24u) << code;
        EXPECT_TRUE(seen.insert(name).second) << "duplicate " << name;
        EXPECT_EQ(HotKeyCodeForName(name), code) << name;
    }
}

// Codes from 721 up to 65535 have no name, and the full 25-character "Ctrl+Alt+Shift+Left Arrow"
// has no code, since only its cut 24-character form is a name.
TEST(HotKeyNames, SpecialAndOutOfRangeCodesHaveNone) {
    for (int code : {721, 1000, 10000, 20000, 25000, 30000, 65535})
        EXPECT_EQ(HotKeyName(static_cast<std::uint16_t>(code)), "");
    EXPECT_FALSE(HotKeyCodeForName("Ctrl+Alt+Shift+Left Arrow").has_value());
}

// The press one code must decode to.
struct DecipherCase {
    std::uint16_t code;
    std::uint16_t virtualKey;
    MouseButtonClass mouse;
    bool win, shift, alt, ctrl;
};

// The virtual key follows the key in the name table, so code 288, F1, decodes to 0x70. Mouse codes
// carry key 0 and a button class instead, and 717 is 713 plus 4, the Ctrl+Shift slot, matching 703
// in the left-button block.
const DecipherCase kDeciphered[] = {
    {0, 'A', MouseButtonClass::None, false, false, false, true},
    {35, '9', MouseButtonClass::None, false, false, false, true},
    {262, 'W', MouseButtonClass::None, false, true, true, true},
    {288, 0x70, MouseButtonClass::None, false, false, false, false},
    {311, 0x7B, MouseButtonClass::None, false, true, false, false},
    {318, 13, MouseButtonClass::None, false, true, true, true},
    {320, 9, MouseButtonClass::None, false, true, false, false},
    {331, 32, MouseButtonClass::None, false, false, false, true},
    {349, 46, MouseButtonClass::None, false, true, true, false},
    {394, 220, MouseButtonClass::None, false, false, false, true},
    {424, 192, MouseButtonClass::None, false, false, false, true},
    {430, 111, MouseButtonClass::None, false, false, false, false},
    {431, 111, MouseButtonClass::None, false, false, false, true},
    {438, 106, MouseButtonClass::None, false, false, false, false},
    {446, 109, MouseButtonClass::None, false, false, false, false},
    {454, 107, MouseButtonClass::None, false, false, false, false},
    {462, 45, MouseButtonClass::None, false, false, false, false},
    {466, 33, MouseButtonClass::None, false, false, false, false},
    {468, 37, MouseButtonClass::None, false, false, false, false},
    {469, 39, MouseButtonClass::None, false, false, false, false},
    {470, 38, MouseButtonClass::None, false, false, false, false},
    {471, 40, MouseButtonClass::None, false, false, false, false},
    {492, 37, MouseButtonClass::None, false, true, true, true},
    {499, 39, MouseButtonClass::None, false, true, true, true},
    {514, 96, MouseButtonClass::None, false, false, false, false},
    {515, 96, MouseButtonClass::None, false, false, false, true},
    {553, 105, MouseButtonClass::None, false, false, true, true},
    {554, 'A', MouseButtonClass::None, true, false, false, false},
    {607, 'F', MouseButtonClass::None, true, false, false, true},
    {697, 0x7B, MouseButtonClass::None, true, false, true, false},
    {698, 27, MouseButtonClass::None, false, false, false, false},
    {699, 0, MouseButtonClass::Left, false, false, false, false},
    {705, 0, MouseButtonClass::Left, false, true, true, false},
    {706, 0, MouseButtonClass::Right, false, false, false, false},
    {713, 0, MouseButtonClass::Middle, false, false, false, false},
    {717, 0, MouseButtonClass::Middle, false, true, false, true},
    {720, 32, MouseButtonClass::None, true, false, false, false},
};

// Every field of each decode must match, so a wrong modifier shows even when the key is right.
TEST(DecipherKey, GivesKeyAndModifiersOfTheBlock) {
    for (const DecipherCase& c : kDeciphered) {
        const DecipheredKey k = DecipherKey(c.code);
        EXPECT_EQ(k.virtualKey, c.virtualKey) << c.code;
        EXPECT_EQ(k.mouseButton, c.mouse) << c.code;
        EXPECT_EQ(k.win, c.win) << c.code;
        EXPECT_EQ(k.shift, c.shift) << c.code;
        EXPECT_EQ(k.alt, c.alt) << c.code;
        EXPECT_EQ(k.ctrl, c.ctrl) << c.code;
    }
}

// These codes give an empty press: key 0, no button and no modifier.
TEST(DecipherKey, SpecialCodesDecodeToNothing) {
    for (int c : {721, 10000, 20000, 25000, 30000}) {
        const auto code = static_cast<std::uint16_t>(c);
        const DecipheredKey k = DecipherKey(code);
        EXPECT_EQ(k.virtualKey, 0) << code;
        EXPECT_EQ(k.mouseButton, MouseButtonClass::None) << code;
        EXPECT_FALSE(k.win || k.shift || k.alt || k.ctrl) << code;
    }
}

// Decoding and then encoding must return the starting code for every code, so no two codes decode
// to the same press.
TEST(HotKeyCodeFor, RoundTripsEveryCode) {
    for (std::uint16_t code = 0; code <= kLastHotKeyCode; ++code) {
        const auto back = HotKeyCodeFor(DecipherKey(code));
        ASSERT_TRUE(back.has_value()) << code;
        EXPECT_EQ(*back, code);
    }
}

// A letter needs a modifier to have a code, the mouse blocks 699 to 719 have no Win slot, and an
// empty press gives none rather than code 0.
TEST(HotKeyCodeFor, CombinationsWithoutACodeGiveNone) {
    DecipheredKey plainA;
    plainA.virtualKey = 'A';
    EXPECT_FALSE(HotKeyCodeFor(plainA).has_value());

    DecipheredKey altTab;  // Tab has no Alt code: the system keeps it
    altTab.virtualKey = 9;
    altTab.alt = true;
    EXPECT_FALSE(HotKeyCodeFor(altTab).has_value());

    DecipheredKey winLeftClick;
    winLeftClick.mouseButton = MouseButtonClass::Left;
    winLeftClick.win = true;
    EXPECT_FALSE(HotKeyCodeFor(winLeftClick).has_value());

    DecipheredKey nothing;
    EXPECT_FALSE(HotKeyCodeFor(nothing).has_value());

    DecipheredKey wide;
    wide.virtualKey = 0x141;  // beyond the byte range of virtual keys
    wide.ctrl = true;
    EXPECT_FALSE(HotKeyCodeFor(wide).has_value());
}

// The flag set, not the order in a name, picks the code: right button with Shift and Alt gives
// 712, the last slot of block 706 to 712 named "Shift+Alt", and 'A' with the same flags gives 192,
// the first code of the block named "Alt+Shift".
TEST(HotKeyCodeFor, AltShiftAndShiftAltAreTheSamePress) {
    DecipheredKey press;
    press.mouseButton = MouseButtonClass::Right;
    press.shift = true;
    press.alt = true;
    EXPECT_EQ(HotKeyCodeFor(press), std::optional<std::uint16_t>(712));
    press.mouseButton = MouseButtonClass::None;
    press.virtualKey = 'A';
    EXPECT_EQ(HotKeyCodeFor(press), std::optional<std::uint16_t>(192));
}

}  // namespace
