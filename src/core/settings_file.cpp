/*
 * Maps every configuration key to a place in the Settings record or in a font spec, through one
 * table built once in file order. LoadSettings reads each key with its default, cuts the text to
 * the entry's buffer and converts it by kind into the record's bytes. It then repairs the
 * activation sort order, the current file and the timer seconds. SaveSettings walks the same table
 * the other way, turning each field back into text, and hands all values to the store in one
 * WriteAll. Flags store 1 or 0 and save as Yes or No; text fields are length-prefixed short
 * strings.
 */
#include "core/settings_file.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/short_string.h"
#include "core/text_case.h"

namespace {

// Bool, Int and Str address bytes of the record by offset; the three font kinds address a FontSpec
// through the entry's FontSlot instead.
enum class EntryKind { Bool, Int, Str, FontColor, FontName, FontSize };
// None marks entries outside the fonts; FontOf resolves it, like Grid, to the grid font.
enum class FontSlot { None, PrintList, GridTitle, Grid };

// One key of the configuration file and where its value lives in the record.
struct Entry {
    const char* section;
    std::string key;
    EntryKind kind;
    std::size_t offset;  // into Settings (Bool, Int, Str)
    std::size_t width;   // integer width, or the ShortString field size
    const char* fallback;
    std::size_t buffer;  // read buffer including the terminating zero
    FontSlot font = FontSlot::None;
};

// Buffers count the terminating zero, so values read through them are cut to 14, 149 and 249
// characters.
constexpr std::size_t kSmallBuffer = 15;
constexpr std::size_t kFontBuffer = 150;
constexpr std::size_t kPathBuffer = 250;

// A one-byte flag whose default is Yes or No.
Entry Bool(const char* section, const char* key, std::size_t offset, const char* fallback) {
    return {section, key, EntryKind::Bool, offset, 1, fallback, kSmallBuffer};
}
// width is 2 or 4, the byte count of the little-endian integer at offset.
Entry Int(const char* section, const char* key, std::size_t offset, std::size_t width, const char* fallback) {
    return {section, key, EntryKind::Int, offset, width, fallback, kSmallBuffer};
}
// size is the whole field, length byte included, so at most size - 1 characters are kept; buffer
// limits the text read, which StoreStr may cut again to fit the field.
Entry Str(const char* section, std::string key, std::size_t offset, std::size_t size, const char* fallback,
          std::size_t buffer) {
    return {section, std::move(key), EntryKind::Str, offset, size, fallback, buffer};
}
// Adds Color, Font Name and Size, then the first styleCount style flags from styleOffset on, in
// Bold, Italic, Underline, Strikeout order.
void AddFont(std::vector<Entry>& t, const char* section, FontSlot slot, const char* size, std::size_t styleOffset,
             int styleCount) {
    t.push_back({section, "Color", EntryKind::FontColor, 0, 0, "0", kFontBuffer, slot});
    t.push_back({section, "Font Name", EntryKind::FontName, 0, 0, "Arial", kFontBuffer, slot});
    t.push_back({section, "Size", EntryKind::FontSize, 0, 0, size, kFontBuffer, slot});
    static const char* const kStyleKeys[] = {"Bold", "Italic", "Underline", "Strikeout"};
    for (int i = 0; i < styleCount; ++i)
        t.push_back(Bool(section, kStyleKeys[i], styleOffset + static_cast<std::size_t>(i), "No"));
}

// Offset of a Settings member, nested members included, as in AT(Capture.Speed).
#define AT(field) offsetof(Settings, field)

// Every key in file order, with its default.
std::vector<Entry> BuildEntries() {
    // The order of the pushes is the order in which LoadSettings reads and SaveSettings hands the
    // keys to the store.
    std::vector<Entry> t;
    const char* misc = "Misc";
    t.push_back(Int(misc, "System Menu", AT(SystemMenu), 4, "1"));
    t.push_back(Bool(misc, "Bypass Wizard Screen", AT(BypassWizardScreen), "No"));
    t.push_back(Bool(misc, "Sort Header", AT(SortHeader), "Yes"));
    // The 4-byte field holds up to 3 characters after its length byte, just enough for "123"; the
    // 6-byte sort fields below hold 5.
    t.push_back(Str(misc, "Primary Sort", AT(PrimarySort), sizeof(Settings::PrimarySort), "123", kSmallBuffer));
    t.push_back(
        Str(misc, "Activation Sort", AT(ActivationSort), sizeof(Settings::ActivationSort), "12345", kSmallBuffer));
    t.push_back(Str(misc, "Scope Sort", AT(ScopeSort), sizeof(Settings::ScopeSort), "12345", kSmallBuffer));
    t.push_back(Int(misc, "Last Date Format", AT(LastDateFormat), 4, "0"));
    t.push_back(Int(misc, "Last Time Format", AT(LastTimeFormat), 4, "0"));
    t.push_back(Bool(misc, "Suppress Zeros In Date", AT(SuppressZerosInDate), "Yes"));
    t.push_back(Bool(misc, "Suppress Zeros In Time", AT(SuppressZerosInTime), "Yes"));
    t.push_back(Bool(misc, "Show Date", AT(ShowDate), "No"));
    t.push_back(Bool(misc, "Use Tray", AT(UseTray), "No"));
    t.push_back(Bool(misc, "Use Hide", AT(UseHide), "No"));
    t.push_back(Bool(misc, "Use Close", AT(UseClose), "No"));
    t.push_back(Bool(misc, "Disable Screen Saver", AT(DisableScreenSaver), "Yes"));
    t.push_back(Bool(misc, "First Use", AT(FirstUse), "Yes"));
    // File names are read whole, all 255 characters the field holds: a name cut shorter is another
    // file (the start would fall back to the default file, a recent file would not be found).
    t.push_back(
        Str(misc, "Current File", AT(CurrentFile), sizeof(Settings::CurrentFile), "", sizeof(Settings::CurrentFile)));
    // Last File 1 to 5 sit in consecutive 256-byte rows: Last File 3 is at AT(LastFiles) + 512 and
    // keeps up to 255 characters.
    for (std::size_t i = 0; i < 5; ++i)
        t.push_back(Str(misc, "Last File " + std::to_string(i + 1), AT(LastFiles) + i * 256, 256, "", 256));

    const char* capture = "Capture";
    t.push_back(Bool(capture, "Double Alt", AT(Capture.DoubleAlt), "Yes"));
    t.push_back(Bool(capture, "Keys", AT(Capture.Keys), "Yes"));
    t.push_back(Bool(capture, "Mouse", AT(Capture.Mouse), "Yes"));
    // Relative To Screen is a 4-byte integer inside the capture options, read as a number and not
    // as Yes or No.
    t.push_back(Int(capture, "Relative To Screen", AT(Capture.RelativeToScreen), 4, "1"));
    t.push_back(Bool(capture, "Time", AT(Capture.Time), "Yes"));
    t.push_back(Bool(capture, "Clicks Only", AT(Capture.ClicksOnly), "Yes"));
    t.push_back(Bool(capture, "Prompt", AT(Capture.Prompt), "Yes"));
    t.push_back(Bool(capture, "Window Size", AT(Capture.WindowSize), "Yes"));
    t.push_back(Bool(capture, "Global", AT(Capture.Global), "Yes"));
    t.push_back(Int(capture, "Speed", AT(Capture.Speed), 4, "1"));

    const char* typeKeys = "TypeKeys";
    t.push_back(Bool(typeKeys, "Solitary Usage", AT(SolitaryUsage), "No"));
    t.push_back(Bool(typeKeys, "Case Sensative", AT(CaseSensitive), "Yes"));
    t.push_back(Bool(typeKeys, "Use Suffix", AT(UseSuffix), "No"));
    // Up to 249 characters are read, but the 3-byte field keeps only the first 2.
    t.push_back(Str(typeKeys, "Prefix Keys", AT(PrefixKeys), sizeof(Settings::PrefixKeys), "", kPathBuffer));

    const char* main = "Main Window";
    t.push_back(Int(main, "Width", AT(MainWidth), 4, "620"));
    t.push_back(Int(main, "Height", AT(MainHeight), 4, "460"));
    t.push_back(Int(main, "Left", AT(MainLeft), 4, "0"));
    t.push_back(Int(main, "Top", AT(MainTop), 4, "0"));
    // Col 2 and Col 3 widths sit 4 and 8 bytes after the first in ColWidths.
    t.push_back(Int(main, "Col 1 Width", AT(ColWidths), 4, "155"));
    t.push_back(Int(main, "Col 2 Width", AT(ColWidths) + 4, 4, "239"));
    t.push_back(Int(main, "Col 3 Width", AT(ColWidths) + 8, 4, "138"));
    t.push_back(Bool(main, "Use Speed", AT(UseSpeed), "Yes"));
    t.push_back(Bool(main, "Show Icons", AT(ShowIcons), "Yes"));

    // Both grid fonts keep all four style flags in their FontStyle bytes; the title font defaults
    // to size 12.
    AddFont(t, "Grid Title Font", FontSlot::GridTitle, "12", AT(GridTitleStyle), 4);
    AddFont(t, "Grid Font", FontSlot::Grid, "10", AT(GridStyle), 4);

    const char* script = "Script Page";
    // The four Script Page integers share the 16 ScriptWindow bytes in width, height, left, top
    // order.
    t.push_back(Int(script, "Width", AT(ScriptWindow), 4, "606"));
    t.push_back(Int(script, "Height", AT(ScriptWindow) + 4, 4, "446"));
    t.push_back(Int(script, "Left", AT(ScriptWindow) + 8, 4, "0"));
    t.push_back(Int(script, "Top", AT(ScriptWindow) + 12, 4, "0"));

    const char* network = "Network";
    t.push_back(Bool(network, "Network Mode", AT(NetworkMode), "No"));
    t.push_back(Bool(network, "Auto Sync", AT(AutoSync), "Yes"));
    // Sync Minutes is 2 bytes wide, matching its 16-bit field.
    t.push_back(Int(network, "Sync Minutes", AT(SyncMinutes), 2, "10"));

    // The print-list font has only Bold and Italic, at PrintListBold and the byte after it,
    // PrintListItalic.
    AddFont(t, "Print List Font", FontSlot::PrintList, "10", AT(PrintListBold), 2);

    const char* scheduler = "Scheduler";
    t.push_back(Bool(scheduler, "Use Wave File", AT(UseWaveFile), "No"));
    t.push_back(Bool(scheduler, "Wave File Wait", AT(WaveFileWait), "No"));
    t.push_back(Str(scheduler, "Wave File", AT(WaveFile), sizeof(Settings::WaveFile), "", sizeof(Settings::WaveFile)));
    // Stored in 2 bytes; LoadSettings afterwards forces the value into 1..60.
    t.push_back(Int(scheduler, "Timer Seconds", AT(TimerSecondsBytes), 2, "10"));
    return t;
}

#undef AT

// Built on the first call and shared afterwards; a function-local static is initialised once, even
// across threads.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = BuildEntries();
    return entries;
}

// Raw byte view of the record, so entries can address fields by offset.
std::uint8_t* Bytes(Settings& s) { return reinterpret_cast<std::uint8_t*>(&s); }
const std::uint8_t* Bytes(const Settings& s) { return reinterpret_cast<const std::uint8_t*>(&s); }

// Keeps the low e.width bytes of value, least significant first: 70000 with width 2 stores 0x1170,
// that is 4464.
void StoreInt(Settings& s, const Entry& e, long value) {
    const auto v = static_cast<std::uint32_t>(value);
    std::uint8_t bytes[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                             static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    std::memcpy(Bytes(s) + e.offset, bytes, e.width);
}

// Width 2 reads unsigned, so bytes FF FF come back as 65535; width 4 reads signed, so FF FF FF FF
// comes back as -1.
long LoadInt(const Settings& s, const Entry& e) {
    std::uint8_t bytes[4] = {};
    std::memcpy(bytes, Bytes(s) + e.offset, e.width);
    if (e.width == 2) return LoadLe16(bytes);
    return static_cast<std::int32_t>(LoadLe32(bytes));
}

// Writes a ShortString into the field at `offset` of `size` bytes.
void StoreStr(Settings& s, const Entry& e, const std::string& text) {
    // One byte of the field holds the length, so text is cut to width - 1: "12345678" in a 6-byte
    // field keeps "12345".
    const std::size_t len = std::min(text.size(), e.width - 1);
    std::uint8_t* field = Bytes(s) + e.offset;
    // Zeroing first leaves no old characters after the new length.
    std::memset(field, 0, e.width);
    field[0] = static_cast<std::uint8_t>(len);
    if (len > 0) std::memcpy(field + 1, text.data(), len);
}

std::string LoadStr(const Settings& s, const Entry& e) {
    const std::uint8_t* field = Bytes(s) + e.offset;
    // The length byte is capped at width - 1, so a stray length never reads past the field.
    const std::size_t len = std::min<std::size_t>(field[0], e.width - 1);
    return std::string(reinterpret_cast<const char*>(field + 1), len);
}

// Any slot other than PrintList and GridTitle, None included, resolves to the grid font.
FontSpec& FontOf(SettingsFonts& fonts, FontSlot slot) {
    if (slot == FontSlot::PrintList) return fonts.printList;
    if (slot == FontSlot::GridTitle) return fonts.gridTitle;
    return fonts.grid;
}
const FontSpec& FontOf(const SettingsFonts& fonts, FontSlot slot) {
    // The cast only reuses the non-const overload; the result goes back out as const.
    return FontOf(const_cast<SettingsFonts&>(fonts), slot);
}

std::string Upper(const std::string& text) { return UpperCase(text); }

std::string DefaultMacroFile(const std::string& dataDir) { return dataDir + "\\TAPWR.TPW"; }

}  // namespace

// Skips spaces and tabs, takes an optional sign, then reads digits up to the first non-digit: "
// -42abc" gives -42, while "" or "x" gives 0.
long ParseLeadingInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Saturate instead of overflowing: the value only ever lands in a 32-bit field at most.
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), INT32_MAX);
    }
    // A negative value saturates at -INT32_MAX: "-99999999999" gives -2147483647.
    return static_cast<long>(negative ? -value : value);
}

// Turns a stored order string into an arrangement of the digits 1..count, each once.
std::string RepairDigitOrder(std::string digits, int count) {
    // Older files knew fewer activation kinds: their strings are short.
    if (digits.size() == static_cast<std::size_t>(count) - 2) digits += count == 5 ? "45" : "";
    // A string one short gets the digit count appended: with count 5, "1234" becomes "12345",
    // while "123" was already completed to "12345" by the step above.
    if (digits.size() == static_cast<std::size_t>(count) - 1) digits += static_cast<char>('0' + count);
    // Longer strings are cut, shorter ones padded with spaces for the loop below to replace.
    digits.resize(static_cast<std::size_t>(count), ' ');

    // The digits of 1..count absent from the string, in ascending order.
    std::string missing;
    for (char d = '1'; d < '1' + count; ++d)
        if (digits.find(d) == std::string::npos) missing += d;
    // A repeated digit, or anything that is no digit of the order at all, gives way to a missing one.
    std::string seen;
    // There are exactly as many repeated or invalid places as missing digits, so each place gets
    // one: "1135 " with count 5 becomes "12354".
    std::size_t next = 0;
    for (char& c : digits) {
        const bool valid = c >= '1' && c < '1' + count;
        if (valid && seen.find(c) == std::string::npos) {
            seen += c;
            continue;
        }
        if (next < missing.size()) c = missing[next++];
    }
    return digits;
}

// Reads each entry with its fallback, cuts it to the buffer and converts it by kind; the repairs
// after the loop read fields the loop has just filled.
void LoadSettings(ProfileStore& store, const SettingsLoadContext& context, Settings& settings, SettingsFonts& fonts) {
    for (const Entry& e : Entries()) {
        std::string value = store.GetString(e.section, e.key, e.fallback);
        // Emulates a fixed read buffer: a 20-character value with buffer 15 keeps its first 14
        // characters.
        if (value.size() > e.buffer - 1) value.resize(e.buffer - 1);
        switch (e.kind) {
            // Only Yes, in any case, sets the flag; 1, True or an empty value load as 0.
            case EntryKind::Bool: Bytes(settings)[e.offset] = Upper(value) == "YES" ? 1 : 0; break;
            case EntryKind::Int: StoreInt(settings, e, ParseLeadingInteger(value)); break;
            case EntryKind::Str: StoreStr(settings, e, value); break;
            case EntryKind::FontColor:
                FontOf(fonts, e.font).color = static_cast<std::uint32_t>(ParseLeadingInteger(value));
                break;
            case EntryKind::FontName: FontOf(fonts, e.font).name = value; break;
            case EntryKind::FontSize:
                FontOf(fonts, e.font).size = static_cast<std::int32_t>(ParseLeadingInteger(value));
                break;
        }
    }

    // Only the activation order is repaired; Primary Sort and Scope Sort keep what was read.
    WriteShortString(settings.ActivationSort, RepairDigitOrder(ReadShortString(settings.ActivationSort), 5));

    // An empty current file, as the empty fallback gives when the key is missing, becomes the
    // default macro file in the data directory.
    if (ReadShortString(settings.CurrentFile).empty())
        WriteShortString(settings.CurrentFile, DefaultMacroFile(context.dataDir));

    const std::uint16_t seconds = TimerSeconds(settings);
    // Zero or anything above 60 falls back to 10 seconds: a stored 61 loads as 10.
    if (seconds == 0 || seconds > 60) SetTimerSeconds(settings, 10);

    // Checked only when the context supplies a file test; a file it does not find is replaced by
    // the default file, which is not tested.
    if (context.fileExists && !context.fileExists(ReadShortString(settings.CurrentFile)))
        WriteShortString(settings.CurrentFile, DefaultMacroFile(context.dataDir));
}

// Builds one value per entry, Yes or No for flags and decimal text for numbers, and returns what
// the store's WriteAll reports.
bool SaveSettings(ProfileStore& store, const Settings& settings, const SettingsFonts& fonts) {
    std::vector<ProfileValue> values;
    values.reserve(Entries().size());
    for (const Entry& e : Entries()) {
        std::string value;
        switch (e.kind) {
            case EntryKind::Bool: value = Bytes(settings)[e.offset] ? "Yes" : "No"; break;
            // Width 2 integers save unsigned and width 4 signed, just as LoadInt reads them.
            case EntryKind::Int: value = std::to_string(LoadInt(settings, e)); break;
            // Saves only the characters the length byte counts, so Prefix Keys saves at most 2.
            case EntryKind::Str: value = LoadStr(settings, e); break;
            case EntryKind::FontColor: value = std::to_string(FontOf(fonts, e.font).color); break;
            case EntryKind::FontName: value = FontOf(fonts, e.font).name; break;
            case EntryKind::FontSize: value = std::to_string(FontOf(fonts, e.font).size); break;
        }
        values.push_back({e.section, e.key, std::move(value)});
    }
    return store.WriteAll(values);
}
