#pragma once
// The windows through which playback talks to the user, as the player and the dispatch call them.
#include <cstdint>
#include <string>

#include "player/on_top_message.h"
#include "player/playback_window_models.h"

// Each set while its window exists; a second message, text or repeat window is refused
// while one shows. (The pause window's `inPause` belongs to the dispatch's flags.)
struct PlaybackWindowFlags {
    bool messageOpen = false;
    bool textOpen = false;
    bool promptOpen = false;
    bool videoOpen = false;
};

// DoAMessage (the on-top message window) comes from OnTopMessage.
struct PlaybackWindows : OnTopMessage {
    // The text window; returns when it closes, or at once when one is already open.
    virtual void MyMessage(const std::string& header, const std::string& text) = 0;
    // The repeat prompt: the count the user entered (0 when a prompt is already open).
    virtual std::uint16_t DoRepPrompt() = 0;
    // The pause window, modal; true when the user chose Resume (`pauseResult` 1).
    virtual bool ShowPause(const PauseWindowModel& model) = 0;
    // Closes the pause window as "&Resume" does (the pause hot key pressed again).
    virtual void ResumePause() = 0;
    virtual const PlaybackWindowFlags& Flags() const = 0;
};

// The bare modal windows, without the program's bookkeeping around them (src/ui implements these).
struct PlaybackViews {
    virtual ~PlaybackViews() = default;
    virtual void ShowMessage(const MessageWindowModel& model) = 0;
    virtual void ShowText(const TextWindowModel& model) = 0;
    // Stays open until the field holds a count (ParseRepeatCount).
    virtual std::uint16_t ShowRepeatPrompt() = 0;
    virtual bool ShowPause(const PauseWindowModel& model) = 0;
    virtual void ResumePause() = 0;
};
