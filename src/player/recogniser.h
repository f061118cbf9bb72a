#pragma once
// Recognition of the script language: one token (or one literal character) at a position.
// Never reads outside `script`; anything malformed comes back as a Literal "<".
#include <cstddef>
#include <optional>
#include <string_view>

#include "player/token.h"

// `pos` must be below script.size(). A literal carriage return followed by a line feed
// is one Literal of length 2 (typed as one Enter). Texts of the special shapes:
//   Launch            texts[0] program path, texts[1] parameters (after "<PARAM>")
//   LaunchNo/Yes      numbers[0] seconds, texts[0] title, texts[1] path, texts[2] parameters
//   NWC/NWT, DIAL     texts[0] user, texts[1] password as stored, texts[2] drive and path / entry
//   NWD               texts[0] drive
//   "<TBOX:<HEAD:"    texts[0] header, texts[1] body
//   "<BEGCLIP>"       texts[0] the text before "<ENDCLIP>"
Token Recognise(std::string_view script, std::size_t pos);

// Textual repeat matching: from `from` (just after an opening repeat token) every
// "<REP:", "<REPEAT:" and "<PROMPTREP>" opens a level and every "<ENDREP>" closes one.
// Returns the position of the "<ENDREP>" met while no extra level is open.
std::optional<std::size_t> FindMatchingEndRep(std::string_view script, std::size_t from);

// The first 255 characters of a text argument, as the player uses it.
std::string_view PlayerText(std::string_view text);
