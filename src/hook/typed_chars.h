#pragma once
// What the hooks tell the program besides hot keys: the characters typed (for
// TypeKeys) and that the user is active (for idle-time schedules). Plain code
// without OS calls, like the filter; the hook thread translates keys to
// characters only when this says the program wants them.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "hook/library_table.h"

struct TypedKeyEvent {
    std::uint32_t virtualKey = 0;
    bool down = false;
    bool injected = false;
    bool swallowed = false;  // the filter kept it (a hot key)
    int character = -1;      // what the key types with the current modifiers; -1 none
    bool capsLockOn = false;
};

struct TypedCharPost {
    std::uint32_t wParam = 0;  // 0 character, 1 start again, 2 character with Caps Lock on
    std::int32_t lParam = 0;
};

// Some record is a TypeKey: only then are keys translated and reported.
bool WantsTypedChars(const LibraryTable& table) noexcept;
// The UM_TYPEKEYCHAR for one key event, if any.
std::optional<TypedCharPost> TypedCharReport(const LibraryTable& table, const TypedKeyEvent& event) noexcept;
// A button pressed moves the caret: the characters typed so far make no word.
std::optional<TypedCharPost> MouseDownReport(const LibraryTable& table, bool injected) noexcept;

// What each key types under each modifier state, remembered: asking the system
// costs a trip to the display server under Wine, far too slow for every key.
class TypedCharCache {
public:
    static constexpr int kUnknown = -2;

    // The remembered character for the key and modifiers, kUnknown when not asked yet.
    int Find(std::uint32_t virtualKey, bool shift, bool ctrl, bool alt, bool capsLock) const noexcept;
    void Store(std::uint32_t virtualKey, bool shift, bool ctrl, bool alt, bool capsLock, int character) noexcept;
    // Another keyboard layout types other characters; true when the layout changed.
    bool ResetFor(std::uintptr_t layout) noexcept;

private:
    static std::size_t Index(std::uint32_t virtualKey, bool shift, bool ctrl, bool alt, bool capsLock) noexcept;

    std::uintptr_t layout_ = 0;
    std::int16_t characters_[256 * 16] = {};
    bool filled_[256 * 16] = {};
};
