#include "ui/modifier_release_win32.h"

#include <windows.h>

#include <initializer_list>

#include "win32/message_pump_win32.h"

namespace {

bool ModifierHeld() {
    for (int vk : {VK_CONTROL, VK_MENU, VK_SHIFT, VK_LWIN, VK_RWIN})
        if (GetAsyncKeyState(vk) & 0x8000) return true;
    return false;
}

}  // namespace

void WaitForModifierRelease(const bool& releasedByLibrary) {
    constexpr DWORD kLongestWaitMs = 1500;
    const DWORD start = GetTickCount();
    ThreadMessagePump pump;
    // The system's key state decides: a key typed while it still holds Alt arrives as Alt+key
    // (a menu accelerator, no character). The library's report of the release comes a moment
    // before the system applies it, so from then on the wait looks again every millisecond
    // instead of at its next 10 ms poll.
    while (ModifierHeld() && GetTickCount() - start < kLongestWaitMs)
        pump.PumpPendingWithin(releasedByLibrary ? 1 : 10);
}
