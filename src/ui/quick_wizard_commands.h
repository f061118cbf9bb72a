#pragma once
// The single-command wizard's commands (pages 54 to 57): their captions and the command
// dialog each one opens.
#include <windows.h>

#include <string>
#include <vector>

#include "core/settings.h"

struct CommandContext {
    Settings& settings;
    std::vector<std::string> nicknames;  // the open file's macros, for "Macro Commands"
};

// The captions of group 0..3 (pages 54..57).
const std::vector<const char*>& CommandCaptions(int group);
// Opens the dialog of the group's command; its token text, or "" when it was cancelled
// (or is not offered here).
std::string ChooseCommand(HWND owner, int group, int command, CommandContext& context);
// Whether this window can open the command's dialog.
bool CommandOffered(int group, int command);
