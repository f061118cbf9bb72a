#pragma once
// Upper case in the system's ANSI code page (Windows-1252): nicknames, titles, program names
// and command lines are compared this way everywhere, so "café" and "CAFÉ" match on every path.
#include <string>
#include <string_view>

char UpperChar(char c);
std::string UpperCase(std::string_view text);
