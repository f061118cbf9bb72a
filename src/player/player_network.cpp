/*
 * Carries out the network tokens of a script: mapping, unmapping and toggling network drives, and
 * dialling or hanging up dial-up connections. Execute dispatches on the token id to one private
 * method per action, and each calls the drives_ or dialUp_ member and reports through the playback
 * windows. For connect and dial tokens, texts[2] holds the drive and path (or the dial-up entry
 * name), texts[1] the stored password and texts[0] a further text passed beside it. Result codes
 * become readable messages through two lookup tables; unknown codes are shown by number. Every
 * token returns Continue, so a failed network action never stops the script.
 */
#include "player/network_commands.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "player/password_transform.h"
#include "player/recogniser.h"

namespace {

// One row pairing a numeric result code with the message shown for it; the text views refer to
// string literals, so the rows need no storage of their own.
struct ResultText {
    std::uint32_t result;
    std::string_view text;
};

// Messages for the codes returned by a drive mapping. Lookup scans the rows in order, so if a code
// were listed twice only its first row would be used.
constexpr std::array<ResultText, 9> kMapTexts{{
    {0, "Drive mapped succesfully."},
    {5, "Map Failed.  Access to the nework device was denied."},
    {66, "Map Failed.  Nework device specified is not compatible with a drive."},
    {67, "Map Failed.  The specified networkd device was invalid."},
    {85, "Map Failed.  Drive was already assigned to a nework device."},
    {86, "Map Failed.  The specified password was invalid."},
    {170, "Map Failed.  The network router was busy--possibly initializing.  Try again."},
    {1200, "Map Failed.  The specified drive was invalid."},
    {1222, "Map Failed.  No network exists."},
}};

// Messages for the codes returned by an unmapping; the rows need not be sorted, since the search
// is linear.
constexpr std::array<ResultText, 4> kUnmapTexts{{
    {0, "Drive succesfully unmapped."},
    {2404, "Unmap Failed.  Nework device is in use by an active process."},
    {2250, "Unmap Failed.  Drive is not currently connected to a nework device."},
    {2401, "Unmap Failed.  There are open files on the network device and the \"Force\" option was not used."},
}};

// Returns the text of the first row whose code matches; otherwise the given prefix followed by the
// decimal code, e.g. result 1234 with the map table gives "Map Failed.  Unknown Error #1234".
template <std::size_t N>
std::string Lookup(const std::array<ResultText, N>& table, std::uint32_t result, std::string_view unknown) {
    for (const ResultText& row : table)
        if (row.result == result) return std::string(row.text);
    return std::string(unknown) + std::to_string(result);
}

// Shown by both dial-up methods when dialUp_.Available() reports false, before any dialling is
// attempted.
constexpr std::string_view kMissingLibrary =
    "Dial-Up Connections cannot be performed on this computer. The necessary Windows files have not been "
    "installed.  Missing RASAPI32.DLL";

// Passwords are stored through the transform; applying it once more gives the one to use.
std::string DecodedPassword(const Token& token) { return DecodePasswordField(PlayerText(token.texts[1])); }

}  // namespace

std::string MapResultText(std::uint32_t result) { return Lookup(kMapTexts, result, "Map Failed.  Unknown Error #"); }

std::string UnmapResultText(std::uint32_t result) {
    return Lookup(kUnmapTexts, result, "Unmap Failed.  Unknown Error #");
}

// Compares only the first character of each name, ignoring case, so "e:" matches
// "E:\\server\\share". An empty name on either side never matches, so an empty drive-and-path
// cannot toggle off a connected drive.
bool SameDriveLetter(std::string_view localName, std::string_view tokenDrive) {
    if (localName.empty() || tokenDrive.empty()) return false;
    return std::toupper(static_cast<unsigned char>(localName[0])) ==
           std::toupper(static_cast<unsigned char>(tokenDrive[0]));
}

// Splits texts[2] after two characters: "F:\\server\\share" gives local "F:" and remote
// "\\server\\share". With a shorter text, e.g. "F", local is "F" and remote is empty; std::min
// keeps the start of the second substr within the string, where a start past its end would throw.
void NetworkCommands::Connect(PlaybackWindows& windows, const Token& token) {
    const std::string_view driveAndPath = PlayerText(token.texts[2]);
    const std::string local(driveAndPath.substr(0, 2));
    const std::string remote(driveAndPath.substr(std::min<std::size_t>(2, driveAndPath.size())));
    const std::uint32_t result = drives_.Connect(local, remote, DecodedPassword(token),
                                                 std::string(PlayerText(token.texts[0])), token.persistent);
    // The message box appears only when the token asks for results; the mapping is attempted
    // either way.
    if (token.showResult) windows.DoAMessage("Map " + local + " to " + remote, MapResultText(result));
}

void NetworkCommands::Disconnect(PlaybackWindows& windows, const std::string& drive, bool persistent, bool force,
                                 bool show) {
    // persistent and force are passed on unchanged; Toggle always passes force as false.
    const std::uint32_t result = drives_.Disconnect(drive, persistent, force);
    if (show) windows.DoAMessage("Unmap Network Drive " + drive, UnmapResultText(result));
}

// Unmaps the drive if any connected drive shares the token's drive letter, otherwise maps it. Only
// the first matching drive is acted on, and the drive passed to Disconnect is the first two
// characters of texts[2], not the connected name.
void NetworkCommands::Toggle(PlaybackWindows& windows, const Token& token) {
    const std::string_view driveAndPath = PlayerText(token.texts[2]);
    for (const std::string& local : drives_.ConnectedDrives()) {
        if (!SameDriveLetter(local, driveAndPath)) continue;
        Disconnect(windows, std::string(driveAndPath.substr(0, 2)), token.persistent, false, token.showResult);
        return;
    }
    Connect(windows, token);
}

// Dials a named dial-up entry with a busy cursor shown for the call; the cursor is turned off
// again on both the failure and the success path.
void NetworkCommands::DialEntry(PlaybackWindows& windows, const Token& token) {
    if (!dialUp_.Available()) {
        windows.MyMessage("Warning", std::string(kMissingLibrary));
        return;
    }
    const std::string entry(PlayerText(token.texts[2]));
    dialUp_.ShowBusyCursor(true);
    DialConnection connection = 0;
    const std::uint32_t result =
        dialUp_.Dial(entry, std::string(PlayerText(token.texts[0])), DecodedPassword(token), connection);
    if (result != 0) {
        // A failed dial can still have opened a connection handle; a non-zero handle is hung up so
        // it does not stay open.
        if (connection != 0) dialUp_.HangUp(connection);
        dialUp_.ShowBusyCursor(false);
        windows.DoAMessage("Dial-Up Error", "Dial-Up Network Connection to " + entry +
                                                " failed.  Error code: " + std::to_string(result));
        return;
    }
    dialUp_.ShowBusyCursor(false);
}

// Hangs up only the first dial-up connection. An absent list (the enumeration failed) is reported
// as a failed hang-up, while an empty list gets its own message.
void NetworkCommands::HangUpFirst(PlaybackWindows& windows) {
    if (!dialUp_.Available()) {
        windows.MyMessage("Warning", std::string(kMissingLibrary));
        return;
    }
    const auto connections = dialUp_.Connections();
    if (connections && connections->empty()) {
        windows.DoAMessage("Dial-Up Error", "There are no Dial-Up Networking connections to hang up.");
        return;
    }
    if (!connections || dialUp_.HangUp(connections->front()) != 0)
        windows.DoAMessage("Dial-Up Error", "Dial-Up Networking Hang Up failed.");
}

// The script level is unused; ids outside the five network tokens fall through and still return
// Continue.
TokenOutcome NetworkCommands::Execute(Player& player, ScriptLevel&, const Token& token) {
    PlaybackWindows& windows = player.Services().playbackWindows;
    switch (token.id) {
        case TokenId::NetConnect: Connect(windows, token); break;
        case TokenId::NetToggle: Toggle(windows, token); break;
        case TokenId::NetDisconnect:
            Disconnect(windows, std::string(PlayerText(token.texts[0])), token.persistent, token.force,
                       token.showResult);
            break;
        case TokenId::Dial: DialEntry(windows, token); break;
        case TokenId::HangUp: HangUpFirst(windows); break;
        default: break;
    }
    return TokenOutcome::Continue;
}
