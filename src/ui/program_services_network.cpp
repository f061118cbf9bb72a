// The network claim's timers: NetTimer keeps a held claim alive, SyncTimer reloads
// the shared file every few minutes.
#include "ui/main_window.h"
#include "ui/program_services.h"

// Called with false, this kills NetTimer. With true, it starts NetTimer every 30000 ms and tells
// the user if SetTimer fails.
void ProgramServices::EnableNetTimer(bool on) {
    if (!on) {
        KillTimer(hwnd_, kNetTimerId);
        return;
    }
    if (!SetTimer(hwnd_, kNetTimerId, 30000, nullptr))
        boxes_.Show("Error", "The timer that keeps the claim on the shared macro file could not be started: "
                             "another user may take the claim over after a minute.");
}

// Starts SyncTimer every 60000 ms, or kills it when called with false.
void ProgramServices::EnableSyncTimer(bool on) {
    if (!on) {
        KillTimer(hwnd_, kSyncTimerId);
        return;
    }
    if (!SetTimer(hwnd_, kSyncTimerId, 60000, nullptr))
        boxes_.Show("Error", "The automatic synchronization timer could not be started.");
}

// Answers true for NetTimer and SyncTimer, after keeping the claim alive or running a sync tick.
bool ProgramServices::OnNetworkTimer(UINT_PTR id) {
    if (id == kNetTimerId) {
        claim_->KeepAlive();
        return true;
    }
    if (id != kSyncTimerId) return false;
    if (claim_->SyncTick(app_.settings->SyncMinutes)) ReloadSharedFile();
    return true;
}

void ProgramServices::ReloadSharedFile() { main_.ReloadShared(); }
