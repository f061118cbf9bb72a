#pragma once
// The library's hook thread and everything its callbacks touch.
//
// Protocol: the program's thread calls Install/Remove/Publish. Install and
// Remove start the hook thread when needed and hand it the request with
// SendMessage to its message-only control window, so every hook is set and
// removed on the thread whose message loop serves it; the thread ends when no
// hook is left. The hook callbacks run on that thread, read the library's own
// table copy without locks, post to the program's windows and never wait for
// the program: the program's thread may be busy or blocked.
//
// Window reports: the foreground comes from an out-of-context WinEvent and,
// because Wine does not deliver those across processes, from a watch on the
// same thread that also compares the set of top-level windows a few times a
// second (cheaper for every other process than create/destroy WinEvents, which
// would wake this thread for each object any program makes).
#include <windows.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "hook/capture_outbox.h"
#include "hook/capture_recorder.h"
#include "hook/hook_watchdog.h"
#include "hook/input_filter.h"
#include "hook/library_table.h"
#include "hook/raw_key_watch.h"
#include "hook/typed_chars.h"
#include "hook/type_key_watch.h"
#include "hook/tpwhook.h"
#include "hook/wait_watch.h"
#include "core/unique_handle_win32.h"

enum class HookKind : std::uint8_t { Keyboard, Mouse, Window, Swap };

class HookService {
public:
    HookService() noexcept : filter_(table_), capture_(table_) {}
    HookService(const HookService&) = delete;
    HookService& operator=(const HookService&) = delete;

    // The one instance: Win32 hook callbacks carry no context of their own.
    static HookService& Instance() noexcept;

    std::uint32_t Install(HookKind kind) noexcept;
    void Remove(std::uint32_t hook) noexcept;

    template <std::size_t N>
    void Publish(const ActivationTable& source, const std::array<LibraryTable::Range, N>& ranges) noexcept {
        table_.Publish(source, ranges.data(), N);
    }

    // Some macro became a TypeKey: the hook thread learns the layout's characters ahead of typing.
    void PrepareTyping() noexcept;
    // The typed events for the program's TypeKeys and its index (hook thread and program thread).
    TypeKeyWatch& TypeKeys() noexcept { return typeKeys_; }
    // Captured text on its way to the program (hook thread and program thread).
    CaptureOutbox& Captured() noexcept { return captured_; }

    std::uint32_t SetTiming(bool on) noexcept;
    // How often the watchdog has set the keyboard and mouse hooks again.
    std::uint32_t Reinstalls() const noexcept { return reinstalls_.load(std::memory_order_relaxed); }
    std::uint32_t ReadTiming(TpwHookTimings& out) noexcept;

    // Hook thread: the callbacks' bodies.
    LRESULT OnKeyboard(int code, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT OnMouse(int code, WPARAM wParam, LPARAM lParam) noexcept;
    // The remap hook's body (hook_remap.cpp).
    LRESULT OnSwap(int code, WPARAM wParam, LPARAM lParam) noexcept;
    void ReportForeground(HWND window) noexcept;

private:
    // To the control window: learn a few more keys' characters.
    static constexpr UINT kWarmTypedCharsRequest = WM_APP + 7;
    // While captured text or its end is owed to the program.
    static constexpr UINT_PTR kCaptureRetryTimer = 0x7C01;
    static constexpr UINT kCaptureRetryMs = 50;
    // Posted behind the raw reports' hook calls: judge the reports still waiting.
    static constexpr UINT kRawCheckRequest = WM_APP + 20;
    // The hook was called again after missing keys (wParam: microseconds since the first), for the journal.
    static constexpr UINT kHookBackRequest = WM_APP + 21;
    static constexpr UINT_PTR kRawRetryTimer = 20;
    static std::uint64_t MicrosecondClock() noexcept;

    // One live hook per kind: a second request for a kind replaces the first.
    struct Slot {
        UniqueHhook hook;
        UniqueHwinEventHook foregroundHook;
        std::uint32_t id = 0;
    };

    bool StartThread() noexcept;
    void StopThread() noexcept;
    static DWORD WINAPI ThreadMain(void* parameter) noexcept;
    static LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT HandleControl(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    // Hook thread.
    std::uint32_t InstallOnThread(HookKind kind) noexcept;
    UniqueHhook SetInputHook(HookKind kind) noexcept;
    void CheckInputHooks() noexcept;
    // hook_raw_input.cpp: keys that raw input reported and the keyboard hook did not see.
    void StartRawWatch() noexcept;
    void OnRawInput(LPARAM rawInput) noexcept;
    void CheckRawKeys() noexcept;
    void ReplayMissed(const MissedKey& key) noexcept;
    // True for a late call: the key was judged missed and reported already.
    bool NoteHookCalled(std::uint32_t virtualKey, bool down) noexcept;
    void ReinstallInputHooks() noexcept;
    LRESULT RemoveOnThread(std::uint32_t id) noexcept;
    void ResetFilterFromSystem() noexcept;
    void Carry(const FilterDecision& decision) noexcept;
    void CarryWatch(const WatchReport& report) noexcept;
    // The character the key types as one byte, 0 for none or one beyond the code page.
    char TypedCharacter(const KBDLLHOOKSTRUCT& event) noexcept;
    char TypedCharacter(const KBDLLHOOKSTRUCT& event, const ModifierState& modifiers, bool capsLockOn) noexcept;
    // What the key types with no modifier (for chords in a capture).
    char PlainCharacter(const KBDLLHOOKSTRUCT& event) noexcept;
    // hook_capture.cpp
    bool CaptureKey(const KBDLLHOOKSTRUCT& event, bool down, InputSource source, bool stopOnly) noexcept;
    bool CaptureMouse(WPARAM message, const MSLLHOOKSTRUCT& event, InputSource source, bool stopOnly) noexcept;
    // A key the system did not call the hook for, told by raw input: true when it stopped the capture.
    bool CaptureMissedKey(const MissedKey& key) noexcept;
    void CarryCapture(const CaptureStep& step) noexcept;
    void PostCaptured(const CaptureOutbox::Posts& posts) noexcept;
    void RetryCaptured() noexcept;
    int CharacterOf(const KBDLLHOOKSTRUCT& event) noexcept;
    int CharacterOf(const KBDLLHOOKSTRUCT& event, const ModifierState& modifiers, bool capsLockOn) noexcept;
    void ReportTyping(const KBDLLHOOKSTRUCT& event, bool down, bool swallowed) noexcept;
    void ReportMouseInput(WPARAM message, bool injected) noexcept;
    void QueueTyping(const TypedCharPost& post) noexcept;
    void WarmTypedChars() noexcept;
    void SchedulePrograms() noexcept;
    void WatchWindows() noexcept;
    HWND MainWindow() noexcept;
    bool OpenRemapArea() noexcept;
    void TypeInstead(std::uint8_t character) noexcept;

    LibraryTable table_;
    InputFilter filter_;
    WaitWatch watch_{table_};
    CaptureRecorder capture_;
    TypeKeyWatch typeKeys_;
    CaptureOutbox captured_;

    std::mutex apiLock_;  // program side: one request at a time
    UniqueKernelHandle thread_;
    UniqueKernelHandle ready_;  // lives as long as the process: a late thread may still set it
    std::atomic<std::uint32_t> reinstalls_{0};
    // Created by the hook thread, read by the program's thread (and cleared by it at the stop).
    std::atomic<HWND> control_{nullptr};

    // Hook thread only.
    std::array<Slot, 4> slots_;
    bool programsPending_ = false;
    HWND lastForeground_ = nullptr;
    std::uint32_t windowsSignature_ = 0;
    HookWatchdog watchdog_;
    DWORD lastRawKey_ = 0;
    RawKeyWatch rawWatch_;
    // Judges the presses the hook missed, each with the modifiers the raw reports had down.
    InputFilter replayFilter_{table_};
    bool rawCheckPosted_ = false;
    bool timing_ = false;
    TpwHookTimings timings_{};
    TypedCharCache typedChars_;
    HKL layout_ = nullptr;
    DWORD layoutCheckedAt_ = 0;
    UINT warmNext_ = 0;  // next key to translate ahead of typing; 0 before the first report
    // The program's remapping area, read directly: its tables change while the hook runs.
    UniqueKernelHandle remapMapping_;
    UniqueMapView remapArea_;
    std::array<bool, 256> remappedDown_{};  // keys whose press was replaced: their release goes too
};
