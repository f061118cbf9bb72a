// Window and program commands: activation, window states, launching, web addresses.
#include <string>

#include "player/command_families.h"
#include "player/command_text.h"
#include "player/recogniser.h"

namespace {

constexpr std::string_view kCurrentWindow = "\"CURRENT\"";
constexpr std::string_view kMacroWillAbort = " Macro will abort.";
// Launch-and-wait titles are cut to this many characters before the wait. The wait therefore
// matches a window by the title's first 30 characters, while the LaunchYes pre-check uses the full
// title.
constexpr std::size_t kLaunchTitleLength = 30;
// Upper bound on each message pump between two title checks in WaitForTitle.
constexpr std::uint32_t kTitlePollMs = 100;
// Used to correct a wait that crossed midnight, where the seconds-since-midnight reading wraps
// back to zero.
constexpr int kSecondsPerDay = 86400;

// Maps a failing launch result to the clause that follows "because" in the error message; any
// unlisted code is named by its number, e.g. 4 gives "of an unknown Error #4.".
std::string LaunchReason(std::uint32_t result) {
    switch (result) {
        case 0: return "the operating system is out of memory or resources.";
        case 2: return "the specified file was not found.";
        case 3: return "the specified path was not found.";
        case 5: return "the operating system denied access to the specified file.";
        case 8: return "there was not enough memory to complete the operation.";
        case 11: return "the .EXE file is invalid (non-Win32 .EXE or error in .EXE image).";
        case 26: return "a sharing violation occurred.";
        case 27: return "the filename association is incomplete or invalid.";
        case 31: return "there is no application associated with the given filename extension.";
        default: return "of an unknown Error #" + std::to_string(result) + ".";
    }
}

// Abort text shared by Activate and a timed-out launch wait: the title is quoted and the abort
// sentence is appended.
std::string NotFoundText(std::string_view title) {
    return "Specified window title of " + Quoted(title) + " could not be found on your computer." +
           std::string(kMacroWillAbort);
}

// Seconds since local midnight, e.g. 01:02:03 gives 3723.
int WholeSecondsSinceMidnight(Clock& clock) {
    const LocalTime now = clock.Now();
    return now.hour * 3600 + now.minute * 60 + now.second;
}

}  // namespace

// Only Activate and the launch tokens can end the pass; web, explore and window-state commands
// always continue, even when the shell call or window lookup does nothing.
TokenOutcome WindowCommands::Execute(Player& player, ScriptLevel&, const Token& token) {
    switch (token.id) {
        case TokenId::Activate: return Activate(player, PlayerText(token.texts[0]));
        case TokenId::Launch:
        case TokenId::LaunchNo:
        case TokenId::LaunchYes: return LaunchToken(player, token);
        case TokenId::Http:
        // An empty verb leaves the action to the shell's default for the address; the result is
        // not checked.
        case TokenId::Ftp: services_.shell.Execute("", std::string(PlayerText(token.texts[0])), ""); break;
        case TokenId::Explore: services_.shell.Execute("explore", std::string(PlayerText(token.texts[0])), ""); break;
        default: WindowState(player, token); break;
    }
    return TokenOutcome::Continue;
}

// On success the matched window is recorded as the player's target window; when no title matches,
// the player is aborted and the pass ends.
TokenOutcome WindowCommands::Activate(Player& player, std::string_view fragment) {
    if (services_.lookup.ActivateIt(fragment, player.State().targetWindow)) return TokenOutcome::Continue;
    player.AbortWithMessage("Activate Command Failed", NotFoundText(fragment));
    return TokenOutcome::EndPass;
}

void WindowCommands::WindowState(Player& player, const Token& token) {
    const std::string_view target = PlayerText(token.texts[0]);
    // An empty title or a window that cannot be found is skipped silently, unlike Activate, which
    // aborts.
    if (target.empty()) return;
    const WindowId window =
        target == kCurrentWindow ? player.Services().windows.Foreground() : services_.lookup.GetWinHandle(target);
    if (window == 0) return;
    WindowControl& control = services_.windowControl;
    switch (token.id) {
        case TokenId::WindowMaximize:
            control.SendSystemCommand(window, SystemCommand::Maximize, kCommandTimeoutMs);
            break;
        case TokenId::WindowMinimize:
            control.SendSystemCommand(window, SystemCommand::Minimize, kCommandTimeoutMs);
            break;
        case TokenId::WindowRestore:
            control.SendSystemCommand(window, SystemCommand::Restore, kCommandTimeoutMs);
            break;
        // Close uses its own timeout rather than the one used by the other system commands.
        case TokenId::WindowClose: control.SendSystemCommand(window, SystemCommand::Close, kCloseTimeoutMs); break;
        case TokenId::WindowHide: control.ShowWindow(window, false); break;
        case TokenId::WindowShow: control.ShowWindow(window, true); break;
        case TokenId::WindowShut: control.PostQuit(window); break;
        case TokenId::WindowSize: control.SetSize(window, token.numbers[0], token.numbers[1]); break;
        case TokenId::WindowPosition:
        case TokenId::WindowPosition2: control.SetPosition(window, token.numbers[0], token.numbers[1]); break;
        default: break;
    }
}

// Plain Launch starts the program without waiting. LaunchYes first tries to activate a window with
// the full title and skips the launch when one exists; LaunchNo always launches. Both then wait
// for the title and pause numbers[0] seconds.
TokenOutcome WindowCommands::LaunchToken(Player& player, const Token& token) {
    bool carryOn = true;
    if (token.id == TokenId::Launch) {
        carryOn = Launch(player, token.texts[0], token.texts[1], 0, nullptr);
    } else {
        const std::string_view fullTitle = PlayerText(token.texts[0]);
        if (token.id == TokenId::LaunchYes && services_.lookup.ActivateIt(fullTitle, player.State().targetWindow))
            return TokenOutcome::Continue;
        // e.g. a 40-character title is searched for by its first 30 characters.
        const std::string title(fullTitle.substr(0, kLaunchTitleLength));
        carryOn = Launch(player, token.texts[1], token.texts[2], token.numbers[0], &title);
    }
    return carryOn ? TokenOutcome::Continue : TokenOutcome::EndPass;
}

bool WindowCommands::Launch(Player& player, std::string_view path, std::string_view parameters, int seconds,
                            const std::string* waitTitle) {
    const std::string file(PlayerText(path));
    const std::uint32_t result = services_.shell.Execute("open", file, std::string(PlayerText(parameters)));
    // The shell result doubles as an error code: values up to 32 are failures, and anything above
    // counts as a started program.
    if (result <= 32) {
        player.AbortWithMessage("Launch Error", Quoted(file) + " failed to launch because " + LaunchReason(result) +
                                                    std::string(kMacroWillAbort));
        return false;
    }
    if (waitTitle == nullptr) return true;
    // The wait limit is kTitleWaitSeconds; the token's own seconds only govern the pause after the
    // window appears.
    if (!WaitForTitle(player, *waitTitle, kTitleWaitSeconds)) {
        // An abort during the wait is the user's: the player reports it, not the launch.
        if (player.State().abortRequested) return true;
        player.AbortWithMessage("Launch Failed", NotFoundText(*waitTitle));
        return false;
    }
    player.PauseForNoSpeed(seconds);
    return true;
}

// Whole seconds of the clock time, with the midnight rule of the timed waits.
bool WindowCommands::WaitForTitle(Player& player, const std::string& title, int seconds) {
    Clock& clock = player.Services().clock;
    const int start = WholeSecondsSinceMidnight(clock);
    // Each pass tries activation first, so a window that appears just as time runs out still
    // counts. An abort request stops the wait before the time check.
    for (;;) {
        if (services_.lookup.ActivateIt(title, player.State().targetWindow)) return true;
        if (player.State().abortRequested) return false;
        int elapsed = WholeSecondsSinceMidnight(clock) - start;
        // An elapsed value below minus half a day means midnight passed: start 86390 and now 5
        // give -86385, which is corrected to 15.
        if (elapsed < -kSecondsPerDay / 2) elapsed += kSecondsPerDay;
        if (elapsed > seconds) return false;
        // Lets pending messages run for at most kTitlePollMs, so the launched program can create
        // its window and an abort can arrive.
        player.Services().pump.PumpPendingWithin(kTitlePollMs);
    }
}
