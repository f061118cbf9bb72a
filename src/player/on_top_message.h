#pragma once
// The modal, always-on-top message window that playback, the dispatch and a capture show.
#include <string>

struct OnTopMessage {
    virtual ~OnTopMessage() = default;
    // Returns when the window closes, or at once when one is already open.
    virtual void DoAMessage(const std::string& title, const std::string& text) = 0;
};
