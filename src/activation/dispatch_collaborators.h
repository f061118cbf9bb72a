#pragma once
// What the dispatcher needs from the rest of the program, as narrow interfaces the
// main window bridges: the macro file, the player, its own windows and timers.
#include <cstdint>
#include <string>

#include "core/handles.h"
#include "core/settings.h"
#include "player/application_windows.h"
#include "player/macro_player.h"
#include "player/on_top_message.h"
#include "storage/activation_table.h"
#include "storage/macro_reader.h"
#include "storage/network_sync.h"

struct MacroRecord;

// The pause window's names of record k (nothing for a number outside the table).
MacroInHand MacroInHandOf(const ActivationTable& table, const Settings& settings, int k);

// The main window's side of the dispatch; the popup-menu path moves the program's
// windows out of the way as playback does.
struct DispatchUi : ApplicationWindows {
    virtual void ActivateMe() = 0;
    virtual void StartACapture() = 0;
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

// Program-wide flags that both the dispatch and the windows read.
struct RunFlags {
    bool popupShowing = false;  // a popup menu macro's menu is on screen
    bool inPause = false;       // a running macro shows its PAUSE window
    // The library reported the last hot key's modifiers up again (a moment before the system's
    // key state shows it): playback waiting for their release watches closely from then on.
    bool hotKeyModifiersUp = false;
};
