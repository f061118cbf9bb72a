/*
 * Converts between macro records and lines of text. ParseMacroDescription reads the text line by
 * line and passes each macro line to ParseLine. ParseLine splits the line at '|', resolves escapes
 * and checks the six fixed fields. It then sets kind-dependent defaults and applies the option
 * fields last, so the options can override those defaults. The closing line has to come last, and
 * its count must equal the number of records read. MacroListLine goes the other way: it builds one
 * tab-separated row from KindName, ActivationName, ScopeName and ContentColumn.
 */
#include "storage/macro_text_format.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <optional>

#include "core/short_string.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

// Usage text; the defaults it names are the ones ParseLine and DefaultSchedule set.
const char* const kMacroDescriptionFormat =
    "One macro per line; empty lines and lines starting with # are skipped; the last\n"
    "line is \"end of macros: N\", N the number of macros (at most 500):\n"
    "  nickname|kind|hotkey|scope|active|script[|option=value]...\n"
    "kind     1..5 or Global, Window, Program, Popup, System\n"
    "hotkey   a code 0..720, 10000, 20000, 25000, 30000; a display name such as\n"
    "         Ctrl+Alt+Shift+W; or timed, typekey, windowtitle, none\n"
    "scope    window title, program name or system digit (up to 30 characters)\n"
    "active   1 or 0\n"
    "script   the script text (up to 5000 characters; empty for menus)\n"
    "options  typekey=TEXT     TypeKey abbreviation (popup menus: 3 option characters,\n"
    "                          default N30)\n"
    "         icon=NAME        icon file name, MAIN or MENU (default MAIN, MENU for menus)\n"
    "         topmost=0|1      Top Most Only for window and program scopes\n"
    "         menu=K,K,...     the record numbers a popup menu offers\n"
    "         modified=DAYS    LastModified as days since 1899-12-30 (default 0)\n"
    "         sched=KEY:V,...  schedule of a timed macro; keys type, days (7 digits\n"
    "                          Monday..Sunday), hour, minute, pm, month, day, year,\n"
    "                          hourlyminute, interval, weekday. Default: daily, every\n"
    "                          day, 12:00 PM, 2000-01-01, weekday 7\n"
    "Escapes in every field: \\r \\n \\t \\\\ \\| and \\xHH.\n";

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Succeeds only when the whole string is a decimal long. "", "12a" and "+5" fail, while "-3" gives
// -3, so callers check the range.
std::optional<long> Number(std::string_view s) {
    long value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Splits at unescaped '|' and resolves the escapes of each field.
bool SplitFields(std::string_view line, std::vector<std::string>& fields, std::string& error) {
    // Starts with one empty field, so an empty line yields one field and "a||b" yields three, the
    // middle one empty.
    fields.assign(1, {});
    for (std::size_t i = 0; i < line.size(); ++i) {
        // find_first_of returns npos when nothing is left; clamping it to size appends the rest of
        // the line as it is.
        const std::size_t special = std::min(line.find_first_of("|\\", i), line.size());
        fields.back().append(line.substr(i, special - i));
        // At a '|', the loop's ++i steps past it; at a backslash, the ++i below moves to the
        // escape letter.
        i = special;
        if (i == line.size()) break;
        if (line[i] == '|') {
            fields.emplace_back();
            continue;
        }
        if (++i >= line.size()) {
            error = "a backslash ends the line";
            return false;
        }
        switch (line[i]) {
            case 'r': fields.back() += '\r'; break;
            case 'n': fields.back() += '\n'; break;
            case 't': fields.back() += '\t'; break;
            case '\\': fields.back() += '\\'; break;
            case '|': fields.back() += '|'; break;
            case 'x': {
                const int high = i + 1 < line.size() ? HexDigit(line[i + 1]) : -1;
                const int low = i + 2 < line.size() ? HexDigit(line[i + 2]) : -1;
                if (high < 0 || low < 0) {
                    error = "\\x needs two hexadecimal digits";
                    return false;
                }
                // Both digits are checked first; "\x41" gives 4*16+1 = 65.
                fields.back() += static_cast<char>(high * 16 + low);
                // Skips the two digits; the loop's ++i then moves past the second one.
                i += 2;
                break;
            }
            default: error = std::string("unknown escape \\") + line[i]; return false;
        }
    }
    return true;
}

// Case-insensitive; a kind is accepted as a name or as its digit, and "popupmenu" also counts as
// 4.
std::optional<std::uint16_t> ParseKind(const std::string& text) {
    const std::string k = Lower(text);
    if (k == "global" || k == "1") return 1;
    if (k == "window" || k == "2") return 2;
    if (k == "program" || k == "3") return 3;
    if (k == "popup" || k == "popupmenu" || k == "4") return 4;
    if (k == "system" || k == "5") return 5;
    return std::nullopt;
}

std::optional<std::uint16_t> ParseHotKey(const std::string& text) {
    const std::string k = Lower(text);
    // The four special words are checked before numbers and display names.
    if (k == "timed") return HK_TIMED;
    if (k == "typekey") return HK_TYPEKEY;
    if (k == "windowtitle") return HK_WINDOWTITLE;
    if (k == "none") return HK_NONE;
    if (const auto n = Number(text)) {
        // The range is checked before the cast, so 70000 fails instead of wrapping to 4464.
        if (*n >= 0 && *n <= 0xFFFF) {
            const auto code = static_cast<std::uint16_t>(*n);
            if (code <= kLastHotKeyCode || IsSpecialHotKeyCode(code)) return code;
        }
        // A number that is not a valid code fails here and is never tried as a display name.
        return std::nullopt;
    }
    return HotKeyCodeForName(text);
}

template <std::size_t Size>
bool PutShortString(char (&field)[Size], const std::string& text, const char* name, std::string& error) {
    // Accepts at most Size-1 characters, e.g. 50 for the 51-byte Nickname.
    if (text.size() > Size - 1) {
        error = std::string(name) + " is longer than " + std::to_string(Size - 1) + " characters";
        return false;
    }
    WriteShortString(field, text);
    return true;
}

// The schedule a timed macro starts with, before any sched= option is applied.
void DefaultSchedule(MacroRecord& r) {
    SetSchedType(r, 3);
    std::fill(std::begin(r.SchedDays), std::end(r.SchedDays), std::uint8_t{1});
    r.SchedHour = 12;
    r.SchedMinute = 0;
    r.SchedPM = 1;
    r.SchedMonth = 1;
    r.SchedDay = 1;
    SetSchedYear(r, 2000);
    r.SchedHourlyMinute = 15;
    SetSchedInterval(r, 15);
    r.SchedWeekday = 7;
}

bool ParseSchedule(MacroRecord& r, const std::string& text, std::string& error) {
    std::size_t start = 0;
    // The <= lets the last item, which has no comma after it, be read. An empty text reads one
    // empty item and stops.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        start = comma + 1;
        // Empty items are skipped, so "hour:1,,minute:5" and a trailing comma are accepted.
        if (item.empty()) continue;
        const std::size_t colon = item.find(':');
        const std::string key = Lower(item.substr(0, colon));
        // A key without a colon gets an empty value, which fails the checks below.
        const std::string value = colon == std::string::npos ? "" : item.substr(colon + 1);
        if (key == "days") {
            // Each of the seven characters must be '0' or '1'; each sets one SchedDays byte.
            if (value.size() != 7 || value.find_first_not_of("01") != std::string::npos) {
                error = "sched days must be 7 digits 0 or 1";
                return false;
            }
            for (int d = 0; d < 7; ++d) r.SchedDays[d] = static_cast<std::uint8_t>(value[d] - '0');
            continue;
        }
        const auto n = Number(value);
        // Every numeric key must first fit 16 bits. The three word keys stop at that check, and
        // the byte keys below must also fit in 0..255.
        if (!n || *n < 0 || *n > 0xFFFF) {
            error = "sched " + key + " needs a number 0..65535";
            return false;
        }
        const auto word = static_cast<std::uint16_t>(*n);
        // Truncating to a byte is safe only because the 0..255 check comes before any byte is
        // stored.
        const auto byte = static_cast<std::uint8_t>(*n);
        if (key == "type")
            SetSchedType(r, word);
        else if (key == "interval")
            SetSchedInterval(r, word);
        else if (key == "year")
            SetSchedYear(r, word);
        else if (*n > 0xFF) {
            error = "sched " + key + " needs a number 0..255";
            return false;
        } else if (key == "hour")
            r.SchedHour = byte;
        else if (key == "minute")
            r.SchedMinute = byte;
        else if (key == "pm")
            r.SchedPM = byte;
        else if (key == "month")
            r.SchedMonth = byte;
        else if (key == "day")
            r.SchedDay = byte;
        else if (key == "hourlyminute")
            r.SchedHourlyMinute = byte;
        else if (key == "weekday")
            r.SchedWeekday = byte;
        else {
            error = "unknown sched key " + key;
            return false;
        }
    }
    return true;
}

bool ParseMenu(MacroRecord& r, const std::string& text, std::string& error) {
    std::size_t count = 0;
    std::size_t start = 0;
    // An empty value leaves MenuCount at 0; a trailing comma ends the loop without adding an item.
    while (start < text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        // An empty piece, as in "1,,2", fails Number and is rejected.
        const auto n = Number(std::string_view(text).substr(start, comma - start));
        if (!n || *n < 1 || *n > kMaxMacros) {
            error = "menu items must be record numbers 1..500";
            return false;
        }
        if (count >= kMaxMenuItems) {
            error = "too many menu items";
            return false;
        }
        SetMenuItem(r, count++, static_cast<std::uint16_t>(*n));
        start = comma + 1;
    }
    // The count is stored once every item has passed its checks.
    SetMenuCount(r, static_cast<std::uint16_t>(count));
    return true;
}

bool ParseOption(MacroRecord& r, const std::string& option, std::string& error) {
    // Splits at the first '=', so the value may contain further '=' characters.
    const std::size_t eq = option.find('=');
    if (eq == std::string::npos) {
        error = "option \"" + option + "\" has no '='";
        return false;
    }
    const std::string key = Lower(option.substr(0, eq));
    const std::string value = option.substr(eq + 1);
    if (key == "typekey") return PutShortString(r.TypeKeyText, value, "typekey", error);
    if (key == "icon") return PutShortString(r.IconName, value, "icon", error);
    if (key == "menu") return ParseMenu(r, value, error);
    if (key == "sched") return ParseSchedule(r, value, error);
    // Options are applied in order, so a later repeat overrides an earlier one and the defaults.
    if (key == "topmost") {
        if (value != "0" && value != "1") {
            error = "topmost must be 0 or 1";
            return false;
        }
        r.TopMostOnly = static_cast<std::uint8_t>(value[0] - '0');
        return true;
    }
    if (key == "modified") {
        char* end = nullptr;
        const double days = std::strtod(value.c_str(), &end);
        // The whole value must parse; strtod's infinity and NaN results are refused by isfinite.
        if (value.empty() || end != value.c_str() + value.size() || !std::isfinite(days)) {
            error = "modified must be a number of days";
            return false;
        }
        SetLastModified(r, days);
        return true;
    }
    error = "unknown option " + key;
    return false;
}

bool ParseLine(const std::string& line, MacroRecord& r, std::string& error) {
    std::vector<std::string> f;
    if (!SplitFields(line, f, error)) return false;
    if (f.size() < 6) {
        error = "needs at least 6 fields (nickname|kind|hotkey|scope|active|script), has " + std::to_string(f.size());
        return false;
    }
    // Clears the record, so every byte that no field or option sets is zero.
    r = MacroRecord{};
    const auto kind = ParseKind(f[1]);
    if (!kind) {
        error = "field kind: \"" + f[1] + "\" is not 1..5 or a kind name";
        return false;
    }
    const auto code = ParseHotKey(f[2]);
    if (!code) {
        error = "field hotkey: \"" + f[2] + "\" is not a hot-key code or name";
        return false;
    }
    if (f[4] != "0" && f[4] != "1") {
        error = "field active: \"" + f[4] + "\" is not 0 or 1";
        return false;
    }
    // Checked here because SetScript would otherwise cut a longer script to 5000 characters
    // without a word.
    if (f[5].size() > kMaxScriptLength) {
        error = "field script: longer than 5000 characters";
        return false;
    }
    const bool popup = *kind == static_cast<std::uint16_t>(MacroKind::PopupMenu);
    if (popup && !f[5].empty()) {
        error = "field script: a popup menu has no script (use menu=)";
        return false;
    }
    // The fixed fields are all validated before any of them is written.
    if (!PutShortString(r.Nickname, f[0], "field nickname", error) ||
        !PutShortString(r.ScopeText, f[3], "field scope", error))
        return false;
    SetKind(r, *kind);
    SetHotKeyCode(r, *code);
    r.Active = static_cast<std::uint8_t>(f[4][0] - '0');
    SetScript(r, f[5]);
    // These defaults are set before the options loop, so icon= and typekey= can replace them.
    WriteShortString(r.IconName, popup ? "MENU" : "MAIN");
    if (popup) WriteShortString(r.TypeKeyText, "N30");
    // Only a timed hot key gets the default schedule, but sched= is applied to any kind.
    if (*code == HK_TIMED) DefaultSchedule(r);
    // Fields after the sixth are all options.
    for (std::size_t i = 6; i < f.size(); ++i)
        if (!ParseOption(r, f[i], error)) return false;
    return true;
}

}  // namespace

namespace {

constexpr std::string_view kClosingPrefix = "end of macros: ";

}  // namespace

std::string ClosingLine(std::size_t macros) { return std::string(kClosingPrefix) + std::to_string(macros); }

std::optional<std::size_t> ReadClosingLine(std::string_view line) {
    if (!line.starts_with(kClosingPrefix)) return std::nullopt;
    const std::string_view digits = line.substr(kClosingPrefix.size());
    // Allowing at most six digits keeps n far below size_t overflow.
    if (digits.empty() || digits.size() > 6) return std::nullopt;
    std::size_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    return n;
}

std::string ClosingLineProblem(bool seen, std::size_t named, std::size_t counted) {
    if (!seen)
        return "the text ends without its closing line \"" + ClosingLine(counted) + "\": it may have been cut short";
    return "the closing line names " + std::to_string(named) + " macros but the text holds " + std::to_string(counted);
}

// Returns false at the first bad line, and records keeps the lines read before it.
bool ParseMacroDescription(std::string_view text, std::vector<MacroRecord>& records, std::string& error) {
    records.clear();
    int lineNumber = 0;
    std::size_t start = 0;
    std::optional<std::size_t> closing;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        // Drops the '\r' of CRLF line endings.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Empty and '#' lines are skipped even after the closing line, so trailing comments are
        // allowed.
        if (line.empty() || line[0] == '#') continue;
        // Any macro line or second closing line after the closing line is refused.
        if (closing) {
            error = "line " + std::to_string(lineNumber) + ": text after the closing line";
            return false;
        }
        // A closing line whose count differs from the records so far stops parsing right there.
        if ((closing = ReadClosingLine(line))) {
            if (*closing != records.size()) {
                error =
                    "line " + std::to_string(lineNumber) + ": " + ClosingLineProblem(true, *closing, records.size());
                return false;
            }
            continue;
        }
        // Checked before parsing, so the 501st macro line is refused without being read.
        if (records.size() >= static_cast<std::size_t>(kMaxMacros)) {
            error = "line " + std::to_string(lineNumber) + ": more than 500 macros";
            return false;
        }
        MacroRecord record;
        std::string problem;
        if (!ParseLine(line, record, problem)) {
            error = "line " + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
        records.push_back(record);
    }
    if (!closing) {
        // Reports the line after the last one, where the closing line would have been.
        error = "line " + std::to_string(lineNumber + 1) + ": " + ClosingLineProblem(false, 0, records.size());
        return false;
    }
    return true;
}

std::string ActivationName(const MacroRecord& record) {
    const std::uint16_t code = HotKeyCodeOf(record);
    switch (code) {
        case HK_TIMED: return "Timed Macro";
        case HK_TYPEKEY: return "TypeKey: " + ReadShortString(record.TypeKeyText);
        case HK_WINDOWTITLE: return "Window Title";
        case HK_NONE: return "None";
        default: break;
    }
    // Codes above kLastHotKeyCode that are not one of the four special cases are shown as Invalid
    // with their number.
    if (code <= kLastHotKeyCode) return HotKeyName(code);
    return "Invalid (" + std::to_string(code) + ")";
}

namespace {

std::string KindName(std::uint16_t kind) {
    switch (kind) {
        case 1: return "Global";
        case 2: return "Window";
        case 3: return "Program";
        case 4: return "PopupMenu";
        case 5: return "System";
        // Unknown kinds from a damaged file are shown by number and do not fail.
        default: return "Kind " + std::to_string(kind);
    }
}

std::string ScopeName(const MacroRecord& record) {
    const std::string scope = ReadShortString(record.ScopeText);
    // Any nonzero TopMostOnly byte counts as set.
    const std::string topMost = record.TopMostOnly ? " (Top Most Only)" : " (If Running)";
    switch (KindOf(record)) {
        case 1: return "GLOBAL";
        case 2: return "Window: " + scope + topMost;
        case 3: return "Program: " + scope + topMost;
        case 4: return "Popup Menu";
        case 5: return "SYSTEM " + scope;
        default: return "?";
    }
}

std::string ContentColumn(const MacroRecord& record) {
    // For a macro that is not a menu, this column is the script length in characters.
    if (!IsKind(record, MacroKind::PopupMenu)) return std::to_string(ScriptOf(record).size());
    std::string items = "items:";
    // Capped like RemoveMenuItem; menu 3,7 shows as "items:3,7".
    const std::size_t count = std::min<std::size_t>(MenuCountOf(record), kMaxMenuItems);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) items += ',';
        items += std::to_string(MenuItemOf(record, i));
    }
    return items;
}

}  // namespace

std::string MacroListLine(int k, const MacroRecord& record) {
    return std::to_string(k) + "\t" + ReadShortString(record.Nickname) + "\t" + KindName(KindOf(record)) + "\t" +
           ActivationName(record) + "\t" + ScopeName(record) + "\t" + (record.Active ? "active" : "inactive") + "\t" +
           ContentColumn(record);
}
