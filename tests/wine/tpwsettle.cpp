// The cost of waiting for typed keys before a window shows, for bench_settle.py:
//   tpwsettle.exe <window title> [rounds]
// Each round brings the window to the front, types a five-letter word into it with
// keybd_event, then times (1) the player's wait until the window's thread took the keys
// (InputDrainWin32) and (2) the peer: creating, showing and activating a plain window of
// our own, as a message window does. One line per round: "settle_us show_us taken".
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "player/input_drain_win32.h"

namespace {

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    return DefWindowProcA(window, message, wParam, lParam);
}

long long Microseconds() {
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return counter.QuadPart * 1000000ll / frequency.QuadPart;
}

void Pump(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    MSG message;
    while (GetTickCount() - start < milliseconds) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(5);
    }
}

void TypeWord(const char* word) {
    for (const char* c = word; *c; ++c) {
        const BYTE key = LOBYTE(VkKeyScanA(*c));
        const BYTE scan = static_cast<BYTE>(MapVirtualKeyA(key, 0));
        keybd_event(key, scan, 0, 0);
        keybd_event(key, scan, KEYEVENTF_KEYUP, 0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tpwsettle <window title> [rounds]\n");
        return 2;
    }
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 20;
    HWND target = FindWindowA(nullptr, argv[1]);
    if (!target) {
        std::fprintf(stderr, "no window %s\n", argv[1]);
        return 1;
    }
    WNDCLASSA plain{};
    plain.lpfnWndProc = &PlainProc;
    plain.hInstance = GetModuleHandleA(nullptr);
    plain.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    plain.lpszClassName = "TpwSettlePlain";
    if (!RegisterClassA(&plain)) return 1;
    InputDrainWin32 drain;
    for (int round = 0; round < rounds; ++round) {
        SetForegroundWindow(target);
        Pump(300);
        TypeWord("files");
        const long long settleStart = Microseconds();
        const bool taken = drain.WaitUntilTaken(1000);
        const long long showStart = Microseconds();
        HWND window = CreateWindowExA(WS_EX_TOPMOST, plain.lpszClassName, "Settle Peer", WS_OVERLAPPEDWINDOW, 100, 100,
                                      300, 150, nullptr, nullptr, plain.hInstance, nullptr);
        if (!window) return 1;
        ShowWindow(window, SW_SHOW);
        SetForegroundWindow(window);
        UpdateWindow(window);
        const long long shown = Microseconds();
        std::printf("%lld %lld %d\n", showStart - settleStart, shown - showStart, taken ? 1 : 0);
        std::fflush(stdout);
        Pump(200);
        DestroyWindow(window);
    }
    return 0;
}
