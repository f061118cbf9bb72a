#include "win32/message_pump_win32.h"

#include <windows.h>

#include "win32/modal_loop.h"

void ThreadMessagePump::PumpPending() {
    if (!PumpPendingMessages({})) quitSeen_ = true;
}

// Sleeps in the kernel until input or a message arrives, so a long delay costs no processor time.
void ThreadMessagePump::PumpPendingWithin(std::uint32_t maxMs) {
    MsgWaitForMultipleObjectsEx(0, nullptr, maxMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    PumpPending();
}
