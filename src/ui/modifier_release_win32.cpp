#include "ui/modifier_release_win32.h"

#include <windows.h>

#include <initializer_list>

#include "core/message_pump_win32.h"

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
    // The library's word comes first: the system's key state may lag behind its report.
    while (!releasedByLibrary && ModifierHeld() && GetTickCount() - start < kLongestWaitMs)
        pump.PumpPendingWithin(10);
}
