#pragma once
// The window procedure of every window class we register. Each window belongs to one C++
// object: the object comes in through CreateWindowEx's last argument and gets the messages
// until WM_NCDESTROY, after which it no longer holds the handle. An exception never crosses
// into the system's dispatch.
#include <windows.h>

// T declares `HWND hwnd_` and `LRESULT HandleMessage(UINT, WPARAM, LPARAM)` (befriending this
// function when they are private). It may also declare
//   void OnDetached() noexcept        — the window has let go of the object (WM_NCDESTROY);
//   LRESULT OnHandlerFailed() noexcept — the answer to a message whose handler threw
//                                        (the message's default handling otherwise).
template <class T>
LRESULT CALLBACK WindowProcOf(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<T*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<T*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        if constexpr (requires { self->OnDetached(); }) self->OnDetached();
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    try {
        return self->HandleMessage(message, wParam, lParam);
    } catch (...) {
        if constexpr (requires { self->OnHandlerFailed(); }) return self->OnHandlerFailed();
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

// Lets go of a window's object before the window goes, so that it cannot call back into a
// half-destroyed object; then destroys the window.
inline void HwndDetachAndDestroy(HWND hwnd) {
    if (hwnd == nullptr) return;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    DestroyWindow(hwnd);
}

// Registers the class unless this module already has it; false when it has none afterwards.
bool RegisterWindowClassOnce(const WNDCLASSEXA& windowClass);
