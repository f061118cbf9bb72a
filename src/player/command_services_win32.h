#pragma once
// The window, shell, clipboard and semaphore services of the commands, through Win32.
#include <windows.h>

#include "player/command_services.h"

class WindowControlWin32 : public WindowControl {
public:
    void SendSystemCommand(WindowId window, SystemCommand command, std::uint32_t timeoutMs) override;
    void ShowWindow(WindowId window, bool visible) override;
    void PostQuit(WindowId window) override;
    void SetSize(WindowId window, std::int32_t width, std::int32_t height) override;
    void SetPosition(WindowId window, std::int32_t left, std::int32_t top) override;
};

class ShellWin32 : public Shell {
public:
    explicit ShellWin32(HWND owner) : owner_(owner) {}
    std::uint32_t Execute(std::string_view verb, const std::string& target, const std::string& parameters) override;

private:
    HWND owner_;
};

// Text goes to and comes from the clipboard directly, whole: no edit control between
// (whose default limit would cut long text).
class ClipboardWin32 : public Clipboard {
public:
    explicit ClipboardWin32(HWND owner) : owner_(owner) {}
    bool SetText(const std::string& text) override;
    std::string GetText() override;
    bool SetBitmap(const ClipboardBitmap& bitmap) override;

private:
    HWND owner_;
};

class TimedSemaphoreWin32 : public TimedSemaphore {
public:
    void Wait(const std::string& name, std::uint32_t milliseconds) override;
};
