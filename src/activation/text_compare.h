#pragma once
// Title, scope and program-name comparisons: case-insensitive in the system's
// ANSI code page (Windows-1252), so "café" and "CAFÉ" match as they do on screen.
#include <string>
#include <string_view>

#include "core/text_case.h"

bool Contains(std::string_view text, std::string_view part);
