/*
 * Scrambles and unscrambles stored passwords byte by byte, and escapes the scrambled '>' so a
 * field cannot end early. Applying the transform twice gives back the input.
 */
#include "player/password_transform.h"

char TransformPasswordByte(char c) {
    const int v = static_cast<unsigned char>(c);
    // Byte 0 and bytes 201-255 pass through unchanged.
    if (v < 1 || v > 200) return c;
    // Pairs of 25-byte blocks: the lower block of each pair moves up, the upper one down.
    const int block = (v - 1) / 25;
    // Example: 'A' (65) is in block 2, even, and becomes 90 'Z'; 'Z' (90) is in block 3, odd, and
    // goes back to 65; 'W' (87) becomes 62 '>'.
    const int shifted = block % 2 == 0 ? v + 25 : v - 25;
    return static_cast<char>(static_cast<unsigned char>(shifted));
}

std::string TransformPassword(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = TransformPasswordByte(c);
    return out;
}

std::string EncodePasswordField(std::string_view password) {
    std::string field;
    for (const char c : password) {
        const char scrambled = TransformPasswordByte(c);
        field.push_back(scrambled);
        if (scrambled == '>') field.push_back('>');
    }
    return field;
}

std::string DecodePasswordField(std::string_view field) {
    std::string password;
    for (std::size_t i = 0; i < field.size(); ++i) {
        password.push_back(TransformPasswordByte(field[i]));
        // The second '>' of a doubled pair is skipped, so ">>" decodes to one byte.
        if (field[i] == '>' && i + 1 < field.size() && field[i + 1] == '>') ++i;
    }
    return password;
}

std::size_t PasswordFieldEnd(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] != '>') continue;
        // A doubled '>' belongs to the password and does not end the field.
        if (i + 1 < text.size() && text[i + 1] == '>') {
            ++i;
            continue;
        }
        return i;
    }
    return std::string_view::npos;
}
