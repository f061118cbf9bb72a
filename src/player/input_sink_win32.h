#pragma once
// Synthesized input and the keyboard layout of the player's thread, through user32.
// Include <windows.h> before this header where both are used (see the .cpp).
#include "core/input_sink.h"
#include "player/input_trace_win32.h"

class InputSinkWin32 : public InputSink {
public:
    void KeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, bool up) override;
    void MouseButton(MouseAction action) override;
    void MouseWheel(std::int32_t delta) override;
    void MouseMoveAbsolute(std::int32_t x, std::int32_t y) override;
    void CharacterPacket(char c, CodePage page) override;
    void UserKeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, bool up) override;
    void UserMouseButton(MouseAction action) override;

private:
    InputTraceWin32 trace_;
};

// Wine does not compose Alt + keypad digits into a character.
bool AltCodesCompose();

// The layout's answers are kept per layout: under Wine each lookup costs more than the
// keystroke it serves, and a macro asks the same few hundred questions over and over.
class KeyboardLayoutWin32 : public KeyboardLayout {
public:
    std::int16_t KeyForCharacter(char c) override;
    std::uint8_t ScanCodeOf(std::uint8_t virtualKey) override;
    bool KeyHeld(std::uint8_t virtualKey) override;

private:
    void FollowLayout();

    void* layout_ = nullptr;  // the HKL the answers belong to
    std::int16_t keys_[256] = {};
    std::uint8_t scans_[256] = {};
    bool keyKnown_[256] = {};
    bool scanKnown_[256] = {};
};
