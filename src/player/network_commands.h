#pragma once
// "<NWC", "<NWT", "<NWD", "<DIAL:<NAME:", "<HANG>".
#include <cstdint>
#include <string>
#include <string_view>

#include "player/dial_up.h"
#include "player/network_drives.h"
#include "player/player.h"

class NetworkCommands : public TokenFamilyHandler {
public:
    NetworkCommands(NetworkDrives& drives, DialUp& dialUp) : drives_(drives), dialUp_(dialUp) {}
    TokenOutcome Execute(Player& player, ScriptLevel& level, const Token& token) override;

private:
    void Connect(PlaybackWindows& windows, const Token& token);
    void Disconnect(PlaybackWindows& windows, const std::string& drive, bool persistent, bool force, bool show);
    void Toggle(PlaybackWindows& windows, const Token& token);
    void DialEntry(PlaybackWindows& windows, const Token& token);
    void HangUpFirst(PlaybackWindows& windows);

    NetworkDrives& drives_;
    DialUp& dialUp_;
};

// The texts of the results shown with the "S" flag.
std::string MapResultText(std::uint32_t result);
std::string UnmapResultText(std::uint32_t result);
// Whether a connected drive's local name is the drive a token names (letters compared without case).
bool SameDriveLetter(std::string_view localName, std::string_view tokenDrive);
