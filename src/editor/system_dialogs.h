#pragma once
// Models of the CD, system-controls, printer, display, date-and-time, text-box, network and
// dial-up dialogs.
#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"
#include "editor/command_dialog.h"

// `TDoCDRom`, "Audio CD Controls".
class CdDialogModel : public CommandDialogModel {
public:
    enum Field { kTrack = 1 };
    enum Option { kPlay, kStop, kPause, kNext, kPrevious, kEject, kClose, kGoTo, kStep, kBack };
    Option option = kPlay;
    std::string track;

    std::string_view TrackLabel() const { return option == kGoTo ? "Track Number" : "Seconds"; }
    void Load(const LineRecord& record);
    std::optional<Refusal> Ok();
};

// `TDoSysControls`, "System Controls".
class SystemControlsDialogModel : public CommandDialogModel {
public:
    enum Field { kNumber = 1, kTrack, kXPos, kYPos };
    enum Option { kScreenOn, kScreenOff, kScreenTimer, kKeyDelay, kKeySpeed, kWinSize, kDeskWall };
    enum Wallpaper { kTile, kCenter, kStretch, kPosition };
    Option option = kScreenOn;
    Wallpaper wallpaper = kTile;
    std::string number, track, xPos, yPos;  // `Track` holds the bitmap

    void Load(const LineRecord& record);
    std::optional<Refusal> Ok(const PathChecks& paths);
};

// `TDoDefPrint`, "Default Printer": the installed printers, one to choose.
class PrinterDialogModel : public CommandDialogModel {
public:
    enum Field { kSettingBox = 1 };
    std::vector<std::string> printers;
    int selected = -1;

    void Load(const LineRecord& record);
    std::optional<Refusal> Ok();
};

// One display mode as the system lists it.
struct DisplayMode {
    std::uint32_t width = 0, height = 0, bitsPerPixel = 0, frequency = 0;
};

// `TDoScreen`, "Screen Display Setting".
class ScreenDialogModel : public CommandDialogModel {
public:
    enum Field { kSettingBox = 1 };
    std::vector<DisplayMode> modes;
    int selected = -1;

    // "  640 x  480 256 Colors  60 hertz"
    static std::string ModeText(const DisplayMode& mode);
    // A new command preselects the first mode.
    void Preset() { selected = modes.empty() ? -1 : 0; }
    void Load(const LineRecord& record) { selected = record.a; }
    std::optional<Refusal> Ok();
};

// `TDateOrTime`: the date or the time formats, each with its sample.
class DateTimeDialogModel : public CommandDialogModel {
public:
    enum Field { kTheFormat = 1, kDays };
    bool date = true;
    int format = 1;         // 1-based into the date or the time table
    bool suppress = false;  // "Do not show leading zeros"
    std::string days = "0";
    bool past = false;

    std::string_view Caption() const { return date ? "Select Date Format" : "Select Time Format"; }
    // The last choice of format and of leading zeros, kept apart for dates and times in the
    // settings as the list's 0-based position.
    void Preset(const Settings& settings);
    void Remember(Settings& settings) const;
    // The list's rows: the format name and its sample.
    std::vector<std::string> FormatRows() const;
    void Load(const LineRecord& record);
    std::optional<Refusal> Ok();
};

// `TDoTBox`, "Display A Text Box".
class TextBoxDialogModel : public CommandDialogModel {
public:
    enum Field { kHeader = 1, kContents };
    static constexpr std::size_t kMaxHeader = 80, kMaxContents = 500;
    std::string header, contents;

    void Load(const LineRecord& record);
    std::optional<Refusal> Ok();
};

// The stored form of a typed password, or nothing when a token cannot hold it: the transform
// turns "W" into ">", which would end the password early.
std::string PasswordForToken(std::string_view typed);

// `TDoNetConn`, "Map or Unmap  A Network Drive".
class NetworkDialogModel : public CommandDialogModel {
public:
    enum Field { kDriveBox = 1, kProgPath, kLogName, kLogPass };
    enum Option { kConnect, kDisconnect, kToggle };
    Option option = kConnect;
    char drive = 'X';
    std::string progPath, logName, logPass;  // the password as typed
    bool makePerm = false, forceDisc = false, dispStatus = false, useDefault = false;

    void Load(const LineRecord& record);
    std::optional<Refusal> Ok();
};

// `TDoDialup`, "Dial-Up Networking".
class DialUpDialogModel : public CommandDialogModel {
public:
    enum Field { kPhoneList = 1, kUserName, kPassword };
    bool hangUp = false;
    std::vector<std::string> phoneList;
    int selected = -1;
    std::string userName, password;  // the password as typed

    void Load(const LineRecord& record);
    std::optional<Refusal> Ok();
};
