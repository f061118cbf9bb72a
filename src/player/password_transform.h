#pragma once
// The self-inverse byte substitution applied to passwords stored in network and dial-up tokens.
#include <string>
#include <string_view>

// Bytes 1-25 <-> 26-50, 51-75 <-> 76-100, 101-125 <-> 126-150, 151-175 <-> 176-200; others unchanged.
char TransformPasswordByte(char c);
std::string TransformPassword(std::string_view text);

// The password field of "<NWC", "<NWT" and "<DIAL:" tokens. The transform turns "W" into ">",
// which would end the token early and type the rest into the user's window, so inside the
// field each ">" of the scrambled password is written twice and a single ">" ends the field.
std::string EncodePasswordField(std::string_view password);
// The plain password of a field as the recogniser cut it out.
std::string DecodePasswordField(std::string_view field);
// Where a field starting at `from` ends: the first single ">" (npos without one).
std::size_t PasswordFieldEnd(std::string_view text, std::size_t from);
