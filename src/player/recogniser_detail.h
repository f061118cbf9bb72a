#pragma once
// Pieces of the recogniser shared between its files; not for other callers.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "player/token.h"

namespace recogniser_detail {

// All characters decimal digits (at least one).
std::optional<std::int32_t> ParseDigits(std::string_view field);
// An optional minus sign followed by digits only.
std::optional<std::int32_t> ParseCoordinate(std::string_view field);
// Digits with at most one decimal point and at least one digit.
std::optional<double> ParseDecimal(std::string_view field);

// Where a text starting at `from` ends: the next ">" or the end of `text`.
std::size_t TextEnd(std::string_view text, std::size_t from);
// The token length when its last text ends at `textEnd`: past the ">" if there is one.
std::size_t TokenEndAfterText(std::string_view rest, std::size_t textEnd);

// Launch, network, dial-up, text box and clip text; `rest` starts at the "<".
bool RecogniseSpecial(std::string_view rest, const TokenSpec& spec, Token& t);

}  // namespace recogniser_detail
