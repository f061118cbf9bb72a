#include "editor/pickers.h"

#include <algorithm>
#include <cctype>

#include "editor/line_numbers.h"
#include "wizards/running_programs_panel.h"

namespace {

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool Blank(std::string_view s) { return s.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

void SpecWindModel::Fill(WindowSystem& windows) {
    list.clear();
    selected = -1;
    if (programMode) {
        list = RunningProgramNames(windows);
    } else {
        for (WindowId w : windows.TopLevelWindows()) {
            if (!windows.IsWindowVisible(w)) continue;
            std::string title = windows.WindowTitle(w);
            if (!Blank(title)) list.push_back(std::move(title));
        }
    }
    std::sort(list.begin(), list.end());
}

void SpecWindModel::Pick(int item) {
    if (item < 0 || item >= static_cast<int>(list.size())) return;
    selected = item;
    theTitle = list[static_cast<std::size_t>(item)].substr(0, kTitleLength);
}

std::optional<Refusal> SpecWindModel::Ok(MessageBoxes& boxes) {
    chosen.clear();
    theTitle = TrimBlanks(theTitle);
    const std::string nothing =
        programMode ? "No program name has been entered.  " : "No window title has been entered.  ";
    if (theTitle.empty()) {
        if (selected < 0 || selected >= static_cast<int>(list.size()))
            return Refusal{nothing + "Please correct.", kTheTitle};
        const std::string& item = list[static_cast<std::size_t>(selected)];
        if (!boxes.AskYesNo("Error", nothing + "\"" + item + "\" is currently highlighted.  Would you like to use it?"))
            return Refusal{"", kTheTitle};
        theTitle = item;
    }
    chosen = theTitle;
    return std::nullopt;
}

bool AllProgsModel::Wanted(const InstalledProgram& shortcut) {
    const std::string upper = Upper(shortcut.program);
    if (upper.find(".EXE") == std::string::npos) return false;
    const std::size_t slash = upper.find_last_of("\\/");
    return upper.substr(slash == std::string::npos ? 0 : slash + 1) != "WINHELP.EXE";
}

bool AllProgsModel::Listed(const InstalledProgram& shortcut) const {
    for (const InstalledProgram& e : entries)
        if (Upper(e.name) == Upper(shortcut.name) && Upper(e.program) == Upper(shortcut.program)) return true;
    return false;
}

std::optional<Refusal> AllProgsModel::Ok() {
    chosen.clear();
    if (selected < 0 || selected >= static_cast<int>(entries.size()))
        return Refusal{"No program selected.  Please select one.", 1};
    chosen = entries[static_cast<std::size_t>(selected)].program;
    return std::nullopt;
}

std::string_view OneNumberModel::Caption() const {
    switch (mode) {
        case kDelay: return "Set Delay";
        case kAltKeypad: return "Alt Keypad Sequence";
        case kSchedulerFrequency: return "Scheduler Frequency";
    }
    return {};
}

std::string_view OneNumberModel::Label() const {
    switch (mode) {
        case kDelay: return "Seconds To Delay";
        case kAltKeypad: return "Keypad Numbers";
        case kSchedulerFrequency: return "Check Every";
    }
    return {};
}

std::size_t OneNumberModel::MaxLength() const { return mode == kDelay ? 10 : mode == kAltKeypad ? 4 : 2; }

std::optional<Refusal> OneNumberModel::Ok() {
    result.clear();
    checkInterval.reset();
    seconds = TrimBlanks(seconds);
    switch (mode) {
        case kDelay: {
            const auto hundredths = Hundredths(seconds);
            if (!hundredths || *hundredths <= 0 || *hundredths > 6000)
                return Refusal{"Value must be greater than zero and no larger than 60.", kSeconds};
            result = "<DELAY:" + HundredthsText(*hundredths) + ">";
            return std::nullopt;
        }
        case kAltKeypad: {
            const bool digits =
                !seconds.empty() && seconds.size() <= 4 && seconds.find_first_not_of("0123456789") == std::string::npos;
            if (!digits) return Refusal{"Value must be numeric.", kSeconds};
            // Four digits are an ANSI code, fewer an OEM code of three digits.
            if (seconds.size() == 4)
                result = "<ALT4:" + seconds + ">";
            else
                result = "<ALT:" + std::string(3 - seconds.size(), '0') + seconds + ">";
            return std::nullopt;
        }
        case kSchedulerFrequency: {
            const auto n = WholeNumber(seconds);
            if (!n || *n < 1 || *n > 60) return Refusal{"Value must be between 1 and 60.", kSeconds};
            checkInterval = static_cast<int>(*n);
            return std::nullopt;
        }
    }
    return std::nullopt;
}
