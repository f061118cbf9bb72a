#pragma once
// Window, hook and icon handles as they stand in shared and stored data: 32-bit
// on every build. Only *_win32.cpp files convert them to and from Win32 handles.
#include <cstdint>

using WindowId = std::uint32_t;
using HookId = std::uint32_t;
using IconId = std::uint32_t;
using FontId = std::uint32_t;
