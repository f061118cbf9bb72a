#pragma once
// Turns the user's keyboard and mouse events into script text while a capture runs.
// Plain code without OS calls: the hook library feeds it and posts what it returns,
// one character per message. Literal characters are what the keys typed in the
// target's layout; other keys become key tokens; chords hold their modifiers down
// with the down/up tokens around the key.
#include <cstdint>
#include <string>

enum class MouseReference : std::uint8_t { Screen = 1, Window = 2, Position = 3 };

struct CaptureEncoderOptions {
    bool keys = true;
    bool mouse = true;
    bool clicksOnly = true;
    bool timing = true;
    bool windowSize = false;  // only with MouseReference::Window
    bool doubleAlt = true;    // a lone Alt tap (which opens a menu bar) is kept
    MouseReference relativeTo = MouseReference::Screen;
};

struct CapturePoint {
    std::int32_t x = 0, y = 0;
    bool operator==(const CapturePoint&) const = default;
};

struct CaptureKeyEvent {
    std::uint8_t virtualKey = 0;
    bool down = false;
    char typed = 0;          // what the key types with the modifiers held (0: nothing printable or known)
    char plain = 0;          // what it types with no modifier at all
    std::uint32_t time = 0;  // milliseconds
};

enum class CaptureMouseKind : std::uint8_t { Move, ButtonDown, ButtonUp, Wheel };
enum class CaptureButton : std::uint8_t { Left, Right, Middle };

struct CaptureMouseEvent {
    CaptureMouseKind kind = CaptureMouseKind::Move;
    CaptureButton button = CaptureButton::Left;
    std::int32_t wheelDelta = 0;  // multiples of 120 per notch, forward positive
    CapturePoint point;           // screen position
    // The foreground window's handle, top-left corner and size.
    std::uint32_t window = 0;
    CapturePoint windowOrigin;
    std::int32_t windowWidth = 0, windowHeight = 0;
    std::uint32_t time = 0;
};

// Modifiers already down when the capture begins (the key that started it, say).
struct CaptureHeldModifiers {
    bool ctrl = false, alt = false, shift = false, win = false;
};

class CaptureEncoder {
public:
    // Gaps shorter than this are not worth a delay token.
    static constexpr std::uint32_t kShortestGapMs = 100;
    // Moves closer together than this are thinned out.
    static constexpr std::uint32_t kMoveIntervalMs = 100;
    // Put between a literal "<" and a letter, so the two can never be read as a token.
    static constexpr const char* kTokenBreak = "<MSD:0000>";

    explicit CaptureEncoder(const CaptureEncoderOptions& options, CaptureHeldModifiers held = {}) noexcept;

    // Where the pointer was when the capture began (else the first mouse event's point).
    void StartAt(CapturePoint point) noexcept {
        startPoint_ = point;
        startKnown_ = true;
    }

    std::string OnKey(const CaptureKeyEvent& event);
    std::string OnMouse(const CaptureMouseEvent& event);
    // The end of the capture: a click still waiting for its release, and the modifiers
    // whose down tokens were written, so the script leaves no key held.
    std::string Finish();

private:
    enum Modifier : int { kCtrl, kAlt, kShift, kWin, kModifiers, kNone = -1 };

    void Emit(std::string& out, std::string_view text, std::uint32_t time);
    void EmitLiteral(std::string& out, char c, std::uint32_t time);
    void EmitDelay(std::string& out, std::uint32_t time);
    void HoldModifiers(std::string& out, std::uint32_t time);
    void ReleaseShiftToken(std::string& out, std::uint32_t time);
    void OnModifier(std::string& out, Modifier modifier, bool down, std::uint32_t time);
    void FlushPendingClick(std::string& out);
    void MoveTo(std::string& out, const CaptureMouseEvent& event);
    void RecordWindowSize(std::string& out, const CaptureMouseEvent& event);

    CaptureEncoderOptions options_;
    bool held_[kModifiers] = {};
    bool downWritten_[kModifiers] = {};
    Modifier loneTap_ = kNone;  // pressed with nothing else since
    bool afterLiteralLess_ = false;
    bool haveTime_ = false;
    std::uint32_t lastTime_ = 0;

    bool haveLastPoint_ = false;
    CapturePoint lastPoint_;  // where the script leaves the pointer
    CapturePoint startPoint_;
    bool startKnown_ = false;
    std::uint32_t lastMoveTime_ = 0;
    std::uint32_t sizedWindow_ = 0;
    bool clickPending_ = false;
    CaptureButton pendingButton_ = CaptureButton::Left;
    CapturePoint pendingPoint_;
    std::uint32_t pendingTime_ = 0;
    std::int32_t wheelRest_ = 0;
};

// The key token of a virtual key, or null when it has none (letters, digits, modifiers).
const char* CaptureKeyToken(std::uint8_t virtualKey) noexcept;
// "<MSD:nnnn>" tokens for a gap, split at 9999 ms.
std::string DelayTokens(std::uint32_t milliseconds);
// A coordinate as the move tokens write it: five characters, signed.
std::string CoordinateText(std::int32_t value);
