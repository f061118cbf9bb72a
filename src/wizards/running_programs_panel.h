#pragma once
// Page 8's inner panel "Choose a Program": the executable names of the running processes,
// sorted. "&Ok" or a double click puts the chosen name into the program field and hides
// the panel; "&Cancel" hides it.
#include <optional>
#include <string>
#include <vector>

#include "core/window_system.h"

// The running processes' executable names the pickers offer: names holding ".EXE" (in any
// case), without the unreadable ones the system marks with a leading "?", sorted.
std::vector<std::string> RunningProgramNames(WindowSystem& windows);

class RunningProgramsPanel {
public:
    bool Shown() const { return shown_; }
    const std::vector<std::string>& Names() const { return names_; }
    int selected = -1;  // the list's chosen row, -1 for none

    // Fills the list afresh, nothing chosen, and shows the panel.
    void Open(WindowSystem& windows);
    // The message when no row is chosen (the panel stays); otherwise the name goes into
    // `field` and the panel hides.
    std::optional<std::string> Ok(std::string& field);
    void Cancel() { shown_ = false; }

private:
    bool shown_ = false;
    std::vector<std::string> names_;
};

inline constexpr char kNoProgramSelected[] = "No program selected.";
