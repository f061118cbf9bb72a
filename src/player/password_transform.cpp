#include "player/password_transform.h"

char TransformPasswordByte(char c) {
    const int v = static_cast<unsigned char>(c);
    if (v < 1 || v > 200) return c;
    // Pairs of 25-byte blocks: the lower block of each pair moves up, the upper one down.
    const int block = (v - 1) / 25;
    const int shifted = block % 2 == 0 ? v + 25 : v - 25;
    return static_cast<char>(static_cast<unsigned char>(shifted));
}

std::string TransformPassword(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = TransformPasswordByte(c);
    return out;
}
