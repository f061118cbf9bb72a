#include "core/message_pump_win32.h"

#include <windows.h>

void ThreadMessagePump::PumpPending() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            quitSeen_ = true;
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Sleeps in the kernel until input or a message arrives, so a long delay costs no processor time.
void ThreadMessagePump::PumpPendingWithin(std::uint32_t maxMs) {
    MsgWaitForMultipleObjectsEx(0, nullptr, maxMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    PumpPending();
}
