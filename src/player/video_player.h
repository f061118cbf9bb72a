#pragma once
// The video player window: one at a time, shown modally.
#include <cstdint>
#include <string>

enum class VideoMode : std::uint8_t {
    PlayAtOnce = 1,      // "<AVII:"
    PlayAndClose = 2,    // "<AVIE:"
    WaitForTheUser = 3,  // "<AVI:"
};

struct VideoPlayer {
    virtual ~VideoPlayer() = default;
    virtual bool InUse() const = 0;
    // Returns when the window has closed; false with the media interface's text when the file
    // could not be opened.
    virtual bool Show(const std::string& file, VideoMode mode, std::string& error) = 0;
};
