#pragma once
// The display modes of the primary display.
#include <cstdint>

struct DisplayMode {
    std::uint32_t width = 0, height = 0, bitsPerPixel = 0, frequency = 0;
};

// The system's own results of a mode change (DISP_CHANGE_*).
enum DisplayChangeResult : std::int32_t {
    kDisplayChangeSuccessful = 0,
    kDisplayChangeRestart = 1,
    kDisplayChangeFailed = -1,
    kDisplayChangeBadMode = -2,
    kDisplayChangeNotUpdated = -3,
    kDisplayChangeBadFlags = -4,
    kDisplayChangeBadParam = -5,
};

struct DisplayModes {
    virtual ~DisplayModes() = default;
    // The mode at `index` of the system's list; false past its end.
    virtual bool ModeAt(std::uint32_t index, DisplayMode& mode) = 0;
    virtual std::int32_t TestMode(const DisplayMode& mode) = 0;
    // Switches and stores the mode for later sessions.
    virtual std::int32_t ApplyMode(const DisplayMode& mode) = 0;
};
