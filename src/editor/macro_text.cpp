/*
 * Turns a file of fixed-size macro records into line-based text and back again. Export splits each
 * record into a Fields value and writes it as keyed lines, with script commands shown as a
 * description plus their exact token. It then rebuilds a record from those fields and writes "raw"
 * lines for every byte that differs, so importing restores the original bytes. Import goes through
 * Importer, which reads the keys of each macro in the same fixed order, rebuilds the record,
 * applies the raw patches and appends the result. A partial last record goes into a "tail" line,
 * and a closing line carries the record count. The first failure clears the output and reports its
 * line number.
 */
#include "editor/macro_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "core/settings.h"
#include "core/short_string.h"
#include "editor/command_kind.h"
#include "storage/macro_text_format.h"
#include "editor/line_conversion.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

namespace {

// Export writes this first; import skips every line starting with '#', so the header is never
// checked.
constexpr std::string_view kHeader = "# Tapwright 99 macros as text";
// The most bytes one raw line covers.
constexpr std::size_t kRawBytesPerLine = 32;
// Differing bytes closer than this share one raw line.
constexpr std::size_t kRawJoinGap = 8;

// Index 0 is empty so that a name's index is its kind value; kind 0 and kinds above 5 are written
// as numbers.
constexpr std::array<std::string_view, 6> kKindNames = {"", "Global", "Window", "Program", "Popup", "System"};

// Blanks at either end are escaped so they stay visible: " a " becomes "\x20a\x20". The backslash
// is doubled so Unescape can tell it apart from an escape. Bytes 0x80 and above pass through
// unchanged.
std::string Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool edgeBlank = c == ' ' && (i == 0 || i + 1 == text.size());
        if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F || edgeBlank)
            out += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
        else
            out += static_cast<char>(c);
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reverses Escape and accepts hex digits in either case; it fails on a trailing lone backslash, an
// unknown escape letter, or \x without two hex digits.
bool Unescape(std::string_view text, std::string& out, std::string& error) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) {
            error = "a backslash ends the line (write \\\\ for a backslash)";
            return false;
        }
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 'r': out += '\r'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'x': {
                const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
                const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
                if (high < 0 || low < 0) {
                    error = "\\x needs two hexadecimal digits";
                    return false;
                }
                out += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default: error = std::string("unknown escape \\") + text[i]; return false;
        }
    }
    return true;
}

std::string Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) out += {kHex[b >> 4], kHex[b & 15]};
    return out;
}

// Fails on odd length or any non-hex character; empty input succeeds with an empty result, so
// callers reject emptiness themselves.
bool FromHex(std::string_view hex, std::vector<std::uint8_t>& out) {
    if (hex.size() % 2 != 0) return false;
    out.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        out.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return true;
}

// The whole string must be one number: empty input, leftover characters and out-of-range values
// all give nullopt, and for unsigned types a leading '-' also fails.
template <typename T>
std::optional<T> Number(std::string_view s) {
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// The readable fields of one record, as they appear in the text.
struct Fields {
    std::string nickname, scope, typeKey, icon;
    std::uint16_t hotKey = HK_NONE, kind = 1, schedType = 0, schedInterval = 0, schedYear = 0;
    std::uint8_t active = 1, topMost = 0;
    std::array<std::uint8_t, 7> schedDays{};
    std::uint8_t schedHour = 0, schedMinute = 0, schedMonth = 0, schedDay = 0, schedHourlyMinute = 0, schedWeekday = 0,
                 schedPm = 0;
    // nullopt when the stored value is not finite; export then writes "0", and the raw lines carry
    // the real bytes.
    std::optional<double> modified = 0.0;
    bool menu = false;
    std::vector<std::uint16_t> menuItems;
    std::string script;
};

// Popup-menu records carry item numbers, capped at kMaxMenuItems; every other record carries a
// script.
Fields FieldsOf(const MacroRecord& r) {
    Fields f;
    f.nickname = ReadShortString(r.Nickname);
    f.scope = ReadShortString(r.ScopeText);
    f.typeKey = ReadShortString(r.TypeKeyText);
    f.icon = ReadShortString(r.IconName);
    f.hotKey = HotKeyCodeOf(r);
    f.kind = KindOf(r);
    f.active = r.Active;
    f.topMost = r.TopMostOnly;
    f.schedType = SchedTypeOf(r);
    std::copy(std::begin(r.SchedDays), std::end(r.SchedDays), f.schedDays.begin());
    f.schedHour = r.SchedHour;
    f.schedMinute = r.SchedMinute;
    f.schedMonth = r.SchedMonth;
    f.schedDay = r.SchedDay;
    f.schedHourlyMinute = r.SchedHourlyMinute;
    f.schedInterval = SchedIntervalOf(r);
    f.schedWeekday = r.SchedWeekday;
    f.schedYear = SchedYearOf(r);
    f.schedPm = r.SchedPM;
    const double modified = LastModifiedOf(r);
    f.modified = std::isfinite(modified) ? std::optional<double>(modified) : std::nullopt;
    f.menu = IsKind(r, MacroKind::PopupMenu);
    if (f.menu) {
        const std::size_t count = std::min<std::size_t>(MenuCountOf(r), kMaxMenuItems);
        for (std::size_t i = 0; i < count; ++i) f.menuItems.push_back(MenuItemOf(r, i));
    } else {
        f.script = ScriptOf(r);
    }
    return f;
}

MacroRecord RecordOf(const Fields& f) {
    MacroRecord r;
    // Zeroed first, so bytes that no field sets are 0; AppendRaw then records every original byte
    // that is not 0 there.
    std::memset(&r, 0, sizeof r);
    WriteShortString(r.Nickname, f.nickname);
    WriteShortString(r.ScopeText, f.scope);
    WriteShortString(r.TypeKeyText, f.typeKey);
    WriteShortString(r.IconName, f.icon);
    SetHotKeyCode(r, f.hotKey);
    SetKind(r, f.kind);
    r.Active = f.active;
    r.TopMostOnly = f.topMost;
    SetSchedType(r, f.schedType);
    std::copy(f.schedDays.begin(), f.schedDays.end(), std::begin(r.SchedDays));
    r.SchedHour = f.schedHour;
    r.SchedMinute = f.schedMinute;
    r.SchedMonth = f.schedMonth;
    r.SchedDay = f.schedDay;
    r.SchedHourlyMinute = f.schedHourlyMinute;
    SetSchedInterval(r, f.schedInterval);
    r.SchedWeekday = f.schedWeekday;
    SetSchedYear(r, f.schedYear);
    r.SchedPM = f.schedPm;
    // A missing (non-finite) date is stored as 0.0 here; the raw lines restore the original bytes.
    SetLastModified(r, f.modified.value_or(0.0));
    if (f.menu) {
        SetMenuCount(r, static_cast<std::uint16_t>(f.menuItems.size()));
        for (std::size_t i = 0; i < f.menuItems.size(); ++i) SetMenuItem(r, i, f.menuItems[i]);
    } else {
        SetScript(r, f.script);
    }
    return r;
}

// Returns a name only when it maps back to the same code, so that import yields the same number;
// otherwise the code is written in decimal.
std::string HotKeyText(std::uint16_t code) {
    switch (code) {
        case HK_TIMED: return "timed";
        case HK_TYPEKEY: return "typekey";
        case HK_WINDOWTITLE: return "windowtitle";
        case HK_NONE: return "none";
        default: break;
    }
    const std::string name = HotKeyName(code);
    if (!name.empty() && HotKeyCodeForName(name) == code) return name;
    return std::to_string(code);
}

// Keywords are checked first, then a decimal code, then a hot-key name.
std::optional<std::uint16_t> ParseHotKey(std::string_view text) {
    if (text == "timed") return HK_TIMED;
    if (text == "typekey") return HK_TYPEKEY;
    if (text == "windowtitle") return HK_WINDOWTITLE;
    if (text == "none") return HK_NONE;
    if (auto n = Number<std::uint16_t>(text)) return n;
    return HotKeyCodeForName(text);
}

std::string KindText(std::uint16_t kind) {
    return kind >= 1 && kind < kKindNames.size() ? std::string(kKindNames[kind]) : std::to_string(kind);
}

std::optional<std::uint16_t> ParseKind(std::string_view text) {
    for (std::size_t k = 1; k < kKindNames.size(); ++k)
        if (text == kKindNames[k]) return static_cast<std::uint16_t>(k);
    return Number<std::uint16_t>(text);
}

// std::to_chars without a precision writes the shortest text that reads back as the same double,
// so the modified value round-trips exactly.
std::string DoubleText(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Items separated by "; ", with the days as seven comma-separated numbers, e.g. "type 0; days
// 0,0,0,0,0,0,0; hour 0; ...".
std::string ScheduleText(const Fields& f) {
    std::string days;
    for (std::size_t d = 0; d < f.schedDays.size(); ++d) days += (d == 0 ? "" : ",") + std::to_string(f.schedDays[d]);
    return "type " + std::to_string(f.schedType) + "; days " + days + "; hour " + std::to_string(f.schedHour) +
           "; minute " + std::to_string(f.schedMinute) + "; pm " + std::to_string(f.schedPm) + "; month " +
           std::to_string(f.schedMonth) + "; day " + std::to_string(f.schedDay) + "; year " +
           std::to_string(f.schedYear) + "; hourlyminute " + std::to_string(f.schedHourlyMinute) + "; interval " +
           std::to_string(f.schedInterval) + "; weekday " + std::to_string(f.schedWeekday);
}

// Writes the original bytes wherever the rebuilt record differs. A run grows from the first
// differing byte, up to 32 bytes, until 8 equal bytes follow in a row; those trailing equal bytes
// are then dropped. Example: differences only at 10 and 13 give one line "raw 10" covering bytes
// 10 to 13.
void AppendRaw(std::string& out, const std::uint8_t* original, const std::uint8_t* rebuilt) {
    std::size_t i = 0;
    while (i < kMacroRecordSize) {
        if (original[i] == rebuilt[i]) {
            ++i;
            continue;
        }
        std::size_t end = i + 1, quiet = 0;
        while (end < kMacroRecordSize && end - i < kRawBytesPerLine && quiet < kRawJoinGap) {
            quiet = original[end] == rebuilt[end] ? quiet + 1 : 0;
            ++end;
        }
        end -= quiet;
        out += "  raw " + std::to_string(i) + " " + Hex({original + i, end - i}) + "\n";
        i = end;
    }
}

// Writes the keys in the exact order Macro reads them.
void ExportRecord(std::string& out, int number, const MacroRecord& record) {
    const Fields f = FieldsOf(record);
    out += "macro " + std::to_string(number) + "\n";
    out += "  nickname " + Escape(f.nickname) + "\n";
    out += "  kind " + KindText(f.kind) + "\n";
    out += "  hotkey " + HotKeyText(f.hotKey) + "\n";
    out += "  scope " + Escape(f.scope) + "\n";
    out += "  typekey " + Escape(f.typeKey) + "\n";
    out += "  active " + std::to_string(f.active) + "\n";
    out += "  topmost " + std::to_string(f.topMost) + "\n";
    out += "  icon " + Escape(f.icon) + "\n";
    out += "  modified " + (f.modified ? DoubleText(*f.modified) : std::string("0")) + "\n";
    out += "  schedule " + ScheduleText(f) + "\n";
    if (f.menu) {
        std::string items;
        for (std::uint16_t k : f.menuItems) items += (items.empty() ? "" : ",") + std::to_string(k);
        out += "  menu " + items + "\n";
    } else {
        out += "  script\n";
        // Each command gives two lines: its escaped editor description, then its exact source
        // token indented by six blanks.
        for (const SourcedLine& line : CutScript(f.script)) {
            out += "    - " + Escape(line.line.display) + "\n";
            out += "      " + Escape(line.source) + "\n";
        }
    }
    // Whatever the fields cannot reproduce, such as bytes no field covers or values changed by the
    // conversions, ends up in raw lines.
    const MacroRecord rebuilt = RecordOf(f);
    AppendRaw(out, reinterpret_cast<const std::uint8_t*>(&record), reinterpret_cast<const std::uint8_t*>(&rebuilt));
    out += "end\n";
}

}  // namespace

// Records are numbered from 1; leftover bytes that do not fill a record become one tail line.
std::string ExportMacroText(std::span<const std::uint8_t> file) {
    std::string out = std::string(kHeader) + "\n";
    const std::size_t whole = file.size() / kMacroRecordSize;
    for (std::size_t i = 0; i < whole; ++i) {
        MacroRecord record;
        std::memcpy(&record, file.data() + i * kMacroRecordSize, kMacroRecordSize);
        ExportRecord(out, static_cast<int>(i + 1), record);
    }
    if (file.size() % kMacroRecordSize != 0) out += "tail " + Hex(file.subspan(whole * kMacroRecordSize)) + "\n";
    out += ClosingLine(whole) + "\n";
    return out;
}

namespace {

// Reads the text line by line; each failure names the line.
class Importer {
public:
    // Keeps only a view; the text must outlive the importer, since line_ points into it.
    explicit Importer(std::string_view text) : text_(text) {}

    // Blank and '#' lines are skipped everywhere; after the closing line any other line fails, and
    // a tail must be the last data line. The closing count must equal the number of whole records.
    bool Run(std::vector<std::uint8_t>& file, std::string& error) {
        while (NextLine()) {
            if (line_.empty() || line_[0] == '#') continue;
            if (closing_) {
                Fail("text after the closing line");
                break;
            }
            if ((closing_ = ReadClosingLine(line_))) {
                const std::size_t macros = file.size() / kMacroRecordSize;
                if (*closing_ != macros) Fail(ClosingLineProblem(true, *closing_, macros));
                if (!error_.empty()) break;
                continue;
            }
            if (tailSeen_) {
                Fail("the tail must be the last line");
                break;
            }
            if (line_.starts_with("macro ")) {
                // The limit is checked before a record is read, so the count never exceeds
                // kMaxMacros.
                if (file.size() / kMacroRecordSize >= static_cast<std::size_t>(kMaxMacros)) {
                    Fail("more than 500 macros");
                    break;
                }
                if (!Macro(file)) break;
            } else if (line_.starts_with("tail ")) {
                std::vector<std::uint8_t> bytes;
                // A tail must be shorter than one record, since a full record's bytes would be a
                // whole macro.
                if (!FromHex(line_.substr(5), bytes) || bytes.empty() || bytes.size() >= kMacroRecordSize) {
                    Fail("the tail must be 1 to 5164 bytes in hexadecimal");
                    break;
                }
                file.insert(file.end(), bytes.begin(), bytes.end());
                tailSeen_ = true;
            } else {
                Fail("expected \"macro N\"");
                break;
            }
        }
        if (error_.empty() && !closing_) {
            // With no closing line, the error names the line just past the last one read.
            ++number_;
            Fail(ClosingLineProblem(false, 0, file.size() / kMacroRecordSize));
        }
        if (!error_.empty()) {
            // On any failure the output is cleared, so the caller never gets partial bytes.
            error = error_;
            file.clear();
            return false;
        }
        return true;
    }

private:
    // number_ counts from 1. One trailing '\r' is removed so CRLF text reads the same, and a final
    // newline does not yield an extra empty line.
    bool NextLine() {
        if (pos_ >= text_.size()) return false;
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        line_ = text_.substr(pos_, end - pos_);
        if (line_.ends_with('\r')) line_.remove_suffix(1);
        pos_ = end + 1;
        ++number_;
        return true;
    }

    // Only the first message is kept; it always returns false, so callers can return its result
    // directly.
    bool Fail(std::string message) {
        if (error_.empty()) error_ = "line " + std::to_string(number_) + ": " + message;
        return false;
    }

    // "  key value": the value after the key and one blank; false when the line has another key.
    bool Field(std::string_view key, std::string_view& value) {
        // The key alone means an empty value; otherwise everything after one blank is the value,
        // so "  nickname  x" gives " x".
        const std::string prefix = "  " + std::string(key);
        if (line_ == prefix) {
            value = {};
            return true;
        }
        if (!line_.starts_with(prefix + " ")) return false;
        value = line_.substr(prefix.size() + 1);
        return true;
    }

    bool Expect(std::string_view key, std::string_view& value) {
        if (!NextLine()) return Fail("the text ends inside a macro; expected \"" + std::string(key) + "\"");
        if (!Field(key, value)) return Fail("expected \"" + std::string(key) + "\"");
        return true;
    }

    template <std::size_t N>
    bool Text(std::string_view key, std::string& out, char (&)[N]) {
        std::string_view value;
        if (!Expect(key, value)) return false;
        std::string problem;
        if (!Unescape(value, out, problem)) return Fail(problem);
        if (out.size() > N - 1)
            return Fail(std::string(key) + " is longer than " + std::to_string(N - 1) + " characters");
        return true;
    }

    template <typename T>
    bool Integer(std::string_view key, std::string_view value, T& out) {
        const auto n = Number<T>(value);
        // The range in the message follows the type, e.g. 0..255 for an 8-bit field.
        if (!n) return Fail(std::string(key) + " needs a number 0.." + std::to_string(std::numeric_limits<T>::max()));
        out = *n;
        return true;
    }

    template <typename T>
    bool IntegerField(std::string_view key, T& out) {
        std::string_view value;
        return Expect(key, value) && Integer(key, value, out);
    }

    // Items may come in any order, and missing items keep their earlier values; an unknown key
    // fails.
    bool Schedule(Fields& f) {
        std::string_view value;
        if (!Expect("schedule", value)) return false;
        while (!value.empty()) {
            // Items are split on "; ", and the last item runs to the end of the value.
            const std::size_t semi = std::min(value.find("; "), value.size());
            const std::string_view item = value.substr(0, semi);
            value = value.substr(std::min(semi + 2, value.size()));
            const std::size_t blank = item.find(' ');
            const std::string_view key = item.substr(0, blank);
            const std::string_view number = blank == std::string_view::npos ? "" : item.substr(blank + 1);
            bool ok = true;
            if (key == "days") {
                std::size_t d = 0;
                for (std::size_t at = 0; ok && d < 7; ++d) {
                    const std::size_t comma = std::min(number.find(',', at), number.size());
                    ok = Integer("schedule days", number.substr(at, comma - at), f.schedDays[d]);
                    at = comma + 1;
                    // Fails when the commas run out before the seventh number.
                    if (d < 6 && comma == number.size()) ok = Fail("schedule days needs 7 numbers");
                }
            } else if (key == "type")
                ok = Integer("schedule type", number, f.schedType);
            else if (key == "hour")
                ok = Integer("schedule hour", number, f.schedHour);
            else if (key == "minute")
                ok = Integer("schedule minute", number, f.schedMinute);
            else if (key == "pm")
                ok = Integer("schedule pm", number, f.schedPm);
            else if (key == "month")
                ok = Integer("schedule month", number, f.schedMonth);
            else if (key == "day")
                ok = Integer("schedule day", number, f.schedDay);
            else if (key == "year")
                ok = Integer("schedule year", number, f.schedYear);
            else if (key == "hourlyminute")
                ok = Integer("schedule hourlyminute", number, f.schedHourlyMinute);
            else if (key == "interval")
                ok = Integer("schedule interval", number, f.schedInterval);
            else if (key == "weekday")
                ok = Integer("schedule weekday", number, f.schedWeekday);
            else
                return Fail("unknown schedule item \"" + std::string(key) + "\"");
            if (!ok) return false;
        }
        return true;
    }

    // An empty list yields no items; "1,,2" fails on the empty number.
    bool Menu(Fields& f, std::string_view items) {
        f.menuItems.clear();
        while (!items.empty()) {
            const std::size_t comma = std::min(items.find(','), items.size());
            std::uint16_t k = 0;
            if (!Integer("a menu item", items.substr(0, comma), k)) return false;
            f.menuItems.push_back(k);
            items = items.substr(std::min(comma + 1, items.size()));
        }
        if (f.menuItems.size() > kMaxMenuItems) return Fail("too many menu items");
        return true;
    }

    // "    - description" then "      token", until a line that is neither.
    bool Script(Fields& f) {
        struct Entry {
            int line;
            CommandKind kind;
            std::string source;
        };
        std::vector<Entry> entries;
        for (;;) {
            // The position is saved so the line that ends the script can be given back and read
            // again by Macro as "raw" or "end".
            const std::size_t mark = pos_;
            const int markNumber = number_;
            if (!NextLine()) break;
            if (!line_.starts_with("    - ")) {
                pos_ = mark;
                number_ = markNumber;
                break;
            }
            std::string description, problem;
            if (!Unescape(line_.substr(6), description, problem)) return Fail(problem);
            const CommandKind kind = KindOfDisplayText(description);
            if (kind == 0) return Fail("\"" + description + "\" does not start with the name of a command");
            if (!NextLine() || !line_.starts_with("      "))
                return Fail("expected the command's text, indented by six blanks, after its description");
            std::string source;
            if (!Unescape(line_.substr(6), source, problem)) return Fail(problem);
            if (source.empty()) return Fail("the command's text is empty");
            entries.push_back({number_, kind, std::move(source)});
            // The script is the sources joined together, and its length is checked as it grows.
            f.script += entries.back().source;
            if (f.script.size() > kMaxScriptLength) return Fail("the script is longer than 5000 characters");
        }
        // Each line must read as its command where it stands: text running into the next line
        // could make a different command.
        std::size_t e = 0;
        // The joined script is cut again, and each piece must match its entry. Consecutive text
        // entries form one piece, so "ab" followed by "cd" is expected as "abcd".
        for (const SourcedLine& piece : CutScript(f.script)) {
            if (e >= entries.size()) break;
            const Entry& entry = entries[e];
            std::string expected = entry.source;
            std::size_t next = e + 1;
            while (entry.kind == kTextKind && next < entries.size() && entries[next].kind == kTextKind)
                expected += entries[next++].source;
            if (piece.source != expected) {
                // Blame the first line the piece does not keep whole or of its own kind.
                std::size_t culprit = e, covered = 0;
                while (culprit + 1 < entries.size() && entries[culprit].kind == piece.line.record.kind &&
                       covered + entries[culprit].source.size() <= piece.source.size()) {
                    covered += entries[culprit].source.size();
                    ++culprit;
                }
                number_ = entries[culprit].line;
                return Fail("\"" + Escape(entries[culprit].source) + "\" does not read as " +
                            std::string(CommandName(entries[culprit].kind)) + " here: it is part of \"" +
                            Escape(piece.line.display) + "\"");
            }
            number_ = entry.line;
            // Matching text of another kind still fails, since the command would change on
            // reading.
            if (piece.line.record.kind != entry.kind)
                return Fail("\"" + Escape(entry.source) + "\" is a " +
                            std::string(CommandName(piece.line.record.kind)) + " line, not " +
                            std::string(CommandName(entry.kind)));
            e = next;
        }
        return true;
    }

    // The value is "offset hex". The bounds are checked before copying: the offset must lie inside
    // the record and the bytes must fit, so offset size-2 with 3 bytes fails.
    bool Raw(MacroRecord& record, std::string_view value) {
        const std::size_t blank = value.find(' ');
        const auto offset = Number<std::size_t>(value.substr(0, blank));
        std::vector<std::uint8_t> bytes;
        if (!offset || blank == std::string_view::npos || !FromHex(value.substr(blank + 1), bytes) || bytes.empty())
            return Fail("raw needs an offset and bytes in hexadecimal");
        if (*offset >= kMacroRecordSize || bytes.size() > kMacroRecordSize - *offset)
            return Fail("raw bytes reach past the end of the record");
        std::memcpy(reinterpret_cast<std::uint8_t*>(&record) + *offset, bytes.data(), bytes.size());
        return true;
    }

    bool Macro(std::vector<std::uint8_t>& file) {
        // Macro numbers must run consecutively from 1.
        const auto number = Number<std::size_t>(line_.substr(6));
        const std::size_t expected = file.size() / kMacroRecordSize + 1;
        if (!number || *number != expected) return Fail("expected \"macro " + std::to_string(expected) + "\"");
        Fields f;
        // Used only to give Text the sizes of the record's string arrays.
        MacroRecord sizes;
        std::string_view value;
        if (!Text("nickname", f.nickname, sizes.Nickname)) return false;
        if (!Expect("kind", value)) return false;
        const auto kind = ParseKind(value);
        if (!kind) return Fail("kind must be Global, Window, Program, Popup, System or a number");
        f.kind = *kind;
        // The kind decides whether a menu line or a script block follows.
        f.menu = f.kind == static_cast<std::uint16_t>(MacroKind::PopupMenu);
        if (!Expect("hotkey", value)) return false;
        const auto hotKey = ParseHotKey(value);
        if (!hotKey) return Fail("unknown hot key \"" + std::string(value) + "\"");
        f.hotKey = *hotKey;
        if (!Text("scope", f.scope, sizes.ScopeText) || !Text("typekey", f.typeKey, sizes.TypeKeyText)) return false;
        if (!IntegerField("active", f.active) || !IntegerField("topmost", f.topMost)) return false;
        if (!Text("icon", f.icon, sizes.IconName)) return false;
        if (!Expect("modified", value)) return false;
        const auto modified = Number<double>(value);
        // from_chars accepts "inf" and "nan", so non-finite values are rejected here.
        if (!modified || !std::isfinite(*modified)) return Fail("modified needs a number of days");
        f.modified = *modified;
        if (!Schedule(f)) return false;
        if (f.menu) {
            if (!Expect("menu", value) || !Menu(f, value)) return false;
        } else {
            if (!Expect("script", value)) return false;
            if (!value.empty()) return Fail("\"script\" stands alone; its lines follow");
            if (!Script(f)) return false;
        }
        // Raw patches are applied over the rebuilt record in order, so a later one overwrites an
        // earlier one.
        MacroRecord record = RecordOf(f);
        for (;;) {
            if (!NextLine()) return Fail("the text ends inside a macro; expected \"end\"");
            if (line_ == "end") break;
            if (!Field("raw", value)) return Fail("expected \"raw\" or \"end\"");
            if (!Raw(record, value)) return false;
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
        file.insert(file.end(), bytes, bytes + kMacroRecordSize);
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int number_ = 0;
    std::string_view line_;
    std::string error_;
    bool tailSeen_ = false;
    // Set once the closing line is read; it holds the count that line gave.
    std::optional<std::size_t> closing_;
};

}  // namespace

bool ImportMacroText(std::string_view text, std::vector<std::uint8_t>& file, std::string& error) {
    // Cleared first, so on failure the file is empty and on success it holds only the imported
    // bytes.
    file.clear();
    return Importer(text).Run(file, error);
}
