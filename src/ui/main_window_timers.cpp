/*
 * Turns the timer requests of the dispatch, the scheduler, the network claim and the start-up into
 * SetTimer and KillTimer calls on the main window, each under its own id so that the WM_TIMER
 * handler can tell them apart. A timer that cannot be started is reported in a message box, except
 * the check timer: its failure goes back to the scheduler as false, and the scheduler reports it
 * by posting a message that ShowCheckTimerFailure answers later.
 */
#include "ui/main_window_timers.h"

#include "ui/resource_ids.h"

namespace {
constexpr UINT kStartupDelayMs = 5000;
// Thirty seconds renews the claim twice within the minute after which, as the error below says,
// another user may take it over.
constexpr UINT kNetIntervalMs = 30000;
constexpr UINT kSyncIntervalMs = 60000;
}  // namespace

// Without its timer the in-use or wait flag ends only with its own message from the library.
void MainWindowTimers::Start(DispatchTimer timer) {
    // Each dispatch timer gets its own id: a DispatchTimer of value 2 uses 101 + 2 = 103.
    if (!SetTimer(hwnd_, IdOf(timer), IntervalMs(timer), nullptr))
        boxes_.Show("Error", "A timer of Tapwright could not be started. If hot keys stop working, restart Tapwright.");
}

void MainWindowTimers::Stop(DispatchTimer timer) { KillTimer(hwnd_, IdOf(timer)); }

bool MainWindowTimers::EnableCheckTimer(bool on, std::uint32_t intervalMs) {
    // Turning the timer off always counts as success, even when it was not running.
    if (!on) {
        KillTimer(hwnd_, kCheckTimerId);
        return true;
    }
    // SetTimer with an id already in use replaces that timer, so a new interval restarts the
    // check.
    return SetTimer(hwnd_, kCheckTimerId, intervalMs, nullptr) != 0;
}

// The scheduler may be rebuilding its list inside a hook's report: the box waits for the
// main window's own message.
bool MainWindowTimers::ReportCheckTimerFailed() { return PostMessageA(hwnd_, kCheckTimerFailedMessage, 0, 0) != 0; }

void MainWindowTimers::ShowCheckTimerFailure() {
    boxes_.Show("Error",
                "The timer that checks the timed macros could not be started: timed macros will not run. "
                "Tapwright tries again the next time a macro or the check interval is changed.");
}

void MainWindowTimers::EnableNetTimer(bool on) {
    if (!on) {
        KillTimer(hwnd_, kNetTimerId);
        return;
    }
    if (!SetTimer(hwnd_, kNetTimerId, kNetIntervalMs, nullptr))
        boxes_.Show("Error",
                    "The timer that keeps the claim on the shared macro file could not be started: "
                    "another user may take the claim over after a minute.");
}

void MainWindowTimers::EnableSyncTimer(bool on) {
    if (!on) {
        KillTimer(hwnd_, kSyncTimerId);
        return;
    }
    if (!SetTimer(hwnd_, kSyncTimerId, kSyncIntervalMs, nullptr))
        boxes_.Show("Error", "The automatic synchronization timer could not be started.");
}

void MainWindowTimers::StartStartupTimer() {
    if (!SetTimer(hwnd_, kStartupTimerId, kStartupDelayMs, nullptr))
        boxes_.Show("Error", "The start-up timer could not be started: the start-up macros will not run.");
}
