#pragma once
// Messages the hook library posts to the main window (and the one the program sends itself).
#include <cstdint>

constexpr std::uint32_t kWmUser = 0x400;
constexpr std::uint32_t UM_HOTKEYENTRY = kWmUser + 1;
constexpr std::uint32_t UM_HOTKEY = kWmUser + 2;
constexpr std::uint32_t UM_CAPTURECHAR = kWmUser + 3;
constexpr std::uint32_t UM_CAPTUREEND = kWmUser + 4;
constexpr std::uint32_t UM_ABORT = kWmUser + 5;
constexpr std::uint32_t UM_TYPEKEYCHAR = kWmUser + 6;
constexpr std::uint32_t UM_FOREGROUND = kWmUser + 7;
constexpr std::uint32_t UM_TRACE = kWmUser + 8;
constexpr std::uint32_t UM_CAPSLOCK = kWmUser + 9;
constexpr std::uint32_t UM_RUNNICKNAME = kWmUser + 10;
constexpr std::uint32_t UM_ACTIVITY = kWmUser + 11;
constexpr std::uint32_t UM_NOTINUSE = kWmUser + 12;
constexpr std::uint32_t UM_PROGRAMS = kWmUser + 13;
constexpr std::uint32_t UM_MOUSECLICK = kWmUser + 14;
constexpr std::uint32_t UM_KEYPRESS = kWmUser + 15;
constexpr std::uint32_t UM_TEXTCHAR = kWmUser + 16;
constexpr std::uint32_t UM_WAITDONE = kWmUser + 17;
// The library's own addition: the modifiers of the last hot key are all up again, so
// playback waiting for their release can start at once instead of at its next poll.
constexpr std::uint32_t UM_MODIFIERSUP = kWmUser + 18;

// Bits of UM_HOTKEY's wParam.
constexpr std::uint32_t kHotKeyCapsLockBit = 0x8000;
constexpr std::uint32_t kHotKeyRecordBit = 0x4000;

// The key the program presses after a hot-key macro so the library knows playback input has ended.
constexpr std::uint8_t kExecuteKey = 0x2B;

// The extra information every keystroke and mouse event of the program carries, so that the
// library lets the program's own input pass whatever started the macro ("TPW9").
constexpr std::uint32_t kOwnInputTag = 0x54505739u;
