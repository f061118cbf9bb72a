/*
 * Plays a macro script. IntoProgram prepares the shared PlaybackState and the tray icon. DoMacro
 * then walks the script token by token, recognising each token and handing it to Execute, which
 * types it, runs a built-in family or passes it to a registered family handler. Nested levels
 * re-enter DoMacro and are counted in depth_. An abort is a flag checked before each level, pass
 * and token, and NoteAbort reports it at most once per playback.
 */
#include "player/player.h"

#include "player/recogniser.h"
#include "core/virtual_keys.h"

namespace {

constexpr std::string_view kDepthErrorTitle = "Macro Execution Error";

// Keeps the nesting depth right however a level is left.
class DepthScope {
public:
    explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
    ~DepthScope() { --depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    int& depth_;
};

}  // namespace

Player::Player(const PlayerServices& services) : services_(services) {}

// Ignored while a macro runs. Otherwise it records the trigger's target window and Caps Lock
// state, which the other overload and EndSteps read.
void Player::IntoProgram(const PlaybackRequest& request) {
    if (state_.macroRunning) return;
    state_.targetWindow = request.targetWindow;
    state_.capsLockWasOn = request.capsLockWasOn;
    IntoProgram(request.script, request.macro);
}

void Player::IntoProgram(std::string_view script, const MacroInHand& macro) {
    if (state_.macroRunning) return;
    // Both abort flags are reset for each playback, so a report from the previous playback cannot
    // silence this one's.
    state_.abortRequested = false;
    abortReported_ = false;
    // A copy of its own: commands may reload the record the script came from.
    const std::string buffer(script);
    macro_ = macro;
    // Running from here on: the wait below handles messages, and a second hot key
    // pressed while this one is still held must find a macro playing.
    state_.macroRunning = true;
    if (services_.hotKeyRelease) services_.hotKeyRelease->WaitForRelease();
    // Caps Lock that was on at the trigger is toggled for the playback, and EndSteps toggles it
    // back.
    if (state_.capsLockWasOn) PressAndRelease(kVkCapsLock);
    state_.pauseShown = false;
    state_.wasIconic = false;
    state_.mouseDelayOn = false;
    state_.keyDelayOn = false;
    state_.playbackSpeed = 1.0;
    GetSystemSize();
    services_.tray.ShowRunningIcon(kRunningTrayTip);
    // The outermost level runs one pass, with its counter starting at 1 and stepping by 1. Its
    // restoreAtEnd is set, so it ends with EndSteps unless the playback aborts.
    DoMacro(buffer, 1, 1, 1, true);
    state_.macroRunning = false;
    services_.tray.ShowIdleIcon(kIdleTrayTip);
}

void Player::DoMacro(std::string_view text, std::int32_t count, std::int32_t counterStart, std::int32_t counterStep,
                     bool restoreAtEnd) {
    if (state_.abortRequested) {
        NoteAbort();
        return;
    }
    // At kMaxLevels the new level is refused and the playback aborts with its own message. That
    // message also marks the abort as reported.
    if (depth_ >= kMaxLevels) {
        AbortWithMessage(std::string(kDepthErrorTitle),
                         "Repeats, called macros or inserted texts are nested more than " + std::to_string(kMaxLevels) +
                             " levels deep. Macro will abort.");
        return;
    }
    const DepthScope depth(depth_);
    ScriptLevel level;
    level.text = text;
    level.count = count;
    level.counterStart = counterStart;
    level.counterStep = counterStep;
    level.restoreAtEnd = restoreAtEnd;
    for (std::int32_t pass = 1; pass <= count; ++pass) {
        if (state_.abortRequested) {
            NoteAbort();
            return;
        }
        level.pass = pass;
        level.shiftOn = level.ctrlOn = level.altOn = false;
        // A one-shot modifier typed just before a repeat or counter belongs to the first
        // character inside it; left with the outer level, it would stay down to the end.
        if (pass == 1) {
            level.shiftOn = handedOneShots_.shiftOn;
            level.ctrlOn = handedOneShots_.ctrlOn;
            level.altOn = handedOneShots_.altOn;
            handedOneShots_ = {};
        }
        level.position = 0;
        while (level.position < text.size()) {
            if (state_.abortRequested) {
                NoteAbort();
                return;
            }
            const Token token = Recognise(text, level.position);
            // Execute receives the level and may move level.next, which then becomes the next
            // position.
            level.next = token.End();
            const TokenOutcome outcome = Execute(level, token);
            // StopLevel leaves this level at once, skipping further passes and EndSteps. EndPass
            // skips the rest of this pass's text.
            if (outcome == TokenOutcome::StopLevel) return;
            level.position = outcome == TokenOutcome::EndPass ? text.size() : level.next;
            // Pending messages are handled after every token, so the abort flag checked above can
            // change between tokens.
            services_.pump.PumpPending();
        }
    }
    if (!restoreAtEnd) return;
    // An abort that arrived during the last token still ends the playback as an abort.
    if (state_.abortRequested && !abortReported_) {
        NoteAbort();
        return;
    }
    EndSteps();
}

void Player::RequestAbort() {
    if (state_.macroRunning) state_.abortRequested = true;
}

// Shows the error itself and marks the abort as reported, so NoteAbort adds no second "Macro
// Abort" message.
void Player::AbortWithMessage(const std::string& title, const std::string& text) {
    services_.playbackWindows.DoAMessage(title, text);
    state_.abortRequested = true;
    abortReported_ = true;
}

void Player::SetFamilyHandler(TokenFamily family, TokenFamilyHandler* handler) {
    handlers_[static_cast<std::size_t>(family)] = handler;
}

namespace {

// What text from the clipboard may do beyond being typed.
bool RunsInTypedText(TokenFamily family) {
    switch (family) {
        case TokenFamily::Literal:
        case TokenFamily::Key:
        case TokenFamily::Modifier:
        case TokenFamily::Speed:
        case TokenFamily::Repeat: return true;
        default: return false;
    }
}

}  // namespace

void Player::DoTypedText(std::string_view text) {
    // The outer flag is saved and put back, so typed text nested inside typed text still ends
    // restricted. Passing restoreAtEnd as false leaves EndSteps to the outer level.
    const bool outer = typedTextOnly_;
    typedTextOnly_ = true;
    DoMacro(text, 1, 1, 1, false);
    typedTextOnly_ = outer;
}

// The one dispatch point of the vocabulary.
TokenOutcome Player::Execute(ScriptLevel& level, const Token& token) {
    // Inside typed text, a token of any other family is typed out character by character as it
    // stands. For example, a window command is typed instead of run.
    if (typedTextOnly_ && !RunsInTypedText(token.family)) {
        for (char c : level.text.substr(token.start, token.length)) TypeCharacter(level, c);
        return TokenOutcome::Continue;
    }
    switch (token.family) {
        case TokenFamily::Literal: TypeCharacter(level, level.text[token.start]); return TokenOutcome::Continue;
        case TokenFamily::Key: ExecuteKey(level, token); return TokenOutcome::Continue;
        case TokenFamily::Modifier: ExecuteModifier(level, token); return TokenOutcome::Continue;
        case TokenFamily::Mouse: ExecuteMouse(token); return TokenOutcome::Continue;
        case TokenFamily::Speed: ExecuteSpeed(token); return TokenOutcome::Continue;
        case TokenFamily::Repeat: return ExecuteRepeat(level, token);
        case TokenFamily::Pause: return ExecutePause(token);
        case TokenFamily::Message: ExecuteTextBox(token); return TokenOutcome::Continue;
        case TokenFamily::Remark:
        case TokenFamily::Reserved: return TokenOutcome::Continue;
        case TokenFamily::Wait:
        case TokenFamily::MacroControl:
        case TokenFamily::Window:
        case TokenFamily::Clipboard:
        case TokenFamily::DateTime:
        case TokenFamily::File:
        case TokenFamily::Network:
        case TokenFamily::System:
        case TokenFamily::Sound: return ExecuteByHandler(level, token);
    }
    return TokenOutcome::Continue;
}

// Families without a handler yet are recognised and skipped.
TokenOutcome Player::ExecuteByHandler(ScriptLevel& level, const Token& token) {
    TokenFamilyHandler* handler = handlers_[static_cast<std::size_t>(token.family)];
    if (handler == nullptr) return TokenOutcome::Continue;
    return handler->Execute(*this, level, token);
}

TokenOutcome Player::AfterNestedLevel() {
    // Used after a nested level returns: an abort inside it stops this level too, while the report
    // still happens at most once.
    if (!state_.abortRequested) return TokenOutcome::Continue;
    NoteAbort();
    return TokenOutcome::StopLevel;
}

void Player::NoteAbort() {
    if (abortReported_) return;
    abortReported_ = true;
    services_.playbackWindows.DoAMessage("Macro Abort", "Tapwright 99 macro has been aborted.");
}

void Player::EndSteps() {
    if (state_.capsLockWasOn) PressAndRelease(kVkCapsLock);
    // Windows are restored only when a pause window hid the main window, and not in tray or hidden
    // mode.
    if (!state_.pauseShown || InTrayOrHidden(services_.settings)) return;
    services_.application.ShowMainWindow();
    if (state_.wasIconic) services_.application.MinimizeApplication();
    // Focus goes to the top-level window that holds the trigger's target, and the state keeps that
    // top-level window.
    state_.targetWindow = services_.windows.TopLevelOf(state_.targetWindow);
    FocusHandOver(state_.targetWindow);
}

void Player::FocusHandOver(WindowId window) {
    if (window == 0) return;
    services_.windows.FocusHandOver(window, services_.needsAttachInput);
}

void Player::GetSystemSize() {
    const Point size = services_.windows.ScreenSize();
    state_.screenWidth = size.x;
    state_.screenHeight = size.y;
}
