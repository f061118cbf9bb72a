#pragma once
// Finding top-level windows by title fragment or program name and bringing them
// to the front: used by the dispatch for scoped macros and by the window commands.
#include <cstdint>
#include <string_view>

#include "core/handles.h"
#include "core/window_system.h"

class WindowFinder {
public:
    WindowFinder(WindowSystem& windows, bool needsAttachInput);

    // A top-level window whose title is `fragment` (the system's lookup), else the
    // first in Z order whose title contains it, case-insensitively; 0 when none.
    // Hidden windows count, so a hidden window can still be shown by a script.
    WindowId GetWinHandle(std::string_view fragment);

    // Lookup as above among visible windows, then restore and bring to the front;
    // `targetWindow` becomes the window. False, and nothing changed, when none is found.
    bool ActivateIt(std::string_view fragment, WindowId& targetWindow);

    // The first visible titled window, front to back, of a running process whose
    // name contains `fragment`, brought to the front as by ActivateIt.
    bool ActivateProg(std::string_view fragment, WindowId& targetWindow);

    // Restore when minimized, then the focus hand-over.
    void BringToFront(WindowId window);

private:
    WindowId Lookup(std::string_view fragment, bool visibleOnly);
    WindowId FirstTitledWindowOf(std::uint32_t processId);

    WindowSystem& windows_;
    bool needsAttachInput_;
};
