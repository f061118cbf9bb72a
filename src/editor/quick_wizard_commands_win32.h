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
// Opens the dialog of the group's command as the script editor does; its token text, or ""
// when it was cancelled.
std::string ChooseCommand(HWND owner, int group, int command, CommandContext& context);
