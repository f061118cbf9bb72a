#include "ui/main_window_timers.h"

namespace {
constexpr UINT kStartupDelayMs = 5000;
constexpr UINT kNetIntervalMs = 30000;
constexpr UINT kSyncIntervalMs = 60000;
}  // namespace

// Without its timer the in-use or wait flag ends only with its own message from the library.
void MainWindowTimers::Start(DispatchTimer timer) {
    if (!SetTimer(hwnd_, IdOf(timer), IntervalMs(timer), nullptr))
        boxes_.Show("Error", "A timer of Tapwright could not be started. If hot keys stop working, restart Tapwright.");
}

void MainWindowTimers::Stop(DispatchTimer timer) { KillTimer(hwnd_, IdOf(timer)); }

void MainWindowTimers::EnableCheckTimer(bool on, std::uint32_t intervalMs) {
    if (on)
        SetTimer(hwnd_, kCheckTimerId, intervalMs, nullptr);
    else
        KillTimer(hwnd_, kCheckTimerId);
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
