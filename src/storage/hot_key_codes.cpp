/*
 * Translates between hot key codes and keys, modifiers and names through the constant tables in
 * hot_key_table.h. Decoding goes from a code to its entry, then to its key and combo. Encoding
 * indexes the reverse arrays by key or button times kModifierStates plus the modifier bits. Codes
 * above kLastHotKeyCode give empty results.
 */
#include "storage/hot_key_codes.h"

#include "storage/hot_key_table.h"

namespace {

namespace table = hot_key_table;

// The special codes such as HK_TIMED (10000) all lie above 720, so they fail this test.
bool IsHotKey(std::uint16_t code) { return code <= kLastHotKeyCode; }

}  // namespace

DecipheredKey DecipherKey(std::uint16_t code) {
    DecipheredKey result;
    // An invalid code returns the default DecipheredKey: key 0, no button, no modifiers.
    if (!IsHotKey(code)) return result;
    const table::Entry& entry = table::kCodes[code];
    const table::Key& key = table::kKeys[entry.key];
    const std::uint8_t mods = table::kCombos[entry.combo].mods;
    result.virtualKey = key.virtualKey;
    result.mouseButton = static_cast<MouseButtonClass>(key.mouse);
    result.win = (mods & table::kWin) != 0;
    result.shift = (mods & table::kShift) != 0;
    result.alt = (mods & table::kAlt) != 0;
    result.ctrl = (mods & table::kCtrl) != 0;
    return result;
}

std::string_view HotKeyNameView(std::uint16_t code) {
    if (!IsHotKey(code)) return {};
    return table::NameOf(code);
}

std::string HotKeyName(std::uint16_t code) { return std::string(HotKeyNameView(code)); }

// Runs inside the keyboard hook for every key event: two array reads, no allocation.
std::optional<std::uint16_t> HotKeyCodeFor(const DecipheredKey& pressed) {
    // The modifier flags form the column within a key's row. For example, key 65 with Ctrl reads
    // byKey[65 × kModifierStates + kCtrl].
    const int mods = (pressed.ctrl ? table::kCtrl : 0) | (pressed.alt ? table::kAlt : 0) |
                     (pressed.shift ? table::kShift : 0) | (pressed.win ? table::kWin : 0);
    std::uint16_t code = table::kNoCode;
    if (pressed.virtualKey != 0) {
        // byKey has rows only for keys 0..255.
        if (pressed.virtualKey > 255) return std::nullopt;
        code = table::kReverse.byKey[pressed.virtualKey * table::kModifierStates + mods];
    } else {
        const auto button = static_cast<int>(pressed.mouseButton);
        // Only Left, Right and Middle (1..3) have rows in byMouse.
        if (button < 1 || button > 3) return std::nullopt;
        code = table::kReverse.byMouse[button * table::kModifierStates + mods];
    }
    if (code == table::kNoCode) return std::nullopt;
    return code;
}

// This scans every code in order and returns the first one whose name matches exactly.
std::optional<std::uint16_t> HotKeyCodeForName(std::string_view name) {
    for (int code = 0; code < table::kCodeCount; ++code)
        if (table::NameOf(code) == name) return static_cast<std::uint16_t>(code);
    return std::nullopt;
}
