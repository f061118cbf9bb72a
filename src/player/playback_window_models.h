#pragma once
// What the playback windows show and how they are sized and placed; the Win32 views
// in src/ui only copy these into controls.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/display_scale.h"
#include "core/handles.h"
#include "core/window_system.h"

inline constexpr Point kMessageWindowClient{235, 130};
inline constexpr Point kTextWindowClient{270, 172};
inline constexpr Point kRepeatPromptClient{167, 56};
inline constexpr int kPauseWidth = 224;
inline constexpr int kPauseBaseHeight = 94;
inline constexpr int kPauseButtonsAboveBottom = 52;
inline constexpr std::size_t kRepeatPromptMaxLength = 4;
inline constexpr std::string_view kRepeatPromptErrorTitle = "Error";
inline constexpr std::string_view kRepeatPromptErrorText = "Invalid numeric value entered.  Please Correct";

// Centred on the screen, divided with truncation toward zero.
Point CentredOrigin(Point screen, Point windowSize);

struct MessageWindowModel {
    std::string title;
    std::string text;
};

struct TextWindowModel {
    std::string header;
    std::string text;
};

// The count the repeat prompt accepts for the text of its field (blanks around it removed);
// nothing when the text is not a count from 0 to 65535.
std::optional<std::uint16_t> ParseRepeatCount(std::string_view fieldText);

// The label of the pause message: (length div 30 + 1) * 19 pixels, 0 without a message.
int PauseMessageHeight(std::size_t messageLength);
// "Pause", or "Pause (" + hot-key name + ")" for a macro whose HotKeyCode is a real hot key.
std::string PauseCaption(std::uint16_t hotKeyCode);
// "<PAUSE>": the middle of the screen.
Point PauseCentredOrigin(Point screen);
// "<PAUSE:": the token's position, moved up and left so the window stays on the screen.
Point PauseOriginAt(Point screen, std::int32_t top, std::int32_t left, std::size_t messageLength);

struct PauseWindowModel {
    std::string caption = "Pause";
    std::string title = "Tapwright Pause";
    std::string nickname;
    std::string message;
    Point origin;               // left, top
    bool centred = false;       // origin is the centred place of a window of the 96-DPI size
    WindowId targetWindow = 0;  // gets the keyboard focus back whenever the window is activated

    int MessageHeight() const { return PauseMessageHeight(message.size()); }
    int ClientWidth() const { return kPauseWidth; }
    int ClientHeight() const { return kPauseBaseHeight + MessageHeight(); }
    int ButtonTop() const { return ClientHeight() - kPauseButtonsAboveBottom; }
};

// The origin for the window as the screen's scale draws it: centred for its scaled size, or the
// asked-for place kept on the screen by the scaled size. The same as `origin` at 96 DPI.
Point ScaledPauseOrigin(const PauseWindowModel& model, Point screen, const DisplayScale& scale);
