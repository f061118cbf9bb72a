// Another program that hooks the keyboard, as automation and accessibility tools do: it sets
// its own low-level keyboard hook (passing every event on), shows a window with an edit
// control to type into, and ends on WM_CLOSE without removing its hook.
//   tpwhooker.exe [window title]
#include <windows.h>

namespace {

constexpr char kClassName[] = "TpwHookerWindow";

HWND g_edit = nullptr;  // a test program of one window: its state lives here

LRESULT CALLBACK PassOn(int code, WPARAM wParam, LPARAM lParam) noexcept {
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK HookerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    switch (message) {
        case WM_CREATE:
            g_edit = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 0, 0,
                                     window, nullptr, nullptr, nullptr);
            return g_edit ? 0 : -1;
        case WM_SIZE:
            if (g_edit) MoveWindow(g_edit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        case WM_SETFOCUS:
        case WM_ACTIVATE:
            if (g_edit && (message == WM_SETFOCUS || LOWORD(wParam) != WA_INACTIVE)) SetFocus(g_edit);
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    // The title as the only argument, quoted when it holds blanks.
    char title[256] = "TPW Hooker";
    if (commandLine && *commandLine) {
        const char* from = commandLine[0] == '"' ? commandLine + 1 : commandLine;
        lstrcpynA(title, from, sizeof title);
        const int length = lstrlenA(title);
        if (length > 0 && title[length - 1] == '"') title[length - 1] = 0;
    }
    // Deliberately never removed: the process ends with its hook still set.
    if (!SetWindowsHookExA(WH_KEYBOARD_LL, &PassOn, instance, 0)) return 2;

    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = &HookerProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    if (!RegisterClassA(&windowClass)) return 3;
    HWND window = CreateWindowExA(0, kClassName, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 560, 60, 360, 200, nullptr,
                                  nullptr, instance, nullptr);
    if (!window) return 4;

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
