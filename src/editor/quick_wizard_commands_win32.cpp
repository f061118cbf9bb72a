/*
 * Maps the single-command wizard's four groups of captions to command-dialog kinds, and opens the
 * dialog for a chosen row. kCommands is the one table behind both functions. CommandCaptions
 * exposes only its captions, and ChooseCommand uses the same group and row indices to find the
 * kind and run the line dialog.
 */
#include "editor/quick_wizard_commands_win32.h"

#include "editor/dialog_view_win32.h"
#include "editor/line_dialogs_win32.h"

namespace {

struct Command {
    const char* caption;
    CommandKind kind;  // the command dialog's kind, as the script editor opens it
};

// The outer index is the group and the inner index is the row; a row's caption and kind must stay
// paired, since both functions index by position.
const std::vector<std::vector<Command>> kCommands = {
    {{"&Enter Text, Symbols, Keystrokes", 1},
     {"M&ouse Clicks, Movements, Wheel", 24},
     {"Insert &Date (current, past, future)", 2},
     {"In&sert Time", 3},
     {"Cli&pboard Functions (copy, paste)", 37},
     {"&Alt, Ctrl, Shift, Win Down and Up", 40},
     {"Enter a Comment or &Remark", 29},
     {"&Insert a Text File", 15}},
    {{"N&etwork Connections", 52},
     {"&Dial-Up Networking", 94},
     {"&Audio CD Functions", 56},
     {"Spea&ker Controls", 87},
     {"Set De&fault Printer", 72},
     {"&Set Screen Resolution", 73},
     {"Set Window Si&ze or Position", 16},
     {"Maximize, Minimize, Restore &Windows", 19},
     {"&Tile, Cascade, Minimize Desktop", 67},
     {"&Reboot, Logoff, Shutdown", 75},
     {"Screen Sa&ver Settings, Wallpaper", 81}},
    {{"&Activate / Launch Programs", 33},
     {"&Launch a Web Site", 43},
     {"&FTP Download", 44},
     {"&Delete, Copy, Rename Files, etc.", 46},
     {"Pla&y a Sound", 13},
     {"Play a &Video Clip", 55},
     {"&Open Folder in Explorer", 66}},
    {{"Play, Delete, &Activate Macros", 51},
     {"&Pause A Macro", 5},
     {"&Repeat Loop", 6},
     {"&Load New Macro File", 14},
     {"&Wait For", 93},
     {"Set &Keyboard, Mouse or Macro Speed", 8},
     {"Insert A &Delay", 4},
     {"Display A Text Bo&x", 54}},
};

// Any group outside 0..3 falls back to group 0, so a bad index still yields a valid list.
const std::vector<Command>& Group(int group) {
    return kCommands[static_cast<std::size_t>(group >= 0 && group < 4 ? group : 0)];
}

}  // namespace

const std::vector<const char*>& CommandCaptions(int group) {
    // Built once, on the first call, in kCommands' order, so caption i of group g names the
    // command that ChooseCommand opens for (g, i).
    static const std::vector<std::vector<const char*>> captions = [] {
        std::vector<std::vector<const char*>> all;
        for (const auto& g : kCommands) {
            all.emplace_back();
            for (const Command& c : g) all.back().push_back(c.caption);
        }
        return all;
    }();
    return captions[static_cast<std::size_t>(group >= 0 && group < 4 ? group : 0)];
}

std::string ChooseCommand(HWND owner, int group, int command, CommandContext& context) {
    const auto& commands = Group(group);
    // A row past the group's end, e.g. 8 in group 0 with its eight rows, gives "", just as a
    // cancel does.
    if (command < 0 || command >= static_cast<int>(commands.size())) return "";
    const CommandKind kind = commands[static_cast<std::size_t>(command)].kind;
    DialogBoxes boxes(owner);
    // The Dial-Up Networking row is checked first; when it is unavailable, no dialog opens.
    if (kind == 94 && !DialUpAvailable(boxes)) return "";
    // line.paths points at this local, so it is valid only for the RunLineDialog call below.
    PathChecksWin32 paths;
    LineDialogContext line;
    line.owner = owner;
    line.paths = &paths;
    line.settings = &context.settings;
    line.nicknames = context.nicknames;
    const LineDialogOutcome outcome = RunLineDialog(line, kind, nullptr);
    return outcome.line ? outcome.token : "";
}
