// The foreground program and the running programs, as the scope checks and the
// hook library read them from the table.
#include "activation/dispatcher.h"
#include "activation/text_compare.h"
#include "core/short_string.h"

namespace {
constexpr char kOwnProgram[] = "TAPWRT.EXE";
}

void Dispatcher::OnForeground(WindowId window) {
    if (closing_) return;

    const std::string program = UpperCase(windows_.ProgramOfWindow(window));
    SetTopProgram(table_, program);
    hooks_.UpProg(table_);

    const std::string title = windows_.WindowTitle(window);
    if (!title.empty()) {
        lastForeground_ = window;
        if (program != kOwnProgram) lastOtherForeground_ = window;
    }

    SetRunningProgs();

    if (!title.empty()) CheckForWindowMacros(title, window);
}

void Dispatcher::SetRunningProgs() {
    int count = 0;
    for (const std::string& name : windows_.RunningPrograms()) {
        if (count >= kMaxRunningPrograms) break;
        const std::string upper = UpperCase(name);
        if (!Contains(upper, ".EXE")) continue;
        WriteShortString(table_.RunningPrograms[count], upper);
        ++count;
    }
    SetRunningCount(table_, count);
    hooks_.UpProgs(table_);
}
