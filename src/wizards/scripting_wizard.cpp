/*
 * The four tabs' command-family buttons are fixed constexpr tables; each names its label, its
 * button, the editor routine it calls and the command kind whose dialog opens. ButtonForAltLetter
 * matches an Alt letter against the underlined letters of one tab's labels. PictureOf maps a
 * button name to its drawn picture, and PictureButtonName strips the underline marks from a label
 * for the picture button's name.
 */
#include "wizards/scripting_wizard.h"

#include <cctype>

namespace {

using R = EditorRoutine;

// Rows without a fifth value take variant 0. No two labels on a tab share an underlined letter, so
// a letter never hides a later button.
constexpr FamilyButton kTextMouse[] = {
    {"&Enter Text, Symbols, Keystrokes", "TextSpeed", R::MyText, 1},
    {"M&ouse Clicks, Movements, Wheel", "MouseSpeed", R::MyMouseStuff, 24},
    {"Insert &Date (current, past or future)", "DateSpeed", R::MyDate, 2},
    {"I&nsert Time", "TimeSpeed", R::MyDate, 3},
    {"&Clipboard Functions (copy, paste)", "ClipSpeed", R::MyClip, 37},
    {"Enter a Comment or &Remark", "RemarkSpeed", R::MyRemark, 29},
    {"&Alt, Ctrl, Shift, Win Down and Up", "AltSpeed", R::MyKeyUp, 40},
    {"&Insert a Text File", "TFileSpeed", R::MyTextInsert, 15},
};

// Network Connections alone on this tab carries variant 1.
constexpr FamilyButton kSystem[] = {
    {"&Audio CD Functions", "CDRomSpeed", R::MyCDRom, 56},
    {"&Network Connections", "NetworkSpeed", R::MyNetwork, 52, 1},
    {"Set a Window Si&ze or Position", "SizeSpeed", R::MySizeIt, 16},
    {"Maximize, Minimize, etc &Windows", "MaxSpeed", R::MyCommand, 19},
    {"&Dial-Up Networking", "DialSpeed", R::MyDialup, 94},
    {"Spea&ker Controls", "SpeakerSpeed", R::MyVolume, 87},
    {"Set De&fault Printer", "PrinterSpeed", R::MyPrinter, 72},
    {"Set S&creen Resolution", "ScreenSpeed", R::MyDisplay, 73},
    {"T&ile, Cascade, Minimize Desktop", "DesktopSpeed", R::MyDeskTop, 67},
    {"&Reboot, Logoff, Shutdown", "RebootSpeed", R::MyReboot, 75},
    {"Screen Sa&ver Settings, Wallpaper", "SaverSpeed", R::MySys, 81},
};

// Web site and FTP share MyWeb and are told apart by variant 0 or 1 and by command kinds 43 and
// 44.
constexpr FamilyButton kPrograms[] = {
    {"&Activate / Launch Programs", "LaunchSpeed", R::MyActive, 33},
    {"&Launch a Web Site", "WebSpeed", R::MyWeb, 43, 0},
    {"&FTP Download", "FTPSpeed", R::MyWeb, 44, 1},
    {"&Delete, Copy, Rename Files, etc", "DOSFileSpeed", R::MyDosStuff, 46},
    {"Pla&y a Sound", "SoundSpeed", R::MyBeep, 13},
    {"Play a &Video Clip", "VideoSpeed", R::MyAVI, 55},
    {"&Open Folder In Explorer", "FolderSpeed", R::MyExplore, 66},
};

constexpr FamilyButton kMacroControl[] = {
    {"Set &Keyboard or Mouse Speed", "SpeedSpeed", R::MySpeed2, 8},
    {"Insert a &Delay", "DelaySpeed", R::MyDelay, 4},
    {"&Repeat Loop", "RepeatSpeed", R::MyRepeat, 6},
    {"&Wait For Window", "WaitSpeed", R::MyWaitWin, 93},
    {"Play, Delete, &Activate Macros", "BuildSpeed", R::MyConnect, 51},
    {"Ma&cro Pause", "PauseSpeed", R::MyPause, 5},
    {"&Load New Macro File", "NewSpeed", R::MySwap, 14},
    {"Display a Text &Box", "TBoxSpeed", R::MyTextWindow, 54},
};

// The tabs appear in tab-control order. kFirstShownTab, which is 3, points at "&Macro Control",
// the last entry.
constexpr std::array<ScriptingTab, kScriptingTabCount> kTabs = {{
    {"&Text / Mouse", kTextMouse},
    {"&System / Windows", kSystem},
    {"&Programs / Files", kPrograms},
    {"&Macro Control", kMacroControl},
}};

// This returns the uppercased character after the first '&', and 0 when there is no '&' or it ends
// the label. "M&ouse Clicks" gives 'O'.
char AccessLetter(std::string_view label) {
    const std::size_t at = label.find('&');
    if (at == std::string_view::npos || at + 1 >= label.size()) return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(label[at + 1])));
}

}  // namespace

const std::array<ScriptingTab, kScriptingTabCount>& ScriptingTabs() { return kTabs; }

// The letter is uppercased, so Alt+o and Alt+O both press index 1 on tab 0. A tab outside 0 to 3
// finds nothing.
std::optional<int> ButtonForAltLetter(int tab, char letter) {
    if (tab < 0 || tab >= kScriptingTabCount) return std::nullopt;
    const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const auto buttons = kTabs[static_cast<std::size_t>(tab)].buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (AccessLetter(buttons[i].label) == wanted) return static_cast<int>(i);
    return std::nullopt;
}

FamilyPicture PictureOf(std::string_view button) {
    using P = FamilyPicture;
    struct Entry {
        std::string_view button;
        P picture;
    };
    // The lookup is a linear search for an exact, case-sensitive name. Some pictures serve two
    // families: Monitor for screen and saver, Files for text file and file commands, Speaker for
    // the speaker controls and sounds, Window for maximise and wait.
    static constexpr Entry kPictures[] = {
        {"TextSpeed", P::Text},       {"MouseSpeed", P::Mouse},     {"DateSpeed", P::Calendar},
        {"TimeSpeed", P::Clock},      {"ClipSpeed", P::Clipboard},  {"RemarkSpeed", P::Note},
        {"AltSpeed", P::Key},         {"TFileSpeed", P::Files},     {"CDRomSpeed", P::Disc},
        {"NetworkSpeed", P::Network}, {"SizeSpeed", P::Resize},     {"MaxSpeed", P::Window},
        {"DialSpeed", P::Phone},      {"SpeakerSpeed", P::Speaker}, {"PrinterSpeed", P::Printer},
        {"ScreenSpeed", P::Monitor},  {"DesktopSpeed", P::Tiles},   {"RebootSpeed", P::Power},
        {"SaverSpeed", P::Monitor},   {"LaunchSpeed", P::Launch},   {"WebSpeed", P::Globe},
        {"FTPSpeed", P::Download},    {"DOSFileSpeed", P::Files},   {"SoundSpeed", P::Speaker},
        {"VideoSpeed", P::Film},      {"FolderSpeed", P::Folder},   {"SpeedSpeed", P::Speed},
        {"DelaySpeed", P::Hourglass}, {"RepeatSpeed", P::Loop},     {"WaitSpeed", P::Window},
        {"BuildSpeed", P::Macros},    {"PauseSpeed", P::Pause},     {"NewSpeed", P::Swap},
        {"TBoxSpeed", P::TextBox},
    };
    for (const Entry& e : kPictures)
        if (e.button == button) return e.picture;
    return P::None;
}

std::string PictureButtonName(const FamilyButton& family) {
    std::string name;
    for (std::size_t i = 0; i < family.label.size(); ++i) {
        // A '&' followed by another character is dropped and that character kept, so "&&" becomes
        // "&" and "Ma&cro Pause" becomes "Macro Pause". A trailing '&' stays.
        if (family.label[i] == '&' && i + 1 < family.label.size()) ++i;  // "&&" is one "&"
        name += family.label[i];
    }
    return name;
}
