// Input events in, script text out; and the round trip through the player.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "player/player_rig.h"
#include "capture/capture_encoder.h"
#include "player/date_time_formats.h"
#include "player/token_table.h"

namespace {

// Feeds key and mouse events to CaptureEncoder and checks the script text it returns, then plays
// random scripts through PlayerRig to confirm the round trip. User models a person at a US layout.
// It tracks the held modifiers and fills each CaptureKeyEvent with the plain and typed character
// the layout gives. It stamps every event with a clock that advances by step, and appends whatever
// OnKey, OnMouse and Finish return to text. Table cases pair an input routine with the expected
// script and the encoder options, which the helper functions build. The constants are the virtual
// keys of Shift, Ctrl, Alt and the left Windows key.
constexpr std::uint8_t kShift = 0x10, kCtrl = 0x11, kAlt = 0x12, kLeftWin = 0x5B;

// A user at a US keyboard: what each key types, as the hook would translate it.
class User {
public:
    // Maps (virtual key, shifted) to a character for every printable ASCII character the layout
    // can type. The low byte of KeyForCharacter is the key and bit 0x100 means Shift. Negative
    // results are skipped. Shift+Space is added by hand so a held Shift still types a space.
    explicit User(CaptureEncoder& encoder) : encoder_(encoder) {
        FakeUsLayout layout;
        for (int c = 0x20; c < 0x7F; ++c) {
            const std::int16_t scan = layout.KeyForCharacter(static_cast<char>(c));
            if (scan < 0) continue;
            chars_[{static_cast<std::uint8_t>(scan & 0xFF), (scan & 0x100) != 0}] = static_cast<char>(c);
        }
        chars_[{0x20, true}] = ' ';
    }

    // Modifier state changes before the event is built, so a modifier's own down event already
    // sees it held.
    void Key(std::uint8_t vk, bool down) {
        if (vk == kShift) shift_ = down;
        if (vk == kCtrl) ctrl_ = down;
        if (vk == kAlt) alt_ = down;
        CaptureKeyEvent event;
        event.virtualKey = vk;
        event.down = down;
        event.plain = Find(vk, false);
        // With Ctrl or Alt held nothing is typed, except Ctrl alone on a letter, which gives its
        // control character: Ctrl+A is 1 and Ctrl+Z is 26. Otherwise the layout gives the shifted
        // or plain character.
        event.typed =
            ctrl_ || alt_ ? (vk >= 'A' && vk <= 'Z' && ctrl_ && !alt_ ? char(vk - 'A' + 1) : 0) : Find(vk, shift_);
        // Enter, Tab and Backspace type their control characters whatever modifiers are held,
        // replacing the choice above.
        if (vk == 0x0D) event.typed = '\r';
        if (vk == 0x09) event.typed = '\t';
        if (vk == 0x08) event.typed = '\b';
        // Each event takes the current time and then moves the clock on by step, so the down and
        // up of one press are 10 ms apart by default.
        event.time = time_;
        time_ += step;
        text += encoder_.OnKey(event);
        log.emplace_back(vk, down);
    }
    void Press(std::uint8_t vk) {
        Key(vk, true);
        Key(vk, false);
    }
    // One character the way a person types it: Shift around the key when the layout needs it.
    void Type(char c) {
        FakeUsLayout layout;
        const std::int16_t scan = layout.KeyForCharacter(c);
        const auto vk = static_cast<std::uint8_t>(scan & 0xFF);
        if (scan & 0x100) Key(kShift, true);
        Press(vk);
        if (scan & 0x100) Key(kShift, false);
    }
    void Type(std::string_view s) {
        for (char c : s) Type(c);
    }
    // Modifiers go down in the given order and come up in reverse, so Ctrl, Alt, Shift releases
    // Shift first.
    void Chord(std::initializer_list<std::uint8_t> modifiers, std::uint8_t vk) {
        for (std::uint8_t m : modifiers) Key(m, true);
        Press(vk);
        for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) Key(*it, false);
    }
    // Every mouse event carries the current window id, its origin and a fixed 640 by 480 size,
    // which the window-relative and window-size cases depend on.
    void Mouse(CaptureMouseKind kind, CapturePoint p, CaptureButton button = CaptureButton::Left, int wheel = 0) {
        CaptureMouseEvent event;
        event.kind = kind;
        event.point = p;
        event.button = button;
        event.wheelDelta = wheel;
        event.window = window;
        event.windowOrigin = windowOrigin;
        event.windowWidth = 640;
        event.windowHeight = 480;
        event.time = time_;
        time_ += step;
        text += encoder_.OnMouse(event);
    }
    void Click(CapturePoint p, CaptureButton button = CaptureButton::Left) {
        Mouse(CaptureMouseKind::ButtonDown, p, button);
        Mouse(CaptureMouseKind::ButtonUp, p, button);
    }
    // Moves the clock without an event, making the gap a timed capture turns into a delay.
    void Wait(std::uint32_t ms) { time_ += ms; }
    // Adds what the encoder still holds back, such as releases of modifiers left down, and returns
    // the whole script.
    std::string Finish() { return text += encoder_.Finish(); }

    std::string text;
    std::vector<std::pair<std::uint8_t, bool>> log;  // every key event, in order
    std::uint32_t step = 10;
    std::uint32_t window = 7;
    CapturePoint windowOrigin{100, 50};

private:
    // Zero means the key types nothing for that shift state.
    char Find(std::uint8_t vk, bool shift) const {
        auto it = chars_.find({vk, shift});
        return it == chars_.end() ? 0 : it->second;
    }

    CaptureEncoder& encoder_;
    std::map<std::pair<std::uint8_t, bool>, char> chars_;
    bool shift_ = false, ctrl_ = false, alt_ = false;
    std::uint32_t time_ = 1000;
};

// Default options for table cases: keys without mouse or timing.
CaptureEncoderOptions KeysOnly() {
    CaptureEncoderOptions options;
    options.mouse = false;
    options.timing = false;
    return options;
}

struct EncodeCase {
    const char* name;
    std::function<void(User&)> input;
    std::string script;
    CaptureEncoderOptions options = KeysOnly();
};
[[maybe_unused]] void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }

// Keys and mouse without timing; the reference chooses screen, window or previous-point
// coordinates.
CaptureEncoderOptions Mouse(MouseReference reference, bool clicksOnly, bool windowSize = false) {
    CaptureEncoderOptions options;
    options.keys = true;
    options.timing = false;
    options.relativeTo = reference;
    options.clicksOnly = clicksOnly;
    options.windowSize = windowSize;
    return options;
}

CaptureEncoderOptions Timed() {
    CaptureEncoderOptions options = KeysOnly();
    options.timing = true;
    return options;
}

// A case without an options entry uses KeysOnly.
const EncodeCase kCases[] = {
    {"PrintableTextIsLiteral", [](User& u) { u.Type("Hi there!"); }, "Hi there!"},
    {"EnterTabBackspaceAreKeyTokens",
     [](User& u) {
         u.Press(0x0D);
         u.Press(0x09);
         u.Press(0x08);
         u.Press(0x1B);
     },
     "<ENTER><TAB><BACKSPACE><ESC>"},
    {"ShiftWithANonPrintingKeyIsHeld",
     [](User& u) {
         // Shift with Tab or Home, which type no character, is written as an explicit hold around
         // the key token.
         u.Chord({kShift}, 0x09);
         u.Chord({kShift}, 0x24);
     },
     "<SHFD><TAB><SHFU><SHFD><HOME><SHFU>"},
    {"CtrlChordHoldsCtrlAroundThePlainKey", [](User& u) { u.Chord({kCtrl}, 'A'); }, "<CTLD>a<CTLU>"},
    {"ChordOfThreeModifiers",
     [](User& u) {
         // Three modifiers go down in press order and up in reverse, around the plain lower-case
         // letter.
         u.Chord({kCtrl, kAlt, kShift}, 'R');
     },
     "<CTLD><ALTD><SHFD>r<SHFU><ALTU><CTLU>"},
    {"ModifierHeldOverSeveralKeysIsWrittenOnce",
     [](User& u) {
         // Ctrl stays down across both letters, so a single <CTLD> and <CTLU> frame them.
         u.Key(kCtrl, true);
         u.Press('C');
         u.Press('V');
         u.Key(kCtrl, false);
     },
     "<CTLD>cv<CTLU>"},
    {"CtrlWithAKeyToken",
     [](User& u) {
         // Function keys keep their modifier tokens: Ctrl with 0x70 gives F1 and Alt with 0x73
         // gives F4.
         u.Chord({kCtrl}, 0x70);
         u.Chord({kAlt}, 0x73);
     },
     "<CTLD><F1><CTLU><ALTD><F4><ALTU>"},
    {"LoneAltTapIsKeptForMenus",
     [](User& u) {
         // Alt pressed and released alone is written as two <ALT> tokens, and the f typed after it
         // stays plain.
         u.Press(kAlt);
         u.Type("f");
     },
     "<ALT><ALT>f"},
    {"LoneWinTapPressesTheWindowsKey", [](User& u) { u.Press(kLeftWin); }, "<LEFTWIN>"},
    {"WinChord", [](User& u) { u.Chord({kLeftWin}, 'E'); }, "<WIND>e<WINU>"},
    {"ToggleKeysLeaveNoTrace",
     [](User& u) {
         // The toggle keys 0x14 and 0x90 add nothing to the script.
         u.Press(0x14);
         u.Press(0x90);
         u.Type("a");
     },
     "a"},
    {"LessThanBeforeALetterCannotFormAToken", [](User& u) { u.Type("<ENTER>"); }, "<<MSD:0000>ENTER>"},
    {"LessThanBeforeOtherTextNeedsNoBreak", [](User& u) { u.Type("a<b <1 <<"); }, "a<<MSD:0000>b <1 <<"},
    {"LessThanBeforeAKeyTokenNeedsNoBreak",
     [](User& u) {
         // A letter after a literal < gets <MSD:0000> between them. A key token after it needs no
         // break, because a token starts with < and no token starts with that character.
         u.Type("<");
         u.Press(0x0D);
     },
     "<<ENTER>"},
    {"KeypadKeysTypeTheirCharacter", [](User& u) { u.Chord({kCtrl}, 0x65); }, "<CTLD><KEYP5><CTLU>"},
    {"ModifiersStillHeldAtTheEndAreReleased",
     [](User& u) {
         // Ctrl and Shift are never released; Finish writes their ups in reverse of the downs.
         u.Key(kCtrl, true);
         u.Key(kShift, true);
         u.Press('K');
     },
     "<CTLD><SHFD>k<SHFU><CTLU>"},
    {"ReleasedModifiersNeverPressedAreIgnored",
     [](User& u) {
         // Releases with no matching press leave no token.
         u.Key(kCtrl, false);
         u.Key(kAlt, false);
         u.Type("x");
     },
     "x"},
    {"ClickOnlyMovesBeforeTheClick",
     [](User& u) {
         // With clicks only, the move to 5,5 leaves nothing. The position is written once before
         // the left click, and the right click at the same point adds no move.
         u.Mouse(CaptureMouseKind::Move, {5, 5});
         u.Mouse(CaptureMouseKind::Move, {300, 200});
         u.Click({300, 200});
         u.Click({300, 200}, CaptureButton::Right);
     },
     "<MMS:00300,00200><LCLK><RCLK>", Mouse(MouseReference::Screen, true)},
    {"DragIsDownMoveUp",
     [](User& u) {
         // Down and up at different points make a drag: move, down, move, up instead of a click.
         u.Mouse(CaptureMouseKind::ButtonDown, {10, 10});
         u.Mouse(CaptureMouseKind::ButtonUp, {50, 60});
     },
     "<MMS:00010,00010><LDN><MMS:00050,00060><LUP>", Mouse(MouseReference::Screen, true)},
    {"WindowRelativeMoves",
     [](User& u) {
         // Window coordinates subtract the origin 100,50 from the click at 130,70, giving 30,20.
         u.Click({130, 70});
     },
     "<MMW:00030,00020><LCLK>", Mouse(MouseReference::Window, true)},
    {"WindowSizeIsRecordedOncePerWindow",
     [](User& u) {
         // A size token comes before the first move in each window. The second click, still in
         // window 7, has none, and switching to window 9 writes another.
         u.Click({130, 70});
         u.Click({140, 70});
         u.window = 9;
         u.Click({150, 70});
     },
     "<WSIZE:0640,0480\"CURRENT\"><MMW:00030,00020><LCLK><MMW:00040,00020><LCLK>"
     "<WSIZE:0640,0480\"CURRENT\"><MMW:00050,00020><LCLK>",
     Mouse(MouseReference::Window, true, true)},
    {"PositionRelativeMovesFromThePreviousPoint",
     [](User& u) {
         // Offsets run from the previous point, even an unrecorded move: 100,100 to 90,130 is
         // -10,+30, then to 95,120 is +5,-10.
         u.Mouse(CaptureMouseKind::Move, {100, 100});
         u.Click({90, 130});
         u.Click({95, 120});
     },
     "<MMP:-0010,00030><LCLK><MMP:00005,-0010><LCLK>", Mouse(MouseReference::Position, true)},
    {"MovesAreThinnedWhenAllMovementIsRecorded",
     [](User& u) {
         // Six moves 40 ms apart, at x = 10 to 60 and times 1000 to 1200, keep only the first and
         // the fourth when all movement is recorded.
         u.step = 40;
         for (int i = 1; i <= 6; ++i) u.Mouse(CaptureMouseKind::Move, {i * 10, 0});
     },
     "<MMS:00010,00000><MMS:00040,00000>", Mouse(MouseReference::Screen, false)},
    {"WheelNotches",
     [](User& u) {
         // A delta of 240 writes two forward notches, and the two -60 deltas together make one
         // notch back. One move to the pointer comes before the wheel tokens.
         u.Mouse(CaptureMouseKind::Wheel, {1, 1}, CaptureButton::Left, 240);
         u.Mouse(CaptureMouseKind::Wheel, {1, 1}, CaptureButton::Left, -60);
         u.Mouse(CaptureMouseKind::Wheel, {1, 1}, CaptureButton::Left, -60);
     },
     "<MMS:00001,00001><WFW:002><WBW:001>", Mouse(MouseReference::Screen, true)},
    {"MouseOffRecordsNoMouse",
     [](User& u) {
         // With the mouse off, the click leaves no token.
         u.Click({1, 2});
         u.Type("a");
     },
     "a", KeysOnly()},
    {"GapsBecomeDelays",
     [](User& u) {
         // Delays run from key-down to key-down. a goes down at 1000 and b at 1520, giving 520. b
         // to c is 12020, written as 9999 plus 2021. c to d is 70 ms and writes nothing.
         u.Type("a");
         u.Wait(500);
         u.Type("b");
         u.Wait(12000);
         u.Type("c");
         u.Wait(50);
         u.Type("d");
     },
     "a<MSD:0520>b<MSD:9999><MSD:2021>cd", Timed()},
    {"TheEndReleasesHeldModifiersWithoutADelay",
     [](User& u) {
         // The 330 runs from a's down at 1000 to K's down at 1330, not to Ctrl's at 1320, and goes
         // before <CTLD>. The 5000 ms before Finish adds no delay ahead of <CTLU>.
         u.Type("a");
         u.Wait(300);
         u.Key(kCtrl, true);
         u.Press('K');
         u.Wait(5000);
     },
     "a<MSD:0330><CTLD>k<CTLU>", Timed()},
    {"GapOfExactlyTheLongestTokenIsOneToken",
     [](User& u) {
         // a goes down at 1000 and b at 10999; a gap of exactly 9999 makes one token and no zero
         // remainder.
         u.Type("a");
         u.Wait(9979);
         u.Type("b");
     },
     "a<MSD:9999>b", Timed()},
};

class EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

// Each case gets a fresh encoder and User built with the case's options.
TEST_P(EncodeTest, GivesTheScript) {
    CaptureEncoder encoder(GetParam().options);
    User user(encoder);
    GetParam().input(user);
    EXPECT_EQ(user.Finish(), GetParam().script);
}

// Test names come from the case names.
INSTANTIATE_TEST_SUITE_P(Events, EncodeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Long delays become full 9999 tokens plus a remainder: 25000 is 9999 + 9999 + 5002. Zero writes
// nothing.
TEST(CaptureEncoderTest, DelayTokensSplitAbove9999) {
    EXPECT_EQ(DelayTokens(0), "");
    EXPECT_EQ(DelayTokens(9999), "<MSD:9999>");
    EXPECT_EQ(DelayTokens(10000), "<MSD:9999><MSD:0001>");
    EXPECT_EQ(DelayTokens(25000), "<MSD:9999><MSD:9999><MSD:5002>");
}

// Five characters, a minus sign taking one of them, clamped to that width: -123456 becomes -9999.
TEST(CaptureEncoderTest, CoordinatesAreFiveCharactersSigned) {
    EXPECT_EQ(CoordinateText(0), "00000");
    EXPECT_EQ(CoordinateText(1234), "01234");
    EXPECT_EQ(CoordinateText(-10), "-0010");
    EXPECT_EQ(CoordinateText(-123456), "-9999");
}

// The break after a literal "<" is left out only before characters no token can continue with.
TEST(CaptureEncoderTest, NoTokenStartsWithACharacterTheBreakIsLeftOutFor) {
    // Each non-letter byte is checked. None may begin a key token, a date format name or a time
    // format name, or a literal < before it could be read as the start of a token.
    for (int c = 1; c < 256; ++c) {
        if (std::isalpha(c)) continue;
        const char ch = static_cast<char>(c);
        EXPECT_TRUE(TokenCandidates(ch).empty()) << c;
        for (std::string_view name : kDateFormatNames) EXPECT_NE(name.front(), ch) << name;
        for (std::string_view name : kTimeFormatNames) EXPECT_NE(name.front(), ch) << name;
    }
}

// Random typing: encoded, then played, it gives the very key events the user made.
TEST(CaptureEncoderTest, PlayingTheScriptRepeatsTheUsersKeys) {
    // The fixed seed makes all 200 rounds the same on every run.
    std::mt19937 engine(12);
    auto random = [&engine] { return static_cast<unsigned>(engine()); };
    const std::string printable = [] {
        std::string s;
        for (int c = 0x20; c < 0x7F; ++c) s += static_cast<char>(c);
        return s;
    }();
    const std::uint8_t keys[] = {0x0D, 0x09, 0x08, 0x1B, 0x25, 0x26, 0x2E, 0x24, 0x70, 0x7B};
    for (int round = 0; round < 200; ++round) {
        CaptureEncoder encoder(KeysOnly());
        User user(encoder);
        // Each round makes 1 to 30 actions. Six in ten type a printable character, two in ten
        // press a named key, and two in ten make a chord: Ctrl, Ctrl+Shift or Alt with a letter,
        // or Shift with a named key.
        const int length = 1 + static_cast<int>(random() % 30);
        for (int i = 0; i < length; ++i) {
            const unsigned pick = random() % 10;
            if (pick < 6) {
                user.Type(printable[random() % printable.size()]);
            } else if (pick < 8) {
                user.Press(keys[random() % std::size(keys)]);
            } else {
                const std::uint8_t letter = static_cast<std::uint8_t>('A' + random() % 26);
                const unsigned chord = random() % 4;
                if (chord == 0) user.Chord({kCtrl}, letter);
                if (chord == 1) user.Chord({kCtrl, kShift}, letter);
                if (chord == 2) user.Chord({kAlt}, letter);
                if (chord == 3) user.Chord({kShift}, keys[random() % std::size(keys)]);
            }
        }
        const std::string script = user.Finish();

        // The user's log, including the Shift events Type adds around characters, becomes lines
        // such as "v41 down" for comparison with the rig's events.
        std::vector<std::string> expected;
        for (const auto& [vk, down] : user.log) {
            char line[16];
            std::snprintf(line, sizeof line, "v%02X %s", vk, down ? "down" : "up");
            expected.push_back(line);
        }
        PlayerRig rig;
        rig.Play(script);
        // The script is printed on a mismatch to show which input failed.
        ASSERT_EQ(rig.Events(), PlayerRig::Compact(expected)) << script;
    }
}

}  // namespace
