#include <windows.h>

#include "player/input_drain_win32.h"

#include "core/messages.h"

namespace {

// Unassigned: no program gives it a meaning, no layout a character.
constexpr BYTE kMarkerKey = 0xE8;
constexpr SHORT kDownBit = static_cast<SHORT>(0x8000);

// While attached, this thread reads the key state as the other thread's message retrieval
// leaves it; detached again whatever way the wait ends.
class ThreadInputLink {
public:
    ThreadInputLink(DWORD self, DWORD other) : self_(self), other_(other) {
        attached_ = AttachThreadInput(self_, other_, TRUE) != FALSE;
    }
    ~ThreadInputLink() {
        if (attached_) AttachThreadInput(self_, other_, FALSE);
    }
    ThreadInputLink(const ThreadInputLink&) = delete;
    ThreadInputLink& operator=(const ThreadInputLink&) = delete;
    bool Attached() const { return attached_; }

private:
    DWORD self_, other_;
    bool attached_ = false;
};

// A thread that cannot be attached (another desktop, a program of higher integrity): one
// round trip through its message retrieval is the best that can be had.
bool RoundTrip(HWND window, std::uint32_t timeoutMs) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeoutMs, &result) != 0;
}

// Sent messages still reach this thread while it waits (a program that broadcasts while
// it takes its input must not wait for us in turn).
void WaitOneTick() {
    if (MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_SENDMESSAGE) == WAIT_OBJECT_0) {
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

}  // namespace

// Input goes to the foreground thread in the order it was sent: once that thread has
// taken the marker's press, sent last, it has taken everything before it. The press is
// watched, not the toggle state: under Wine the toggle bit read after attaching does not
// always follow the thread's own (measured: half the waits ran into the time limit).
bool InputDrainWin32::WaitUntilTaken(std::uint32_t timeoutMs) {
    HWND foreground = GetForegroundWindow();
    if (foreground == nullptr) return true;
    const DWORD thread = GetWindowThreadProcessId(foreground, nullptr);
    const DWORD self = GetCurrentThreadId();
    // Our own windows take their input through the player's own message handling.
    if (thread == 0 || thread == self) return true;
    const ThreadInputLink link(self, thread);
    if (!link.Attached()) return RoundTrip(foreground, timeoutMs);
    // A marker left down (its release not taken after an earlier time-out) must be seen
    // coming up first, or its old press would count as the new one.
    bool sawUp = (GetKeyState(kMarkerKey) & kDownBit) == 0;
    if (!sawUp) keybd_event(kMarkerKey, 0, KEYEVENTF_KEYUP, kOwnInputTag);
    keybd_event(kMarkerKey, 0, 0, kOwnInputTag);
    const DWORD start = GetTickCount();
    bool taken = false;
    for (;;) {
        const bool down = (GetKeyState(kMarkerKey) & kDownBit) != 0;
        if (!down) sawUp = true;
        if (down && sawUp) {
            taken = true;
            break;
        }
        if (GetTickCount() - start >= timeoutMs) break;
        WaitOneTick();
    }
    keybd_event(kMarkerKey, 0, KEYEVENTF_KEYUP, kOwnInputTag);
    return taken;
}
