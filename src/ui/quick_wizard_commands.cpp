/*
 * Turns a quick-wizard choice, a group and a command number, into the text of a macro command. The
 * number is the position of a caption in its group's list. The choice is routed to one of four
 * per-group functions. Each of these builds a dialog model, marks it new, shows it modally and
 * returns the model's result. An empty string means the dialog was cancelled, the command is not
 * offered, or the number is unknown.
 */
#include "ui/quick_wizard_commands.h"

#include "editor/command_dialog.h"
#include "editor/command_dialog_views_win32.h"
#include "editor/dialog_view_win32.h"
#include "editor/file_dialogs.h"
#include "editor/system_dialogs.h"
#include "editor/timing_dialogs.h"
#include "editor/window_dialogs.h"

namespace {

// There are four groups, each a list of captions. A caption's position is the command number; for
// example, group 3 position 4, "&Wait For", reaches MacroControl case 4. The "&" marks the access
// key.
const std::vector<std::vector<const char*>> kCaptions = {
    {"&Enter Text, Symbols, Keystrokes", "M&ouse Clicks, Movements, Wheel", "Insert &Date (current, past, future)",
     "In&sert Time", "Cli&pboard Functions (copy, paste)", "&Alt, Ctrl, Shift, Win Down and Up",
     "Enter a Comment or &Remark", "&Insert a Text File"},
    {"N&etwork Connections", "&Dial-Up Networking", "&Audio CD Functions", "Spea&ker Controls",
     "Set De&fault Printer", "&Set Screen Resolution", "Set Window Si&ze or Position",
     "Maximize, Minimize, Restore &Windows", "&Tile, Cascade, Minimize Desktop", "&Reboot, Logoff, Shutdown",
     "Screen Sa&ver Settings, Wallpaper"},
    {"&Activate / Launch Programs", "&Launch a Web Site", "&FTP Download", "&Delete, Copy, Rename Files, etc.",
     "Pla&y a Sound", "Play a &Video Clip", "&Open Folder in Explorer"},
    {"Play, Delete, &Activate Macros", "&Pause A Macro", "&Repeat Loop", "&Load New Macro File", "&Wait For",
     "Set &Keyboard, Mouse or Macro Speed", "Insert A &Delay", "Display A Text Bo&x"},
};

// The model is marked new before it is shown. Its result is returned only when show reports true,
// so a cancelled dialog gives "".
template <typename Model, typename Show>
std::string Run(Model& model, Show show) {
    model.isNew = true;
    return show(model) ? model.result : "";
}

// Takes the model by value, so each call starts from a fresh copy of the factory's choices.
std::string Choice(HWND owner, ChoiceDialogModel model, const char* help) {
    return Run(model, [&](ChoiceDialogModel& m) { return ShowChoiceDialog(owner, m, help); });
}

// Cases 0 and 7 never arrive here, because CommandOffered turns them away first.
std::string TextAndMouse(HWND owner, int command, CommandContext& context) {
    // One path checker per call, lent by reference to the dialogs that take one.
    PathChecksWin32 paths;
    switch (command) {
        case 1: {
            MouseDialogModel m;
            return Run(m, [&](MouseDialogModel& x) { return ShowMouseDialog(owner, x); });
        }
        case 2:
        case 3: {
            DateTimeDialogModel m;
            // Command 2 is the date and command 3 the time, and both use one dialog. It is preset
            // from the settings, and the choice is remembered only when a token came back, so a
            // cancel leaves the settings untouched.
            m.date = command == 2;
            m.Preset(context.settings);
            const std::string token = Run(m, [&](DateTimeDialogModel& x) { return ShowDateTimeDialog(owner, x); });
            if (!token.empty()) m.Remember(context.settings);
            return token;
        }
        case 4: {
            ClipboardDialogModel m;
            return Run(m, [&](ClipboardDialogModel& x) { return ShowClipboardDialog(owner, x, paths); });
        }
        case 5: return Choice(owner, KeysUpOrDownDialog(), "Keys Up Or Down");
        case 6: {
            RemarkDialogModel m;
            return Run(m, [&](RemarkDialogModel& x) { return ShowRemarkDialog(owner, x); });
        }
        default: return "";
    }
}

std::string SystemAndWindows(HWND owner, int command) {
    PathChecksWin32 paths;
    switch (command) {
        case 0: {
            NetworkDialogModel m;
            return Run(m, [&](NetworkDialogModel& x) { return ShowNetworkDialog(owner, x); });
        }
        case 1: {
            DialUpDialogModel m;
            // The dial-up entries are listed before the dialog shows.
            m.phoneList = DialUpEntries();
            return Run(m, [&](DialUpDialogModel& x) { return ShowDialUpDialog(owner, x); });
        }
        case 2: {
            CdDialogModel m;
            return Run(m, [&](CdDialogModel& x) { return ShowCdDialog(owner, x); });
        }
        case 3: return Choice(owner, SpeakerDialog(), "Speaker Controls");
        case 4: {
            PrinterDialogModel m;
            m.printers = InstalledPrinters();
            return Run(m, [&](PrinterDialogModel& x) { return ShowPrinterDialog(owner, x); });
        }
        case 5: {
            ScreenDialogModel m;
            // The display modes are filled in before Preset runs.
            m.modes = DisplayModes();
            m.Preset();
            return Run(m, [&](ScreenDialogModel& x) { return ShowScreenDialog(owner, x); });
        }
        case 6: {
            SizeDialogModel m;
            return Run(m, [&](SizeDialogModel& x) { return ShowSizeDialog(owner, x); });
        }
        case 7: {
            WindowControlDialogModel m;
            return Run(m, [&](WindowControlDialogModel& x) { return ShowWindowControlDialog(owner, x); });
        }
        case 8: return Choice(owner, DesktopDialog(), "Desktop Commands");
        case 9: return Choice(owner, RebootDialog(), "Reboot");
        case 10: {
            SystemControlsDialogModel m;
            return Run(m, [&](SystemControlsDialogModel& x) { return ShowSystemControlsDialog(owner, x, paths); });
        }
        default: return "";
    }
}

std::string ProgramsAndFiles(HWND owner, int command) {
    PathChecksWin32 paths;
    switch (command) {
        case 0: {
            ActivateDialogModel m;
            return Run(m, [&](ActivateDialogModel& x) { return ShowActivateDialog(owner, x, paths); });
        }
        case 1:
        // Position 1 is the web site and position 2 the FTP download; both use one dialog, with
        // ftp set for 2.
        case 2: {
            WebDialogModel m;
            m.ftp = command == 2;
            m.Preset();
            return Run(m, [&](WebDialogModel& x) { return ShowWebDialog(owner, x); });
        }
        case 3: {
            FileDialogModel m;
            return Run(m, [&](FileDialogModel& x) { return ShowFileDialog(owner, x, paths); });
        }
        case 4: {
            SoundDialogModel m;
            return Run(m, [&](SoundDialogModel& x) { return ShowSoundDialog(owner, x, paths); });
        }
        case 5: {
            VideoDialogModel m;
            return Run(m, [&](VideoDialogModel& x) { return ShowVideoDialog(owner, x, paths); });
        }
        case 6: {
            ExploreDialogModel m;
            return Run(m, [&](ExploreDialogModel& x) { return ShowExploreDialog(owner, x, paths); });
        }
        default: return "";
    }
}

std::string MacroControl(HWND owner, int command, CommandContext& context) {
    PathChecksWin32 paths;
    switch (command) {
        case 0: {
            MacroCommandDialogModel m;
            // The macro dialog offers the context's nicknames.
            m.nickList = context.nicknames;
            return Run(m, [&](MacroCommandDialogModel& x) { return ShowMacroCommandDialog(owner, x); });
        }
        case 1: {
            PauseDialogModel m;
            return Run(m, [&](PauseDialogModel& x) { return ShowPauseDialog(owner, x); });
        }
        case 2: {
            RepeatDialogModel m;
            return Run(m, [&](RepeatDialogModel& x) { return ShowRepeatDialog(owner, x); });
        }
        case 3: {
            SwapDialogModel m;
            return Run(m, [&](SwapDialogModel& x) { return ShowSwapDialog(owner, x, paths); });
        }
        case 4: {
            WaitDialogModel m;
            // The Wait dialog opens on its window-title option.
            m.option = WaitDialogModel::kWaitTitle;
            return Run(m, [&](WaitDialogModel& x) { return ShowWaitDialog(owner, x); });
        }
        case 5: {
            SpeedDialogModel m;
            return Run(m, [&](SpeedDialogModel& x) { return ShowSpeedDialog(owner, x); });
        }
        case 6: {
            DelayDialogModel m;
            // The delay dialog opens with milliseconds off.
            m.milliseconds = false;
            return Run(m, [&](DelayDialogModel& x) { return ShowDelayDialog(owner, x); });
        }
        case 7: {
            TextBoxDialogModel m;
            return Run(m, [&](TextBoxDialogModel& x) { return ShowTextBoxDialog(owner, x); });
        }
        default: return "";
    }
}

}  // namespace

const std::vector<const char*>& CommandCaptions(int group) {
    // A group outside 0 to 3 falls back to group 0's list; for example, -1 or 4 both return the
    // text-and-mouse captions.
    return kCaptions[static_cast<std::size_t>(group >= 0 && group < 4 ? group : 0)];
}

bool CommandOffered(int group, int command) {
    // The text editor and the text-file dialog belong to the script editor.
    return !(group == 0 && (command == 0 || command == 7));
}

std::string ChooseCommand(HWND owner, int group, int command, CommandContext& context) {
    if (!CommandOffered(group, command)) return "";
    // Group 3, and also any group outside 0 to 2, including negatives, goes to MacroControl. An
    // unknown command number within a group returns "".
    switch (group) {
        case 0: return TextAndMouse(owner, command, context);
        case 1: return SystemAndWindows(owner, command);
        case 2: return ProgramsAndFiles(owner, command);
        default: return MacroControl(owner, command, context);
    }
}
