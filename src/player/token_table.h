#pragma once
// The one table of the vocabulary, shared by the player, line conversion and capture.
#include <cstddef>
#include <span>
#include <string_view>

#include "player/token.h"

std::span<const TokenSpec> TokenTable();

// The rows whose prefix starts with "<" followed by `second`, in table order.
std::span<const TokenSpec* const> TokenCandidates(char second);

// The row with exactly this prefix, or null.
const TokenSpec* FindTokenSpec(std::string_view prefix);
