#pragma once
// Virtual keys that more than one part of the program sends or asks about.
#include <cstdint>

inline constexpr std::uint8_t kVkShift = 0x10;
inline constexpr std::uint8_t kVkControl = 0x11;
inline constexpr std::uint8_t kVkAlt = 0x12;
inline constexpr std::uint8_t kVkCapsLock = 0x14;
