#pragma once
// Models of the small pickers other forms use to fill in a value: the window or program chooser,
// the installed programs, the symbol grid and the one-number dialog.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/message_box.h"
#include "core/window_system.h"
#include "editor/dialog_support.h"

// `TDoSpecWind`: "Set Title" or "Set Program".
class SpecWindModel {
public:
    enum Field { kTheTitle = 1, kList };
    static constexpr std::size_t kTitleLength = 20;
    bool programMode = false;
    std::string theTitle;
    bool onTop = true;  // "Run Macro If ... On Top", else "... Running"
    std::vector<std::string> list;
    int selected = -1;
    std::string chosen;  // the result; empty on Cancel

    std::string_view Caption() const { return programMode ? "Set Program" : "Set Title"; }
    std::string_view Label() const {
        return programMode ? "Program Name (may be partial name)" : "Window Title (may be partial title)";
    }
    std::string_view ListLabel() const {
        return programMode ? "List of Programs currently running" : "List of Windows currently running";
    }
    std::string_view HelpKeyword() const { return programMode ? "Set Program Name" : "Set Window Title"; }

    // Visible top-level windows with a title, or running programs whose name holds ".EXE"; sorted.
    void Fill(WindowSystem& windows);
    // A double click copies the item's first 20 characters into the field.
    void Pick(int item);
    std::optional<Refusal> Ok(MessageBoxes& boxes);
};

// One entry of the installed-programs list: a shortcut and the program it starts.
struct InstalledProgram {
    std::string name;     // the shortcut's name ("Program Name")
    std::string program;  // its target ("Program EXE")
};

// `TDoAllProgs`, "List of Installed Programs".
class AllProgsModel {
public:
    std::vector<InstalledProgram> entries;
    int selected = -1;
    std::string chosen;

    // Keeps the shortcuts to programs (".EXE", not the help viewer) that exist, each text once.
    template <typename Exists>
    void Fill(const std::vector<InstalledProgram>& shortcuts, Exists&& exists) {
        entries.clear();
        for (const InstalledProgram& s : shortcuts)
            if (Wanted(s) && exists(s.program) && !Listed(s)) entries.push_back(s);
    }
    std::optional<Refusal> Ok();

private:
    static bool Wanted(const InstalledProgram& shortcut);
    bool Listed(const InstalledProgram& shortcut) const;
};

// `TDoSpecial`, "Insert Symbol": the characters 128 to 255, down the columns.
class SymbolModel {
public:
    static constexpr int kColumns = 16, kRows = 8;
    static int CodeAt(int column, int row) { return 128 + 8 * column + row; }
    int column = 0, row = 0;
    bool charactersOnly = false;  // hides "&Alt Keypad Sequence"
    std::optional<int> chosenCode;
    std::string chosenToken;  // from the Alt keypad path

    void Ok() { chosenCode = CodeAt(column, row); }
};

// `TDoDelay`: one number, in one of three uses.
class OneNumberModel {
public:
    enum Mode { kDelay = 1, kAltKeypad = 3, kSchedulerFrequency = 5 };
    enum Field { kSeconds = 1 };
    Mode mode = kDelay;
    std::string seconds;
    std::string result;                // the token (delay, Alt keypad)
    std::optional<int> checkInterval;  // the new scheduler interval

    std::string_view Caption() const;
    std::string_view Label() const;
    std::size_t MaxLength() const;
    // Scheduler mode starts from the current setting.
    void Preset(int currentInterval) { seconds = std::to_string(currentInterval); }
    std::optional<Refusal> Ok();
};
