/*
 * Runs the thread's message loops on one shared step, Deliver, which offers each message to the
 * hook and, when the hook does not take it, translates and dispatches it.
 */
#include "win32/modal_loop.h"

namespace {

void Deliver(MSG& msg, const PreTranslateHook& preTranslate) {
    if (preTranslate && preTranslate(msg)) return;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

}  // namespace

int RunProgramLoop(const PreTranslateHook& preTranslate) {
    MSG msg{};
    BOOL got;
    while ((got = GetMessageA(&msg, nullptr, 0, 0)) > 0) Deliver(msg, preTranslate);
    return got == 0 ? static_cast<int>(msg.wParam) : 0;
}

bool RunModalLoop(const std::function<bool()>& done, const PreTranslateHook& preTranslate) {
    MSG msg{};
    // done is checked before each fetch. A GetMessageA error ends the loop as if done held.
    while (!done()) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (got == -1) return true;
        Deliver(msg, preTranslate);
    }
    return true;
}

bool PumpPendingMessages(const PreTranslateHook& preTranslate) {
    MSG msg{};
    // Returns as soon as the queue is empty; it never waits.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        Deliver(msg, preTranslate);
    }
    return true;
}
