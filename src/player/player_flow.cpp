// Repeats, counters, the pause window and the text window.
#include <algorithm>
#include <string>

#include "player/player.h"
#include "player/recogniser.h"
#include "core/virtual_keys.h"

namespace {

// Repeat values are 16-bit.
std::int32_t Word(std::int32_t value) { return value & 0xFFFF; }

// Pads with leading zeros up to width and never cuts: 7 at width 3 gives "007", and 12345 at width
// 2 stays "12345".
std::string ZeroFilled(std::int64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

}  // namespace

TokenOutcome Player::ExecuteRepeat(ScriptLevel& level, const Token& token) {
    switch (token.id) {
        // The count keeps only its low 16 bits; the counter starts at 1 and steps by 1.
        case TokenId::Repeat: return RunRepeatBody(level, token, Word(token.numbers[0]), 1, 1);
        case TokenId::RepeatCounted:
            // Count, start and step are each cut to 16 bits, so a count of 70000 runs 4464 passes.
            return RunRepeatBody(level, token, Word(token.numbers[0]), Word(token.numbers[1]), Word(token.numbers[2]));
        case TokenId::PromptRepeat: {
            // The count comes from the repeat prompt window.
            const std::uint16_t count = services_.playbackWindows.DoRepPrompt();
            return RunRepeatBody(level, token, count, 1, 1);
        }
        // Each counter width types the same value of this level's counter, padded to 1 to 4
        // digits.
        case TokenId::Counter1: return TypeCounter(level, 1);
        case TokenId::Counter2: return TypeCounter(level, 2);
        case TokenId::Counter3: return TypeCounter(level, 3);
        case TokenId::Counter4: return TypeCounter(level, 4);
        case TokenId::EndRepeat:
        // An end marker reached by the scan needs no action; RunRepeatBody has already played the
        // body before it.
        default: return TokenOutcome::Continue;
    }
}

// The body runs from the end of the repeat token up to its matching end marker and is played as a
// nested level count times; this level then goes on from that marker.
TokenOutcome Player::RunRepeatBody(ScriptLevel& level, const Token& token, std::int32_t count, std::int32_t start,
                                   std::int32_t step) {
    const auto match = FindMatchingEndRep(level.text, token.End());
    // Without a matching end the macro aborts with its own message, and the current pass ends.
    if (!match) {
        AbortWithMessage("Repeat Error",
                         "No \"End Repeat\" that matches the initial repeat specified in the macro. Macro will abort.");
        return TokenOutcome::EndPass;
    }
    // One-shot modifiers held before the repeat move to the nested level's first pass, so they act
    // on the body's first key and are no longer held here.
    HandOneShotsToNestedLevel(level);
    DoMacro(level.text.substr(token.End(), *match - token.End()), count, start, step, false);
    // The "<ENDREP>" is passed over like any other token.
    level.next = *match;
    return AfterNestedLevel();
}

void Player::HandOneShotsToNestedLevel(ScriptLevel& level) {
    handedOneShots_ = {level.shiftOn, level.ctrlOn, level.altOn};
    level.shiftOn = level.ctrlOn = level.altOn = false;
}

// CounterValue is start + step * (pass - 1): a start of 5, a step of 2 and pass 3 give 9, which is
// typed as "09" at width 2. The digits play as a nested level, so they are typed like literal
// text.
TokenOutcome Player::TypeCounter(ScriptLevel& level, std::size_t width) {
    const std::string digits = ZeroFilled(level.CounterValue(), width);
    HandOneShotsToNestedLevel(level);
    DoMacro(digits, 1, 1, 1, false);
    return AfterNestedLevel();
}

// A pause at a position places the window from the token's two numbers and the length of the
// message; any other pause is centred on the screen.
TokenOutcome Player::ExecutePause(const Token& token) {
    const Point screen{state_.screenWidth, state_.screenHeight};
    PauseWindowModel model;
    model.nickname = macro_.nickname;
    model.caption = PauseCaption(macro_.hotKeyCode);
    model.targetWindow = state_.targetWindow;
    if (token.id == TokenId::PauseAt) {
        model.message = std::string(PlayerText(token.texts[0]));
        model.origin = PauseOriginAt(screen, token.numbers[0], token.numbers[1], model.message.size());
    } else {
        model.origin = PauseCentredOrigin(screen);
        model.centred = true;
    }

    // StepAside moves the main window out of the way while the pause window shows; a main window
    // that was minimized is remembered in wasIconic.
    state_.pauseShown = true;
    ApplicationWindows& application = services_.application;
    const SteppedAside aside = StepAside(application, InTrayOrHidden(services_.settings));
    const bool trayOrHidden = aside.trayOrHidden;
    if (aside.wasMinimized) state_.wasIconic = true;
    const bool resumed = services_.playbackWindows.ShowPause(model);
    // The main window stays out of the way until the macro ends.
    if (trayOrHidden)
        StepBack(application, aside, false);
    else
        FocusHandOver(state_.targetWindow);
    // Resume leaves the main window aside and playback goes on with the next token.
    if (resumed) return TokenOutcome::Continue;

    // Abort: the macro ends here without a further message, so restore now what the end steps would.
    if (state_.capsLockWasOn) PressAndRelease(kVkCapsLock);
    // The main window is shown again, minimized if it was before, and the focus goes to the
    // top-level window of the target.
    if (!trayOrHidden) {
        application.ShowMainWindow();
        if (state_.wasIconic) application.MinimizeApplication();
        FocusHandOver(services_.windows.TopLevelOf(state_.targetWindow));
    }
    // abortReported_ keeps NoteAbort from showing "Macro Abort" after the user's own abort.
    state_.abortRequested = true;
    abortReported_ = true;
    return TokenOutcome::StopLevel;
}

// The first text goes through PlayerText and the second is passed as written.
void Player::ExecuteTextBox(const Token& token) {
    services_.playbackWindows.MyMessage(std::string(PlayerText(token.texts[0])), std::string(token.texts[1]));
}
