#pragma once
// The key-remapping tables: 93 bytes, one per table character, each the character
// that key is to type instead. Shared by the program, which keeps them, and the
// hook library, which applies them; no allocation, no system calls.
#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::size_t kRemapTablesSize = 93;
constexpr std::size_t kRemapTablesOffset = 8;  // in the shared remapping area
constexpr std::size_t kRemapHookOffset = 4;    // the remap hook's handle there
constexpr std::size_t kUpperTargetsAt = 0, kUpperCount = 26;
constexpr std::size_t kLowerTargetsAt = 26, kLowerCount = 26;
constexpr std::size_t kDigitTargetsAt = 52, kDigitCount = 10;
constexpr std::size_t kPunctTargetsAt = 62, kPunctCount = 31;

using RemapTables = std::array<std::uint8_t, kRemapTablesSize>;

// Blank to "/", ":" to "@", "[" to "`", "}" and "~": "{" and the bar are in no table.
constexpr std::uint8_t PunctCharacter(std::size_t i) {
    if (i < 16) return static_cast<std::uint8_t>(32 + i);
    if (i < 23) return static_cast<std::uint8_t>(58 + i - 16);
    if (i < 29) return static_cast<std::uint8_t>(91 + i - 23);
    return static_cast<std::uint8_t>(125 + i - 29);
}

// The character whose key table byte i remaps.
constexpr std::uint8_t TableCharacter(std::size_t i) {
    if (i < kLowerTargetsAt) return static_cast<std::uint8_t>('A' + i);
    if (i < kDigitTargetsAt) return static_cast<std::uint8_t>('a' + i - kLowerTargetsAt);
    if (i < kPunctTargetsAt) return static_cast<std::uint8_t>('0' + i - kDigitTargetsAt);
    return PunctCharacter(i - kPunctTargetsAt);
}

// Where `character` sits in the tables; -1 when it is in none.
constexpr int TableIndexOf(int character) {
    if (character >= 'A' && character <= 'Z') return static_cast<int>(kUpperTargetsAt) + character - 'A';
    if (character >= 'a' && character <= 'z') return static_cast<int>(kLowerTargetsAt) + character - 'a';
    if (character >= '0' && character <= '9') return static_cast<int>(kDigitTargetsAt) + character - '0';
    if (character >= 32 && character <= 47) return static_cast<int>(kPunctTargetsAt) + character - 32;
    if (character >= 58 && character <= 64) return static_cast<int>(kPunctTargetsAt) + 16 + character - 58;
    if (character >= 91 && character <= 96) return static_cast<int>(kPunctTargetsAt) + 23 + character - 91;
    if (character == 125 || character == 126) return static_cast<int>(kPunctTargetsAt) + 29 + character - 125;
    return -1;
}

constexpr RemapTables IdentityTables() {
    RemapTables t{};
    for (std::size_t i = 0; i < kRemapTablesSize; ++i) t[i] = TableCharacter(i);
    return t;
}

// What a key that types `character` is to type: `character` itself when it is not
// remapped, 0 when it is to type nothing.
constexpr int RemappedCharacter(const std::uint8_t* tables, int character) {
    const int index = TableIndexOf(character);
    return index < 0 ? character : tables[index];
}
