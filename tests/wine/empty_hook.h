#pragma once
// A low-level keyboard hook that does nothing but pass events on, on a thread of
// its own, timed the same way as the library's callbacks: the baseline of the benchmark.
#include <windows.h>

#include <cstdint>

#include "core/unique_handle_win32.h"

struct EmptyHookTimings {
    std::uint32_t events = 0;
    std::uint64_t ticks = 0;
    std::uint64_t maxTicks = 0;
};

class EmptyHook {
public:
    EmptyHook() = default;
    EmptyHook(const EmptyHook&) = delete;
    EmptyHook& operator=(const EmptyHook&) = delete;
    ~EmptyHook() { Stop(); }

    bool Start() noexcept;
    // Removes the hook, ends the thread and returns what was measured.
    EmptyHookTimings Stop() noexcept;

private:
    static DWORD WINAPI ThreadMain(void* parameter) noexcept;
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam) noexcept;

    UniqueKernelHandle thread_;
    DWORD threadId_ = 0;
    UniqueKernelHandle ready_;
};
