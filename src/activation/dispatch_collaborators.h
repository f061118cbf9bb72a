#pragma once
// What the dispatcher needs from the rest of the program, as narrow interfaces the
// main window bridges: the macro file, the player, its own windows and timers.
#include <cstdint>
#include <string>

#include "core/handles.h"
#include "player/application_windows.h"

struct MacroRecord;

// Reads record k (1-based) of the open macro file; false, with `record` untouched,
// when the file cannot be read.
struct MacroReader {
    virtual ~MacroReader() = default;
    virtual bool ReadRecord(int k, MacroRecord& record) = 0;
};

// What one playback starts with.
struct PlaybackRequest {
    int macroInHand = 0;  // record number, for the pause window's nickname and hot key
    std::string script;
    WindowId targetWindow = 0;
    bool capsLockWasOn = false;
};

struct MacroPlayer {
    virtual ~MacroPlayer() = default;
    virtual bool MacroRunning() const = 0;
    // Sets `abortRequested`; the player notices it before its next token.
    virtual void RequestAbort() = 0;
    // The start of a playback: clears `abortRequested`, resets the per-run state,
    // toggles Caps Lock off when `capsLockWasOn`, shows the running tray icon, plays
    // the script to its end, restores the idle tray icon. Never called while running.
    virtual void IntoProgram(const PlaybackRequest& request) = 0;
};

// The modal, always-on-top message window; returns when it is closed.
struct OnTopMessage {
    virtual ~OnTopMessage() = default;
    virtual void DoAMessage(const std::string& title, const std::string& text) = 0;
};

// The main window's side of the dispatch; the popup-menu path moves the program's
// windows out of the way as playback does.
struct DispatchUi : ApplicationWindows {
    virtual void ActivateMe() = 0;
    virtual void StartACapture() = 0;
    virtual void MenuTopWindow() = 0;
    // Sets the pause window's result to resume and closes it.
    virtual void ResumePause() = 0;

    // The "Choose A Macro" window for a popup-menu record: created, brought to the
    // front and shown modally (at the bottom by the mouse when `fromTrayIcon`).
    // Returns the chosen record number, -1 when cancelled.
    virtual int ShowPopupMenu(const MacroRecord& menu, bool fromTrayIcon) = 0;
};

enum class DispatchTimer : std::uint8_t { Clear, ClearWait, WaitElapse };

constexpr std::uint32_t IntervalMs(DispatchTimer timer) {
    switch (timer) {
        case DispatchTimer::Clear: return 15000;
        case DispatchTimer::ClearWait: return 30000;
        case DispatchTimer::WaitElapse: return 5000;
    }
    return 0;
}

// One-shot timers of the main window; their expiry comes back as Dispatcher::OnTimer.
// Starting a running timer starts it over.
struct DispatchTimers {
    virtual ~DispatchTimers() = default;
    virtual void Start(DispatchTimer timer) = 0;
    virtual void Stop(DispatchTimer timer) = 0;
};

struct SchedulerHook {
    virtual ~SchedulerHook() = default;
    // The user was active: the idle-minutes count starts again.
    virtual void ResetIdleMinutes() = 0;
};

// The shared macro file of network mode.
struct NetworkSync {
    virtual ~NetworkSync() = default;
    // Reads the sync file's change counter; when it differs from the last value
    // seen, remembers it and returns true.
    virtual bool ChangeCounterMoved() = 0;
    // Reloads after a change by another user: popup-menu tray icons removed, macro
    // file and key remapping reloaded, list refilled, SetHotKeys, macro buttons,
    // scheduler recomputed, popup-menu tray icons recreated.
    virtual void ReloadSharedFile() = 0;
};

// Program-wide flags that both the dispatch and the windows read.
struct RunFlags {
    bool popupShowing = false;  // a popup menu macro's menu is on screen
    bool inPause = false;       // a running macro shows its PAUSE window
    // The library reported the last hot key's modifiers up again (a moment before the system's
    // key state shows it): playback waiting for their release watches closely from then on.
    bool hotKeyModifiersUp = false;
};
