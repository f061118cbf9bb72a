// The waits: for a window, a program, a key, typed text, a mouse click, the playback
// of earlier keystrokes and a fixed time. Every wait that sets a flag for the hook
// library clears it (and tells the library) however the wait ends.
#include <functional>
#include <limits>
#include <string>

#include "player/wait_results.h"
#include "core/messages.h"
#include "player/command_families.h"
#include "player/command_text.h"
#include "player/recogniser.h"
#include "storage/activation_table.h"

namespace {

// Used to bring the elapsed time back into range when the clock passes midnight during a wait.
constexpr double kSecondsPerDay = 86400.0;
// Each poll pumps pending messages for up to this long, so the player stays responsive while it
// waits.
constexpr std::uint32_t kPollMs = 20;
constexpr std::string_view kTimeLimitTail = " minutes.  Macro will abort.";
// A key number that names no key waits for this, which no key press reports.
constexpr std::uint32_t kNoKey = 0x10000;

// Done when the condition held, TimedOut when the limit passed, Aborted when the user asked to
// stop.
enum class WaitEnd : std::uint8_t { Done, TimedOut, Aborted };

// Polls `done` until it holds, the user aborts, or `minutes` (0: no limit) have
// passed on the clock time, measured as PauseFor measures it.
WaitEnd PollUntil(Player& player, std::int32_t minutes, const std::function<bool()>& done) {
    Clock& clock = player.Services().clock;
    // start and limit are in seconds; minutes of 0 or less disable the limit, as the check below
    // shows.
    const double start = SecondsSinceMidnight(clock.Now());
    const double limit = minutes * 60.0;
    for (;;) {
        // The condition is checked before the abort flag, so a condition already true ends as Done
        // even when an abort is pending.
        if (done()) return WaitEnd::Done;
        if (player.State().abortRequested) return WaitEnd::Aborted;
        if (minutes > 0) {
            double elapsed = SecondsSinceMidnight(clock.Now()) - start;
            // Crossing midnight makes the difference strongly negative: start 86390 and now 10
            // give -86380, plus a day gives 20.
            if (elapsed < -kSecondsPerDay / 2) elapsed += kSecondsPerDay;
            // Strictly greater, so a wait times out only after the full limit has passed.
            if (elapsed > limit) return WaitEnd::TimedOut;
        }
        player.Services().pump.PumpPendingWithin(kPollMs);
    }
}

// Sets one wait flag and publishes it; clears and publishes it again when the wait is over.
class WaitFlag {
public:
    // Raising and clearing the flag both publish it at once, so the hook library sees each change.
    // The destructor clears it on every way out of its scope, and copying is deleted so one flag
    // is never cleared twice.
    WaitFlag(WaitHost& host, std::uint8_t& flag) : host_(host), flag_(flag) {
        flag_ = 1;
        host_.PublishWaits();
    }
    ~WaitFlag() {
        flag_ = 0;
        host_.PublishWaits();
    }
    WaitFlag(const WaitFlag&) = delete;
    WaitFlag& operator=(const WaitFlag&) = delete;

private:
    WaitHost& host_;
    std::uint8_t& flag_;
};

std::string Minutes(std::int32_t minutes) { return std::to_string(minutes); }

struct KeyToWait {
    std::uint32_t virtualKey = kNoKey;
    std::string name;
};

KeyToWait KeyOfNumber(std::string_view digits) {
    KeyToWait key;
    key.name = std::string(digits);
    if (digits.empty() || digits.size() > 3) return key;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return key;
        n = n * 10 + (c - '0');
    }
    if (n <= 25) return {static_cast<std::uint32_t>('A' + n), std::string(1, static_cast<char>('A' + n))};
    if (n <= 35) return {static_cast<std::uint32_t>('0' + n - 26), std::string(1, static_cast<char>('0' + n - 26))};
    if (n <= 47) return {static_cast<std::uint32_t>(0x70 + n - 36), "F" + std::to_string(n - 35)};
    switch (n) {
        case 48: return {0x1B, "ESC"};
        case 49: return {0x09, "TAB"};
        case 50: return {0x0D, "ENTER"};
        case 51: return {0x11, "CTRL"};
        case 52: return {0x12, "ALT"};
        case 53: return {0x10, "SHIFT"};
        default: return key;
    }
}

// fragment must already be upper-cased, since each program name is upper-cased before the search;
// at most kMaxRunningPrograms entries are read whatever the count says.
bool AnyProgramContains(const ActivationTable& table, const std::string& fragment) {
    const std::int32_t count = RunningCountOf(table);
    for (int i = 0; i < count && i < kMaxRunningPrograms; ++i)
        if (UpperCased(RunningProgramOf(table, i)).find(fragment) != std::string::npos) return true;
    return false;
}

// Only a timeout shows the abort message; a completed or aborted wait simply returns Continue.
TokenOutcome AfterWait(Player& player, WaitEnd end, const char* title, const std::string& text) {
    if (end == WaitEnd::TimedOut) player.AbortWithMessage(title, text);
    return TokenOutcome::Continue;
}

// A foreground window with an empty title counts neither way. targetWindow is updated on every
// poll that sees a titled foreground window, so afterwards it holds the last one checked. The
// lost-focus form ends once a titled foreground window lacks the fragment.
TokenOutcome WaitWindow(Player& player, const Token& token) {
    const std::string fragment = UpperCased(PlayerText(token.texts[0]));
    const bool appear = token.id == TokenId::WaitWindow;
    WindowSystem& windows = player.Services().windows;
    const WaitEnd end = PollUntil(player, token.numbers[0], [&] {
        const WindowId foreground = windows.Foreground();
        const std::string title = windows.WindowTitle(foreground);
        if (title.empty()) return false;
        player.State().targetWindow = foreground;
        const bool contains = UpperCased(title).find(fragment) != std::string::npos;
        return appear == contains;
    });
    return AfterWait(player, end, "Wait For Window Error",
                     "The Window Title of " + Quoted(fragment) + (appear ? " did not appear" : " did not lose focus") +
                         " within the specified time of " + Minutes(token.numbers[0]) + std::string(kTimeLimitTail));
}

// Ends once no running program's name contains the fragment.
TokenOutcome WaitProgram(Player& player, WaitHost& host, const Token& token) {
    const std::string fragment = UpperCased(PlayerText(token.texts[0]));
    const WaitEnd end =
        PollUntil(player, token.numbers[0], [&] { return !AnyProgramContains(host.Table(), fragment); });
    return AfterWait(player, end, "Wait For Window Error",
                     "The program " + Quoted(fragment) + " was still running after the specified time of " +
                         Minutes(token.numbers[0]) + std::string(kTimeLimitTail));
}

TokenOutcome WaitKey(Player& player, WaitHost& host, const Token& token) {
    const KeyToWait key = KeyOfNumber(PlayerText(token.texts[0]));
    WaitResults& results = host.Results();
    // The last key is reset before the flag is raised, so a key from an earlier wait cannot end
    // this one.
    results.waitedKey = 0;
    WaitEnd end;
    {
        // The flag lives in an inner block, so it is cleared and published before any timeout
        // message is shown.
        const WaitFlag flag(host, host.Table().KeyWait);
        end = PollUntil(player, token.numbers[0], [&] { return results.waitedKey == key.virtualKey; });
    }
    return AfterWait(player, end, "Wait For Key Press",
                     "The " + Quoted(key.name) + " key " + "was not pressed within the specified time of " +
                         Minutes(token.numbers[0]) + std::string(kTimeLimitTail));
}

TokenOutcome WaitText(Player& player, WaitHost& host, const Token& token) {
    const std::string awaited(PlayerText(token.texts[0]));
    const bool anyCase = token.id == TokenId::WaitTextAnyCase;
    const std::string wanted = anyCase ? UpperCased(awaited) : awaited;
    WaitResults& results = host.Results();
    // The expected length is set and the gathered text cleared before the flag is raised; the
    // any-case form compares both sides upper-cased.
    results.waitedTextLength = awaited.size();
    results.waitedText.clear();
    WaitEnd end;
    {
        const WaitFlag flag(host, host.Table().TextWait);
        end = PollUntil(player, token.numbers[0],
                        [&] { return (anyCase ? UpperCased(results.waitedText) : results.waitedText) == wanted; });
    }
    return AfterWait(player, end, "Wait For Text Error",
                     " Text " + Quoted(awaited) + " was not " + "typed within the specified time of " +
                         Minutes(token.numbers[0]) + std::string(kTimeLimitTail));
}

TokenOutcome WaitMouse(Player& player, WaitHost& host, const Token& token) {
    int button = 0;
    const char* name = "Left";
    // button indexes mouseClickSeen: 0 left, 1 right, 2 middle. All three entries are cleared so
    // that only a click made during this wait counts.
    if (token.id == TokenId::WaitRightMouse) button = 1, name = "Right";
    if (token.id == TokenId::WaitMiddleMouse) button = 2, name = "Middle";
    WaitResults& results = host.Results();
    for (bool& seen : results.mouseClickSeen) seen = false;
    WaitEnd end;
    {
        const WaitFlag flag(host, host.Table().MouseWait);
        end = PollUntil(player, token.numbers[0], [&] { return results.mouseClickSeen[button]; });
    }
    return AfterWait(player, end, "Wait For Mouse Click Error",
                     std::string(name) + " click did not occur within the specified time of " +
                         Minutes(token.numbers[0]) + std::string(kTimeLimitTail));
}

// Done when the Execute key, pressed after everything typed so far, has reached the
// hook library (or the clear-wait timer gave up on it).
TokenOutcome WaitPlayback(Player& player, WaitHost& host) {
    ActivationTable& table = host.Table();
    // Read before the Execute key is sent, since that key also clears the library's in-use value.
    const bool inUse = table.MacroInUse != 0;
    {
        const WaitFlag flag(host, table.PlaybackWait);
        player.PauseForNoSpeed(0.1);
        player.PressAndRelease(kExecuteKey);
        host.StartClearWaitTimer();
        // No time limit: the wait ends when the flag is cleared or the user aborts, and its result
        // is ignored.
        PollUntil(player, 0, [&] { return table.PlaybackWait == 0; });
    }
    // The Execute key ended the library's in-use handshake too, yet the macro plays on:
    // the user's Ctrl+Break must still reach it.
    if (inUse && table.MacroInUse == 0) {
        table.MacroInUse = 1;
        host.PublishInUse();
    }
    return TokenOutcome::Continue;
}

// Seconds to milliseconds with saturation: 0 or less gives 0, 90 gives 90000, and 5000000 (5e9 ms)
// is capped at 4294967294.
std::uint32_t WaitTimeMs(std::int32_t seconds) {
    // Eight digits of seconds reach past what a 32-bit millisecond count holds; the
    // largest count short of the system's "forever" is the longest wait.
    constexpr std::uint32_t kLongest = std::numeric_limits<std::uint32_t>::max() - 1;
    if (seconds <= 0) return 0;
    const std::uint64_t ms = static_cast<std::uint64_t>(seconds) * 1000u;
    return ms > kLongest ? kLongest : static_cast<std::uint32_t>(ms);
}

}  // namespace

TokenOutcome WaitCommands::Execute(Player& player, ScriptLevel&, const Token& token) {
    switch (token.id) {
        case TokenId::WaitWindow:
        case TokenId::WaitWindowLostFocus: return WaitWindow(player, token);
        case TokenId::WaitProgram: return WaitProgram(player, services_.waits, token);
        case TokenId::WaitKey: return WaitKey(player, services_.waits, token);
        case TokenId::WaitTextExact:
        case TokenId::WaitTextAnyCase: return WaitText(player, services_.waits, token);
        case TokenId::WaitLeftMouse:
        case TokenId::WaitRightMouse:
        case TokenId::WaitMiddleMouse: return WaitMouse(player, services_.waits, token);
        case TokenId::WaitPlayback: return WaitPlayback(player, services_.waits);
        case TokenId::WaitTime:
            // The time wait is a timed wait on the named semaphore, with the delay computed from
            // the token's seconds.
            services_.semaphore.Wait(kSemaphoreName, WaitTimeMs(token.numbers[0]));
            return TokenOutcome::Continue;
        default: return TokenOutcome::Continue;
    }
}
