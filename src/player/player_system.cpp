/*
 * Carries out the system tokens of a script: ending the session, screen saver, keyboard and border
 * parameters, the display mode, the default printer, the wallpaper, the taskbar, window
 * arrangement and shell actions. Execute switches on the token id, and any id it does not list
 * falls to CallShell, which looks it up in kShellRows and does nothing if it is absent. All
 * platform work goes through platform_, and errors are shown to the user through the playback
 * windows. ShellObjectUsable, ExploreFolderNumber and ShellCallName are free helpers over the same
 * tables and version text.
 */
#include "player/system_commands.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "player/recogniser.h"

namespace {

constexpr std::string_view kMacroError = "Macro Execution Error";
constexpr std::string_view kShellRequirement =
    "This function requires Windows 98 or NT.  Viza requires Windows 95 that has Internet Explore 4.0 or greater "
    "installed. It appears that your system does not meet these requirements.";

// Indexed by the token's folder number; ExploreFolderNumber turns an index past the last entry
// into 0.
constexpr std::array<std::int32_t, 14> kExploreFolders{3, 0, 16, 6, 20, 17, 18, 4, 2, 8, 10, 11, 7, 5};

std::string ToText(std::int32_t value) { return std::to_string(value); }

// name is both what ShellCallName returns and the prefix of the error title CallShell shows.
struct ShellRow {
    TokenId id;
    ShellCall call;
    std::string_view name;
};

constexpr std::array<ShellRow, 9> kShellRows{{
    {TokenId::MinimizeDesktop, ShellCall::MinimizeAll, "Minimize All"},
    {TokenId::RestoreDesktop, ShellCall::UndoMinimizeAll, "Undo Minimize All"},
    {TokenId::Suspend, ShellCall::Suspend, "Suspend"},
    {TokenId::Undock, ShellCall::EjectPC, "Eject PC"},
    {TokenId::RunDateTime, ShellCall::SetTime, "Run Set Time"},
    {TokenId::RunFindComputer, ShellCall::FindComputer, "Run Find Computer"},
    {TokenId::RunFindFiles, ShellCall::FindFiles, "Run Find Files"},
    {TokenId::RunProgram, ShellCall::FileRun, "Run File Run"},
    {TokenId::ExploreFolder, ShellCall::Explore, "Open Explorer"},
}};

const ShellRow* FindShellRow(TokenId id) {
    for (const ShellRow& row : kShellRows)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace

// Reads the major version before the first dot: "4.72" gives 4 and true, "3.02" false. A missing
// version, a text starting with a dot, anything but digits before the dot ("4x.1") or a number too
// large for int all give false; a text without a dot is read whole.
bool ShellObjectUsable(const std::optional<std::string>& browserVersion) {
    if (!browserVersion) return false;
    const std::string& text = *browserVersion;
    const std::size_t end = std::min(text.find('.'), text.size());
    if (end == 0) return false;
    int major = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + end, major);
    if (error != std::errc() || last != text.data() + end) return false;
    return major > 3;
}

// Indices 0..13 map to the table; any larger one gives 0.
std::int32_t ExploreFolderNumber(std::uint8_t index) {
    return index < kExploreFolders.size() ? kExploreFolders[index] : 0;
}

// Returns an empty view for ids that have no shell row.
std::string_view ShellCallName(TokenId id) {
    const ShellRow* row = FindShellRow(id);
    return row ? row->name : std::string_view();
}

void SystemCommands::EndSession(ExitMode mode) {
    // Logging off needs no privilege; the other three do on the NT family, and must not be
    // attempted when it was not granted.
    const bool needsPrivilege = platform_.isNT && mode != ExitMode::LogOff;
    // If the privilege cannot be enabled, the session is left running and nothing is reported.
    if (needsPrivilege && !platform_.power.EnableShutdownPrivilege()) return;
    platform_.power.EndSession(mode);
    // The privilege is dropped again only after the EndSession request returns.
    if (needsPrivilege) platform_.power.DisableShutdownPrivilege();
}

// Fetches modes 0..index in turn and stops at the first one missing, so found holds only if the
// entry at index itself was fetched, leaving `mode` holding it. Asking for index 5 with three
// modes gives "does not exist".
void SystemCommands::SwitchDisplayMode(PlaybackWindows& windows, std::uint32_t index) {
    DisplayMode mode;
    bool found = false;
    for (std::uint32_t i = 0; i <= index; ++i) {
        if (!platform_.displays.ModeAt(i, mode)) break;
        found = i == index;
    }
    if (!found) {
        windows.DoAMessage(std::string(kMacroError),
                           "The specified Screen Display Settings does not exist on this computer.");
        return;
    }
    const std::string failed = "The attempt to switch to the specified Screen Display Settings failed.";
    // The mode is tested before it is applied; only the three listed failure codes stop here, and
    // any other test result goes on to ApplyMode.
    const std::int32_t test = platform_.displays.TestMode(mode);
    if (test == kDisplayChangeFailed || test == kDisplayChangeBadMode || test == kDisplayChangeBadFlags) {
        windows.DoAMessage(std::string(kMacroError), failed);
        return;
    }
    const std::int32_t applied = platform_.displays.ApplyMode(mode);
    if (applied == kDisplayChangeSuccessful) return;
    // A result saying a restart is needed gets a warning; every other non-success result is
    // reported as a failure.
    if (applied == kDisplayChangeRestart)
        windows.DoAMessage("Warning", "System must be rebooted before new display settings take effect.");
    else
        windows.DoAMessage(std::string(kMacroError), failed);
}

// Matches the printer name exactly, case included. A missing driver or port is filled from the
// profile entry, split at its first comma: "winspool,LPT1:" gives driver "winspool" and port
// "LPT1:". Without a comma the whole entry becomes the driver and the port stays empty. printer is
// a copy, so the list itself is not changed.
void SystemCommands::MakeDefaultPrinter(PlaybackWindows& windows, const std::string& name) {
    for (PrinterEntry printer : platform_.printers.List()) {
        if (printer.name != name) continue;
        if (printer.driver.empty() || printer.port.empty()) {
            const std::string profile = platform_.printers.ProfileDevice(printer.name);
            const std::size_t comma = profile.find(',');
            if (printer.driver.empty()) printer.driver = profile.substr(0, comma);
            if (printer.port.empty() && comma != std::string::npos) printer.port = profile.substr(comma + 1);
        }
        // The default is written as "name,driver,port" and then announced system-wide; with no
        // matching name the message below is shown instead.
        platform_.printers.WriteDefaultDevice(printer.name + "," + printer.driver + "," + printer.port);
        platform_.printers.BroadcastWindowsChange();
        return;
    }
    windows.DoAMessage(std::string(kMacroError), "The specified Default Printer does not exist on this computer.");
}

// Writes all five desktop values on every call, so one style never keeps another's settings: tiled
// sets TileWallpaper to 1, stretched sets WallpaperStyle to 2, positioned writes the given origin,
// and centred leaves all of them at 0. ApplyWallpaper must come last so the new values are read.
void SystemCommands::SetWallpaper(TokenId id, const std::string& file, std::int32_t x, std::int32_t y) {
    const bool positioned = id == TokenId::WallpaperAt;
    SystemSettings& settings = platform_.settings;
    settings.WriteDesktopValue("Wallpaper", file);
    settings.WriteDesktopValue("TileWallpaper", id == TokenId::WallpaperTiled ? "1" : "0");
    settings.WriteDesktopValue("WallpaperStyle", id == TokenId::WallpaperStretched ? "2" : "0");
    settings.WriteDesktopValue("WallpaperOriginX", positioned ? ToText(x) : "0");
    settings.WriteDesktopValue("WallpaperOriginY", positioned ? ToText(y) : "0");
    settings.ApplyWallpaper();
}

void SystemCommands::CallShell(PlaybackWindows& windows, TokenId id, std::uint8_t folderIndex) {
    const ShellRow* row = FindShellRow(id);
    if (row == nullptr) return;
    // Only the Explore call takes a folder number; every other shell call gets 0.
    const std::int32_t folder = row->call == ShellCall::Explore ? ExploreFolderNumber(folderIndex) : 0;
    if (platform_.shellUsable && platform_.shell.Call(row->call, folder)) return;
    windows.DoAMessage(std::string(row->name) + " Error", std::string(kShellRequirement));
}

TokenOutcome SystemCommands::Execute(Player& player, ScriptLevel&, const Token& token) {
    PlaybackWindows& windows = player.Services().playbackWindows;
    SystemSettings& settings = platform_.settings;
    // Token numbers are cast to unsigned before being passed to the settings and display calls.
    const auto number = [&](std::size_t i) { return static_cast<std::uint32_t>(token.numbers[i]); };
    switch (token.id) {
        case TokenId::LogOff: EndSession(ExitMode::LogOff); break;
        case TokenId::Reboot: EndSession(ExitMode::Reboot); break;
        case TokenId::ShutDown: EndSession(ExitMode::ShutDown); break;
        case TokenId::PowerOff: EndSession(ExitMode::PowerOff); break;
        case TokenId::ScreenSaverOn:
            // Starts the screen saver only when one is already active; it does not enable one.
            if (settings.ScreenSaverActive()) settings.StartScreenSaver();
            break;
        case TokenId::ScreenSaverOff: settings.SetParameter(SystemParameter::ScreenSaveActive, 0); break;
        // The token gives minutes and the parameter takes seconds: 5 gives 300.
        case TokenId::ScreenSaverTime: settings.SetParameter(SystemParameter::ScreenSaveTimeout, number(0) * 60); break;
        case TokenId::KeyboardDelay: settings.SetParameter(SystemParameter::KeyboardDelay, number(0)); break;
        case TokenId::KeyboardSpeed: settings.SetParameter(SystemParameter::KeyboardSpeed, number(0)); break;
        case TokenId::BorderWidth: settings.SetParameter(SystemParameter::Border, number(0)); break;
        case TokenId::ScreenMode: SwitchDisplayMode(windows, number(0)); break;
        case TokenId::DefaultPrinter: MakeDefaultPrinter(windows, std::string(PlayerText(token.texts[0]))); break;
        case TokenId::WallpaperTiled:
        case TokenId::WallpaperCentred:
        case TokenId::WallpaperStretched:
        case TokenId::WallpaperAt:
            SetWallpaper(token.id, std::string(PlayerText(token.texts[0])), token.numbers[0], token.numbers[1]);
            break;
        case TokenId::HideTaskbar: platform_.desktop.HideTaskbar(); break;
        case TokenId::ShowTaskbar: platform_.desktop.ShowTaskbar(); break;
        case TokenId::CascadeDesktop: platform_.desktop.CascadeWindows(); break;
        case TokenId::TileDesktopHorizontally: platform_.desktop.TileWindows(TileMode::Horizontal); break;
        case TokenId::TileDesktopVertically: platform_.desktop.TileWindows(TileMode::Vertical); break;
        // Every remaining id is tried as a shell call, with token.value as the folder index.
        default: CallShell(windows, token.id, token.value); break;
    }
    return TokenOutcome::Continue;
}
