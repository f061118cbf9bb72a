/*
 * Reads macro lists from the program's own files and from two sibling formats, converts a chosen
 * record into a MacroRecord, and keeps popup menus pointing at the right macros when records are
 * renumbered on import or export. ReadImportList gives one entry per importable record, carrying
 * its 0-based file position. CheckImport filters a selection against the open file's global hot
 * keys and its capacity, and ImportedNumbers assigns the new record numbers. ConvertImportRecord
 * turns one position into a record, and RenumberImportedMenu maps a menu's items from file
 * positions to those numbers. Sibling records are read field by field at fixed byte offsets.
 */
#include "storage/macro_import.h"

#include <algorithm>
#include <cstring>

#include "core/settings.h"
#include "core/short_string.h"
#include "core/text_case.h"
#include "storage/macro_record_fields.h"

namespace {

// Offsets of the sibling formats.
namespace kr2 {
// Byte offsets of the fields within one record of each sibling format. kScriptSize and kTextSize
// are the lengths of the text areas that start at kScript and kText, not offsets.
constexpr std::size_t kNickname = 0, kScope = 51, kHotKey = 82, kKind = 84, kActive = 86, kPaste = 87, kWord = 88,
                      kScript = 90, kScriptSize = 5001, kSchedType = 5091, kSchedDays = 5093, kHour = 5100,
                      kMinute = 5101, kMonth = 5102, kDay = 5103, kHourlyMinute = 5104, kInterval = 5105,
                      kWeekday = 5107, kYear = 5108, kPm = 5110, kTopMost = 5111;
}
namespace tyk {
constexpr std::size_t kAbbreviation = 3, kActive = 14, kWord = 15, kText = 17, kTextSize = 3001, kPaste = 3018;
}

constexpr char kLaunchMarker[] = "<LAUNCH>";
constexpr char kParamMarker[] = "<PARAM>";
// "<LAUNCH>" is 8 characters, so dropping 9 also removes the one character that follows it.
constexpr std::size_t kLaunchDropped = 9;  // the marker and the one character after it
// At most this many characters, counted from the marker, are taken as the launch command.
constexpr std::size_t kLaunchRead = 255;

// Reads a two-byte value stored low byte first.
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// A ShortString[N] at `p` (N + 1 bytes), its length byte clamped to N.
std::string ShortAt(const std::uint8_t* p, std::size_t n) {
    // A length byte of 200 on a 50-character field reads only 50 bytes, so a damaged length never
    // reads past the field's N + 1 bytes.
    const std::size_t len = std::min<std::size_t>(p[0], n);
    return std::string(reinterpret_cast<const char*>(p + 1), len);
}

// Zero-terminated text of at most `size` bytes (all of them when the zero is missing).
std::string TextAt(const std::uint8_t* p, std::size_t size) {
    const void* zero = std::memchr(p, 0, size);
    const std::size_t len = zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - p) : size;
    return std::string(reinterpret_cast<const char*>(p), len);
}

// The codes a macro record can hold: hot keys 0..720 and the four special activation codes.
bool ValidHotKeyCode(std::uint16_t code) {
    return code <= 720 || code == 10000 || code == 20000 || code == 25000 || code == 30000;
}

// Kind 5, which the macro list shows as SYSTEM, is not importable, and neither is any kind outside
// 1..5.
bool ImportableKind(std::uint16_t kind) { return kind >= 1 && kind <= 4; }

std::string Cut(std::string s, std::size_t n) {
    if (s.size() > n) s.resize(n);
    return s;
}

// The sibling's launch script: "<LAUNCH>" and one more character, then the program,
// optionally "<PARAM>" and the working folder. A marker further in is read from there.
std::string ConvertLaunch(const std::string& script, std::size_t at) {
    // For "<LAUNCH>Xprog<PARAM>dir" at 0, the rest is "prog<PARAM>dir" and the result is
    // "<CHDIR:dir><LAUNCH:prog>"; without <PARAM> the result is "<LAUNCH:prog>". Text before the
    // marker and anything beyond 255 characters from it are dropped. A command of 9 characters or
    // fewer gives "<LAUNCH:>".
    const std::string command = script.substr(at, kLaunchRead);
    const std::string rest = command.size() > kLaunchDropped ? command.substr(kLaunchDropped) : std::string();
    const std::size_t param = rest.find(kParamMarker);
    if (param == std::string::npos) return "<LAUNCH:" + rest + ">";
    const std::string program = rest.substr(0, param);
    const std::string folder = rest.substr(param + std::strlen(kParamMarker));
    return "<CHDIR:" + folder + "><LAUNCH:" + program + ">";
}

// Wraps the text in clipboard tokens for a record whose paste flag is set.
std::string WrapForPaste(const std::string& text) { return "<BEGCLIP>" + text + "<ENDCLIP><CLIPP>"; }

MacroRecord EmptyRecord() {
    MacroRecord r;
    // Every byte starts at zero, so reserved fields and any padding the conversion does not set
    // stay zero.
    std::memset(&r, 0, sizeof r);
    return r;
}

// Two-byte fields and the schedule are copied byte for byte. The record gets an empty type-key
// text, the icon name "MAIN" and `now` as its last-modified time. A launch marker anywhere in the
// script takes precedence over the paste flag, so a launch script is never wrapped for pasting.
std::optional<MacroRecord> ConvertKr2(const std::uint8_t* p, double now) {
    MacroRecord r = EmptyRecord();
    WriteShortString(r.Nickname, ShortAt(p + kr2::kNickname, 50));
    WriteShortString(r.ScopeText, ShortAt(p + kr2::kScope, 30));
    WriteShortString(r.TypeKeyText, "");
    std::memcpy(r.HotKeyCode, p + kr2::kHotKey, 2);
    std::memcpy(r.Kind, p + kr2::kKind, 2);
    r.Active = p[kr2::kActive];
    std::memcpy(r.Reserved98, p + kr2::kWord, 2);
    std::string script = TextAt(p + kr2::kScript, kr2::kScriptSize);
    const std::size_t launch = script.find(kLaunchMarker);
    if (launch != std::string::npos)
        script = ConvertLaunch(script, launch);
    else if (p[kr2::kPaste] != 0)
        script = WrapForPaste(script);
    // Cut, the wrapping's closing tokens would be lost and the text typed instead of pasted.
    if (script.size() > kMaxScriptLength) return std::nullopt;
    SetScript(r, script);
    WriteShortString(r.IconName, "MAIN");
    std::memcpy(r.SchedType, p + kr2::kSchedType, 2);
    std::memcpy(r.SchedDays, p + kr2::kSchedDays, 7);
    r.SchedHour = p[kr2::kHour];
    r.SchedMinute = p[kr2::kMinute];
    r.SchedMonth = p[kr2::kMonth];
    r.SchedDay = p[kr2::kDay];
    r.SchedHourlyMinute = p[kr2::kHourlyMinute];
    std::memcpy(r.SchedInterval, p + kr2::kInterval, 2);
    r.SchedWeekday = p[kr2::kWeekday];
    std::memcpy(r.SchedYear, p + kr2::kYear, 2);
    r.SchedPM = p[kr2::kPm];
    r.TopMostOnly = p[kr2::kTopMost];
    SetLastModified(r, now);
    return r;
}

// A Tyk record gives only an abbreviation, an active flag, a word, a text and a paste flag.
// Everything else is fixed: a global macro with code 20000, whose activation column shows the type
// key, plus default schedule values.
std::optional<MacroRecord> ConvertTyk(const std::uint8_t* p, double now) {
    MacroRecord r = EmptyRecord();
    WriteShortString(r.Nickname, "");
    WriteShortString(r.ScopeText, "");
    WriteShortString(r.TypeKeyText, ShortAt(p + tyk::kAbbreviation, 10));
    SetHotKeyCode(r, 20000);
    SetKind(r, MacroKind::Global);
    r.Active = p[tyk::kActive];
    std::memcpy(r.Reserved98, p + tyk::kWord, 2);
    std::string script = TextAt(p + tyk::kText, tyk::kTextSize);
    if (p[tyk::kPaste] != 0) script = WrapForPaste(script);
    // As in ConvertKr2, a wrapped text that no longer fits is refused rather than cut.
    if (script.size() > kMaxScriptLength) return std::nullopt;
    SetScript(r, script);
    WriteShortString(r.IconName, "MAIN");
    SetSchedType(r, 1);
    r.SchedHour = 0;
    r.SchedMinute = 0;
    r.SchedMonth = 1;
    r.SchedDay = 1;
    r.SchedHourlyMinute = 15;
    SetSchedInterval(r, 15);
    r.SchedWeekday = 1;
    SetSchedYear(r, 1998);
    r.SchedPM = 1;
    r.TopMostOnly = 1;
    SetLastModified(r, now);
    return r;
}

// The menu keeps, in order, the entries `newNumber` maps to a record number (0: dropped).
template <typename Map>
void RenumberMenu(MacroRecord& menu, Map newNumber) {
    // Items [3, 7, 5] mapped 3→12, 7→0 and 5→13 become [12, 13, 0] with count 2. Kept entries
    // close up in order and the freed slots are zeroed. A stored count above kMaxMenuItems is
    // treated as kMaxMenuItems.
    const std::size_t count = std::min<std::size_t>(MenuCountOf(menu), kMaxMenuItems);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int number = newNumber(MenuItemOf(menu, i));
        if (number > 0) SetMenuItem(menu, kept++, static_cast<std::uint16_t>(number));
    }
    for (std::size_t i = kept; i < count; ++i) SetMenuItem(menu, i, 0);
    SetMenuCount(menu, static_cast<std::uint16_t>(kept));
}

}  // namespace

std::optional<ImportFormat> FormatOfName(const std::string& fileName) {
    // The ending is upper-cased before comparison, so "macros.kr2" is Kr2. A name shorter than 4
    // characters has no format.
    if (fileName.size() < 4) return std::nullopt;
    const std::string ending = UpperCase(fileName.substr(fileName.size() - 4));
    if (ending == ".TPW") return ImportFormat::Tpw;
    if (ending == ".KR2") return ImportFormat::Kr2;
    if (ending == ".TYK") return ImportFormat::Tyk;
    return std::nullopt;
}

std::size_t RecordSizeOf(ImportFormat format) {
    switch (format) {
        case ImportFormat::Tpw: return kMacroRecordSize;
        case ImportFormat::Kr2: return kKr2RecordSize;
        case ImportFormat::Tyk: break;
    }
    return kTykRecordSize;
}

std::vector<ImportEntry> ReadImportList(std::span<const std::uint8_t> bytes, ImportFormat format) {
    std::vector<ImportEntry> entries;
    const std::size_t size = RecordSizeOf(format);
    // A trailing partial record is ignored.
    const std::size_t records = bytes.size() / size;
    // The limit counts entries kept, not records read, so a file with skipped records can list
    // records beyond its 500th.
    for (std::size_t i = 0; i < records && entries.size() < kMaxImportEntries; ++i) {
        const std::uint8_t* p = bytes.data() + i * size;
        ImportEntry e;
        // The position is the record's index in the file, so positions keep gaps where records are
        // skipped. ConvertImportRecord and the menu renumbering both take this index.
        e.position = static_cast<int>(i);
        switch (format) {
            case ImportFormat::Tpw: {
                MacroRecord r;
                std::memcpy(&r, p, sizeof r);
                e.nickname = ReadShortString(r.Nickname);
                e.kind = KindOf(r);
                e.hotKeyCode = HotKeyCodeOf(r);
                // The scope is cut to 20 characters for the list; the Kr2 case does the same.
                e.scope = Cut(ReadShortString(r.ScopeText), 20);
                e.typeKey = ReadShortString(r.TypeKeyText);
                break;
            }
            case ImportFormat::Kr2:
                e.nickname = ShortAt(p + kr2::kNickname, 50);
                e.kind = Le16(p + kr2::kKind);
                e.hotKeyCode = Le16(p + kr2::kHotKey);
                e.scope = Cut(ShortAt(p + kr2::kScope, 30), 20);
                break;
            case ImportFormat::Tyk:
                // A Tyk record has no kind or hot-key field, so it is listed as kind 1 with code
                // 20000, the same values ConvertTyk writes.
                e.kind = 1;
                e.hotKeyCode = 20000;
                e.typeKey = ShortAt(p + tyk::kAbbreviation, 10);
                break;
        }
        if (!ImportableKind(e.kind) || !ValidHotKeyCode(e.hotKeyCode)) continue;
        entries.push_back(std::move(e));
    }
    return entries;
}

std::optional<MacroRecord> ConvertImportRecord(std::span<const std::uint8_t> bytes, ImportFormat format, int position,
                                               double now) {
    const std::size_t size = RecordSizeOf(format);
    // Position must name a whole record: position 2 of a Kr2 file needs 3 × 5141 = 15423 bytes.
    if (position < 0 || (static_cast<std::size_t>(position) + 1) * size > bytes.size()) return std::nullopt;
    const std::uint8_t* p = bytes.data() + static_cast<std::size_t>(position) * size;
    switch (format) {
        case ImportFormat::Tpw: {
            // The program's own records are returned exactly as stored, with no conversion and no
            // check.
            MacroRecord r;
            std::memcpy(&r, p, sizeof r);
            return r;
        }
        case ImportFormat::Kr2: return ConvertKr2(p, now);
        case ImportFormat::Tyk: break;
    }
    return ConvertTyk(p, now);
}

std::vector<int> ImportedNumbers(std::span<const int> selectedPositions, const std::vector<bool>& fits,
                                 int countAtStart) {
    // With countAtStart 498 and fits [true, false, true, true] the result is [499, 0, 500, 0]. A
    // row without a fits value counts as fitting, and rows that do not fit take no number.
    std::vector<int> numbers(selectedPositions.size(), 0);
    int next = countAtStart;
    for (std::size_t row = 0; row < selectedPositions.size(); ++row) {
        if (row < fits.size() && !fits[row]) continue;
        if (next >= 500) break;
        numbers[row] = ++next;
    }
    return numbers;
}

void RenumberImportedMenu(MacroRecord& menu, std::span<const int> selectedPositions, std::span<const int> newNumbers) {
    RenumberMenu(menu, [&](std::uint16_t item) {
        for (std::size_t row = 0; row < selectedPositions.size() && row < newNumbers.size(); ++row)
            if (selectedPositions[row] + 1 == item) return newNumbers[row];
        return 0;
    });
}

void RenumberExportedMenu(MacroRecord& menu, std::span<const int> selectedRecords) {
    RenumberMenu(menu, [&](std::uint16_t item) {
        // An item equal to the record exported in row r becomes r + 1, its number in the new file.
        for (std::size_t row = 0; row < selectedRecords.size(); ++row)
            if (selectedRecords[row] == item) return static_cast<int>(row) + 1;
        return 0;
    });
}

ImportCheck CheckImport(const std::vector<ImportEntry>& entries, std::vector<bool> selected,
                        std::span<const std::uint16_t> openHotKeys, int count,
                        std::string (*hotKeyName)(std::uint16_t)) {
    ImportCheck check;
    // Rows beyond the given selection count as unselected.
    selected.resize(entries.size(), false);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ImportEntry& e = entries[i];
        // Only selected global and popup-menu rows with a code up to 720 are compared. Each open
        // macro with the same code adds its own warning and deselects the row.
        if (!selected[i] || (e.kind != 1 && e.kind != 4) || e.hotKeyCode > 720) continue;
        for (std::uint16_t code : openHotKeys) {
            if (code != e.hotKeyCode) continue;
            check.warnings.push_back("A Global Hot Key for " + hotKeyName(code) +
                                     " already exists.  This macro will not be imported.");
            selected[i] = false;
            check.excluded = true;
        }
    }
    const int chosen = static_cast<int>(std::count(selected.begin(), selected.end(), true));
    check.selected = std::move(selected);
    // With nothing selected, the capacity check is skipped.
    if (chosen == 0) {
        check.noneSelected = true;
        return check;
    }
    // With 495 macros and 8 chosen the warning reads "The last 3 macros...". The selection itself
    // is not changed here.
    if (chosen + count > 500) {
        check.warnings.push_back("The maximum capacity of macros per file will be exceeded. The last " +
                                 std::to_string(chosen + count - 500) + " macros selected will not be imported.");
        check.excluded = true;
    }
    return check;
}

std::string ActivationColumnText(std::uint16_t hotKeyCode, const std::string& typeKey,
                                 std::string (*hotKeyName)(std::uint16_t)) {
    // The special codes get fixed labels, 20000 shows the row's type key, and every other code is
    // named by hotKeyName.
    switch (hotKeyCode) {
        case 30000: return "None";
        case 25000: return "Window Title";
        case 10000: return "Timed Macro";
        case 20000: return typeKey;
        default: return hotKeyName(hotKeyCode);
    }
}

std::string ScopeColumnText(std::uint16_t kind, const std::string& scope) {
    // Kinds 1 and 4 have fixed labels; any other kind shows its scope text.
    if (kind == 1) return "GLOBAL";
    if (kind == 4) return "POPUP MENU";
    return scope;
}
