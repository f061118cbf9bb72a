/*
 * Installs a low-level keyboard hook on its own high-priority thread that only passes each event
 * on and times that call in performance-counter ticks. Start clears the shared totals, starts the
 * thread and waits until the thread has made its message queue and tried the hook. Stop posts
 * WM_QUIT to end the thread's message loop, waits for the thread and returns the totals, which are
 * read only after the thread has ended.
 */
#include "empty_hook.h"

namespace {

// Written only by the hook thread while it runs; read after it has ended.
EmptyHookTimings g_timings;

std::uint64_t Now() noexcept {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<std::uint64_t>(counter.QuadPart);
}

}  // namespace

LRESULT CALLBACK EmptyHook::HookProc(int code, WPARAM wParam, LPARAM lParam) noexcept {
    const std::uint64_t start = Now();
    // Timing only the forwarding call gives the cost of passing an event on, the baseline for the
    // benchmark.
    const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
    const std::uint64_t ticks = Now() - start;
    ++g_timings.events;
    g_timings.ticks += ticks;
    // maxTicks keeps the slowest single event, next to the sum in ticks.
    if (ticks > g_timings.maxTicks) g_timings.maxTicks = ticks;
    return result;
}

DWORD WINAPI EmptyHook::ThreadMain(void* parameter) noexcept {
    auto* self = static_cast<EmptyHook*>(parameter);
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
    UniqueHhook hook(SetWindowsHookExA(WH_KEYBOARD_LL, &EmptyHook::HookProc, GetModuleHandleA(nullptr), 0));
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue exists before Start returns
    SetEvent(self->ready_.get());
    if (!hook) return 1;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}

bool EmptyHook::Start() noexcept {
    // A second Start while running returns true and keeps the totals gathered so far.
    if (thread_) return true;
    g_timings = EmptyHookTimings{};
    ready_.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    thread_.reset(CreateThread(nullptr, 0, &EmptyHook::ThreadMain, this, 0, &threadId_));
    if (!thread_) return false;
    WaitForSingleObject(ready_.get(), 10000);
    return true;
}

EmptyHookTimings EmptyHook::Stop() noexcept {
    if (!thread_) return g_timings;
    // WM_QUIT makes GetMessageA return 0, which ends the loop in ThreadMain so the thread can
    // exit.
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    WaitForSingleObject(thread_.get(), 10000);
    thread_.reset();
    ready_.reset();
    return g_timings;
}
