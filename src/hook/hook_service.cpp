#include "hook/hook_service.h"

#include <cstddef>

#include "core/messages.h"
#include "hook/operation_journal.h"

namespace {

constexpr UINT kInstallRequest = WM_APP + 1;  // wParam HookKind → hook id
constexpr UINT kRemoveRequest = WM_APP + 2;   // wParam hook id → hooks left
constexpr UINT kShutdownRequest = WM_APP + 3;
constexpr UINT kTimingRequest = WM_APP + 4;      // wParam on
constexpr UINT kTimingReadRequest = WM_APP + 5;  // lParam TpwHookTimings*
constexpr UINT kMaskRequest = WM_APP + 6;
constexpr UINT_PTR kProgramsTimer = 1;
constexpr UINT_PTR kWatchTimer = 2;
constexpr UINT_PTR kHookCheckTimer = 3;
constexpr UINT kWatchIntervalMs = 150;
constexpr UINT kHookCheckIntervalMs = 500;
// Bursts of window creation (a program starting) become one report.
constexpr UINT kProgramsDelayMs = 250;
constexpr DWORD kThreadStartTimeoutMs = 10000;
constexpr DWORD kThreadStopTimeoutMs = 5000;
// An unassigned virtual key: it means nothing to any program, yet counts as
// "another key" between an Alt or Win press and its release.
constexpr WORD kMaskKey = 0xE8;
constexpr char kControlClass[] = "TpwHookControl";

constexpr std::size_t kMainWindowOffset = offsetof(ActivationTable, MainWindow);

HMODULE ThisModule() noexcept {
    static const char kAnchor = 0;
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, &kAnchor,
                       &module);
    return module;
}

// The hook thread runs our code: the library must stay loaded for the rest of the process.
void PinThisModule() noexcept {
    static const char kAnchor = 0;
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN, &kAnchor, &module);
}

std::uint64_t Now() noexcept {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<std::uint64_t>(counter.QuadPart);
}

WatchReport WatchMouse(WaitWatch& watch, WPARAM message, bool injected) noexcept {
    const DWORD tick = GetTickCount();
    switch (message) {
        case WM_MOUSEMOVE: return watch.OnMouseMove(injected, tick);
        case WM_LBUTTONDOWN: return watch.OnMouseButton(MouseButton::Left, true, injected, tick);
        case WM_RBUTTONDOWN: return watch.OnMouseButton(MouseButton::Right, true, injected, tick);
        case WM_MBUTTONDOWN: return watch.OnMouseButton(MouseButton::Middle, true, injected, tick);
        case WM_LBUTTONUP: return watch.OnMouseButton(MouseButton::Left, false, injected, tick);
        case WM_RBUTTONUP: return watch.OnMouseButton(MouseButton::Right, false, injected, tick);
        case WM_MBUTTONUP: return watch.OnMouseButton(MouseButton::Middle, false, injected, tick);
        default: return {};
    }
}

bool IsDown(int virtualKey) noexcept { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }

InputSource SourceOf(bool injected, ULONG_PTR extraInfo) noexcept {
    if (!injected) return InputSource::User;
    return extraInfo == kOwnInputTag ? InputSource::ThisProgram : InputSource::OtherProgram;
}

LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam) noexcept {
    if (code != HC_ACTION) return CallNextHookEx(nullptr, code, wParam, lParam);
    return HookService::Instance().OnKeyboard(code, wParam, lParam);
}

LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam) noexcept {
    if (code != HC_ACTION) return CallNextHookEx(nullptr, code, wParam, lParam);
    return HookService::Instance().OnMouse(code, wParam, lParam);
}

LRESULT CALLBACK SwapProc(int code, WPARAM wParam, LPARAM lParam) noexcept {
    if (code != HC_ACTION) return CallNextHookEx(nullptr, code, wParam, lParam);
    return HookService::Instance().OnSwap(code, wParam, lParam);
}

void CALLBACK WinEventProc(HWINEVENTHOOK, DWORD event, HWND window, LONG, LONG, DWORD, DWORD) noexcept {
    if (event == EVENT_SYSTEM_FOREGROUND) HookService::Instance().ReportForeground(window);
}

struct WindowsSignature {
    std::uint32_t count = 0;
    std::uint32_t sum = 0;
};

BOOL CALLBACK AddToSignature(HWND window, LPARAM parameter) noexcept {
    auto& signature = *reinterpret_cast<WindowsSignature*>(parameter);
    ++signature.count;
    signature.sum += static_cast<std::uint32_t>(HandleToULong(window)) * 2654435761u;
    return TRUE;
}

void Accumulate(std::uint32_t& count, std::uint64_t& total, std::uint64_t& maximum, std::uint64_t ticks) noexcept {
    ++count;
    total += ticks;
    if (ticks > maximum) maximum = ticks;
}

}  // namespace

HookService& HookService::Instance() noexcept {
    static HookService service;
    return service;
}

//--- program side

std::uint32_t HookService::Install(HookKind kind) noexcept {
    std::lock_guard lock(apiLock_);
    if (!control_ && !StartThread()) return 0;
    return static_cast<std::uint32_t>(SendMessageA(control_, kInstallRequest, static_cast<WPARAM>(kind), 0));
}

void HookService::Remove(std::uint32_t hook) noexcept {
    std::lock_guard lock(apiLock_);
    if (!control_ || hook == 0) return;
    const LRESULT left = SendMessageA(control_, kRemoveRequest, hook, 0);
    if (left == 0) StopThread();
}

std::uint32_t HookService::SetTiming(bool on) noexcept {
    std::lock_guard lock(apiLock_);
    if (!control_) return 0;
    SendMessageA(control_, kTimingRequest, on ? 1 : 0, 0);
    return 1;
}

std::uint32_t HookService::ReadTiming(TpwHookTimings& out) noexcept {
    std::lock_guard lock(apiLock_);
    if (!control_) return 0;
    SendMessageA(control_, kTimingReadRequest, 0, reinterpret_cast<LPARAM>(&out));
    return 1;
}

bool HookService::StartThread() noexcept {
    // A thread that did not end when last asked (or did not start in time) must be gone
    // before another one may touch the same state.
    if (thread_ && WaitForSingleObject(thread_.get(), kThreadStopTimeoutMs) != WAIT_OBJECT_0) return false;
    thread_.reset();
    if (!ready_) ready_.reset(CreateEventA(nullptr, FALSE, FALSE, nullptr));
    if (!ready_) return false;
    ResetEvent(ready_.get());
    UniqueKernelHandle thread(CreateThread(nullptr, 0, &HookService::ThreadMain, this, 0, nullptr));
    if (!thread) return false;
    const HANDLE waits[2] = {ready_.get(), thread.get()};
    const DWORD woke = WaitForMultipleObjects(2, waits, FALSE, kThreadStartTimeoutMs);
    // The thread only touches this object and the event, which both live as long as the
    // process: when it is late, it is kept and waited for before the next start.
    thread_ = std::move(thread);
    return woke == WAIT_OBJECT_0 && control_.load() != nullptr;
}

void HookService::StopThread() noexcept {
    SendMessageA(control_, kShutdownRequest, 0, 0);
    control_ = nullptr;
    if (WaitForSingleObject(thread_.get(), kThreadStopTimeoutMs) == WAIT_OBJECT_0) thread_.reset();
}

//--- hook thread

DWORD WINAPI HookService::ThreadMain(void* parameter) noexcept {
    HookService& self = *static_cast<HookService*>(parameter);
    PinThisModule();
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);

    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &HookService::ControlProc;
    windowClass.hInstance = ThisModule();
    windowClass.lpszClassName = kControlClass;
    // A second run of the thread finds the class its first run registered.
    const bool registered = RegisterClassExA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    if (registered)
        self.control_ =
            CreateWindowExA(0, kControlClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ThisModule(), nullptr);
    SetEvent(self.ready_.get());
    if (!self.control_) return 1;
    // Every key, whether or not the hooks are called, for the watchdog (nothing is read from it).
    RAWINPUTDEVICE keyboard{0x01, 0x06, RIDEV_INPUTSINK, self.control_.load()};
    RegisterRawInputDevices(&keyboard, 1, sizeof keyboard);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}

LRESULT CALLBACK HookService::ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    return Instance().HandleControl(window, message, wParam, lParam);
}

LRESULT HookService::HandleControl(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    switch (message) {
        case kInstallRequest: return static_cast<LRESULT>(InstallOnThread(static_cast<HookKind>(wParam)));
        case kRemoveRequest: return RemoveOnThread(static_cast<std::uint32_t>(wParam));
        case kShutdownRequest:
            for (Slot& slot : slots_) slot = Slot{};
            KillTimer(window, kProgramsTimer);
            KillTimer(window, kWatchTimer);
            KillTimer(window, kHookCheckTimer);
            KillTimer(window, kRawRetryTimer);
            programsPending_ = false;
            rawCheckPosted_ = false;  // a check still queued goes with the window
            DestroyWindow(window);
            PostQuitMessage(0);
            return 0;
        case kTimingRequest:
            timing_ = wParam != 0;
            timings_ = TpwHookTimings{};
            return 0;
        case kTimingReadRequest: {
            TpwHookTimings result = timings_;
            LARGE_INTEGER frequency;
            QueryPerformanceFrequency(&frequency);
            result.frequency = static_cast<std::uint64_t>(frequency.QuadPart);
            *reinterpret_cast<TpwHookTimings*>(lParam) = result;
            return 0;
        }
        case kWarmTypedCharsRequest: WarmTypedChars(); return 0;
        case kMaskRequest: {
            INPUT inputs[2]{};
            inputs[0].type = INPUT_KEYBOARD;
            inputs[0].ki.wVk = kMaskKey;
            inputs[0].ki.dwExtraInfo = kOwnInputTag;
            inputs[1] = inputs[0];
            inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
            SendInput(2, inputs, sizeof(INPUT));
            return 0;
        }
        case WM_INPUT:
            lastRawKey_ = GetTickCount();
            OnRawInput(lParam);
            return DefWindowProcA(window, message, wParam, lParam);
        case kRawCheckRequest: CheckRawKeys(); return 0;
        case kHookBackRequest: JournalHookOperation("HookBack", static_cast<std::uint32_t>(wParam)); return 0;
        case WM_TIMER:
            if (wParam == kProgramsTimer) {
                KillTimer(window, kProgramsTimer);
                programsPending_ = false;
                if (HWND main = MainWindow()) PostMessageA(main, UM_PROGRAMS, 0, 0);
            } else if (wParam == kWatchTimer) {
                WatchWindows();
            } else if (wParam == kHookCheckTimer) {
                CheckInputHooks();
            } else if (wParam == kCaptureRetryTimer) {
                RetryCaptured();
            } else if (wParam == kRawRetryTimer) {
                CheckRawKeys();
            }
            return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

std::uint32_t HookService::InstallOnThread(HookKind kind) noexcept {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= slots_.size()) return 0;
    Slot slot;
    switch (kind) {
        case HookKind::Keyboard:
        case HookKind::Mouse:
        case HookKind::Swap:
            if (kind == HookKind::Keyboard) {
                ResetFilterFromSystem();
                StartRawWatch();
                if (WantsTypedChars(table_)) PostMessageA(control_, kWarmTypedCharsRequest, 0, 0);
            }
            slot.hook = SetInputHook(kind);
            slot.id = static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(slot.hook.get()));
            if (slot.id != 0 && kind != HookKind::Swap) {
                watchdog_.Installed(GetTickCount());
                SetTimer(control_, kHookCheckTimer, kHookCheckIntervalMs, nullptr);
            }
            break;
        case HookKind::Window:
            slot.foregroundHook.reset(SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr,
                                                      &WinEventProc, 0, 0, WINEVENT_OUTOFCONTEXT));
            slot.id = static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(slot.foregroundHook.get()));
            if (slot.id != 0) {
                lastForeground_ = GetForegroundWindow();
                windowsSignature_ = 0;
                SetTimer(control_, kWatchTimer, kWatchIntervalMs, nullptr);
            }
            break;
    }
    if (slot.id == 0) return 0;
    slots_[index] = std::move(slot);  // a hook of this kind already set is removed here
    return slots_[index].id;
}

UniqueHhook HookService::SetInputHook(HookKind kind) noexcept {
    switch (kind) {
        case HookKind::Keyboard: return UniqueHhook(SetWindowsHookExA(WH_KEYBOARD_LL, &KeyboardProc, ThisModule(), 0));
        case HookKind::Mouse: return UniqueHhook(SetWindowsHookExA(WH_MOUSE_LL, &MouseProc, ThisModule(), 0));
        case HookKind::Swap:
            if (!OpenRemapArea()) return UniqueHhook();
            return UniqueHhook(SetWindowsHookExA(WH_KEYBOARD_LL, &SwapProc, ThisModule(), 0));
        case HookKind::Window: break;
    }
    return UniqueHhook();
}

// The keyboard and mouse hooks are set again, first in the chain once more; the program
// keeps the handles it was given, so its UnHook still finds them.
void HookService::CheckInputHooks() noexcept {
    LASTINPUTINFO info{};
    info.cbSize = sizeof info;
    if (!GetLastInputInfo(&info)) info.dwTime = lastRawKey_;
    // Whichever is later: the system's input time can stand still while the hooks are skipped
    // (seen under Wine); raw keyboard input reaches this thread outside the hook chain.
    const DWORD lastInput = static_cast<LONG>(lastRawKey_ - info.dwTime) > 0 ? lastRawKey_ : info.dwTime;
    const DWORD now = GetTickCount();
    if (!watchdog_.HooksMissedInput(lastInput, now)) return;
    ReinstallInputHooks();
    JournalHookOperation("Rehook", watchdog_.Reinstalls());
}

void HookService::ReinstallInputHooks() noexcept {
    // The remap hook last, so that it stays ahead of the keyboard hook in the chain.
    for (HookKind kind : {HookKind::Keyboard, HookKind::Mouse, HookKind::Swap}) {
        Slot& slot = slots_[static_cast<std::size_t>(kind)];
        if (slot.id == 0) continue;
        // Removed first, then set: Wine calls a hook set again this way as before, not one set
        // beside the old. A failed set leaves the slot empty and the next check tries again.
        slot.hook.reset();
        slot.hook = SetInputHook(kind);
    }
    // Keys pressed or released while the hooks were skipped: take the system's word for them.
    ResetFilterFromSystem();
    watchdog_.Reinstalled(GetTickCount());
    rawWatch_.Reinstalled(MicrosecondClock());
    reinstalls_.store(watchdog_.Reinstalls(), std::memory_order_relaxed);
}

LRESULT HookService::RemoveOnThread(std::uint32_t id) noexcept {
    LRESULT left = 0;
    for (Slot& slot : slots_) {
        if (slot.id == id) slot = Slot{};
        if (slot.id != 0) ++left;
    }
    if (slots_[static_cast<std::size_t>(HookKind::Window)].id == 0) KillTimer(control_, kWatchTimer);
    if (slots_[static_cast<std::size_t>(HookKind::Keyboard)].id == 0 &&
        slots_[static_cast<std::size_t>(HookKind::Mouse)].id == 0)
        KillTimer(control_, kHookCheckTimer);
    return left;
}

void HookService::ResetFilterFromSystem() noexcept {
    ModifierState modifiers;
    modifiers.leftCtrl = IsDown(VK_LCONTROL);
    modifiers.rightCtrl = IsDown(VK_RCONTROL);
    modifiers.leftAlt = IsDown(VK_LMENU);
    modifiers.rightAlt = IsDown(VK_RMENU);
    modifiers.leftShift = IsDown(VK_LSHIFT);
    modifiers.rightShift = IsDown(VK_RSHIFT);
    modifiers.leftWin = IsDown(VK_LWIN);
    modifiers.rightWin = IsDown(VK_RWIN);
    filter_.Reset(modifiers, (GetKeyState(VK_CAPITAL) & 1) != 0);
}

LRESULT HookService::OnKeyboard(int code, WPARAM wParam, LPARAM lParam) noexcept {
    const std::uint64_t start = timing_ ? Now() : 0;
    const auto& event = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    const bool down = wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN;
    watchdog_.SawEvent(GetTickCount());
    const bool late = NoteHookCalled(event.vkCode, down);
    const InputSource source = SourceOf((event.flags & LLKHF_INJECTED) != 0, event.dwExtraInfo);
    // The waits ignore the program's own keystrokes: a macro must not end its own wait.
    const bool injected = source == InputSource::ThisProgram;
    // A capture's stop key is the capture's alone: the filter (and the target) never see it.
    if (CaptureKey(event, down, source, true)) return 1;
    FilterDecision decision = filter_.OnKey(event.vkCode, down, source);
    // A press judged missed was reported then (JudgeMissedKey): this late call only keeps the state.
    if (late && down && (event.vkCode & 0xFF) != VK_CAPITAL) decision.postCount = 0;
    Carry(decision);
    // A key judged missed went into the recording then: its late call must not add it again.
    if (!decision.swallow && !late) CaptureKey(event, down, source, false);
    const char typed = down && !injected && watch_.WantsCharacters() ? TypedCharacter(event) : 0;
    CarryWatch(watch_.OnKey(event.vkCode, down, injected, typed, GetTickCount()));
    ReportTyping(event, down, decision.swallow);
    if (timing_) {
        std::uint32_t ownEvents = 0;
        Accumulate(ownEvents, timings_.keyOwnTicks, timings_.keyOwnMaxTicks, Now() - start);
    }
    const LRESULT result = decision.swallow ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
    if (timing_) Accumulate(timings_.keyEvents, timings_.keyTicks, timings_.keyMaxTicks, Now() - start);
    return result;
}

LRESULT HookService::OnMouse(int code, WPARAM wParam, LPARAM lParam) noexcept {
    const std::uint64_t start = timing_ ? Now() : 0;
    const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
    watchdog_.SawEvent(GetTickCount());
    const InputSource source =
        event ? SourceOf((event->flags & LLMHF_INJECTED) != 0, event->dwExtraInfo) : InputSource::User;
    if (event && CaptureMouse(wParam, *event, source, true)) return 1;
    FilterDecision decision;
    switch (wParam) {
        case WM_LBUTTONDOWN: decision = filter_.OnMouseButton(MouseButton::Left, true, source); break;
        case WM_LBUTTONUP: decision = filter_.OnMouseButton(MouseButton::Left, false, source); break;
        case WM_RBUTTONDOWN: decision = filter_.OnMouseButton(MouseButton::Right, true, source); break;
        case WM_RBUTTONUP: decision = filter_.OnMouseButton(MouseButton::Right, false, source); break;
        case WM_MBUTTONDOWN: decision = filter_.OnMouseButton(MouseButton::Middle, true, source); break;
        case WM_MBUTTONUP: decision = filter_.OnMouseButton(MouseButton::Middle, false, source); break;
        default: break;
    }
    Carry(decision);
    if (event && !decision.swallow) CaptureMouse(wParam, *event, source, false);
    CarryWatch(WatchMouse(watch_, wParam, source == InputSource::ThisProgram));
    ReportMouseInput(wParam, source != InputSource::User);
    const LRESULT result = decision.swallow ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
    if (timing_) Accumulate(timings_.mouseEvents, timings_.mouseTicks, timings_.mouseMaxTicks, Now() - start);
    return result;
}

void HookService::Carry(const FilterDecision& decision) noexcept {
    for (int i = 0; i < decision.postCount; ++i) {
        const PostRequest& post = decision.posts[i];
        HWND target = static_cast<HWND>(ULongToHandle(post.window));
        if (!target) continue;
        const LPARAM lParam = post.lParamIsForeground ? reinterpret_cast<LPARAM>(GetForegroundWindow()) : 0;
        PostMessageA(target, post.message, post.wParam, lParam);
    }
    if (decision.maskModifierRelease) PostMessageA(control_, kMaskRequest, 0, 0);
}

void HookService::CarryWatch(const WatchReport& report) noexcept {
    if (report.count == 0) return;
    HWND main = MainWindow();
    if (!main) return;
    for (int i = 0; i < report.count; ++i)
        PostMessageA(main, report.posts[i].message, report.posts[i].wParam, report.posts[i].lParam);
}

// Hook thread: from the WinEvent and from the watch, whichever sees the change first.
void HookService::ReportForeground(HWND window) noexcept {
    if (!window || window == lastForeground_) return;
    lastForeground_ = window;
    if (HWND main = MainWindow()) PostMessageA(main, UM_FOREGROUND, reinterpret_cast<WPARAM>(window), 0);
    SchedulePrograms();
}

void HookService::WatchWindows() noexcept {
    ReportForeground(GetForegroundWindow());
    WindowsSignature signature;
    EnumWindows(&AddToSignature, reinterpret_cast<LPARAM>(&signature));
    const std::uint32_t value = signature.sum ^ (signature.count * 40503u);
    if (windowsSignature_ != 0 && value != windowsSignature_) SchedulePrograms();
    windowsSignature_ = value;
}

void HookService::SchedulePrograms() noexcept {
    if (programsPending_) return;
    programsPending_ = SetTimer(control_, kProgramsTimer, kProgramsDelayMs, nullptr) != 0;
}

HWND HookService::MainWindow() noexcept {
    return static_cast<HWND>(ULongToHandle(table_.ReadUint32(kMainWindowOffset)));
}
