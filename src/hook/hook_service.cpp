#include "hook/hook_service.h"

#include <cstddef>

#include "core/messages.h"

namespace {

constexpr UINT kInstallRequest = WM_APP + 1;  // wParam HookKind → hook id
constexpr UINT kRemoveRequest = WM_APP + 2;   // wParam hook id → hooks left
constexpr UINT kShutdownRequest = WM_APP + 3;
constexpr UINT kTimingRequest = WM_APP + 4;      // wParam on
constexpr UINT kTimingReadRequest = WM_APP + 5;  // lParam TpwHookTimings*
constexpr UINT kMaskRequest = WM_APP + 6;
constexpr UINT_PTR kProgramsTimer = 1;
constexpr UINT_PTR kWatchTimer = 2;
constexpr UINT kWatchIntervalMs = 150;
// Bursts of window creation (a program starting) become one report.
constexpr UINT kProgramsDelayMs = 250;
constexpr DWORD kThreadStartTimeoutMs = 10000;
constexpr DWORD kThreadStopTimeoutMs = 5000;
// An unassigned virtual key: it means nothing to any program, yet counts as
// "another key" between an Alt or Win press and its release.
constexpr WORD kMaskKey = 0xE8;
constexpr char kControlClass[] = "TpwHookControl";

constexpr std::size_t kMainWindowOffset = offsetof(ActivationTable, MainWindow);
constexpr std::size_t kSecondWindowOffset = offsetof(ActivationTable, SecondWindow);

struct ThreadStart {
    HookService* service;
    HANDLE ready;
};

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

bool IsDown(int virtualKey) noexcept { return (GetAsyncKeyState(virtualKey) & 0x8000) != 0; }

LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam) noexcept {
    if (code != HC_ACTION) return CallNextHookEx(nullptr, code, wParam, lParam);
    return HookService::Instance().OnKeyboard(code, wParam, lParam);
}

LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam) noexcept {
    if (code != HC_ACTION) return CallNextHookEx(nullptr, code, wParam, lParam);
    return HookService::Instance().OnMouse(code, wParam, lParam);
}

// Key remapping is not done here yet: the hook only keeps its place in the chain.
LRESULT CALLBACK SwapProc(int code, WPARAM wParam, LPARAM lParam) noexcept {
    return CallNextHookEx(nullptr, code, wParam, lParam);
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
    UniqueKernelHandle ready(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!ready) return false;
    ThreadStart start{this, ready.get()};
    UniqueKernelHandle thread(CreateThread(nullptr, 0, &HookService::ThreadMain, &start, 0, nullptr));
    if (!thread) return false;
    const HANDLE waits[2] = {ready.get(), thread.get()};
    const DWORD woke = WaitForMultipleObjects(2, waits, FALSE, kThreadStartTimeoutMs);
    if (woke != WAIT_OBJECT_0 || !control_) {
        // The thread failed to make its window and has ended (or is ending) by itself.
        WaitForSingleObject(thread.get(), kThreadStopTimeoutMs);
        return false;
    }
    thread_ = std::move(thread);
    return true;
}

void HookService::StopThread() noexcept {
    SendMessageA(control_, kShutdownRequest, 0, 0);
    WaitForSingleObject(thread_.get(), kThreadStopTimeoutMs);
    thread_.reset();
    control_ = nullptr;
}

//--- hook thread

DWORD WINAPI HookService::ThreadMain(void* parameter) noexcept {
    const ThreadStart start = *static_cast<ThreadStart*>(parameter);
    HookService& self = *start.service;
    PinThisModule();
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);

    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &HookService::ControlProc;
    windowClass.hInstance = ThisModule();
    windowClass.lpszClassName = kControlClass;
    RegisterClassExA(&windowClass);  // already registered when the thread runs a second time
    self.control_ = CreateWindowExA(0, kControlClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ThisModule(), nullptr);
    SetEvent(start.ready);
    if (!self.control_) return 1;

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
            programsPending_ = false;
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
            inputs[1] = inputs[0];
            inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
            SendInput(2, inputs, sizeof(INPUT));
            return 0;
        }
        case WM_TIMER:
            if (wParam == kProgramsTimer) {
                KillTimer(window, kProgramsTimer);
                programsPending_ = false;
                if (HWND main = MainWindow()) PostMessageA(main, UM_PROGRAMS, 0, 0);
            } else if (wParam == kWatchTimer) {
                WatchWindows();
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
            ResetFilterFromSystem();
            if (WantsTypedChars(table_)) PostMessageA(control_, kWarmTypedCharsRequest, 0, 0);
            slot.hook.reset(SetWindowsHookExA(WH_KEYBOARD_LL, &KeyboardProc, ThisModule(), 0));
            slot.id = static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(slot.hook.get()));
            break;
        case HookKind::Mouse:
            slot.hook.reset(SetWindowsHookExA(WH_MOUSE_LL, &MouseProc, ThisModule(), 0));
            slot.id = static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(slot.hook.get()));
            break;
        case HookKind::Swap:
            slot.hook.reset(SetWindowsHookExA(WH_KEYBOARD_LL, &SwapProc, ThisModule(), 0));
            slot.id = static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(slot.hook.get()));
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

LRESULT HookService::RemoveOnThread(std::uint32_t id) noexcept {
    LRESULT left = 0;
    for (Slot& slot : slots_) {
        if (slot.id == id) slot = Slot{};
        if (slot.id != 0) ++left;
    }
    if (slots_[static_cast<std::size_t>(HookKind::Window)].id == 0) KillTimer(control_, kWatchTimer);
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
    const FilterDecision decision = filter_.OnKey(event.vkCode, down, (event.flags & LLKHF_INJECTED) != 0);
    Carry(decision);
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
    const bool injected = event && (event->flags & LLMHF_INJECTED) != 0;
    FilterDecision decision;
    switch (wParam) {
        case WM_LBUTTONDOWN: decision = filter_.OnMouseButton(MouseButton::Left, true, injected); break;
        case WM_LBUTTONUP: decision = filter_.OnMouseButton(MouseButton::Left, false, injected); break;
        case WM_RBUTTONDOWN: decision = filter_.OnMouseButton(MouseButton::Right, true, injected); break;
        case WM_RBUTTONUP: decision = filter_.OnMouseButton(MouseButton::Right, false, injected); break;
        case WM_MBUTTONDOWN: decision = filter_.OnMouseButton(MouseButton::Middle, true, injected); break;
        case WM_MBUTTONUP: decision = filter_.OnMouseButton(MouseButton::Middle, false, injected); break;
        default: break;
    }
    Carry(decision);
    ReportMouseInput(wParam, injected);
    const LRESULT result = decision.swallow ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
    if (timing_) Accumulate(timings_.mouseEvents, timings_.mouseTicks, timings_.mouseMaxTicks, Now() - start);
    return result;
}

void HookService::Carry(const FilterDecision& decision) noexcept {
    for (int i = 0; i < decision.postCount; ++i) {
        const PostRequest& post = decision.posts[i];
        HWND target = post.target == PostRequest::Target::SecondWindow ? SecondWindow() : MainWindow();
        if (!target) continue;
        const LPARAM lParam = post.lParamIsForeground ? reinterpret_cast<LPARAM>(GetForegroundWindow()) : 0;
        PostMessageA(target, post.message, post.wParam, lParam);
    }
    if (decision.maskModifierRelease) PostMessageA(control_, kMaskRequest, 0, 0);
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
    table_.ReadUint32(kMainWindowOffset, lastMainWindow_);
    return static_cast<HWND>(ULongToHandle(lastMainWindow_));
}

HWND HookService::SecondWindow() noexcept {
    table_.ReadUint32(kSecondWindowOffset, lastSecondWindow_);
    return static_cast<HWND>(ULongToHandle(lastSecondWindow_));
}
