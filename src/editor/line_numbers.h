#pragma once
// Number texts shared by the line writer, the descriptions and the dialogs.
#include <cstddef>
#include <cstdint>
#include <string>

// Zero-filled to `width` characters after an optional "-"; wider values are written in full.
std::string Padded(std::int32_t value, std::size_t width);

// Hundredths as a token's decimal: two decimals, five characters where it fits ("01.50").
std::string HundredthsText(std::int32_t hundredths);
