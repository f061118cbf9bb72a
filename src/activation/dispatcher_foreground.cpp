// The foreground program and the running programs, as the scope checks and the
// hook library read them from the table.
#include "activation/dispatcher.h"
#include "activation/text_compare.h"
#include "core/short_string.h"

namespace {
constexpr char kOwnProgram[] = "TAPWRT.EXE";
}

void Dispatcher::OnForeground(WindowId window) {
    // Once the main window is closing, a foreground report touches neither the table, nor the
    // library's copy, nor the Window Title macros.
    if (closing_) return;

    const std::string program = UpperCase(parts_.windows.ProgramOfWindow(window));
    SetTopProgram(parts_.table, program);
    parts_.hooks.UpProg(parts_.table);

    const std::string title = parts_.windows.WindowTitle(window);
    // A window with no title still sets the top program, but it never becomes a last foreground
    // and starts no Window Title macro.
    if (!title.empty()) {
        lastForeground_ = window;
        // The program's own windows are skipped here, so this keeps the last other program that
        // was in front.
        if (program != kOwnProgram) lastOtherForeground_ = window;
    }

    SetRunningProgs();

    if (!title.empty()) CheckForWindowMacros(title, window);
}

void Dispatcher::SetRunningProgs() {
    int count = 0;
    for (const std::string& name : parts_.windows.RunningPrograms()) {
        // Names without ".EXE" are skipped without using one of the kMaxRunningPrograms slots.
        if (count >= kMaxRunningPrograms) break;
        const std::string upper = UpperCase(name);
        if (!Contains(upper, ".EXE")) continue;
        WriteShortString(parts_.table.RunningPrograms[count], upper);
        ++count;
    }
    SetRunningCount(parts_.table, count);
    parts_.hooks.UpProgs(parts_.table);
}
