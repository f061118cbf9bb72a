#pragma once
// HotKeyCode: one number per key or mouse-button combination that can start a macro.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr std::uint16_t HK_TIMED = 10000;
constexpr std::uint16_t HK_TYPEKEY = 20000;
constexpr std::uint16_t HK_WINDOWTITLE = 25000;
constexpr std::uint16_t HK_NONE = 30000;
constexpr std::uint16_t kLastHotKeyCode = 720;

inline bool IsSpecialHotKeyCode(std::uint16_t code) {
    return code == HK_TIMED || code == HK_TYPEKEY || code == HK_WINDOWTITLE || code == HK_NONE;
}

// 0 none, 1 left (699-705), 2 right (706-712), 3 middle (713-719).
enum class MouseButtonClass : std::uint16_t { None = 0, Left = 1, Right = 2, Middle = 3 };

struct DecipheredKey {
    std::uint16_t virtualKey = 0;  // 0 for mouse codes
    MouseButtonClass mouseButton = MouseButtonClass::None;
    bool win = false, shift = false, alt = false, ctrl = false;
};

// Code 0..720 → key and modifiers; any other code gives an empty result.
DecipheredKey DecipherKey(std::uint16_t code);

// The display name of code 0..720 (at most 24 characters); "" for other codes.
std::string HotKeyName(std::uint16_t code);

// The inverse of DecipherKey, for the hook library: a key (virtualKey != 0) or a
// mouse button (virtualKey == 0) with the modifier state → its code, if the
// combination has one.
std::optional<std::uint16_t> HotKeyCodeFor(const DecipheredKey& pressed);

// The display name without allocating: a view into the constant table, empty for other codes.
std::string_view HotKeyNameView(std::uint16_t code);

// The code whose display name is exactly `name`, if any.
std::optional<std::uint16_t> HotKeyCodeForName(std::string_view name);
