/*
 * Plain substring search: byte for byte, with no case folding.
 */
#include "activation/text_compare.h"

// An empty part always matches.
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
