#pragma once
// Synthesized input: what the player and the dispatch send to other programs.
#include <cstdint>

enum class CodePage : std::uint8_t { Ansi, Oem };

enum class MouseAction : std::uint8_t { LeftDown, LeftUp, RightDown, RightUp, MiddleDown, MiddleUp };

enum class MouseKey : std::uint8_t { Left, Right, Middle };
constexpr MouseAction ButtonDown(MouseKey key) { return static_cast<MouseAction>(2 * static_cast<int>(key)); }
constexpr MouseAction ButtonUp(MouseKey key) { return static_cast<MouseAction>(2 * static_cast<int>(key) + 1); }

struct InputSink {
    virtual ~InputSink() = default;
    // One keyboard event: no extended-key flag, no extra information.
    virtual void KeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, bool up) = 0;
    virtual void MouseButton(MouseAction action) = 0;
    virtual void MouseWheel(std::int32_t delta) = 0;
    // Absolute move in the 0..65535 normalised coordinates of the primary screen.
    virtual void MouseMoveAbsolute(std::int32_t x, std::int32_t y) = 0;
    // One character of the ANSI (or OEM) code page delivered as itself, without any key of the layout.
    virtual void CharacterPacket(char c, CodePage page = CodePage::Ansi) = 0;

    // The events above carry the program's mark, so the hook library never takes them for
    // a hot key. These do not: the library judges them as if the user pressed them.
    virtual void UserKeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, bool up) {
        KeyEvent(virtualKey, scanCode, up);
    }
    virtual void UserMouseButton(MouseAction action) { MouseButton(action); }
};

// The keyboard layout of the player's thread.
struct KeyboardLayout {
    virtual ~KeyboardLayout() = default;
    // Low byte: virtual key; high byte: shift state (1 Shift, 2 Ctrl, 4 Alt); -1 when no key produces c.
    virtual std::int16_t KeyForCharacter(char c) = 0;
    virtual std::uint8_t ScanCodeOf(std::uint8_t virtualKey) = 0;
    // Whether the user holds the key down now.
    virtual bool KeyHeld(std::uint8_t virtualKey) { return static_cast<void>(virtualKey), false; }
};
