#pragma once
// A playback as the dispatch, TypeKeys and the scheduler start it.
#include <string>

#include "core/handles.h"
#include "player/playback_state.h"

// What one playback starts with.
struct PlaybackRequest {
    int macroInHand = 0;  // record number
    std::string script;
    WindowId targetWindow = 0;
    bool capsLockWasOn = false;
    MacroInHand macro;  // the nickname and hot key the pause window names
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
