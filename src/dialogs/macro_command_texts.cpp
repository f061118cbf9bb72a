/*
 * Builds the texts shown for macro records: confirmation questions and headings keyed by the
 * hot-key code, the plain-text export of the chosen fields, the quick-info fields, the
 * desktop-link checks and link names, the recent-file list and the layout of the printed list.
 * Every function reads the records through HotKeyCodeOf, KindOf and their length-prefixed or
 * zero-terminated fields, and none keeps state between calls. Records of kind 4 or 5 never have
 * their script shown.
 */
#include "dialogs/macro_command_texts.h"

#include <algorithm>

#include "core/text_case.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Only spaces are trimmed, not tabs, and empty or all-space text yields an empty string. For "  ab
// ", first is 2 and last is 3, which gives "ab".
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The first byte, read as unsigned, counts the characters that follow, so a byte of 200 yields 200
// characters rather than a negative length.
std::string ShortText(const char* field) {
    const auto len = static_cast<std::uint8_t>(field[0]);
    return std::string(field + 1, len);
}

// The script is zero-terminated only when it is shorter than the field; a full field is taken
// whole.
std::string ScriptText(const MacroRecord& r) {
    const char* end = std::find(r.Script, r.Script + sizeof r.Script, '\0');
    return std::string(r.Script, end);
}

std::string OutputActivation(const MacroRecord& r) {
    switch (const std::uint16_t code = HotKeyCodeOf(r)) {
        case HK_NONE: return "None";
        case HK_WINDOWTITLE: return "Window Title";
        case HK_TIMED: return "Timed Macro";
        case HK_TYPEKEY: return "TypeKey: " + ShortText(r.TypeKeyText);
        default: return "Hot Key: " + HotKeyName(code);
    }
}

std::string OutputScope(const MacroRecord& r) {
    // The tail is built for every record but is appended only for program and window scopes.
    const std::string tail = r.TopMostOnly ? ", Top Most Only" : ", If Active";
    switch (KindOf(r)) {
        case 1: return "Scope: GLOBAL";
        case 5: return "Scope: SYSTEM";
        case 4: return "Scope: Popup Menu";
        case 3: return "Program: " + ShortText(r.ScopeText) + tail;
        default: return "Window: " + ShortText(r.ScopeText) + tail;
    }
}

std::string OutputIcon(const MacroRecord& r) {
    if (KindOf(r) == 5) return "Icon: (None)";
    const std::string name = ShortText(r.IconName);
    if (name == "MAIN") return "Icon: (Default Icon)";
    if (name == "MENU") return "Icon: (Default Menu Icon)";
    return "Icon: " + name;
}

bool FileNameCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Control characters below 32 and the characters Windows forbids in file names are rejected.
    // Bytes of 128 and above pass, because the test uses the unsigned value.
    return u >= 32 && std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos;
}

}  // namespace

// Window-title macros and macros with no activation have no key to name, so they get the generic
// question.
std::string RemoveQuestion(std::uint16_t code, const std::string& typeKeyText) {
    switch (code) {
        case HK_TIMED: return "Are you sure you want to remove \"Timed Macro\"?";
        case HK_TYPEKEY: return "Are you sure you want to remove the TypeKey " + Quoted(typeKeyText) + "?";
        case HK_WINDOWTITLE:
        case HK_NONE: return "Are you sure you want to remove this macro?";
        default: return "Are you sure you want to remove " + Quoted(HotKeyName(code)) + "?";
    }
}

std::string RemoveFromMenuQuestion(std::uint16_t code, const std::string& typeKeyText) {
    std::string name;
    switch (code) {
        case HK_WINDOWTITLE:
        case HK_NONE: name = "this macro"; break;
        case HK_TIMED: name = "Timed Macro"; break;
        case HK_TYPEKEY: name = typeKeyText; break;
        default: name = HotKeyName(code); break;
    }
    return "This macro is contained in a \"Popup Menu\".  It will be removed from the \"Popup Menu\".  "
           "Are you sure you want to remove " +
           Quoted(name) + "?";
}

std::string CopyMoveHeading(bool move, std::uint16_t code, const std::string& typeKeyText) {
    const std::string verb = move ? "MOVE " : "COPY ";
    switch (code) {
        case HK_TIMED: return verb + "Timed Macro TO";
        case HK_WINDOWTITLE:
        case HK_NONE: return verb + "Macro TO";
        case HK_TYPEKEY: return verb + typeKeyText + " TO";
        default: return verb + HotKeyName(code) + " TO";
    }
}

// Keeps the selected row within 1..count after a removal: row 5 with a count now of 4 gives 4, and
// an emptied list gives 0.
int RowAfterRemove(int row, int count) {
    if (count <= 0) return 0;
    return std::clamp(row, 1, count);
}

std::string OutputMacroText(const std::vector<MacroRecord>& records, const OutputBoxes& boxes,
                            const std::function<std::string(const MacroRecord&)>& describeSchedule) {
    std::string out;
    // Each field line ends in CR LF and each record is followed by an empty line. Two records with
    // only the name box give "Name: a\r\n\r\nName: b\r\n\r\n".
    const auto line = [&out](const std::string& text) { out += text + "\r\n"; };
    for (const MacroRecord& r : records) {
        const std::uint16_t kind = KindOf(r);
        if (boxes.icon) line(OutputIcon(r));
        if (boxes.hotKey) line(OutputActivation(r));
        if (boxes.name) line("Name: " + ShortText(r.Nickname));
        if (boxes.window) line(OutputScope(r));
        // The caller's schedule text is requested only for timed macros.
        if (boxes.schedule && HotKeyCodeOf(r) == HK_TIMED) line("Schedule: " + describeSchedule(r));
        if (boxes.text && kind != 4 && kind != 5) line("Text: " + ScriptText(r));
        line("");
    }
    return out;
}

std::optional<std::string> DesktopLinkRefusal(const std::vector<std::string>& nicknames, int k) {
    static const std::string kStart = "A macro is activated via the desktop based on the \"Nickname\" of the macro. ";
    // k is a 1-based index and must lie within nicknames; the chosen record is compared with every
    // other one.
    const std::string& own = nicknames[static_cast<std::size_t>(k - 1)];
    if (Trimmed(own).empty())
        return kStart +
               "The macro you have chosen has no nickname assigned.  You will need to give the macro a "
               "nickname first.";
    // Nicknames are compared as their uppercased link names, so "a:b" and "A?B" collide: both
    // become "A_B.LNK".
    const std::string ownFile = UpperCase(DesktopLinkFileName(own));
    for (std::size_t m = 0; m < nicknames.size(); ++m) {
        if (static_cast<int>(m) == k - 1) continue;
        if (UpperCase(DesktopLinkFileName(nicknames[m])) == ownFile)
            return kStart +
                   "The macro you have chosen has the same nickname as another macro.  You will  need to "
                   "change the nickname of one of these macros first.";
    }
    return std::nullopt;
}

std::string DesktopLinkFileName(const std::string& nickname) {
    std::string name = nickname;
    // Every byte that cannot appear in a file name becomes '_', so "Mail/Fax" gives
    // "Mail_Fax.LNK".
    for (char& c : name)
        if (!FileNameCharacter(c)) c = '_';
    return name + ".LNK";
}

// The opening file is first taken out of the list (the later entries move up and the last slot is
// emptied) so that it is not listed twice. Then every entry shifts down one slot, the last drops
// off, and the leaving file takes the first slot. For example, {A,B,C,D} with X leaving and B
// opening gives {X,A,C,D}.
LastFiles UpdateLastFiles(LastFiles files, const std::string& leaving, const std::string& opening) {
    const auto found = std::find(files.begin(), files.end(), opening);
    if (found != files.end()) {
        std::move(found + 1, files.end(), found);
        files.back().clear();
    }
    std::move_backward(files.begin(), files.end() - 1, files.end());
    files.front() = leaving;
    return files;
}

// n is 1-based. The ampersand makes the number the menu accelerator, and an empty slot yields an
// empty caption.
std::string LastFileCaption(const LastFiles& files, int n) {
    const std::string& file = files[static_cast<std::size_t>(n - 1)];
    if (file.empty()) return {};
    return "&" + std::to_string(n) + "   " + file;
}

std::string CaptionName(const std::string& path) {
    // Takes the part after the last slash or backslash (the whole path when there is none, since
    // npos + 1 is 0) and drops its last four characters. "C:\m\Work.TPW" gives "Work", and a name
    // shorter than four characters gives an empty caption.
    std::string name = path.substr(path.find_last_of("\\/") + 1);
    return name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
}

bool HasMacroFileExtension(const std::string& path) {
    // The test ignores case, so "x.tpw" qualifies; a path shorter than four characters never does.
    return path.size() >= 4 && UpperCase(path.substr(path.size() - 4)) == ".TPW";
}

QuickInfo QuickInfoOf(const MacroRecord& r, const std::function<std::string(const MacroRecord&)>& describeSchedule) {
    QuickInfo info;
    switch (const std::uint16_t code = HotKeyCodeOf(r)) {
        case HK_NONE: info.activationLabel = "None"; break;
        case HK_WINDOWTITLE:
            info.activationLabel = "Window Title:";
            info.activationValue = ShortText(r.ScopeText);
            break;
        case HK_TIMED:
            info.activationLabel = "Timed Macro:";
            info.activationValue = describeSchedule(r);
            break;
        case HK_TYPEKEY:
            info.activationLabel = "TypeKey:";
            info.activationValue = ShortText(r.TypeKeyText);
            break;
        default:
            info.activationLabel = "Hot Key:";
            info.activationValue = HotKeyName(code);
            break;
    }
    info.nickname = ShortText(r.Nickname);
    const std::string place = r.TopMostOnly ? " (Top Most Only)" : " (If Running)";
    switch (const std::uint16_t kind = KindOf(r)) {
        case 1: info.scope = "GLOBAL"; break;
        case 4: info.scope = "Popup Menu"; break;
        case 5: info.scope = "SYSTEM"; break;
        // Any kind other than 1, 4 and 5 shows its scope text, the kind in quotes and the
        // placement. Kind 3 with the scope "calc" gives calc "Program" (If Running).
        default: info.scope = ShortText(r.ScopeText) + (kind == 3 ? " \"Program\"" : " \"Window\"") + place; break;
    }
    info.active = r.Active ? "Yes" : "No";
    // For kinds 4 and 5 the script stays empty.
    info.showScript = KindOf(r) != 4 && KindOf(r) != 5;
    if (info.showScript) info.script = ScriptText(r);
    return info;
}

namespace {

std::string PrintedActivation(const MacroRecord& r) {
    switch (const std::uint16_t code = HotKeyCodeOf(r)) {
        case HK_NONE: return "None";
        case HK_WINDOWTITLE: return "Window Title";
        case HK_TIMED: return "Timed Macro";
        case HK_TYPEKEY: return "TypeKey: " + ShortText(r.TypeKeyText);
        default: return HotKeyName(code);
    }
}

// The full scope text: the screen list shows 20 characters, the printed one all of them.
std::string PrintedScope(const MacroRecord& r) {
    const std::string place = r.TopMostOnly ? " (Top Most Only)" : " (If Running)";
    switch (KindOf(r)) {
        case 1: return "GLOBAL";
        case 4: return "Popup Menu";
        case 5: return "SYSTEM";
        case 3: return "Program: " + ShortText(r.ScopeText) + place;
        default: return "Window: " + ShortText(r.ScopeText) + place;
    }
}

}  // namespace

std::vector<PrintedText> PrintListLayout(const std::vector<MacroRecord>& records, const std::string& currentFile,
                                         int pageWidth, int pageHeight, int copies,
                                         const std::function<TextExtent(const std::string&)>& measure) {
    // The margins are fractions of the page: left is 1/17 of the width and top is 1/22 of the
    // height. On a page 2200 high, top is 100 and bottom is 2000.
    const int left = pageWidth / 17;
    const int top = pageHeight / 22;
    const int bottom = pageHeight - 2 * top;
    int lineHeight = 0, column1 = 0, column2 = 0;
    for (const MacroRecord& r : records) {
        const TextExtent activation = measure(PrintedActivation(r));
        const TextExtent nickname = measure(ShortText(r.Nickname));
        // The line height and the two column widths are the largest measured over all records,
        // then widened by a tenth in integer arithmetic, so 40 becomes 44.
        lineHeight = std::max({lineHeight, activation.height, nickname.height});
        column1 = std::max(column1, activation.width);
        column2 = std::max(column2, nickname.width);
    }
    lineHeight = lineHeight * 11 / 10;
    column1 = column1 * 11 / 10;
    column2 = column2 * 11 / 10;
    // An empty list still has its heading's line.
    if (lineHeight == 0) lineHeight = measure("Macro File: " + currentFile).height * 11 / 10;

    std::vector<PrintedText> out;
    int page = 0;
    // Each copy starts a new page and repeats the whole list; zero or negative copies still print
    // once.
    for (int copy = 0; copy < std::max(copies, 1); ++copy) {
        if (copy > 0) ++page;
        out.push_back({page, left, top, "Macro File: " + currentFile});
        int line = 2;
        for (const MacroRecord& r : records) {
            const int y = top + line * lineHeight;
            out.push_back({page, left, y, PrintedActivation(r)});
            out.push_back({page, left + column1, y, ShortText(r.Nickname)});
            out.push_back({page, left + column1 + column2, y, PrintedScope(r)});
            ++line;
            if (y > bottom) {
                ++page;
                line = 0;
            }
        }
    }
    return out;
}
