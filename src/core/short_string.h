#pragma once
// Length-prefixed strings of the stored and shared formats: one length byte,
// then up to N characters; bytes after the last character are not significant.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// `field` is the whole N + 1 byte area. A length byte above N is clamped, so a
// corrupt record never reads past its field.
template <std::size_t Size>
std::string ReadShortString(const char (&field)[Size]) {
    static_assert(Size >= 2);
    std::size_t len = static_cast<std::uint8_t>(field[0]);
    len = std::min(len, Size - 1);
    return std::string(field + 1, len);
}

// Cuts `text` to N characters; the unused tail is zero-filled so records compare byte for byte.
template <std::size_t Size>
void WriteShortString(char (&field)[Size], std::string_view text) {
    static_assert(Size >= 2 && Size <= 256);
    std::size_t len = std::min(text.size(), Size - 1);
    std::memset(field, 0, Size);
    field[0] = static_cast<char>(static_cast<std::uint8_t>(len));
    if (len > 0) std::memcpy(field + 1, text.data(), len);
}
