#pragma once
// Small text helpers the command families share.
#include <cctype>
#include <string>
#include <string_view>

inline std::string UpperCased(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

inline std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
