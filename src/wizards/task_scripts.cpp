/*
 * Turns one wizard's page values into the macro script text for its kind. TaskScript switches on
 * the kind and hands off to a small writer per task, and each writer joins fixed angle-bracket
 * tokens with trimmed field text. The writers only read WizardValues. WizardFiles is asked only
 * for the short form of paths that launch programs or play sounds, and the typed path is kept when
 * no short form comes back. Out-of-range list choices give an empty token instead of failing, and
 * kinds with no writer here give an empty script. The two NamedToken tables pair the names a page
 * lists with the token each one inserts.
 */
#include "wizards/task_scripts.h"

#include <algorithm>
#include <cctype>

#include "activation/activation_dialog_models.h"
#include "player/date_time_formats.h"
#include "player/password_transform.h"
#include "wizards/page_checks.h"

// Each key name is paired with the script token written for that key.
const std::array<NamedToken, 25> kKeystrokeList = {{
    {"F1", "<F1>"},
    {"F2", "<F2>"},
    {"F3", "<F3>"},
    {"F4", "<F4>"},
    {"F5", "<F5>"},
    {"F6", "<F6>"},
    {"F7", "<F7>"},
    {"F8", "<F8>"},
    {"F9", "<F9>"},
    {"F10", "<F10>"},
    {"F11", "<F11>"},
    {"F12", "<F12>"},
    {"Insert", "<INSERT>"},
    {"Delete", "<DELETE>"},
    {"Home", "<HOME>"},
    {"End", "<END>"},
    {"Page Up", "<PAGE UP>"},
    {"Page Down", "<PAGE DOWN>"},
    {"Left Arrow", "<LEFT ARROW>"},
    {"Right Arrow", "<RIGHT ARROW>"},
    {"Up Arrow", "<UP ARROW>"},
    {"Backspace", "<BACKSPACE>"},
    {"Tab", "<TAB>"},
    {"Esc", "<ESC>"},
    {"Print Screen", "<PRTSCR>"},
}};

// ExploreScript indexes this table by the page's listRow, so moving a row changes which folder
// token a selection gives.
const std::array<NamedToken, 14> kSpecialFolders = {{
    {"Control Panel", "<EXPCP>"},
    {"Desktop", "<EXPDT>"},
    {"Desktop Programs", "<EXPDP>"},
    {"Favorites", "<EXPFV>"},
    {"Fonts", "<EXPFT>"},
    {"My Computer", "<EXPMC>"},
    {"Network Neighborhood", "<EXPNW>"},
    {"Printers", "<EXPPR>"},
    {"Programs", "<EXPPF>"},
    {"Recent Documents", "<EXPRD>"},
    {"Recycle Bin", "<EXPRB>"},
    {"Start Menu", "<EXPSM>"},
    {"Startup Folder", "<EXPSU>"},
    {"User Documents", "<EXPUD>"},
}};

namespace {

// This is the bounds-checked lookup every token list goes through. A negative or too-large index,
// such as an unset -1 choice, gives an empty string instead of reading past the array.
template <std::size_t N>
std::string Pick(const std::array<std::string_view, N>& tokens, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return "";
    return std::string(tokens[static_cast<std::size_t>(index)]);
}

// A field that does not parse as a whole number counts as 0. For example, an empty track field
// later zero-fills to "00".
int NumberOf(const std::string& text) { return WholeNumber(text).value_or(0); }

// When ShortPath gives nothing, the trimmed typed path is used, so a path to a missing file still
// reaches the script with only its blanks removed.
std::string ShortOr(WizardFiles& files, const std::string& path) {
    const std::string trimmed = Trimmed(path);
    return files.ShortPath(trimmed).value_or(trimmed);
}

// Closes a token opened by head. For example, Wrap("<CHDIR:", "C:\Work") gives "<CHDIR:C:\Work>".
std::string Wrap(std::string_view head, const std::string& body) { return std::string(head) + body + ">"; }

// Choice 0 pastes the typed text as it stands, between the clip markers. Choice 1 names a path
// with CLIPF and any other choice uses CLIPB. Every form ends with <CLIPP>.
std::string PasteScript(const WizardValues& v) {
    if (v.choice == 0) return "<BEGCLIP>" + v.text + "<ENDCLIP><CLIPP>";
    return Wrap(v.choice == 1 ? "<CLIPF:" : "<CLIPB:", Trimmed(v.path)) + "<CLIPP>";
}

// When choice2 is 1 the program comes from the installed-list row; otherwise it is the typed path
// in short form. A CHDIR to the working folder goes first only when flag is set and the choice
// launches the program (0, 3 or 4). Opening a document (1) or activating by title (2) never
// changes folder. Choices 3 and 4 write the trimmed title after LAUNCHYES or LAUNCHNO, followed by
// the launch token.
std::string LaunchScript(const WizardValues& v, WizardFiles& files) {
    const std::string program = v.choice2 == 1 ? InstalledEntryValue(v.listText) : ShortOr(files, v.path);
    const bool launches = v.choice == 0 || v.choice == 3 || v.choice == 4;
    std::string script = v.flag && launches ? Wrap("<CHDIR:", Trimmed(v.folder)) : "";
    switch (v.choice) {
        case 0: return script + Wrap("<LAUNCH:", program);
        case 1: return script + Wrap("<LAUNCH:", ShortOr(files, v.document));
        case 2: return script + Wrap("<ACTIVATE:", Trimmed(v.title));
        case 3: return script + "<LAUNCHYES:01" + Trimmed(v.title) + Wrap("<LAUNCH:", program);
        default: return script + "<LAUNCHNO:01" + Trimmed(v.title) + Wrap("<LAUNCH:", program);
    }
}

// Each half is built only when its format index falls inside its name table; an out-of-range index
// leaves that half empty. Choice 0 returns the date, 1 returns the time, and any other choice
// returns both joined by a space.
std::string DateTimeScript(const WizardValues& v) {
    std::string date;
    if (v.dateFormat >= 0 && v.dateFormat < static_cast<int>(kDateFormatNames.size())) {
        static const std::array<std::string_view, 3> kFixed = {"F000", "F001", "P001"};
        // choice2 values 0 to 2 pick a fixed code, with a negative value counting as 0. A value of
        // 3 gives "F" and 4 or more gives "P", each followed by number1 in three digits. For
        // example, choice2 3 with number1 "7" gives "F007".
        const std::string when = v.choice2 <= 2 ? std::string(kFixed[static_cast<std::size_t>(std::max(v.choice2, 0))])
                                                : (v.choice2 == 3 ? "F" : "P") + ZeroFilled(NumberOf(v.number1), 3);
        date = "<" + std::string(kDateFormatNames[static_cast<std::size_t>(v.dateFormat)]) + "{N" + when + "}>";
    }
    std::string time;
    if (v.timeFormat >= 0 && v.timeFormat < static_cast<int>(kTimeFormatNames.size()))
        time = "<" + std::string(kTimeFormatNames[static_cast<std::size_t>(v.timeFormat)]) + "{N}>";
    if (v.choice == 0) return date;
    if (v.choice == 1) return time;
    return date + " " + time;
}

// The password goes through EncodePasswordField after trimming; only the name is written as typed.
std::string LogonPart(const WizardValues& v) {
    return "<NAME:" + Trimmed(v.logonName) + "><PASS:" + EncodePasswordField(Trimmed(v.password)) + ">";
}

// Choice 1 disconnects the listText resource and adds F when forced. Choices 0 and 2 write NWC or
// NWT with a logon part, then listText, then the trimmed path. P is added when flag is set and S:
// when statusShown is set. When defaultLogon is set, empty NAME and PASS tokens replace the typed
// ones.
std::string NetworkScript(const WizardValues& v) {
    const std::string status = v.statusShown ? "S:" : ":";
    const std::string permanent = v.flag ? "P" : "";
    if (v.choice == 1) return "<NWD" + permanent + (v.forced ? "F" : "") + status + v.listText + ">";
    const std::string logon = v.defaultLogon ? "<NAME:><PASS:>" : LogonPart(v);
    return (v.choice == 0 ? "<NWC" : "<NWT") + permanent + status + logon + v.listText + Trimmed(v.path) + ">";
}

// Choice 0 beeps and choice 1 plays a wave file; any other choice adds no sound. The reminder box
// always follows. When flag is set, a MACDEL naming the nickname is appended.
std::string ReminderScript(const WizardValues& v) {
    std::string script;
    if (v.choice == 0) script = "<BEEP>";
    if (v.choice == 1) script = Wrap("<WAV1:", Trimmed(v.path));
    script += "<TBOX:<HEAD:Reminder>" + v.text + ">";
    if (v.flag) script += Wrap("<MACDEL:", Trimmed(v.nickname));
    return script;
}

// For copy and rename, path and path2 are joined with ";" inside one token. Any choice above 3
// deletes.
std::string FileScript(const WizardValues& v) {
    const std::string path = Trimmed(v.path);
    switch (v.choice) {
        case 0: return Wrap("<CHDIR:", path);
        case 1: return Wrap("<MKDIR:", path);
        case 2: return Wrap("<COPYFILE:", path + ";" + Trimmed(v.path2));
        case 3: return Wrap("<RENFILE:", path + ";" + Trimmed(v.path2));
        default: return Wrap("<DELFILE:", path);
    }
}

// A top-most target is written as the quoted word CURRENT; otherwise the window's trimmed title is
// used.
std::string WindowTarget(bool topMost, const WizardValues& v) { return topMost ? "\"CURRENT\"" : Trimmed(v.title); }

// Choices 0 and 2 act on the top-most window, 1 and 3 on the titled one. Choices 0 and 1 move the
// window; 2 and above resize it. The move token writes number2 before number1. For example,
// number1 "10" and number2 "20" on choice 0 give <WPOS:0020,0010"CURRENT">.
std::string SizeScript(const WizardValues& v) {
    const std::string target = WindowTarget(v.choice == 0 || v.choice == 2, v);
    const std::string first = ZeroFilled(NumberOf(v.number1), 4), second = ZeroFilled(NumberOf(v.number2), 4);
    if (v.choice <= 1) return "<WPOS:" + second + "," + first + target + ">";
    return "<WSIZE:" + first + "," + second + target + ">";
}

// Choices 1 and 2 take a token from the audio or MIDI list, which is empty when that list's choice
// is -1. Any other choice plays the file, with WAV1 when flag is set and WAV2 otherwise.
std::string SoundScript(const WizardValues& v, WizardFiles& files) {
    static const std::array<std::string_view, 12> kAudio = {"<AUDOFF>",  "<AUDON>",    "<AUDUP>",    "<AUDDOWN>",
                                                            "<AUDMUTE>", "<AUDLEFT>",  "<AUDRIGHT>", "<AUDCENTER>",
                                                            "<TREBUP>",  "<TREBDOWN>", "<BASSUP>",   "<BASSDOWN>"};
    static const std::array<std::string_view, 8> kMidi = {"<MIDIOFF>",  "<MIDION>",   "<MIDIUP>",    "<MIDIDOWN>",
                                                          "<MIDIMUTE>", "<MIDILEFT>", "<MIDIRIGHT>", "<MIDICENTER>"};
    if (v.choice == 1) return Pick(kAudio, v.audioChoice);
    if (v.choice == 2) return Pick(kMidi, v.midiChoice);
    return Wrap(v.flag ? "<WAV1:" : "<WAV2:", ShortOr(files, v.path));
}

// Serves the kinds whose task is picking one token from a list; any other kind gives an empty
// script. The empty entries in kCd and kWall sit at the choices handled before the lookup, 5 and
// 3.
std::string MenuOfTokens(int kind, const WizardValues& v) {
    static const std::array<std::string_view, 4> kReboot = {"<LOGOFF>", "<REBOOT>", "<SHUTDOWN>", "<POWEROFF>"};
    static const std::array<std::string_view, 8> kCd = {"<CDPLAY>", "<CDSTOP>", "<CDPAUSE>", "<CDNEXT>",
                                                        "<CDPREV>", "",         "<CDEJECT>", "<CDCLOSE>"};
    static const std::array<std::string_view, 7> kDesktop = {"<CASCDESK>", "<TILVDESK>", "<TILHDESK>", "<MINIDESK>",
                                                             "<RESTDESK>", "<UNDOCK>",   "<SUSPEND>"};
    static const std::array<std::string_view, 4> kWindow = {"<WMAX:", "<WMIN:", "<WRES:", "<WCLS:"};
    static const std::array<std::string_view, 3> kVideo = {"<AVII:", "<AVIE:", "<AVI:"};
    static const std::array<std::string_view, 4> kWall = {"<WALLT:", "<WALLS:", "<WALLC:", ""};
    switch (kind) {
        case 9: return Pick(kReboot, v.choice);
        case 15:
            // The track number is taken from number1 in two digits. For example, "3" gives
            // <CDGOTO:03>.
            if (v.choice == 5) return "<CDGOTO:" + ZeroFilled(NumberOf(v.number1), 2) + ">";
            return Pick(kCd, v.choice);
        case 16: return Pick(kVideo, v.choice) + Trimmed(v.path) + ">";
        case 19:
            // Choice 3 writes two four-digit positions, number2 first, ahead of the path.
            if (v.choice == 3)
                return "<WALLP:" + ZeroFilled(NumberOf(v.number2), 4) + "," + ZeroFilled(NumberOf(v.number1), 4) +
                       Trimmed(v.path) + ">";
            return Pick(kWall, v.choice) + Trimmed(v.path) + ">";
        case 21: return Pick(kWindow, v.choice) + WindowTarget(v.choice2 == 0, v) + ">";
        case 23: return Pick(kDesktop, v.choice);
        default: return "";
    }
}

// Without flag, the typed path is opened. With flag, the chosen special folder's token is returned
// alone, or nothing when no row is chosen (listRow -1).
std::string ExploreScript(const WizardValues& v) {
    if (!v.flag) return Wrap("<EXPLORE:", Trimmed(v.path));
    if (v.listRow < 0 || v.listRow >= static_cast<int>(kSpecialFolders.size())) return "";
    return std::string(kSpecialFolders[static_cast<std::size_t>(v.listRow)].token);
}

// Choice 2 and above set the delay from number1 in two digits; an unparsed field gives
// <SSTIME:00>.
std::string SaverScript(const WizardValues& v) {
    if (v.choice == 0) return "<SSON>";
    if (v.choice == 1) return "<SSOFF>";
    return "<SSTIME:" + ZeroFilled(NumberOf(v.number1), 2) + ">";
}

// Writes one MACRUN per combined macro, in list order, naming each by its nickname. An empty list
// gives an empty script.
std::string CombinedScript(const WizardValues& v) {
    std::string script;
    for (const MacroChoice& m : v.combined) script += Wrap("<MACRUN:", m.nickname);
    return script;
}

}  // namespace

// Pads on the left only. For example, (7, 3) gives "007" and (12345, 4) stays "12345".
std::string ZeroFilled(int number, int digits) {
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

// The search runs on an upper-cased copy, but the cut is taken from the original, so the returned
// text keeps its case. The positions agree because the copy has the same length. For example,
// "Notes.lnkC:\N.EXE" gives "C:\N.EXE".
std::string InstalledEntryValue(std::string_view entry) {
    std::string upper(entry);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::size_t at = upper.find(".LNK");
    if (at == std::string::npos) return std::string(entry);
    return std::string(entry.substr(at + 4));
}

// Inline text is cut to kSweepInlineLimit characters, and a non-empty spillPath replaces it with a
// TFILE token. Both forms sit between the same leading SPKEY token and a trailing <SPACE>.
std::string SweepScript(std::string_view captured, std::string_view spillPath) {
    const std::string body = spillPath.empty() ? std::string(captured.substr(0, kSweepInlineLimit))
                                               : Wrap("<TFILE:", std::string(spillPath));
    return "<SPKEY:0050>" + body + "<SPACE>";
}

// Kinds 7, 18 and 25, and any other kind without a case, fall through to MenuOfTokens, which
// returns an empty script for them.
std::string TaskScript(const WizardValues& v, WizardFiles& files) {
    switch (v.kind) {
        case 1: return v.text;
        case 2: return PasteScript(v);
        // Turns the symbol row into a single byte from 128 to 255, clamping out-of-range rows. The
        // default row 75 gives byte 203.
        case 3: return std::string(1, static_cast<char>(128 + std::clamp(v.symbolIndex, 0, 127)));
        case 4: return LaunchScript(v, files);
        case 5: return Wrap(v.choice == 0 ? "<HTTP:" : "<FTP:", Trimmed(v.path));
        case 6: return DateTimeScript(v);
        case 8: return NetworkScript(v);
        case 10: return ReminderScript(v);
        case 11: return FileScript(v);
        // Choice 1 hangs up; otherwise the phone book entry in listText is dialed with the typed
        // logon.
        case 12:
            if (v.choice == 1) return "<HANG>";
            return "<DIAL:" + LogonPart(v) + v.listText + ">";
        // When no row is chosen (-1), it counts as row 0, giving <SCREEN:000>.
        case 13: return "<SCREEN:" + ZeroFilled(std::max(v.listRow, 0), 3) + ">";
        case 14: return Wrap("<DEFPRT:", v.listText);
        case 17: return SoundScript(v, files);
        case 20: return SizeScript(v);
        case 22: return ExploreScript(v);
        case 24: return SaverScript(v);
        case 26: return CombinedScript(v);
        // Kinds 1 and 27 return their text as typed, without trimming.
        case 27: return v.commandText;
        default: return MenuOfTokens(v.kind, v);
    }
}
