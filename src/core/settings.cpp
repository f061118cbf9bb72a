/*
 * Reads and writes the record's unaligned little-endian integers byte by byte, and reads or sets
 * the per-macro nickname and TypeKey text short strings by 1-based record number.
 */
#include "core/settings.h"

#include "core/short_string.h"

// Byte 0 is the least significant: bytes 01 02 03 04 give 0x04030201.
std::uint32_t LoadLe32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void StoreLe32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

std::uint16_t LoadLe16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

void StoreLe16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

// k must lie in 1..kMaxMacros; k = 1 addresses row 0 of the array.
std::string Nickname(const Settings& s, int k) { return ReadShortString(s.Nicknames[k - 1]); }
void SetNickname(Settings& s, int k, const std::string& nickname) { WriteShortString(s.Nicknames[k - 1], nickname); }
std::string TypeKeyTextOf(const Settings& s, int k) { return ReadShortString(s.TypeKeyTexts[k - 1]); }
void SetTypeKeyText(Settings& s, int k, const std::string& text) { WriteShortString(s.TypeKeyTexts[k - 1], text); }
