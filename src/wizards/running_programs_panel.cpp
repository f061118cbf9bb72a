/*
 * The panel lists the running executables and copies the chosen name into the caller's field on
 * "Ok".
 */
#include "wizards/running_programs_panel.h"

#include <algorithm>
#include <cctype>

std::vector<std::string> RunningProgramNames(WindowSystem& windows) {
    std::vector<std::string> names;
    for (const std::string& name : windows.RunningPrograms()) {
        // Empty names and names marked with a leading '?' are dropped.
        if (name.empty() || name[0] == '?') continue;
        std::string upper = name;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The match ignores case and may sit anywhere in the name, so both "notepad.exe" and
        // "a.EXE.bak" are kept.
        if (upper.find(".EXE") != std::string::npos) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void RunningProgramsPanel::Open(WindowSystem& windows) {
    names_ = RunningProgramNames(windows);
    selected = -1;
    shown_ = true;
}

std::optional<std::string> RunningProgramsPanel::Ok(std::string& field) {
    // An out-of-range row returns the message, leaves `field` untouched and keeps the panel shown.
    if (selected < 0 || selected >= static_cast<int>(names_.size())) return std::string(kNoProgramSelected);
    field = names_[static_cast<std::size_t>(selected)];
    shown_ = false;
    return std::nullopt;
}
