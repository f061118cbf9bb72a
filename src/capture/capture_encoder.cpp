/*
 * Turns keyboard and mouse events into script text one event at a time, each call returning only
 * the text that event adds. All output passes through Emit, which first writes a delay token for
 * the gap since the previous output and then puts a token break after a literal "<". Modifier
 * presses are only tracked in held_ until a key that is not plain typing needs them. HoldModifiers
 * then writes their down tokens, and downWritten_ marks which ones the script holds, so the
 * matching up tokens follow at release or in Finish. A mouse press waits in the pending fields so
 * that a release at the same point can become one click token; Finish writes whatever is still
 * open.
 */
#include "capture/capture_encoder.h"

#include <algorithm>
#include <cstdio>

namespace {

// Largest value one "<MSD:nnnn>" token carries; DelayTokens splits longer gaps at it.
constexpr std::uint32_t kMaxDelayToken = 9999;
// Wheel delta of one notch; anything below it stays in wheelRest_ for later wheel events.
constexpr std::int32_t kNotch = 120;
// Keeps a notch count within the three digits that "%03d" writes.
constexpr std::int32_t kMaxNotchesPerToken = 999;

struct KeyToken {
    std::uint8_t virtualKey;
    const char* token;
};

// Searched linearly by CaptureKeyToken; keys that are not listed, such as letters and digits, are
// written as literal characters instead.
constexpr KeyToken kKeyTokens[] = {
    {0x09, "<TAB>"},        {0x0D, "<ENTER>"},      {0x1B, "<ESC>"},       {0x20, "<SPACE>"},
    {0x08, "<BACKSPACE>"},  {0x25, "<LEFT ARROW>"}, {0x26, "<UP ARROW>"},  {0x27, "<RIGHT ARROW>"},
    {0x28, "<DOWN ARROW>"}, {0x21, "<PAGE UP>"},    {0x22, "<PAGE DOWN>"}, {0x23, "<END>"},
    {0x24, "<HOME>"},       {0x2D, "<INSERT>"},     {0x2E, "<DELETE>"},    {0x5D, "<APP>"},
    {0x70, "<F1>"},         {0x71, "<F2>"},         {0x72, "<F3>"},        {0x73, "<F4>"},
    {0x74, "<F5>"},         {0x75, "<F6>"},         {0x76, "<F7>"},        {0x77, "<F8>"},
    {0x78, "<F9>"},         {0x79, "<F10>"},        {0x7A, "<F11>"},       {0x7B, "<F12>"},
    {0x7C, "<F13>"},        {0x7D, "<F14>"},        {0x7E, "<F15>"},       {0x7F, "<F16>"},
    {0x80, "<F17>"},        {0x81, "<F18>"},        {0x82, "<F19>"},       {0x83, "<F20>"},
    {0x84, "<F21>"},        {0x85, "<F22>"},        {0x86, "<F23>"},       {0x87, "<F24>"},
    {0x2C, "<PRTSCR>"},     {0x13, "<PAUSEKEY>"},   {0x60, "<KEYP0>"},     {0x61, "<KEYP1>"},
    {0x62, "<KEYP2>"},      {0x63, "<KEYP3>"},      {0x64, "<KEYP4>"},     {0x65, "<KEYP5>"},
    {0x66, "<KEYP6>"},      {0x67, "<KEYP7>"},      {0x68, "<KEYP8>"},     {0x69, "<KEYP9>"},
    {0x6A, "<KEYP*>"},      {0x6B, "<KEYP+>"},      {0x6D, "<KEYP->"},     {0x6E, "<KEYP.>"},
    {0x6F, "<KEYP/>"},
};

// Both arrays are indexed by Modifier, so their order must stay Ctrl, Alt, Shift, Win to match the
// enum.
constexpr const char* kDownTokens[] = {"<CTLD>", "<ALTD>", "<SHFD>", "<WIND>"};
constexpr const char* kUpTokens[] = {"<CTLU>", "<ALTU>", "<SHFU>", "<WINU>"};

// Control characters, DEL and 0 (nothing typed) cannot be written as literal text.
bool Printable(char c) noexcept {
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x20 && code != 0x7F;
}

// Every token and every date or time name starts with a letter after its "<".
bool CouldContinueToken(char c) noexcept { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Toggle keys change what later keys type; the characters recorded already carry that.
bool IgnoredKey(std::uint8_t virtualKey) noexcept {
    switch (virtualKey) {
        case 0x14:  // Caps Lock
        case 0x90:  // Num Lock
        case 0x91:  // Scroll Lock
        case 0xE7:  // a character packet
        case 0xE8:  // the library's mask key
        case 0xFF: return true;
        default: return false;
    }
}

const char* ButtonSuffix(CaptureButton button) noexcept {
    switch (button) {
        case CaptureButton::Left: return "L";
        case CaptureButton::Right: return "R";
        case CaptureButton::Middle: return "M";
    }
    // Reached only for a value outside the three enumerators.
    return "L";
}

std::string ButtonToken(CaptureButton button, const char* what) {
    // For example Right with "CLK" gives "<RCLK>".
    return std::string("<") + ButtonSuffix(button) + what + ">";
}

}  // namespace

const char* CaptureKeyToken(std::uint8_t virtualKey) noexcept {
    // Returns the first match in table order.
    for (const KeyToken& key : kKeyTokens)
        if (key.virtualKey == virtualKey) return key.token;
    return nullptr;
}

// Example: 12000 ms gives "<MSD:9999><MSD:2001>", 50 ms gives "<MSD:0050>", and 0 gives an empty
// string.
std::string DelayTokens(std::uint32_t milliseconds) {
    std::string text;
    while (milliseconds > 0) {
        const std::uint32_t part = std::min(milliseconds, kMaxDelayToken);
        char token[16];
        std::snprintf(token, sizeof token, "<MSD:%04u>", static_cast<unsigned>(part));
        text += token;
        milliseconds -= part;
    }
    return text;
}

std::string CoordinateText(std::int32_t value) {
    // Clamped so the text always has five characters. For example 42 gives "00042", -7 gives
    // "-0007" and 123456 gives "99999".
    value = std::clamp<std::int32_t>(value, -9999, 99999);
    char text[16];
    if (value < 0)
        std::snprintf(text, sizeof text, "-%04d", static_cast<int>(-value));
    else
        std::snprintf(text, sizeof text, "%05d", static_cast<int>(value));
    return text;
}

CaptureEncoder::CaptureEncoder(const CaptureEncoderOptions& options, CaptureHeldModifiers held) noexcept
    : options_(options) {
    // Modifiers held at the start are only marked held; their down tokens appear only when a key
    // needs them.
    held_[kCtrl] = held.ctrl;
    held_[kAlt] = held.alt;
    held_[kShift] = held.shift;
    held_[kWin] = held.win;
}

//--- output

void CaptureEncoder::EmitDelay(std::string& out, std::uint32_t time) {
    // The first timed output only records its time. Gaps under kShortestGapMs write nothing, but
    // lastTime_ still moves on, so short gaps never add up into a later token. Unsigned
    // subtraction keeps the gap right across a tick wrap.
    if (!options_.timing) return;
    if (haveTime_) {
        const std::uint32_t gap = time - lastTime_;
        if (gap >= kShortestGapMs) out += DelayTokens(gap);
    }
    haveTime_ = true;
    lastTime_ = time;
}

// Every piece of text goes through here: the delay before it, and the break after a "<".
void CaptureEncoder::Emit(std::string& out, std::string_view text, std::uint32_t time) {
    // Empty text writes nothing, not even its delay, and leaves afterLiteralLess_ as it was.
    if (text.empty()) return;
    EmitDelay(out, time);
    // The delay token is written before this check and starts with "<", so only a letter right
    // after the "<" gets the break: "<" then "b" becomes "<<MSD:0000>b".
    if (afterLiteralLess_ && CouldContinueToken(text.front())) out += kTokenBreak;
    afterLiteralLess_ = false;
    out += text;
}

void CaptureEncoder::EmitLiteral(std::string& out, char c, std::uint32_t time) {
    const char text[1] = {c};
    Emit(out, std::string_view(text, 1), time);
    // Set after Emit, so only the next piece of text sees it.
    afterLiteralLess_ = c == '<';
}

void CaptureEncoder::HoldModifiers(std::string& out, std::uint32_t time) {
    // Writes each held modifier's down token at most once while it stays written, in Ctrl, Alt,
    // Shift, Win order.
    for (int m = kCtrl; m < kModifiers; ++m) {
        if (!held_[m] || downWritten_[m]) continue;
        Emit(out, kDownTokens[m], time);
        downWritten_[m] = true;
    }
}

// A literal already carries its Shift: a Shift held by a down token would shift it twice.
void CaptureEncoder::ReleaseShiftToken(std::string& out, std::uint32_t time) {
    // Only Shift is dropped; Ctrl and Alt tokens stay written.
    if (!downWritten_[kShift]) return;
    Emit(out, kUpTokens[kShift], time);
    downWritten_[kShift] = false;
}

//--- keys

void CaptureEncoder::OnModifier(std::string& out, Modifier modifier, bool down, std::uint32_t time) {
    // A press only records state. Nothing is written until a key needs the modifier or the
    // modifier is released alone.
    if (down) {
        if (held_[modifier]) return;  // auto-repeat
        held_[modifier] = true;
        loneTap_ = modifier;
        return;
    }
    // On release, a written down token gets its up token. Otherwise, when nothing else was pressed
    // since, a lone Alt becomes "<ALT><ALT>" if doubleAlt is on and a lone Win becomes
    // "<LEFTWIN>". A lone Ctrl or Shift writes nothing.
    const bool wasHeld = held_[modifier];
    held_[modifier] = false;
    if (downWritten_[modifier]) {
        Emit(out, kUpTokens[modifier], time);
        downWritten_[modifier] = false;
    } else if (wasHeld && loneTap_ == modifier) {
        if (modifier == kAlt && options_.doubleAlt) Emit(out, "<ALT><ALT>", time);
        if (modifier == kWin) Emit(out, "<LEFTWIN>", time);
    }
    // Every modifier release ends the lone tap, so another modifier released afterwards writes
    // nothing.
    loneTap_ = kNone;
}

std::string CaptureEncoder::OnKey(const CaptureKeyEvent& event) {
    std::string out;
    // Ignored keys return before the pending click is flushed, so they end neither a click nor a
    // lone tap.
    if (!options_.keys || IgnoredKey(event.virtualKey)) return out;
    // A key ends a waiting mouse press, which is written as its DN token before the key's own
    // text.
    FlushPendingClick(out);
    // The generic, left and right codes of each modifier share one Modifier slot.
    switch (event.virtualKey) {
        case 0x10:
        case 0xA0:
        case 0xA1: OnModifier(out, kShift, event.down, event.time); return out;
        case 0x11:
        case 0xA2:
        case 0xA3: OnModifier(out, kCtrl, event.down, event.time); return out;
        case 0x12:
        case 0xA4:
        case 0xA5: OnModifier(out, kAlt, event.down, event.time); return out;
        case 0x5B:
        case 0x5C: OnModifier(out, kWin, event.down, event.time); return out;
        default: break;
    }
    // Releases of other keys write nothing; only presses produce output.
    if (!event.down) return out;
    loneTap_ = kNone;

    const bool ctrl = held_[kCtrl], alt = held_[kAlt], win = held_[kWin];
    // Plain typing, with or without Shift, and AltGr characters (Ctrl+Alt) are literal text.
    const bool typesText = !win && ctrl == alt;
    // A typed character becomes a literal only while no Ctrl or Alt down token is in the script.
    // Otherwise the key falls through to the chord path below.
    if (typesText && Printable(event.typed)) {
        if (!downWritten_[kCtrl] && !downWritten_[kAlt]) {
            ReleaseShiftToken(out, event.time);
            EmitLiteral(out, event.typed, event.time);
            return out;
        }
    }
    // Chord path: the held modifiers' down tokens, then the key token or the unmodified character.
    // Example: Ctrl+C with plain 'c' gives "<CTLD>c", and "<CTLU>" follows at Ctrl's release.
    const char* token = CaptureKeyToken(event.virtualKey);
    if (!token && !Printable(event.plain)) return out;  // nothing the script could press
    HoldModifiers(out, event.time);
    if (token)
        Emit(out, token, event.time);
    else
        EmitLiteral(out, event.plain, event.time);
    return out;
}

//--- mouse

void CaptureEncoder::FlushPendingClick(std::string& out) {
    // The waiting press is written at its own press time, so its delay is measured to the press
    // and not to the later event.
    if (!clickPending_) return;
    clickPending_ = false;
    Emit(out, ButtonToken(pendingButton_, "DN"), pendingTime_);
}

void CaptureEncoder::RecordWindowSize(std::string& out, const CaptureMouseEvent& event) {
    // Written only for window-relative moves with windowSize on, and once per change of window;
    // handle 0 never gets a size.
    if (!options_.windowSize || options_.relativeTo != MouseReference::Window) return;
    if (event.window == 0 || event.window == sizedWindow_) return;
    sizedWindow_ = event.window;
    char text[64];
    // Example: a 1024 by 768 window gives "<WSIZE:1024,0768"CURRENT">".
    std::snprintf(text, sizeof text, "<WSIZE:%04d,%04d\"CURRENT\">", std::clamp(event.windowWidth, 0, 9999),
                  std::clamp(event.windowHeight, 0, 9999));
    Emit(out, text, event.time);
}

void CaptureEncoder::MoveTo(std::string& out, const CaptureMouseEvent& event) {
    // A point equal to the last written one writes nothing and leaves lastMoveTime_ unchanged.
    if (haveLastPoint_ && event.point == lastPoint_) return;
    RecordWindowSize(out, event);
    std::string token;
    // Window mode is an offset from the window's top-left and Screen is absolute. Position is an
    // offset from the last written point; for example from (100,100) to (130,90) it gives
    // "<MMP:00030,-0010>".
    switch (options_.relativeTo) {
        case MouseReference::Window:
            token = "<MMW:" + CoordinateText(event.point.x - event.windowOrigin.x) + "," +
                    CoordinateText(event.point.y - event.windowOrigin.y) + ">";
            break;
        case MouseReference::Position: {
            // The first step starts where the pointer was when the capture began.
            const CapturePoint from = haveLastPoint_ ? lastPoint_ : startPoint_;
            token =
                "<MMP:" + CoordinateText(event.point.x - from.x) + "," + CoordinateText(event.point.y - from.y) + ">";
            break;
        }
        case MouseReference::Screen:
        default: token = "<MMS:" + CoordinateText(event.point.x) + "," + CoordinateText(event.point.y) + ">"; break;
    }
    Emit(out, token, event.time);
    // Updated only after a token is written, so the next Position step is measured from where the
    // script put the pointer.
    lastPoint_ = event.point;
    haveLastPoint_ = true;
    lastMoveTime_ = event.time;
}

std::string CaptureEncoder::OnMouse(const CaptureMouseEvent& event) {
    std::string out;
    if (!options_.mouse) return out;
    // When StartAt was not called, the first mouse event's point becomes the start.
    if (!startKnown_) StartAt(event.point);
    switch (event.kind) {
        case CaptureMouseKind::Move:
            if (options_.clicksOnly) return out;
            // A move within kMoveIntervalMs of the last move token is dropped; the very first move
            // always passes.
            if (haveLastPoint_ && event.time - lastMoveTime_ < kMoveIntervalMs) return out;
            FlushPendingClick(out);
            MoveTo(out, event);
            return out;
        case CaptureMouseKind::ButtonDown:
            FlushPendingClick(out);
            // The pointer is moved to the press point first; the press itself waits for its
            // release.
            MoveTo(out, event);
            clickPending_ = true;
            pendingButton_ = event.button;
            pendingPoint_ = event.point;
            pendingTime_ = event.time;
            return out;
        case CaptureMouseKind::ButtonUp:
            // A release of the same button at the same point becomes one CLK token at the press
            // time. Any other release writes DN, a move to the release point, then UP.
            if (clickPending_ && pendingButton_ == event.button && event.point == pendingPoint_) {
                clickPending_ = false;
                Emit(out, ButtonToken(event.button, "CLK"), pendingTime_);
                return out;
            }
            FlushPendingClick(out);
            MoveTo(out, event);
            Emit(out, ButtonToken(event.button, "UP"), event.time);
            return out;
        case CaptureMouseKind::Wheel: {
            FlushPendingClick(out);
            // Division truncates toward zero, so the remainder keeps its sign. Example: two deltas
            // of 60 give nothing and then "<WFW:001>", and -240 gives "<WBW:002>". Notches beyond
            // 999 stay in wheelRest_ for the next wheel event.
            wheelRest_ += event.wheelDelta;
            const std::int32_t notches = std::clamp(wheelRest_ / kNotch, -kMaxNotchesPerToken, kMaxNotchesPerToken);
            if (notches == 0) return out;
            wheelRest_ -= notches * kNotch;
            MoveTo(out, event);
            char text[32];
            std::snprintf(text, sizeof text, "<%s:%03d>", notches > 0 ? "WFW" : "WBW",
                          static_cast<int>(notches > 0 ? notches : -notches));
            Emit(out, text, event.time);
            return out;
        }
    }
    return out;
}

std::string CaptureEncoder::Finish() {
    std::string out;
    FlushPendingClick(out);
    // Up tokens go in reverse order, Win, Shift, Alt, Ctrl, mirroring HoldModifiers.
    for (int m = kModifiers - 1; m >= kCtrl; --m) {
        if (!downWritten_[m]) continue;
        // At the time of the last event: the capture's end adds no delay of its own.
        Emit(out, kUpTokens[m], lastTime_);
        downWritten_[m] = false;
    }
    return out;
}
