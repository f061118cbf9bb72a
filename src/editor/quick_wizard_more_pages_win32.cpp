// The first-time setup's pages, the pages over the system's lists (drives, phone book,
// display modes, printers, sounds), and those of the single-command, popup-menu and capture wizards.
#include "editor/quick_wizard_page_builder_win32.h"

#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <mmsystem.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "activation/build_menu_model.h"
#include "capture/capture_run.h"
#include "storage/hot_key_codes.h"
#include "editor/audio_device_report.h"
#include "editor/command_dialog_views_win32.h"
#include "editor/dialog_view_win32.h"
#include "player/sound_platform_win32.h"
#include "editor/quick_wizard_commands_win32.h"
#include "player/date_time_formats.h"
#include "wizards/page_checks.h"
#include "wizards/task_scripts.h"
#include "wizards/wizard_kinds.h"
#include "win32/common_dialogs.h"


namespace wizard_pages {
namespace {

//--- the first-time setup

void Welcome(PageBuilder& b) {
    // The lambdas below hold references to the setup model and settings, so both must outlive this
    // page's items.
    FirstTimeSetupModel& s = b.env_.setup;
    Settings& settings = b.env_.parts.settings;
    b.Label("Welcome to Tapwright!", 24);
    b.Label(
        "Tapwright types text, presses keys, clicks the mouse, starts programs and changes settings for you, "
        "each at the touch of a key, a few typed letters, or on a schedule.",
        48);
    b.Label("The next pages set a few options and can make your first macros.  You can change every option later.", 48);
    FormItem box;
    box.kind = FormItem::Kind::Check;
    box.caption = "Do not show this on program startup.";
    box.bounds = At(kLeft, b.y + 20, kWidth, 20);
    // The box shows the model's flag; choosing or clearing it keeps doNotShow and
    // settings.FirstUse opposite (checked gives FirstUse 0, unchecked gives 1).
    box.checked = [&s] { return s.doNotShow; };
    box.choose = [&s, &settings] {
        s.doNotShow = true;
        settings.FirstUse = 0;
    };
    box.clear = [&s, &settings] {
        s.doNotShow = false;
        settings.FirstUse = 1;
    };
    // The item is marked for rebuild, so the page is built again after the box changes.
    b.Add(std::move(box)).rebuild = true;
}

void Capabilities(PageBuilder& b) {
    b.Label("Before we begin, here is a partial list of some of the things you can do with Tapwright...", 36);
    // Two columns: b.y goes back to the first column's top so the second list starts level with
    // it, 250 pixels to the right; both lists have five rows, so b.y ends below both.
    const int top = b.y;
    for (const char* line : {"Type text and keystrokes", "Launch and activate programs", "Go to web sites",
                             "Type the date and time", "Move and size windows"})
        b.Label(std::string("  - ") + line, 18, kLeft, 240);
    b.y = top;
    for (const char* line : {"Connect network drives", "Play audio CDs and sounds", "Copy, rename and delete files",
                             "Change the display and printer", "Run macros on a schedule"})
        b.Label(std::string("  - ") + line, 18, kLeft + 250, 240);
    b.Label("...and all can be done with the touch of a key, by themselves or multiple actions grouped together!", 36);
}

void TypeKeySettings(PageBuilder& b) {
    FirstTimeSetupModel& s = b.env_.setup;
    b.Label("TypeKey Settings", 20);
    b.Check(s.usePrefix, "Use &Prefix Keys");
    b.Label("Prefix Keys", 16);
    b.Edit(s.prefix, 2, WizField::Text, kLeft, 50);
    b.Label("A TypeKey is typed after the prefix keys, so that ordinary words do not start macros.", 32);
    b.Check(s.caseSensitive, "Case &Sensitive");
    b.Label("The TypeKey must be typed with the same upper and lower case letters.", 32);
    b.Check(s.solitaryUsage, "&Solitary Usage");
    b.Label("The TypeKey counts only when it is not part of a longer word.", 32);
}

void CaptureSettings(PageBuilder& b) {
    FirstTimeSetupModel& s = b.env_.setup;
    b.Label("Macro Capture Options", 20);
    b.Label("These are the default options to use when capturing mouse and keyboard for future playback.", 32);
    b.Check(s.captureKeys, "Capture &Keystrokes");
    // The radios and the check that follow take their enabled state from captureMouse as it stands
    // when the page is built.
    b.Check(s.captureMouse, "Capture &Mouse Relative To", true);
    const std::size_t mouseFirst = b.items.size();
    b.Radios(s.relativeTo, {{1, "&Screen"}, {2, "&Window"}, {3, "Pos&ition"}}, kLeft + 30, 200);
    b.Check(s.clicksOnly, "Capture Mouse Movements Onl&y In Relation With A Mouse Click");
    // The items from mouseFirst up to here are exactly the relative-to radios and the clicks-only
    // check.
    for (std::size_t i = mouseFirst; i < b.items.size(); ++i) b.items[i].enabled = s.captureMouse;
    b.Check(s.captureTiming, "Captur&e At", true);
    const std::size_t speedFirst = b.items.size();
    b.Radios(s.speed, {{1, "&Actual Speed"}, {2, "&Half Speed"}, {3, "Do&uble Speed"}, {4, "&Quadruple Speed"}},
             kLeft + 30, 200);
    // Only the four speed radios follow speedFirst, so only they follow captureTiming.
    for (std::size_t i = speedFirst; i < b.items.size(); ++i) b.items[i].enabled = s.captureTiming;
}

void NetworkAndTray(PageBuilder& b) {
    FirstTimeSetupModel& s = b.env_.setup;
    b.Label("Networking", 20);
    b.Check(s.networkMode, "&Enable Network Mode");
    b.Label("Share one macro file with other users on your network.", 32);
    b.Label("System Tray", 20);
    b.Check(s.useTray, "&Place In System Tray");
    b.Label("Keep the program as a small icon beside the clock instead of a window on the task bar.", 32);
}

void FirstMacros(PageBuilder& b) {
    FirstTimeSetupModel& s = b.env_.setup;
    b.Label("Check off those items for which you would like to create a macro", 20);
    // One check per first-time choice, indented 10 pixels. The 22-pixel row step is added here,
    // after each item is placed at the current b.y.
    for (int i = 0; i < kFirstTimeChoiceCount; ++i) {
        b.Add(FormCheck(s.choices[static_cast<std::size_t>(i)], kFirstTimeChoiceLabels[i],
                        At(kLeft + 10, b.y, kWidth - 20, 20)));
        b.y += 22;
    }
    b.Label("Click on the finish button and you will be taken through wizards for each of the items checked.", 32);
}

//--- network, dial-up, display, printer, sound

void NetworkAction(PageBuilder& b) {
    b.Label("Would you like to");
    // choice index 1 is Disconnect; the drive and options pages test it.
    b.Choices(b.v_.choice, {"C&onnect to a Network Drive", "&Disconnect from a Network Drive",
                            "&Toggle Connecting and Disconnecting to a Network Drive"});
}

// Letters free on this computer and letters of connected network disks, "X:" each.
std::vector<std::string> DriveLetters() {
    // GetLogicalDrives sets bit n for each drive letter in use, with bit 0 for A:.
    const DWORD used = GetLogicalDrives();
    std::vector<std::string> letters;
    const std::vector<std::string> connected = ConnectedDrives();
    for (char c = 'A'; c <= 'Z'; ++c) {
        const std::string drive = std::string(1, c) + ":";
        bool network = false;
        // A connected-drive line counts when it starts with the letter and colon; rfind at
        // position 0 is a prefix test.
        for (const std::string& line : connected) network = network || line.rfind(drive, 0) == 0;
        // A letter is listed when no drive uses it or when it is a network drive. A local drive
        // such as C: has its bit set and no connected line, so it is left out.
        if ((used & (1u << (c - 'A'))) == 0 || network) letters.push_back(drive);
    }
    return letters;
}

void NetworkDrive(PageBuilder& b) {
    WizardValues& v = b.v_;
    const bool disconnect = v.choice == 1;
    b.Label(disconnect ? "Disconnect Local Drive" : "Connect Local Drive", 16);
    // The first argument is this page's own number, 6, as in BuildMorePage; the list comes from
    // systemList rather than a fresh scan.
    const std::vector<std::string>& letters = b.env_.systemList(6, DriveLetters);
    // With no pick yet, the second letter is preselected when there are two or more, e.g. "F:"
    // from {"E:", "F:", "G:"}; a single letter is taken as is.
    if (v.listText.empty() && !letters.empty()) v.listText = letters[letters.size() > 1 ? 1 : 0];
    b.TextList(v.listText, letters, 90, WizField::List);
    // A disconnect needs only the letter, so the share path and Browse button are left off.
    if (disconnect) return;
    b.Label("To Network Drive", 16);
    b.Edit(v.path, 255, WizField::Path, kLeft, kWidth - 100);
    std::string& path = v.path;
    // The button sits beside the edit by going 28 pixels back up from b.y; Browse writes into
    // v.path through the captured reference.
    b.Add(FormButton("B&rowse", At(kLeft + kWidth - 90, b.y - 28, 90, 24),
                     [&path](HWND owner) { BrowseNetworkShare(owner, path); }));
}

void NetworkOptions(PageBuilder& b) {
    WizardValues& v = b.v_;
    const bool disconnect = v.choice == 1;
    b.Label(disconnect ? "Disconnect Options" : "Connect Options", 16);
    // One flag serves both modes; only its caption changes with the chosen action.
    b.Check(v.flag, disconnect ? "&Make Disconnection Permanent (Do not Map Drive on Bootup)"
                               : "&Make Connection Permanent (Map Drive on Windows Bootup)");
    b.Check(v.statusShown, "D&isplay Connection Status");
    // Forcing applies only to a disconnect, and logon details only to a connect, so a disconnect
    // page ends here.
    if (disconnect) {
        b.Check(v.forced, "&Force Disconnection Even if Drive in Use");
        return;
    }
    b.Label("Logon Name and Password", 16);
    b.Check(v.defaultLogon, "&Use Default Logon Name and Password", true);
    b.Label("Logon Name", 16);
    // Both logon edits are disabled while the default logon is checked, judged when the page is
    // built.
    b.Edit(v.logonName, 50, WizField::LogonName, kLeft, 250).enabled = !v.defaultLogon;
    b.Label("Logon Password", 16);
    b.Edit(v.password, 50, WizField::Password, kLeft, 250).enabled = !v.defaultLogon;
}

void DialAction(PageBuilder& b) {
    b.Label("Would you like to");
    b.Choices(b.v_.choice, {"&Dial a phone book entry", "&Hang up"});
}

void DialEntry(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Choose a phone book entry", 16);
    // The list is taken from systemList under this page's number, 28.
    const std::vector<std::string>& entries = b.env_.systemList(28, DialUpEntries);
    b.TextList(v.listText, entries, 100, WizField::List);
    b.Label("Enter the user name and password for the chosen entry", 16);
    b.Label("User Name", 16);
    b.Edit(v.logonName, 50, WizField::LogonName, kLeft, 250);
    b.Label("Password", 16);
    b.Edit(v.password, 50, WizField::Password, kLeft, 250);
    b.Button("&Retrieve", [&v](HWND owner) {
        // Retrieve needs a chosen entry; without one it shows an error and leaves both fields
        // alone.
        if (v.listText.empty()) {
            MessageBoxA(owner, "No phone book entry has been selected.", "Error", MB_OK | MB_ICONERROR);
            return;
        }
        std::string user, password;
        // If the stored parameters cannot be read, the typed name and password stay as they were.
        if (!StoredDialParameters(v.listText, user, password)) return;
        v.logonName = user;
        // The user name is always replaced, but an empty stored password keeps whatever was typed.
        if (!password.empty()) v.password = password;
    });
}

std::string DisplayRow(const DisplayMode& m) {
    char text[96];
    // The color count is 2 to the bits per pixel, e.g. 32 bits gives 4294967296. At 63 bits or
    // more it is shown as 0, since the shift would not fit in 64 bits.
    const unsigned long long colors = m.bitsPerPixel < 63 ? 1ull << m.bitsPerPixel : 0;
    // Width and height are padded to four places so the rows line up, e.g. " 800 x  600  65536
    // Colors  60 hertz".
    std::snprintf(text, sizeof text, "%4lu x %4lu  %llu Colors  %lu hertz", static_cast<unsigned long>(m.width),
                  static_cast<unsigned long>(m.height), colors, static_cast<unsigned long>(m.frequency));
    return text;
}

void Display(PageBuilder& b) {
    b.Label("Choose Display Resolution");
    std::vector<std::string> rows;
    // Unlike the other system lists, the modes are fetched again on each build, and the row index,
    // not the text, is stored in listRow.
    for (const DisplayMode& m : DisplayModes()) rows.push_back(DisplayRow(m));
    b.IndexList(b.v_.listRow, rows, 230, WizField::List);
}

void Printer(PageBuilder& b) {
    b.Label("Choose A Default Printer");
    // The printer list is taken from systemList under this page's number, 15.
    const std::vector<std::string>& printers = b.env_.systemList(15, InstalledPrinters);
    b.TextList(b.v_.listText, printers, 230, WizField::List);
}

void SoundChoice(PageBuilder& b) {
    b.Label("What would you like to do?");
    b.Choices(b.v_.choice, {"Play a sound", "Adjust Audio Sound Controls", "Adjust MIDI Sound Controls"});
}

// "Test &Your System Sound Capabilities": the speaker dialog's report of the mixer's controls,
// asked of a mixer of its own so the player's stays as it is.
void SoundTestButton(PageBuilder& b, int top) {
    // The report and its message box run on each click; nothing is stored in the wizard's values.
    b.Add(FormButton("Test &Your System Sound Capabilities", At(kLeft, top, 280, 26), [](HWND owner) {
        TMidiMixer mixer;
        const std::string text = AudioDeviceReport(&mixer);
        MessageBoxA(owner, text.c_str(), std::string(kAudioDeviceTitle).c_str(), MB_OK | MB_ICONINFORMATION);
    }));
}

void AudioControls(PageBuilder& b) {
    b.Label("Would you like to:");
    // Two columns share audioChoice: the first holds values 0..5 through Choices, and the second
    // holds values 6..11 through the loop below.
    const int top = b.y;
    b.Choices(b.v_.audioChoice, {"Set Audio &Volume Off", "Set Audio Volume On &Full", "Move Audio Volume &Up",
                                 "Move Audo Volume &Down", "&Toggle Audio Mute", "Move Audio Balance to &Left"});
    // Going back to the first column's top puts the second column level with it, 250 pixels to the
    // right.
    b.y = top;
    const std::size_t first = b.items.size();
    for (int i = 6; i < 12; ++i) {
        static const char* const kRest[] = {"Move Audio Balance to &Right", "C&enter Audio Balance",
                                            "Move Treble &Volume Up",       "Move Treble V&olume Down",
                                            "Move Bass Vol&ume Up",         "Move Bass Volu&me Down"};
        // Value i pairs with kRest[i - 6], so 6 is balance right and 11 is bass down.
        b.Add(FormRadio(b.v_.audioChoice, i, kRest[i - 6], At(kLeft + 250, b.y, 230, 20)));
        b.y += 22;
    }
    (void)first;
    // The second column's six rows end where the first column's do, so the test button sits 30
    // pixels below both.
    SoundTestButton(b, b.y + 30);
}

void MidiControls(PageBuilder& b) {
    b.Label("Would you like to:");
    b.Choices(b.v_.midiChoice, {"Set MIDI Volume &Off", "SetMIDI Volume On &Full", "Move MIDI Volume &Up",
                                "Move MIDI Volume &Down", "&Toggle MIDI Mute", "Move MIDI Balance to &Left",
                                "Move MIDI Balance to &Right", "C&enter MIDI Balance"});
    // Eight choices in one column, so the test button follows 10 pixels below them.
    SoundTestButton(b, b.y + 10);
}

void SoundFile(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Enter the name of the sound file (WAV)");
    PathRow(b, v.path, "B&rowse", "Select Wave File", "Wave Files (*.WAV)|*.WAV");
    // Played as the macro's wave token will play it: the file's short form, without waiting.
    b.Button("&Play It", [&v](HWND owner) {
        PathChecksWin32 paths;
        // The path is trimmed and turned into its short form; an empty result means the file was
        // not found.
        const auto file = paths.ShortFilePath(Trimmed(v.path));
        if (!file) {
            MessageBoxA(owner, "Specified WAV File does not exist.  Please correct.", "Error", MB_OK | MB_ICONERROR);
            return;
        }
        SoundDeviceWin32 sound;
        // The sound plays on a device object local to the click.
        sound.PlayWave(*file, false);
    });
    // The button does not move b.y, so the 30 pixels keep the next check clear of it.
    b.y += 30;
    b.Check(v.flag, "&Wait for wave file to finish before continuing with macro");
}

//--- the single-command wizard

void CommandGroup(PageBuilder& b) {
    b.Label("What type of macro command would you like?");
    // choice is later passed as the group to ChooseCommand, so these four must stay in kCommands'
    // group order.
    b.Choices(b.v_.choice, {"&Text and Mouse", "&System and Windows", "&Program and Files", "&Macro Control"});
}

void CommandOfGroup(PageBuilder& b, int group) {
    WizardValues& v = b.v_;
    b.Label("Choose a macro command");
    const auto& captions = CommandCaptions(group);
    // Groups differ in length: a row picked in group 1 (eleven rows), e.g. 9, is past group 0's
    // eight rows, so it falls back to the first row.
    if (v.choice2 >= static_cast<int>(captions.size())) v.choice2 = 0;
    bool first = true;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // Only the first radio gets true as its last argument; all share choice2 and differ by
        // value.
        b.Add(FormRadio(v.choice2, static_cast<int>(i), captions[i], At(kLeft + 10, b.y, kWidth - 20, 20), first));
        first = false;
        b.y += 22;
    }
}

void FinalCommand(PageBuilder& b) {
    WizardValues& v = b.v_;
    PageEnv& env = b.env_;
    b.Label("Macro Command", 16);
    FormItem shown = FormLabel(v.commandText.empty() ? " " : v.commandText, At(kLeft, b.y, kWidth, 60));
    b.Add(std::move(shown));
    b.y += 66;
    // The button reads choice (the group) and choice2 (the row) from the earlier pages when it is
    // clicked, not when the page is built.
    PageItem& button = b.Add(FormButton("C&hoose Final Macro Command", At(kLeft, b.y, 220, 26), [&v, &env](HWND owner) {
        // Cleared first, so a cancelled dialog leaves the command empty, since ChooseCommand gives
        // "" on cancel.
        v.commandText.clear();
        CommandContext context{env.parts.settings, {}};
        // The dialog's macro nicknames come from every macro in the open file.
        for (const MacroChoice& m : env.parts.macros) context.nicknames.push_back(m.nickname);
        v.commandText = ChooseCommand(owner, v.choice, v.choice2, context);
    }));
    // The button carries the CommandButton field.
    button.form.field = Field(WizField::CommandButton);
}

//--- the popup-menu wizard

void MenuMacros(PageBuilder& b) {
    b.Label("Click on each of the macros you want in the menu", 18);
    b.Label("Activation", 16, kLeft, 150);
    // Each header label's advance is undone, so Activation, NickName and Scope share one row at 0,
    // 160 and 330 pixels.
    b.y -= 20;
    b.Label("NickName", 16, kLeft + 160, 150);
    b.y -= 20;
    b.Label("Scope", 16, kLeft + 330, 150);
    FormItem list;
    list.kind = FormItem::Kind::List;
    // The list shows only the nicknames of the menu candidates, in their given order.
    for (const MacroChoice& m : b.env_.parts.menuCandidates) list.rows.push_back(m.nickname);
    list.bounds = At(kLeft, b.y, kWidth, 230);
    list.field = Field(WizField::List);
    // The list is marked as the menu-items special, separate from the plain list field.
    b.Add(std::move(list)).special = PageItem::Special::MenuItems;
}

void MenuShows(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("What would you like the popup menu to show?");
    b.Choices(v.menuStyle, {"&First Part of Macro Text", "&Icons", "Ni&ckname and Scope"});
    b.Label("Icon Size", 16);
    const std::size_t first = b.items.size();
    b.Choices(v.iconSizeIndex, {"16 x 16", "24 x 24", "32 x 32", "48 x 48", "64 x 64"});
    // The icon sizes are enabled only when Icons (menuStyle 1) is chosen when the page is built.
    for (std::size_t i = first; i < b.items.size(); ++i) b.items[i].enabled = v.menuStyle == 1;
}

void MenuTray(PageBuilder& b) {
    b.Label("Would you like to be able to activate this menu from the system tray?");
    // The radios store a bool: Yes gives true and No gives false.
    b.Radios(b.v_.menuInTray, {{true, "&Yes"}, {false, "N&o"}});
    b.Label("A menu in the system tray opens with a click on its icon beside the clock.", 32);
}

//--- the capture wizard

void CaptureKeys(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Do you wish to capture keystrokes?");
    b.Radios(v.flag, {{true, "&Yes"}, {false, "N&o"}});
    // The ALT check can be used only while Yes (flag true) is chosen.
    b.Check(v.captureAlt, "&You plan to capture the ALT key by invoking a menu").enabled = v.flag;
    b.Label(
        "(i.e. you may be pressing ALT+F to open up the File Menu Bar in the program you will be capturing the "
        "macro in.)",
        32);
}

void CaptureMouse(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label("Do you wish to capture the mouse movements and clicks?");
    b.Radios(v.flag2, {{true, "&Yes"}, {false, "N&o"}});
    // With No chosen, the page shows only the Yes/No radios.
    if (!v.flag2) return;
    b.Label("Capture mouse movements relative to", 16);
    b.Radios(v.captureRelative, {{1, "&Screen"}, {2, "&Top Most Window"}, {3, "&Last Mouse Position"}});
    b.Label("Mouse Movement Frequency", 16);
    // false captures every movement; true captures movements only before a click.
    b.Radios(v.captureClicksOnly,
             {{false, "C&apture All Mouse Movements"}, {true, "Ca&pture Mouse Movement Only Before A Mouse Click"}});
}

void CaptureSpeed(PageBuilder& b) {
    b.Label("Do you wish the macro to play back");
    // The stored value is the row's index, from 0 (as fast as possible) to 5 (half speed); the
    // speeds are not in ascending order.
    b.Choices(b.v_.captureSpeedChoice, {"&As fast as possible", "At the same speed as recorded",
                                        "At twice the speed as recorded", "At four times the speed as recorded",
                                        "At ten times the speed as recorded", "At half the speed as recorded"});
    b.Label("WARNING: Playing back a macro too fast may cause the macro to not perform as intended.", 32);
}

std::vector<std::string> SortedWindowTitles() {
    std::vector<std::string> titles = VisibleWindowTitles();
    // The titles are sorted so the list reads alphabetically; the list is taken from systemList
    // under page number 62.
    std::sort(titles.begin(), titles.end());
    return titles;
}

void CaptureWindow(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label(
        "The following is a list of the Window Titles of all active Windows on your computer.  Choose the one "
        "you would like to start your recording in.",
        32);
    b.TextList(v.listText, b.env_.systemList(62, SortedWindowTitles), 200, WizField::List);
    b.Check(v.captureProgramScope, "&Make this macro specific to this program only");
}

void CaptureStart(PageBuilder& b) {
    const WizardValues& v = b.v_;
    b.Label("Click the Finish Button to start capturing your macro.", 24);
    std::string keys = "To end the capture, press either ";
    // A negative hotKeyCode means no key was set, and no name is added.
    if (v.hotKeyCode >= 0) keys += HotKeyName(static_cast<std::uint16_t>(v.hotKeyCode));
    const int stop = StartStopCaptureMacro(b.env_.parts.table);
    // A positive stop value is a 1-based index into the table's HotKeys, e.g. 3 names HotKeys[2];
    // 0 or less adds nothing.
    if (stop > 0) keys += " or " + HotKeyName(b.env_.parts.table.HotKeys[stop - 1]);
    b.Label(keys, 40);
}

//--- the sweepstakes wizard

void SweepsPage(PageBuilder& b) {
    WizardValues& v = b.v_;
    b.Label(
        "This wizard requires that you actually enter your sweepstakes entry in your web browser.  You will need "
        "to make sure that your web browser is on the sweepstakes page.  You can use the URL entry and button "
        "below if you like.",
        48);
    // A fixed label sits before the edit, which is moved 52 pixels right so the typed address
    // reads on after it.
    b.Add(FormLabel("http://", At(kLeft, b.y + 3, 50, 18)));
    b.Edit(v.path, 255, WizField::Path, kLeft + 52, kWidth - 52);
    b.Button(
        "&Launch Web Page",
        [&v](HWND owner) {
            const std::string address = Trimmed(v.path);
            // An address that is empty after trimming gets an error and nothing opens.
            if (address.empty()) {
                MessageBoxA(owner, "No web page has been entered.  Please correct.", "Error", MB_OK | MB_ICONERROR);
                return;
            }
            // The field stands after its "http://": an address without a scheme gets it.
            const std::string target = address.find("://") == std::string::npos ? "http://" + address : address;
            // The shell opens the address with its default handler.
            ShellExecuteA(owner, "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        },
        kLeft, 140);
    // The 34 pixels keep the closing label clear of the button.
    b.y += 34;
    b.Label("When your web browser is up and your sweepstakes page is showing, click \"Next\" below.", 32);
}

void SweepsInstructions(PageBuilder& b) {
    b.Label("INSTRUCTIONS", 18);
    b.Label(
        "After you click on the \"Next\" button below, Tapwright will hide itself.  A new window will appear with "
        "more instructions.  ",
        32);
    b.Label(
        "You are to immediately switch to your web browser (where the sweepstakes entry form will be present) and "
        "go to the first entry field. ",
        32);
    b.Label(
        "Starting with the first entry field, fill out the sweepstakes entry form. Use ONLY the keyboard to fill "
        "out the entry form.  DO NOT USE the mouse.",
        32);
    b.Label(
        "To go from field to field, use the TAB key. If you need to select a button (a checkmark or radio "
        "button), use the SPACE key.",
        32);
    b.Label("When you are ready, click \"Next\" below", 18);
}

void SweepsUse(PageBuilder& b) {
    b.Label("How to use this macro", 18);
    b.Label(
        "To use this macro, you would first bring up your sweepstakes entry form in your web browser.  Next "
        "position the cursor on the first entry field (i.e. click on it with the mouse).  And last, invoke the "
        "macro.",
        64);
    b.Label("Your sweepstakes entry will be filled out and submitted.  Happy Sweeping!", 32);
}

}  // namespace

bool BuildMorePage(int page, PageBuilder& b) {
    // Each supported page number maps to one builder; any other number returns false and builds
    // nothing.
    switch (page) {
        case 5: NetworkAction(b); return true;
        case 6: NetworkDrive(b); return true;
        case 29: NetworkOptions(b); return true;
        case 27: DialAction(b); return true;
        case 28: DialEntry(b); return true;
        case 16: Display(b); return true;
        case 15: Printer(b); return true;
        case 43: SoundChoice(b); return true;
        case 44: AudioControls(b); return true;
        case 45: MidiControls(b); return true;
        case 46: SoundFile(b); return true;
        case 59: CaptureKeys(b); return true;
        case 60: CaptureMouse(b); return true;
        case 61: CaptureSpeed(b); return true;
        case 62: CaptureWindow(b); return true;
        case 63: CaptureStart(b); return true;
        case 50: MenuMacros(b); return true;
        case 51: MenuShows(b); return true;
        case 52: MenuTray(b); return true;
        case 53: CommandGroup(b); return true;
        case 54:
        case 55:
        case 56:
        // Pages 54 to 57 are command groups 0 to 3, e.g. page 56 lists the Program and Files
        // group.
        case 57: CommandOfGroup(b, page - 54); return true;
        case 58: FinalCommand(b); return true;
        case 65: Welcome(b); return true;
        case 70: Capabilities(b); return true;
        case 66: TypeKeySettings(b); return true;
        case 67: CaptureSettings(b); return true;
        case 68: NetworkAndTray(b); return true;
        case 69: FirstMacros(b); return true;
        case 71: SweepsPage(b); return true;
        case 72: SweepsInstructions(b); return true;
        case 73: SweepsUse(b); return true;
        default: return false;
    }
}

}  // namespace wizard_pages
