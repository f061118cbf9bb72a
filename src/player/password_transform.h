#pragma once
// The self-inverse byte substitution applied to passwords stored in network and dial-up tokens.
#include <string>
#include <string_view>

// Bytes 1-25 <-> 26-50, 51-75 <-> 76-100, 101-125 <-> 126-150, 151-175 <-> 176-200; others unchanged.
char TransformPasswordByte(char c);
std::string TransformPassword(std::string_view text);
