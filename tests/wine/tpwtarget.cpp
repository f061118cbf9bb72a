// The program hot keys are pressed in during the Windows-side tests: one window
// with an edit control. Every key message its thread receives is written to the
// log file named on the command line; what was typed stays readable through
// WM_GETTEXT of the edit control.
//   tpwtarget.exe <log file> [window title] [hang]
// With "hang" the window stops taking messages for kHangMs once it is typed a "~" (a
// program that hangs while input is queued for it).
#include <windows.h>

#include <cstdlib>

#include "line_log.h"

namespace {

constexpr char kClassName[] = "TpwTargetWindow";
constexpr char kDefaultTitle[] = "TPW Target";
constexpr int kEditId = 100;
constexpr DWORD kHangMs = 30000;

struct TargetWindow {
    HWND edit = nullptr;
};

LRESULT CALLBACK TargetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    auto* self = reinterpret_cast<TargetWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
        case WM_NCCREATE: {
            auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
            SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
            break;
        }
        case WM_CREATE:
            self->edit =
                CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", "",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 0,
                                0, 0, 0, window, reinterpret_cast<HMENU>(kEditId), nullptr, nullptr);
            return self->edit ? 0 : -1;
        case WM_SIZE:
            if (self && self->edit) MoveWindow(self->edit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        case WM_SETFOCUS:
            if (self && self->edit) SetFocus(self->edit);
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE && self && self->edit) SetFocus(self->edit);
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

const char* KeyMessageName(UINT message) noexcept {
    switch (message) {
        case WM_KEYDOWN: return "WM_KEYDOWN";
        case WM_KEYUP: return "WM_KEYUP";
        case WM_SYSKEYDOWN: return "WM_SYSKEYDOWN";
        case WM_SYSKEYUP: return "WM_SYSKEYUP";
        case WM_CHAR: return "WM_CHAR";
        case WM_SYSCHAR: return "WM_SYSCHAR";
        default: return nullptr;
    }
}

// Microseconds on the performance counter when the message loop took the message: the
// benchmarks compare times inside this process, free of the log's polling.
unsigned long long NowMicroseconds() noexcept {
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return static_cast<unsigned long long>(counter.QuadPart) * 1000000ull /
           static_cast<unsigned long long>(frequency.QuadPart);
}

void LogKeyMessage(LineLog& log, const MSG& message) noexcept {
    const char* name = KeyMessageName(message.message);
    if (!name) return;
    const unsigned long long taken = NowMicroseconds();
    const unsigned scan = static_cast<unsigned>((message.lParam >> 16) & 0xFF);
    if (message.message == WM_CHAR || message.message == WM_SYSCHAR)
        log.Line("%s char=0x%02x scan=0x%02x t=%llu", name, static_cast<unsigned>(message.wParam), scan, taken);
    else
        log.Line("%s vk=0x%02x scan=0x%02x t=%llu", name, static_cast<unsigned>(message.wParam), scan, taken);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // Click positions are logged in the screen's pixels, whatever the DPI.
    SetProcessDPIAware();
    LineLog log(__argc > 1 ? __argv[1] : nullptr);
    const char* title = __argc > 2 ? __argv[2] : kDefaultTitle;
    const bool hangs = __argc > 3 && lstrcmpA(__argv[3], "hang") == 0;

    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &TargetProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassExA(&windowClass)) return 1;

    TargetWindow target;
    HWND window = CreateWindowExA(0, kClassName, title, WS_OVERLAPPEDWINDOW, 300, 200, 420, 260, nullptr, nullptr,
                                  instance, &target);
    if (!window) return 1;
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(target.edit);
    log.Line("ready hwnd=%lu edit=%lu", HandleToULong(window), HandleToULong(target.edit));

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        LogKeyMessage(log, message);
        if (message.message == WM_LBUTTONDOWN)
            log.Line("click x=%ld y=%ld", static_cast<long>(message.pt.x), static_cast<long>(message.pt.y));
        // The system makes a press a double click by its time and place after the previous one.
        if (message.message == WM_LBUTTONDBLCLK)
            log.Line("double click x=%ld y=%ld", static_cast<long>(message.pt.x), static_cast<long>(message.pt.y));
        TranslateMessage(&message);
        DispatchMessageA(&message);
        if (hangs && message.message == WM_CHAR && message.wParam == '~') {
            log.Line("hang");
            Sleep(kHangMs);
        }
    }
    return 0;
}
