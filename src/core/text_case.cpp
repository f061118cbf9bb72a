/*
 * Upper-cases text byte by byte in a single-byte code page; each byte maps on its own, with no
 * locale lookup.
 */
#include "core/text_case.h"

char UpperChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 0x20);
    // Latin-1 letters à..þ, except the division sign ÷.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 0x20);
    // These lower-case letters have capitals that do not sit 0x20 below them, so each maps through
    // its own case.
    switch (u) {
        case 0x9A: return static_cast<char>(0x8A);  // š
        case 0x9C: return static_cast<char>(0x8C);  // œ
        case 0x9E: return static_cast<char>(0x8E);  // ž
        case 0xFF: return static_cast<char>(0x9F);  // ÿ
        default: return c;
    }
}

// The result always has the same length as the input, since each byte maps to exactly one byte.
std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = UpperChar(c);
    return upper;
}
