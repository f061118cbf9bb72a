/*
 * Finds top-level windows through the WindowSystem and brings a found one forward. A window can be
 * found by its exact title, by a case-insensitive part of its title, or by the name of its running
 * process. GetWinHandle and ActivateIt share Lookup and differ only in whether hidden windows
 * count. ActivateProg scans the processes and takes the first visible titled window of each one
 * that matches. Every activation goes through BringToFront, and targetWindow is written only after
 * a window was found.
 */
#include "activation/window_finder.h"

#include <string>

#include "activation/text_compare.h"

WindowFinder::WindowFinder(WindowSystem& windows, bool needsAttachInput)
    : windows_(windows), needsAttachInput_(needsAttachInput) {}

WindowId WindowFinder::GetWinHandle(std::string_view fragment) { return Lookup(fragment, false); }

bool WindowFinder::ActivateIt(std::string_view fragment, WindowId& targetWindow) {
    const WindowId window = Lookup(fragment, true);
    // A zero handle means no match, so targetWindow is left as the caller had it.
    if (window == 0) return false;
    BringToFront(window);
    targetWindow = window;
    return true;
}

bool WindowFinder::ActivateProg(std::string_view fragment, WindowId& targetWindow) {
    const std::string wanted = UpperCase(fragment);
    // An empty name is contained in every process name, so it is refused here instead of matching
    // the first process.
    if (wanted.empty()) return false;
    // Several processes may carry the name (a background instance first): take the
    // first one that has a window to bring forward.
    for (const ProcessEntry& process : windows_.Processes()) {
        if (!Contains(UpperCase(process.name), wanted)) continue;
        const WindowId window = FirstTitledWindowOf(process.id);
        if (window == 0) continue;
        BringToFront(window);
        targetWindow = window;
        return true;
    }
    return false;
}

void WindowFinder::BringToFront(WindowId window) {
    if (windows_.IsIconic(window)) windows_.RestoreWindow(window);
    windows_.FocusHandOver(window, needsAttachInput_);
}

// An empty fragment names no window: it would otherwise pick an arbitrary one.
WindowId WindowFinder::Lookup(std::string_view fragment, bool visibleOnly) {
    if (fragment.empty()) return 0;
    const WindowId exact = windows_.FindTopLevelByTitle(std::string(fragment));
    // A hidden exact match is passed over when only visible windows are wanted, and the substring
    // scan still runs. With "Notepad" hidden, a visible "Untitled - Notepad" is returned instead.
    if (exact != 0 && (!visibleOnly || windows_.IsWindowVisible(exact))) return exact;

    const std::string wanted = UpperCase(fragment);
    for (WindowId window : windows_.TopLevelWindows()) {
        if (visibleOnly && !windows_.IsWindowVisible(window)) continue;
        const std::string title = windows_.WindowTitle(window);
        if (title.empty()) continue;
        if (Contains(UpperCase(title), wanted)) return window;
    }
    return 0;
}

WindowId WindowFinder::FirstTitledWindowOf(std::uint32_t processId) {
    for (WindowId window : windows_.TopLevelWindows()) {
        if (windows_.ProcessIdOfWindow(window) != processId) continue;
        if (!windows_.IsWindowVisible(window)) continue;
        if (!windows_.WindowTitle(window).empty()) return window;
    }
    return 0;
}
