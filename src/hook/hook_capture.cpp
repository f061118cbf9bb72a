// The hook thread's side of a capture: what the recorder needs from the system
// (characters, positions, the foreground window) and posting its text.
#include <cstddef>

#include "core/messages.h"
#include "hook/hook_service.h"

namespace {

std::uint32_t Handle32(HWND window) noexcept { return static_cast<std::uint32_t>(HandleToULong(window)); }

}  // namespace

bool HookService::CaptureKey(const KBDLLHOOKSTRUCT& event, bool down, InputSource source, bool stopOnly) noexcept {
    try {
        const auto virtualKey = static_cast<std::uint8_t>(event.vkCode & 0xFF);
        if (stopOnly) {
            const CaptureStep step = capture_.StopKey(virtualKey, down, source, filter_.Modifiers());
            CarryCapture(step);
            return step.swallow;
        }
        if (source == InputSource::ThisProgram || !capture_.Recording(filter_.Modifiers())) return false;
        CaptureKeyEvent key;
        key.virtualKey = virtualKey;
        key.down = down;
        key.typed = down ? TypedCharacter(event) : 0;
        key.plain = down ? PlainCharacter(event) : 0;
        key.time = event.time;
        CarryCapture(capture_.Key(key, source, filter_.Modifiers()));
    } catch (...) {
        // Out of memory on the hook thread: the event still passes.
    }
    return false;
}

bool HookService::CaptureMouse(WPARAM message, const MSLLHOOKSTRUCT& event, InputSource source,
                               bool stopOnly) noexcept {
    try {
        CaptureMouseEvent mouse;
        switch (message) {
            case WM_MOUSEMOVE: mouse.kind = CaptureMouseKind::Move; break;
            case WM_LBUTTONDOWN:
                mouse.kind = CaptureMouseKind::ButtonDown;
                mouse.button = CaptureButton::Left;
                break;
            case WM_LBUTTONUP:
                mouse.kind = CaptureMouseKind::ButtonUp;
                mouse.button = CaptureButton::Left;
                break;
            case WM_RBUTTONDOWN:
                mouse.kind = CaptureMouseKind::ButtonDown;
                mouse.button = CaptureButton::Right;
                break;
            case WM_RBUTTONUP:
                mouse.kind = CaptureMouseKind::ButtonUp;
                mouse.button = CaptureButton::Right;
                break;
            case WM_MBUTTONDOWN:
                mouse.kind = CaptureMouseKind::ButtonDown;
                mouse.button = CaptureButton::Middle;
                break;
            case WM_MBUTTONUP:
                mouse.kind = CaptureMouseKind::ButtonUp;
                mouse.button = CaptureButton::Middle;
                break;
            case WM_MOUSEWHEEL:
                mouse.kind = CaptureMouseKind::Wheel;
                mouse.wheelDelta = static_cast<short>(HIWORD(event.mouseData));
                break;
            default: return false;
        }
        const bool button = mouse.kind == CaptureMouseKind::ButtonDown || mouse.kind == CaptureMouseKind::ButtonUp;
        if (stopOnly) {
            if (!button) return false;
            // Hot keys name the logical buttons; the hook reports the physical ones.
            MouseButton logical = static_cast<MouseButton>(static_cast<int>(mouse.button));
            if (table_.ReadByte(offsetof(ActivationTable, MouseSwapped)) != 0) {
                if (logical == MouseButton::Left)
                    logical = MouseButton::Right;
                else if (logical == MouseButton::Right)
                    logical = MouseButton::Left;
            }
            const CaptureStep step =
                capture_.StopButton(logical, mouse.kind == CaptureMouseKind::ButtonDown, source, filter_.Modifiers());
            CarryCapture(step);
            return step.swallow;
        }
        if (source == InputSource::ThisProgram || !capture_.Recording(filter_.Modifiers())) return false;
        if (!capture_.Options().mouse) return false;
        mouse.point = {event.pt.x, event.pt.y};
        mouse.time = event.time;
        const CaptureEncoderOptions& options = capture_.Options();
        if (options.relativeTo == MouseReference::Window || options.windowSize) {
            HWND foreground = GetForegroundWindow();
            RECT rect{};
            if (foreground && GetWindowRect(foreground, &rect)) {
                mouse.window = Handle32(foreground);
                mouse.windowOrigin = {rect.left, rect.top};
                mouse.windowWidth = rect.right - rect.left;
                mouse.windowHeight = rect.bottom - rect.top;
            }
        }
        CarryCapture(capture_.Mouse(mouse, source, filter_.Modifiers()));
    } catch (...) {}
    return false;
}

// The user typed the key, so it belongs in the recording as much as the ones the hook saw;
// the keys missed in one run are judged together, in the order they came.
bool HookService::CaptureMissedKey(const MissedKey& missed) noexcept {
    try {
        const CaptureStep stop = capture_.StopKey(missed.key, missed.down, InputSource::User, missed.modifiers);
        CarryCapture(stop);
        if (stop.swallow) {
            capture_.KeepRelease(missed.key);
            return true;
        }
        if (!capture_.Recording(missed.modifiers)) return false;
        KBDLLHOOKSTRUCT event{};
        event.vkCode = missed.key;
        event.scanCode = MapVirtualKeyA(missed.key, MAPVK_VK_TO_VSC);
        CaptureKeyEvent key;
        key.virtualKey = missed.key;
        key.down = missed.down;
        if (missed.down) {
            key.typed = TypedCharacter(event, missed.modifiers, filter_.CapsLockOn());
            key.plain = PlainCharacter(event);
        }
        key.time = GetTickCount();
        CarryCapture(capture_.Key(key, InputSource::User, missed.modifiers));
    } catch (...) {
        // Out of memory on the hook thread: the key is lost to the recording only.
    }
    return false;
}

void HookService::CarryCapture(const CaptureStep& step) noexcept {
    if (step.window == 0 || (step.text.empty() && !step.ended)) return;
    try {
        PostCaptured(captured_.Send(step.text, step.ended, step.window, step.index));
    } catch (...) {
        // Out of memory for text that did not fit: what was queued still goes.
    }
}

// Nothing captured is dropped: a post that fails is owed and tried again on a timer.
void HookService::PostCaptured(const CaptureOutbox::Posts& posts) noexcept {
    HWND target = static_cast<HWND>(ULongToHandle(captured_.Window()));
    const WPARAM index = captured_.Index();
    if (posts.wake && !PostMessageA(target, UM_CAPTURECHAR, index, 0)) captured_.WakeFailed();
    if (posts.end && !PostMessageA(target, UM_CAPTUREEND, index, 0)) captured_.EndFailed();
    if (captured_.Owed() && control_) SetTimer(control_, kCaptureRetryTimer, kCaptureRetryMs, nullptr);
}

void HookService::RetryCaptured() noexcept {
    try {
        PostCaptured(captured_.Retry());
    } catch (...) {}
    if (!captured_.Owed()) KillTimer(control_, kCaptureRetryTimer);
}
