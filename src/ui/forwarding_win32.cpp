#include "ui/forwarding_win32.h"

#include <windows.h>

#include "ui/named_objects_win32.h"

void ForwardCommandLine(const std::string& commandLine) {
    const UINT message = RegisterWindowMessageA(kForwardMessageName);
    // Synchronous, so the receiver has every character before we exit; a hung
    // top-level window of some other program must not hang this start forever.
    auto send = [message](LPARAM value, WPARAM kind = 0) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(HWND_BROADCAST, message, kind, value, SMTO_ABORTIFHUNG, 5000, &ignored);
    };
    send(0, kForwardBegin);
    for (char c : commandLine) {
        const auto value = static_cast<unsigned char>(c);
        if (value != 0) send(value);
    }
    send(0);
}
