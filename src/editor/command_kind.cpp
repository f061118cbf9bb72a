/*
 * Maps command kinds 1..111 to the fixed names that open script lines, and maps a line's display
 * text back to its kind. Both directions use one table in kind order. CommandName indexes it
 * directly. KindOfDisplayText scans it from the start and takes the first name the trimmed text
 * begins with. A compile-time check on the table keeps that first-match scan from choosing an
 * earlier, shorter name over a later, longer one.
 */
#include "editor/command_kind.h"

#include <array>

namespace {

// A name's position is its kind minus one, so "Text" is kind 1 and "Delay" is kind 4. Inserting or
// reordering names renumbers every later kind.
constexpr std::array<std::string_view, kCommandKindCount> kNames = {
    "Text",
    "Date",
    "Time",
    "Delay",
    "Pause",
    "Repeat Start",
    "Repeat End",
    "Keystroke Speed",
    "Mouse Speed",
    "Window Activate",
    "Program Launch",
    "Sound Beep",
    "Sound Wave File",
    "Load New Macro File",
    "Load Text File",
    "Window Resize",
    "Window Reposition",
    "Window Maximize",
    "Window Minimize",
    "Window Restore",
    "Window Close",
    "Window Hide",
    "Window Show",
    "Mouse Move",
    "Mouse Left Button",
    "Mouse Right Button",
    "Mouse Middle Button",
    "Mouse Wheel",
    "Remark",
    "Clipboard Copy",
    "Clipboard Paste",
    "Repeat Counter",
    "Activate or Launch",
    "Launch and Activate",
    "Clipboard Start Copy",
    "Clipboard End Copy",
    "Clipboard File Copy",
    "Program Shut Down",
    "Control Key",
    "Alt Key",
    "Shift Key",
    "Win Key",
    "Web Site",
    "Web FTP",
    "Repeat Prompt Start",
    "Change Directory/Folder",
    "Delete File",
    "Copy File",
    "Rename File",
    "Macro Playback Speed",
    "Macro Run",
    "Network Connect",
    "Network Disconnect",
    "Window of Text",
    "Video Clip Play",
    "CD-Rom Play",
    "CD-Rom Stop",
    "CD-Rom Pause",
    "CD-Rom Next Track",
    "CD-Rom Previous Track",
    "CD-Rom Go To Track",
    "CD-Rom Step",
    "CD-Rom Back",
    "CD-Rom Eject",
    "CD-Rom Close Tray",
    "Open Folder In Explorer",
    "DeskTop Cascade",
    "DeskTop Tile",
    "DeskTop Minimize All",
    "DeskTop Restore All",
    "Clipboard Type Text",
    "Default Printer",
    "Default Display Size",
    "Logoff",
    "Reboot",
    "Shut Down",
    "Power Off",
    "Screen Saver",
    "Keyboard Repeat Speed",
    "Keyboard Delay",
    "Wallpaper",
    "Windows Sizing Border",
    "Network Toggle",
    "Clipboard Bitmap Copy",
    "Audio Volume",
    "Audio Balance",
    "Audio Mute Toggle",
    "Audio Treble",
    "Audio Bass",
    "MIDI Volume",
    "MIDI Balance",
    "MIDI Mute Toggle",
    "Wait For Window Title",
    "Dial-Up Networking",
    "Macro Delete",
    "Macro Activate",
    "Macro Deactivate",
    "Create Directory/Folder",
    "Wait Window Lose Focus",
    "Wait Program Terminate",
    "Wait For Key Press",
    "Wait For Text",
    "Wait Left Mouse Click",
    "Wait Right Mouse Click",
    "Wait Middle Mouse Click",
    "Open Explorer To",
    "Run Dialog Window",
    "Undock Computer",
    "Suspend Computer",
    "Wait Text Playback",
    "Wait Time Elapse",
};

// The kinds are found by the start of their line, so an earlier name must never start a later one.
constexpr bool NoEarlierNameIsPrefix() {
    // Compares every pair once at compile time. For example, if "Window" stood before "Window
    // Resize", the line "Window Resize 10 20" would be read as "Window", and the build would fail
    // here.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        for (std::size_t j = i + 1; j < kNames.size(); ++j)
            if (kNames[j].starts_with(kNames[i])) return false;
    return true;
}
static_assert(NoEarlierNameIsPrefix());

// Only spaces are trimmed, not tabs. For "  Delay " first is 2 and the last non-space is at 6, so
// the result is the five characters "Delay". Text that is all spaces gives an empty view.
std::string_view Trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string_view CommandName(CommandKind kind) {
    // Kind 0, negative kinds and kinds above 111 all give an empty name.
    if (kind < 1 || kind > kCommandKindCount) return {};
    return kNames[static_cast<std::size_t>(kind - 1)];
}

// Only the start of the text is matched, so whatever follows the name is ignored. "  Delay 5"
// trims to "Delay 5", matches index 3 and gives kind 4. Because no separator is required after the
// name, "Delayed" also gives kind 4.
CommandKind KindOfDisplayText(std::string_view display) {
    const std::string_view trimmed = Trim(display);
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (trimmed.starts_with(kNames[i])) return static_cast<CommandKind>(i + 1);
    // Zero means no kind, since valid kinds start at 1.
    return 0;
}
