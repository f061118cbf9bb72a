#pragma once
// The shared macro file of network mode, as a hot key checks it before it plays.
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
