#pragma once
// "Network Considerations": file locking, automatic synchronization and its period.
#include <string>

#include "core/settings.h"

struct NetworkOptionsModel {
    bool networkMode = false;
    bool autoSync = false;
    std::string minutesText;

    static NetworkOptionsModel FromSettings(const Settings& settings);
    // The second box and the minutes field follow the first.
    bool SyncEnabled() const { return networkMode; }
};

// What the main window does after the dialog was applied.
struct NetworkOptionsEffect {
    bool syncTimerOn = false;
    bool resetSyncTicks = false;
    bool attachSyncFile = false;
};

// Closing in any way applies the dialog.
NetworkOptionsEffect ApplyNetworkOptions(const NetworkOptionsModel& model, Settings& settings);
