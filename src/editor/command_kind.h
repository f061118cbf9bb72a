#pragma once
// The editor's command kinds: each line of a script opens with its kind's fixed name.
#include <cstdint>
#include <string_view>

// 1..111; 1 is plain text.
using CommandKind = int;

constexpr CommandKind kTextKind = 1;
constexpr CommandKind kCommandKindCount = 111;

// The fixed name of a kind ("Text", "Delay", ...); empty outside 1..111.
std::string_view CommandName(CommandKind kind);

// The kind whose name starts the display text (blanks around it ignored), trying the kinds in
// order; 0 when none does.
CommandKind KindOfDisplayText(std::string_view display);
