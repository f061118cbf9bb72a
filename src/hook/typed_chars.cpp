#include "hook/typed_chars.h"

#include <cstddef>

#include "hook/input_filter.h"

namespace {

constexpr std::size_t kCountOffset = offsetof(ActivationTable, Count);
constexpr std::size_t kHasTypeKeysOffset = offsetof(ActivationTable, HasTypeKeys);
constexpr std::size_t kMacroInUseOffset = offsetof(ActivationTable, MacroInUse);

// Keys that only shape what the next key types, and the library's own marker keys.
bool TypesNothing(std::uint32_t key) noexcept {
    switch (key) {
        case vk::kShift:
        case vk::kControl:
        case vk::kMenu:
        case vk::kLShift:
        case vk::kRShift:
        case vk::kLControl:
        case vk::kRControl:
        case vk::kLMenu:
        case vk::kRMenu:
        case vk::kLWin:
        case vk::kRWin:
        case vk::kCapital:
        case vk::kExecute:
        case 0x90:  // Num Lock
        case 0x91:  // Scroll Lock
        case 0xE8:  // the mask key sent after a swallowed hot key
            return true;
        default: return false;
    }
}

// The program's own keystrokes (a macro playing, the Backspaces erasing an
// abbreviation) are no typing of the user's.
bool OwnPlayback(const LibraryTable& table, bool injected) noexcept {
    return injected && table.ReadByte(kMacroInUseOffset) != 0;
}

}  // namespace

bool WantsTypedChars(const LibraryTable& table) noexcept {
    if (table.ReadByte(kHasTypeKeysOffset) == 0) return false;
    return table.ReadUint32(kCountOffset) != 0;
}

std::optional<TypedCharPost> TypedCharReport(const LibraryTable& table, const TypedKeyEvent& event) noexcept {
    if (!event.down || event.swallowed) return std::nullopt;
    const std::uint32_t key = event.virtualKey & 0xFFu;
    if (TypesNothing(key) || OwnPlayback(table, event.injected) || !WantsTypedChars(table)) return std::nullopt;
    // Arrows, Home, function keys and the like move or act: the word is broken.
    if (event.character <= 0 || event.character > 0xFF) return TypedCharPost{1, 0};
    return TypedCharPost{event.capsLockOn ? 2u : 0u, event.character};
}

std::optional<TypedCharPost> MouseDownReport(const LibraryTable& table, bool injected) noexcept {
    if (OwnPlayback(table, injected) || !WantsTypedChars(table)) return std::nullopt;
    return TypedCharPost{1, 0};
}

std::size_t TypedCharCache::Index(std::uint32_t virtualKey, bool shift, bool ctrl, bool alt, bool capsLock) noexcept {
    return (virtualKey & 0xFFu) << 4 | (shift ? 1u : 0u) | (ctrl ? 2u : 0u) | (alt ? 4u : 0u) | (capsLock ? 8u : 0u);
}

int TypedCharCache::Find(std::uint32_t virtualKey, bool shift, bool ctrl, bool alt, bool capsLock) const noexcept {
    const std::size_t i = Index(virtualKey, shift, ctrl, alt, capsLock);
    return filled_[i] ? characters_[i] : kUnknown;
}

void TypedCharCache::Store(std::uint32_t virtualKey, bool shift, bool ctrl, bool alt, bool capsLock,
                           int character) noexcept {
    const std::size_t i = Index(virtualKey, shift, ctrl, alt, capsLock);
    characters_[i] = static_cast<std::int16_t>(character < 0 || character > 0xFF ? -1 : character);
    filled_[i] = true;
}

bool TypedCharCache::ResetFor(std::uintptr_t layout) noexcept {
    if (layout == layout_) return false;
    layout_ = layout;
    for (bool& filled : filled_) filled = false;
    return true;
}
