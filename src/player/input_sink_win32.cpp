// <windows.h> comes first: it renames many functions (VkKeyScan to VkKeyScanA), and every Win32 unit that
// sees this class must see the same name.
#include <windows.h>

#include "player/input_sink_win32.h"

#include "core/messages.h"

namespace {

DWORD MouseFlags(MouseAction action) {
    switch (action) {
        case MouseAction::LeftDown: return MOUSEEVENTF_LEFTDOWN;
        case MouseAction::LeftUp: return MOUSEEVENTF_LEFTUP;
        case MouseAction::RightDown: return MOUSEEVENTF_RIGHTDOWN;
        case MouseAction::RightUp: return MOUSEEVENTF_RIGHTUP;
        case MouseAction::MiddleDown: return MOUSEEVENTF_MIDDLEDOWN;
        case MouseAction::MiddleUp: return MOUSEEVENTF_MIDDLEUP;
    }
    return 0;
}

}  // namespace

// Every event carries the program's tag: the hook library lets it pass whatever plays.
void InputSinkWin32::KeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, bool up) {
    keybd_event(virtualKey, scanCode, up ? KEYEVENTF_KEYUP : 0, kOwnInputTag);
    trace_.Line(up ? "key-up" : "key-down", virtualKey, scanCode);
}

// Without the tag the library judges the key as the user's own (a hot key replayed after a reload).
void InputSinkWin32::UserKeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, bool up) {
    keybd_event(virtualKey, scanCode, up ? KEYEVENTF_KEYUP : 0, 0);
    trace_.Line(up ? "user-key-up" : "user-key-down", virtualKey, scanCode);
}

void InputSinkWin32::MouseButton(MouseAction action) {
    trace_.Line("before-button", static_cast<std::int32_t>(MouseFlags(action)));
    mouse_event(MouseFlags(action), 0, 0, 0, kOwnInputTag);
    trace_.Line("button", static_cast<std::int32_t>(MouseFlags(action)));
}

void InputSinkWin32::UserMouseButton(MouseAction action) {
    mouse_event(MouseFlags(action), 0, 0, 0, 0);
    trace_.Line("user-button", static_cast<std::int32_t>(MouseFlags(action)));
}

// The wheel amount travels in the data field as a signed value.
void InputSinkWin32::MouseWheel(std::int32_t delta) {
    mouse_event(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(delta), kOwnInputTag);
    trace_.Line("wheel", delta);
}

// Absolute coordinates are signed on the wire too; mouse_event takes them as DWORD.
void InputSinkWin32::MouseMoveAbsolute(std::int32_t x, std::int32_t y) {
    trace_.Line("before-move", x, y);
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, static_cast<DWORD>(x), static_cast<DWORD>(y), 0, kOwnInputTag);
    trace_.Line("move", x, y);
}

// A Unicode key packet: the receiving window gets the character with no key of its own.
void InputSinkWin32::CharacterPacket(char c, CodePage page) {
    wchar_t wide = 0;
    if (MultiByteToWideChar(page == CodePage::Oem ? CP_OEMCP : CP_ACP, 0, &c, 1, &wide, 1) != 1) return;
    INPUT inputs[2] = {};
    for (int i = 0; i < 2; ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wScan = static_cast<WORD>(wide);
        inputs[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
        inputs[i].ki.dwExtraInfo = kOwnInputTag;
    }
    SendInput(2, inputs, sizeof(INPUT));
    trace_.Line("char", static_cast<unsigned char>(c));
}

bool AltCodesCompose() {
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return !(ntdll && GetProcAddress(ntdll, "wine_get_version"));
}

// The user may switch the input language while a macro plays: the answers follow the layout.
void KeyboardLayoutWin32::FollowLayout() {
    void* const current = GetKeyboardLayout(0);
    if (current == layout_) return;
    layout_ = current;
    for (bool& known : keyKnown_) known = false;
    for (bool& known : scanKnown_) known = false;
}

std::int16_t KeyboardLayoutWin32::KeyForCharacter(char c) {
    FollowLayout();
    const auto i = static_cast<unsigned char>(c);
    if (!keyKnown_[i]) {
        keys_[i] = static_cast<std::int16_t>(::VkKeyScanA(c));
        keyKnown_[i] = true;
    }
    return keys_[i];
}

bool KeyboardLayoutWin32::KeyHeld(std::uint8_t virtualKey) { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }

std::uint8_t KeyboardLayoutWin32::ScanCodeOf(std::uint8_t virtualKey) {
    FollowLayout();
    if (!scanKnown_[virtualKey]) {
        // Virtual key to scan code (MAPVK_VK_TO_VSC); scan codes of the key events fit a byte.
        scans_[virtualKey] = static_cast<std::uint8_t>(MapVirtualKeyA(virtualKey, 0));
        scanKnown_[virtualKey] = true;
    }
    return scans_[virtualKey];
}
