#pragma once
// The main window's timers: the dispatch's one-shot timers, the scheduler's check, the
// network claim's keep-alive and sync timers and the start-up delay. Their WM_TIMER comes
// back through ProgramServices::OnTimer, which tells them apart by these ids.
#include <windows.h>

#include "activation/dispatch_collaborators.h"
#include "activation/scheduler.h"
#include "core/message_box.h"

class MainWindowTimers : public DispatchTimers, public SchedulerTimer {
public:
    static constexpr UINT_PTR kFirstDispatchTimerId = 101;  // one per DispatchTimer
    static constexpr UINT_PTR kStartupTimerId = 110;
    static constexpr UINT_PTR kCheckTimerId = 111;
    static constexpr UINT_PTR kNetTimerId = 161;
    static constexpr UINT_PTR kSyncTimerId = 162;

    MainWindowTimers(HWND hwnd, MessageBoxes& boxes) : hwnd_(hwnd), boxes_(boxes) {}

    static UINT_PTR IdOf(DispatchTimer timer) { return kFirstDispatchTimerId + static_cast<UINT_PTR>(timer); }

    //--- DispatchTimers
    void Start(DispatchTimer timer) override;
    void Stop(DispatchTimer timer) override;
    //--- SchedulerTimer
    bool EnableCheckTimer(bool on, std::uint32_t intervalMs) override;
    bool ReportCheckTimerFailed() override;
    // kCheckTimerFailedMessage came: says that timed macros will not run.
    void ShowCheckTimerFailure();

    // NetTimer: on exactly while this process holds the claim on the shared file.
    void EnableNetTimer(bool on);
    // SyncTimer: once a minute while automatic synchronization is on.
    void EnableSyncTimer(bool on);
    void StartStartupTimer();
    // Every timer but the check, the net and the sync timer fires once.
    void StopOneShot(UINT_PTR id) { KillTimer(hwnd_, id); }

private:
    HWND hwnd_;
    MessageBoxes& boxes_;
};
