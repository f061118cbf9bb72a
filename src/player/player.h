#pragma once
// The playback engine: walks a script, types its literal text, executes its tokens.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/input_sink.h"
#include "core/message_pump.h"
#include "core/settings.h"
#include "core/window_system.h"
#include "player/application_windows.h"
#include "player/macro_player.h"
#include "player/playback_state.h"
#include "player/playback_windows.h"
#include "player/token.h"
#include "player/tray_indicator.h"

// Waits, handling messages, until the keys of the hot key that started playback are up:
// typed text would otherwise arrive as Ctrl or Alt shortcuts.
struct HotKeyRelease {
    virtual ~HotKeyRelease() = default;
    virtual void WaitForRelease() = 0;
};

struct PlayerServices {
    InputSink& input;
    KeyboardLayout& layout;
    Clock& clock;
    MessagePump& pump;
    WindowSystem& windows;
    const Settings& settings;
    PlaybackWindows& playbackWindows;
    TrayIndicator& tray;
    ApplicationWindows& application;
    bool needsAttachInput = false;
    // Whether the system composes Alt + keypad digits into a character (Wine does not).
    bool altCodesCompose = true;
    HotKeyRelease* hotKeyRelease = nullptr;
};

// One call of DoMacro: a text played `count` times.
struct ScriptLevel {
    std::string_view text;
    std::int32_t count = 1;
    std::int32_t counterStart = 1;
    std::int32_t counterStep = 1;
    bool restoreAtEnd = false;
    std::int32_t pass = 1;                                // counted from 1
    std::size_t position = 0;                             // start of the token being executed
    std::size_t next = 0;                                 // where the scan goes on; a command may move it
    bool shiftOn = false, ctrlOn = false, altOn = false;  // one-shot modifiers held

    std::int64_t CounterValue() const { return counterStart + static_cast<std::int64_t>(counterStep) * (pass - 1); }
};

enum class TokenOutcome : std::uint8_t {
    Continue,   // go on at level.next
    EndPass,    // the command ended the current pass
    StopLevel,  // leave this level at once, without its end steps
};

class Player;

// The commands of a family that the player does not execute itself (windows, waits,
// clipboard, system, files, network, sound, date and time, macro control).
struct TokenFamilyHandler {
    virtual ~TokenFamilyHandler() = default;
    virtual TokenOutcome Execute(Player& player, ScriptLevel& level, const Token& token) = 0;
};

class Player : public MacroPlayer {
public:
    // Script levels nest through repeats, counters, called macros and inserted texts;
    // a macro that runs itself would otherwise nest without end.
    static constexpr int kMaxLevels = 32;

    explicit Player(const PlayerServices& services);

    // The start of a playback: the whole script as the top level, with the running tray icon.
    void IntoProgram(std::string_view script, const MacroInHand& macro = {});
    // The same for the dispatch, TypeKeys and the scheduler: the target window and Caps Lock
    // are the trigger's; nothing while a macro runs.
    void IntoProgram(const PlaybackRequest& request) override;
    // One script level: `count` passes over `text`.
    void DoMacro(std::string_view text, std::int32_t count, std::int32_t counterStart, std::int32_t counterStep,
                 bool restoreAtEnd);
    // Text that comes from outside the macro (the clipboard) as one nested level: its
    // keys, modifiers, delays, speed and repeats play; every other command in it is
    // typed as it reads, so copied text can never start programs or change files.
    void DoTypedText(std::string_view text);
    // The tray icon's right click and the hook library's abort message.
    void RequestAbort() override;
    // A command's own failure message ending in " Macro will abort.": no "Macro Abort" follows.
    void AbortWithMessage(const std::string& title, const std::string& text);

    bool MacroRunning() const override { return state_.macroRunning; }
    PlaybackState& State() { return state_; }
    const PlaybackState& State() const { return state_; }
    const MacroInHand& Macro() const { return macro_; }
    const PlayerServices& Services() const { return services_; }
    void SetFamilyHandler(TokenFamily family, TokenFamilyHandler* handler);

    //--- operations the command families share
    void PostVKey(std::uint8_t virtualKey, bool up);
    void PostAltVKey(std::uint8_t virtualKey, bool up);
    void PressAndRelease(std::uint8_t virtualKey);
    // Types one character as the script's literal text is typed.
    void TypeCharacter(ScriptLevel& level, char c);
    void ReleaseOneShotModifiers(ScriptLevel& level);
    // Waits seconds * playbackSpeed (nothing at speed 0); PauseForNoSpeed ignores the speed.
    void PauseFor(double seconds);
    void PauseForNoSpeed(double seconds);
    // Waits milliseconds * playbackSpeed on the tick counter (nothing at speed 0).
    void WaitMilliseconds(std::uint32_t milliseconds);
    void GetSystemSize();
    // Pixel → the normalised coordinate of an absolute mouse move that lands on it.
    static std::int32_t NormalisedCoordinate(std::int32_t pixel, std::int32_t screenSize);
    // Gives `window` the foreground and the keyboard focus.
    void FocusHandOver(WindowId window);

private:
    TokenOutcome Execute(ScriptLevel& level, const Token& token);
    void TypeAltCode(unsigned char code);
    void ExecuteKey(ScriptLevel& level, const Token& token);
    void ExecuteModifier(ScriptLevel& level, const Token& token);
    void ExecuteMouse(const Token& token);
    void MoveMouseTo(Point target);
    void ExecuteSpeed(const Token& token);
    TokenOutcome ExecuteRepeat(ScriptLevel& level, const Token& token);
    TokenOutcome RunRepeatBody(ScriptLevel& level, const Token& token, std::int32_t count, std::int32_t start,
                               std::int32_t step);
    TokenOutcome TypeCounter(ScriptLevel& level, std::size_t width);
    TokenOutcome ExecutePause(const Token& token);
    void ExecuteTextBox(const Token& token);
    TokenOutcome ExecuteByHandler(ScriptLevel& level, const Token& token);
    // After a nested level: stop this one too when it was aborted.
    TokenOutcome AfterNestedLevel();
    // Shows "Macro Abort" the first time an abort is noticed in a playback.
    void NoteAbort();
    void EndSteps();

    PlayerServices services_;
    PlaybackState state_;
    MacroInHand macro_;
    bool abortReported_ = false;
    int depth_ = 0;
    bool typedTextOnly_ = false;  // inside DoTypedText, also in its repeats
    struct OneShots {
        bool shiftOn = false, ctrlOn = false, altOn = false;
    } handedOneShots_;  // from the level that starts a nested one, to its first pass
    void HandOneShotsToNestedLevel(ScriptLevel& level);
    std::array<TokenFamilyHandler*, static_cast<std::size_t>(TokenFamily::Reserved) + 1> handlers_{};
};
