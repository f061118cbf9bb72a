#pragma once
// The dialog behind each command kind, opened for a new command or to change an existing line,
// for the script editor (which keeps the line) and the keystroke editor (which inserts the token).
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/message_box.h"
#include "core/settings.h"
#include "core/window_system.h"
#include "editor/dialog_support.h"
#include "editor/line_record.h"

struct LineDialogContext {
    HWND owner = nullptr;
    const PathChecks* paths = nullptr;
    MessageBoxes* boxes = nullptr;              // refusals and questions; the dialogs' own when null
    Settings* settings = nullptr;               // the date and time dialogs remember their last format
    std::vector<std::string> nicknames;         // the open file's macros, for the macro commands
    bool offerScriptEditor = false;             // the text-file dialog's "Edit In &Scripting Editor"
    std::function<void(bool on)> keyboardHook;  // off while the text editor is shown
};

struct LineDialogOutcome {
    std::optional<LineRecord> line;  // OK: the command's values
    std::string token;               // OK: its text
    // The text-file dialog asked to edit this file in the script editor (short path, as typed).
    std::optional<std::pair<std::string, std::string>> editTextFile;
};

// `kind` preselects the dialog's option for a new command; `existing` fills it to change a line.
LineDialogOutcome RunLineDialog(const LineDialogContext& context, CommandKind kind, const LineRecord* existing);

// The text editor ("Enter Keystrokes"): the new text on Update, nothing on Cancel.
std::optional<std::string> ShowTextEditor(HWND owner, const std::string& text, MessageBoxes* boxes = nullptr);

// The symbol chooser's result as text to insert: the character, or the Alt keypad token.
std::string ChooseSymbol(HWND owner, MessageBoxes* boxes = nullptr);

// Whether dial-up commands can run here; warns when they cannot.
bool DialUpAvailable(MessageBoxes& boxes);
