// PTFINDER.EXE: the mouse locator. A small topmost window follows the pointer and shows its position
// on the screen and relative to the foreground window's top-left corner: the two numbers a user
// types into the Mouse Commands dialog for "Relative To Screen" and "Relative To Window".
// Holding Ctrl stops it following, so that its close button can be reached.
#include <windows.h>

#include <climits>
#include <cstdio>
#include <string>

namespace {

constexpr char kClassName[] = "TpwMouseLocator";
constexpr char kCaption[] = "Mouse Locator";
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollMs = 50;
constexpr int kWidth = 190, kHeight = 96;
constexpr int kOffset = 18;  // keeps the window off the pointer, so it never covers what is pointed at

// A window timer, killed with the window's life.
class WindowTimer {
public:
    WindowTimer() = default;
    WindowTimer(const WindowTimer&) = delete;
    WindowTimer& operator=(const WindowTimer&) = delete;
    ~WindowTimer() { Stop(); }
    bool Start(HWND hwnd, UINT_PTR id, UINT ms) {
        Stop();
        if (SetTimer(hwnd, id, ms, nullptr) == 0) return false;
        hwnd_ = hwnd, id_ = id;
        return true;
    }
    void Stop() {
        if (hwnd_ != nullptr) KillTimer(hwnd_, id_);
        hwnd_ = nullptr;
    }

private:
    HWND hwnd_ = nullptr;
    UINT_PTR id_ = 0;
};

class LocatorWindow {
public:
    bool Create(HINSTANCE instance);

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool CreateChildren();
    void Poll();
    void ShowPosition(POINT at);
    void Follow(POINT at);

    HWND hwnd_ = nullptr;
    HWND text_ = nullptr;
    WindowTimer timer_;
    POINT last_{LONG_MIN, LONG_MIN};
    HWND lastForeground_ = nullptr;
    RECT lastForegroundRect_{};
    std::string shown_;
};

bool LocatorWindow::Create(HINSTANCE instance) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_INFOBK + 1));
    wc.lpszClassName = kClassName;
    if (!RegisterClassA(&wc)) return false;
    POINT at{};
    if (!GetCursorPos(&at)) at = POINT{0, 0};
    hwnd_ = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClassName, kCaption,
                            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_BORDER, at.x + kOffset, at.y + kOffset, kWidth,
                            kHeight, nullptr, nullptr, instance, this);
    if (hwnd_ == nullptr) return false;
    if (!CreateChildren() || !timer_.Start(hwnd_, kPollTimer, kPollMs)) {
        DestroyWindow(hwnd_);
        return false;
    }
    Poll();
    // Shown without the activation: the window the user points into stays the foreground window.
    ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    return true;
}

bool LocatorWindow::CreateChildren() {
    RECT client{};
    if (!GetClientRect(hwnd_, &client)) return false;
    text_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 6, 4, client.right - 12,
                            client.bottom - 8, hwnd_, nullptr,
                            reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hwnd_, GWLP_HINSTANCE)), nullptr);
    if (text_ == nullptr) return false;
    SendMessageA(text_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return true;
}

LRESULT CALLBACK LocatorWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<LocatorWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->hwnd_ = hwnd;
    }
    auto* self = reinterpret_cast<LocatorWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
    // An exception must not cross into the system's dispatch.
    try {
        return self->Handle(message, wParam, lParam);
    } catch (...) {
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

LRESULT LocatorWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == kPollTimer) Poll();
            return 0;
        case WM_CTLCOLORSTATIC: {
            // The static shares the window's tooltip colours.
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
            SetBkColor(dc, GetSysColor(COLOR_INFOBK));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_INFOBK));
        }
        case WM_DESTROY:
            timer_.Stop();
            PostQuitMessage(0);
            return 0;
        default: return DefWindowProcA(hwnd_, message, wParam, lParam);
    }
}

void LocatorWindow::Poll() {
    POINT at{};
    if (!GetCursorPos(&at)) return;  // e.g. a secure desktop: keep the last position shown
    ShowPosition(at);
    if (at.x == last_.x && at.y == last_.y) return;
    last_ = at;
    if ((GetAsyncKeyState(VK_CONTROL) & 0x8000) == 0) Follow(at);
}

void LocatorWindow::ShowPosition(POINT at) {
    // The foreground window is the one "Relative To Window" moves against; never ourselves.
    HWND foreground = GetForegroundWindow();
    if (foreground == hwnd_) foreground = lastForeground_;
    RECT rect{};
    if (foreground != nullptr && IsWindow(foreground) && GetWindowRect(foreground, &rect)) {
        lastForeground_ = foreground, lastForegroundRect_ = rect;
    } else {
        lastForeground_ = nullptr;
    }
    char text[128];
    if (lastForeground_ != nullptr)
        std::snprintf(text, sizeof text,
                      "Screen:  X %ld,  Y %ld\r\nWindow:  X %ld,  Y %ld\r\nHold Ctrl to keep it still",
                      static_cast<long>(at.x), static_cast<long>(at.y), static_cast<long>(at.x - rect.left),
                      static_cast<long>(at.y - rect.top));
    else
        std::snprintf(text, sizeof text, "Screen:  X %ld,  Y %ld\r\nWindow:  none\r\nHold Ctrl to keep it still",
                      static_cast<long>(at.x), static_cast<long>(at.y));
    if (shown_ == text) return;  // no flicker while the pointer rests
    if (SetWindowTextA(text_, text)) shown_ = text;
}

// Beside the pointer, below and to the right, flipped to the other side near a screen edge.
void LocatorWindow::Follow(POINT at) {
    RECT bounds{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (HMONITOR monitor = MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST)) {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (GetMonitorInfoA(monitor, &info)) bounds = info.rcWork;
    }
    RECT own{};
    if (!GetWindowRect(hwnd_, &own)) return;
    const int width = own.right - own.left, height = own.bottom - own.top;
    int x = at.x + kOffset, y = at.y + kOffset;
    if (x + width > bounds.right) x = at.x - kOffset - width;
    if (y + height > bounds.bottom) y = at.y - kOffset - height;
    if (x < bounds.left) x = bounds.left;
    if (y < bounds.top) y = bounds.top;
    SetWindowPos(hwnd_, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // One locator is enough: a second start brings the first one back to view.
    if (HWND running = FindWindowA(kClassName, nullptr)) {
        ShowWindow(running, SW_SHOWNOACTIVATE);
        return 0;
    }
    LocatorWindow window;
    if (!window.Create(instance)) {
        MessageBoxA(nullptr, "The mouse locator could not create its window.", kCaption, MB_OK | MB_ICONERROR);
        return 1;
    }
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
