#pragma once
// The desktop as the player and the dispatch see it: windows, the cursor, processes.
#include <cstdint>
#include <string>
#include <vector>

#include "core/handles.h"

struct Point {
    std::int32_t x = 0, y = 0;
};

struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// A running process: its id and its upper-cased executable file name.
struct ProcessEntry {
    std::uint32_t id = 0;
    std::string name;
};

struct WindowSystem {
    virtual ~WindowSystem() = default;

    virtual WindowId Foreground() = 0;
    virtual std::string WindowTitle(WindowId window) = 0;
    virtual bool WindowRect(WindowId window, Rect& rect) = 0;
    // Top-level windows in Z order, visible or not.
    virtual std::vector<WindowId> TopLevelWindows() = 0;
    // The window itself when it is top-level, else its nearest top-level ancestor.
    virtual WindowId TopLevelOf(WindowId window) = 0;
    virtual bool IsWindowVisible(WindowId window) = 0;
    virtual bool IsIconic(WindowId window) = 0;
    virtual void RestoreWindow(WindowId window) = 0;
    virtual void SetForeground(WindowId window) = 0;
    // Gives `window` the keyboard focus and the foreground; attaches thread input first when asked.
    virtual void FocusHandOver(WindowId window, bool attachInput) = 0;

    virtual Point ScreenSize() = 0;
    virtual Point CursorPos() = 0;
    virtual void SetCursorPos(Point p) = 0;
    // The caret of the foreground window's focused control, in screen coordinates.
    virtual bool CaretScreenPos(Point& p) = 0;

    // Upper-cased executable file name of the process that owns `window` ("" when unknown).
    virtual std::string ProgramOfWindow(WindowId window) = 0;
    // Upper-cased executable file names of the running processes.
    virtual std::vector<std::string> RunningPrograms() = 0;

    // The system's own lookup of a top-level window by its whole title (0 when none).
    virtual WindowId FindTopLevelByTitle(const std::string& title) = 0;
    virtual std::uint32_t ProcessIdOfWindow(WindowId window) = 0;
    // The running processes in the system's order; processes whose name cannot be read are left out.
    virtual std::vector<ProcessEntry> Processes() = 0;
};
