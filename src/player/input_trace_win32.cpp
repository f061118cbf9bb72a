/*
 * Writes one diagnostic line per synthesised event to the file named by TPW_INPUT_TRACE. The
 * constructor opens that file once, and Line returns at once when it is not open. Each line adds
 * the top-level window under the pointer with its title, the foreground window and the mouse
 * capture.
 */
#include <windows.h>

#include "player/input_trace_win32.h"

#include <cstdio>

InputTraceWin32::InputTraceWin32() {
    char path[MAX_PATH] = {};
    // A result of 0 (variable unset) or of MAX_PATH or more (name too long for the buffer) leaves
    // the trace off.
    const DWORD length = GetEnvironmentVariableA("TPW_INPUT_TRACE", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    // OPEN_ALWAYS creates the file or reuses an existing one, and FILE_APPEND_DATA puts each write
    // at its end.
    file_.reset(CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
}

void InputTraceWin32::Line(const char* what, std::int32_t a, std::int32_t b) {
    if (!file_) return;
    POINT at{-1, -1};
    // A failed pointer read is logged as -1,-1.
    if (!GetCursorPos(&at)) at = POINT{-1, -1};
    // The window a button would reach there, the foreground, and the window that has the mouse captured.
    HWND under = WindowFromPoint(at);
    HWND top = under ? GetAncestor(under, GA_ROOT) : nullptr;
    char title[40] = {};
    if (top && GetWindowTextA(top, title, sizeof title) <= 0) title[0] = 0;
    HWND foreground = GetForegroundWindow();
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    const DWORD thread = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
    // The capture is logged as null when there is no foreground window or its thread info cannot
    // be read.
    if (!thread || !GetGUIThreadInfo(thread, &gui)) gui.hwndCapture = nullptr;
    char line[256];
    const int n =
        std::snprintf(line, sizeof line, "%lu %s %ld %ld at=%ld,%ld under=%p(%s) fg=%p capture=%p\r\n",
                      static_cast<unsigned long>(GetTickCount()), what, static_cast<long>(a), static_cast<long>(b),
                      static_cast<long>(at.x), static_cast<long>(at.y), static_cast<void*>(top), title,
                      static_cast<void*>(foreground), static_cast<void*>(gui.hwndCapture));
    // A line cut short by snprintf is dropped, not written in part.
    if (n <= 0 || n >= static_cast<int>(sizeof line)) return;
    DWORD written = 0;
    // A diagnostic line that could not be written changes nothing the program does.
    if (!WriteFile(file_.get(), line, static_cast<DWORD>(n), &written, nullptr)) return;
}
