#pragma once
// What the macro list decides without a window: type-ahead search over the rows and
// which commands the selected macro allows.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "storage/activation_table.h"

// The activation text type-ahead compares with: "NONE", "WINDOW TITLE", "TIMED MACRO",
// the upper-cased TypeKey or hot-key name.
std::string SearchText(const ActivationTable& table, const Settings& settings, int k);

class TypeAhead {
public:
    // A character typed in the list; true when the search is to run (DoSearchIt).
    bool OnChar(unsigned char c);
    // Focus changes and the navigation keys start a new search.
    void OnKeyDown(unsigned virtualKey);
    void Clear() { text_.clear(); }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// The first row (1-based, display order) whose search text begins with `text`; nothing
// when `text` is empty or no row matches.
std::optional<int> DoSearchIt(const ActivationTable& table, const Settings& settings, const std::vector<int>& rows,
                              const std::string& text);

enum class BrowseLevel { None, Browse, Strict };

// The enabled state and captions of the commands for the selected macro.
struct CommandState {
    bool addMacro = true;
    bool modify = false;
    bool recapture = false;
    bool remove = false;
    bool copy = false;
    bool rename = false;
    bool activate = false;
    bool scriptEditor = false;
    bool quickInfo = false;
    bool placeOnDesktop = false;
    bool importExport = true;
    std::string activateCaption = "Acti&vate Macro";
    std::string activateHint = "Activate Macro";
    std::string modifyCaption = "Modify &Directly";
    std::string modifyHint = "Modify Macro Directly";
};

// `selected`: the selected macro's record number, or nothing when the file is empty.
CommandState CommandsFor(const ActivationTable& table, std::optional<int> selected, BrowseLevel browse);

// The program's commands that do not depend on the selected macro, as a browse mode
// leaves them: browsing forbids every change to macros and options, browsing strictly
// also opening other files, printing, hiding and the scheduler.
struct ProgramCommands {
    bool newFile = true;
    bool openFile = true;
    bool lastFiles = true;
    bool output = true;
    bool print = true;
    bool printerFont = true;
    bool printerSetup = true;
    bool hide = true;
    bool appearance = true;
    bool settings = true;
    bool network = true;
    bool typeKeyOptions = true;
    bool captureOptions = true;
    bool scheduler = true;
    bool screenSaver = true;
    bool remap = true;
    bool sort = true;
    // The tool buttons for Open and Print go off already in browse mode, the menu items
    // only when browsing strictly.
    bool openButton = true;
    bool printButton = true;
};

ProgramCommands ProgramCommandsFor(BrowseLevel browse);

// The Quick Wizards page disables the editing items the Macros page shows.
CommandState OnWizardPage(CommandState state);

// A cell's text cut to its width: while it is wider than `width` - 2 and not empty, its
// last character goes (no ellipsis). `textWidth` measures in the cell's font.
std::string CutToFit(std::string text, int width, const std::function<int(const std::string&)>& textWidth);
