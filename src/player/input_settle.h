#pragma once
// Input we synthesised reaches the window it was sent to before a window of ours shows or
// the focus moves: otherwise the keys still queued follow the focus into our window
// ("files" typed into an editor ends as "f" there and "iles" in an error message).
//
// Every path that shows a window of ours or moves the focus goes through `InputSettle::Settle`:
// the decorators below put it in front of the playback windows and the focus changes, and the
// input decorator tells it when there is something to wait for.
#include <cstdint>
#include <string>

#include "core/input_sink.h"
#include "core/window_system.h"
#include "player/playback_windows.h"

// The system side of the wait.
struct InputDrain {
    virtual ~InputDrain() = default;
    // Returns when the thread of the foreground window has taken the input sent so far,
    // or after `timeoutMs` (false) when it does not (a hung program).
    virtual bool WaitUntilTaken(std::uint32_t timeoutMs) = 0;
};

class InputSettle {
public:
    // Long enough for a busy program, short enough that a hung one costs a second per window.
    static constexpr std::uint32_t kTimeoutMs = 1000;

    explicit InputSettle(InputDrain& drain) : drain_(drain) {}

    void NoteSent() { pending_ = true; }
    bool Pending() const { return pending_; }
    // Waits only when input was sent since the last wait; a target that timed out is not
    // waited for again for the same input.
    void Settle();
    // How many waits timed out (for the benchmarks and the tests).
    std::uint32_t TimedOut() const { return timedOut_; }

private:
    InputDrain& drain_;
    bool pending_ = false;
    std::uint32_t timedOut_ = 0;
};

// Notes every event it passes on.
class SettlingInputSink : public InputSink {
public:
    SettlingInputSink(InputSink& inner, InputSettle& settle) : inner_(inner), settle_(settle) {}

    void KeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, bool up) override;
    void MouseButton(MouseAction action) override;
    void MouseWheel(std::int32_t delta) override;
    void MouseMoveAbsolute(std::int32_t x, std::int32_t y) override;
    void CharacterPacket(char c, CodePage page) override;
    void UserKeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, bool up) override;
    void UserMouseButton(MouseAction action) override;

private:
    InputSink& inner_;
    InputSettle& settle_;
};

// Settles before the focus or the foreground moves; everything else passes through.
class SettlingWindowSystem : public WindowSystem {
public:
    SettlingWindowSystem(WindowSystem& inner, InputSettle& settle) : inner_(inner), settle_(settle) {}

    WindowId Foreground() override { return inner_.Foreground(); }
    std::string WindowTitle(WindowId window) override { return inner_.WindowTitle(window); }
    bool WindowRect(WindowId window, Rect& rect) override { return inner_.WindowRect(window, rect); }
    std::vector<WindowId> TopLevelWindows() override { return inner_.TopLevelWindows(); }
    WindowId TopLevelOf(WindowId window) override { return inner_.TopLevelOf(window); }
    bool IsWindowVisible(WindowId window) override { return inner_.IsWindowVisible(window); }
    bool IsIconic(WindowId window) override { return inner_.IsIconic(window); }
    void RestoreWindow(WindowId window) override;
    void SetForeground(WindowId window) override;
    void FocusHandOver(WindowId window, bool attachInput) override;
    Point ScreenSize() override { return inner_.ScreenSize(); }
    Point CursorPos() override { return inner_.CursorPos(); }
    void SetCursorPos(Point p) override { inner_.SetCursorPos(p); }
    bool CaretScreenPos(Point& p) override { return inner_.CaretScreenPos(p); }
    std::string ProgramOfWindow(WindowId window) override { return inner_.ProgramOfWindow(window); }
    std::vector<std::string> RunningPrograms() override { return inner_.RunningPrograms(); }
    WindowId FindTopLevelByTitle(const std::string& title) override { return inner_.FindTopLevelByTitle(title); }
    std::uint32_t ProcessIdOfWindow(WindowId window) override { return inner_.ProcessIdOfWindow(window); }
    std::vector<ProcessEntry> Processes() override { return inner_.Processes(); }

private:
    WindowSystem& inner_;
    InputSettle& settle_;
};

// Settles before each playback window shows.
class SettlingPlaybackWindows : public PlaybackWindows {
public:
    SettlingPlaybackWindows(PlaybackWindows& inner, InputSettle& settle) : inner_(inner), settle_(settle) {}

    void DoAMessage(const std::string& title, const std::string& text) override;
    void MyMessage(const std::string& header, const std::string& text) override;
    std::uint16_t DoRepPrompt() override;
    bool ShowPause(const PauseWindowModel& model) override;
    void ResumePause() override { inner_.ResumePause(); }
    const PlaybackWindowFlags& Flags() const override { return inner_.Flags(); }

private:
    PlaybackWindows& inner_;
    InputSettle& settle_;
};
