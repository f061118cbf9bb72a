/*
 * Holds the models behind several option dialogs: each reads its fields from Settings, lets the
 * dialog change them, and writes them back. SortOrderModel keeps the three sort orders as digit
 * strings that Normalised repairs. AppearanceModel and SystemHotKeysModel refuse bad input with a
 * Refusal that names the field, and SystemMacroRecord finds the record behind a system function.
 */
#include "dialogs/option_models.h"

#include <algorithm>
#include <charconv>

#include "core/short_string.h"
#include "storage/hot_key_codes.h"

namespace {

constexpr const char* kActivationNames[] = {"Hot Key", "TypeKey", "Timed Macro", "None", "Window Title"};
constexpr const char* kScopeNames[] = {"Global", "Specific Window", "Specific Program", "PopUp Menu", "System"};
constexpr const char* kPrimaryNames[] = {"Activation", "Nickname", "Scope"};

// A digit string holding each of 1..n once, whatever the stored one holds.
std::string Normalised(const std::string& stored, int n) {
    std::string out;
    for (char c : stored)
        if (c >= '1' && c < '1' + n && out.find(c) == std::string::npos) out += c;
    for (char c = '1'; c < '1' + n; ++c)
        if (out.find(c) == std::string::npos) out += c;
    return out;
}

std::optional<int> PositiveNumber(const std::string& text) {
    // Blanks at either end are skipped; a text of blanks only is refused.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(' ');
    int value = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars must use every character and give a value above zero: "  12 " is 12, while "1 2",
    // "0" and "-3" are refused, and a number out of int range fails through ec.
    if (ec != std::errc() || ptr != end || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

VisibilityModel VisibilityModel::FromSettings(const Settings& s) {
    VisibilityModel m;
    // UseHide wins over UseTray; with neither set, the mode is Taskbar.
    m.mode = s.UseHide ? Mode::Hide : s.UseTray ? Mode::Tray : Mode::Taskbar;
    m.closeHides = s.UseClose != 0;
    return m;
}

void VisibilityModel::Apply(Settings& s) const {
    // At most one of the two mode flags is set after Apply, and Taskbar clears both.
    s.UseHide = mode == Mode::Hide ? 1 : 0;
    s.UseTray = mode == Mode::Tray ? 1 : 0;
    s.UseClose = closeHides ? 1 : 0;
}

SortOrderModel SortOrderModel::FromSettings(const Settings& s) {
    SortOrderModel m;
    m.digits_[Primary] = Normalised(ReadShortString(s.PrimarySort), 3);
    m.digits_[Activation] = Normalised(ReadShortString(s.ActivationSort), 5);
    m.digits_[Scope] = Normalised(ReadShortString(s.ScopeSort), 5);
    m.sortHeader = s.SortHeader != 0;
    return m;
}

std::vector<std::string> SortOrderModel::Names(List list) const {
    const char* const* names = list == Primary ? kPrimaryNames : list == Activation ? kActivationNames : kScopeNames;
    std::vector<std::string> out;
    // Each digit indexes the names from 1: ActivationSort "21345" lists TypeKey, Hot Key, Timed
    // Macro, None, Window Title.
    for (char d : digits_[list]) out.emplace_back(names[d - '1']);
    return out;
}

int SortOrderModel::MoveUp(List list, int index) {
    std::string& d = digits_[list];
    // Returns the row's new index, or the same index when it is the first row or out of range, so
    // the dialog can keep the moved item selected.
    if (index <= 0 || index >= static_cast<int>(d.size())) return index;
    std::swap(d[static_cast<std::size_t>(index)], d[static_cast<std::size_t>(index - 1)]);
    return index - 1;
}

int SortOrderModel::MoveDown(List list, int index) {
    std::string& d = digits_[list];
    // Likewise, the last row stays where it is.
    if (index < 0 || index + 1 >= static_cast<int>(d.size())) return index;
    std::swap(d[static_cast<std::size_t>(index)], d[static_cast<std::size_t>(index + 1)]);
    return index + 1;
}

void SortOrderModel::Apply(Settings& s) const {
    WriteShortString(s.PrimarySort, digits_[Primary]);
    WriteShortString(s.ActivationSort, digits_[Activation]);
    WriteShortString(s.ScopeSort, digits_[Scope]);
    s.SortHeader = sortHeader ? 1 : 0;
}

AppearanceModel AppearanceModel::FromSettings(const Settings& s) {
    AppearanceModel m;
    for (std::size_t i = 0; i < 3; ++i) m.widths[i] = std::to_string(s.ColWidths[i]);
    m.useSpeed = s.UseSpeed != 0;
    m.showIcons = s.ShowIcons != 0;
    return m;
}

std::optional<Refusal> AppearanceModel::Apply(Settings& s) const {
    std::array<int, 3> values{};
    // All three widths are checked before any is stored, so a refusal leaves the settings
    // untouched and points at the first bad field (0-based).
    for (std::size_t i = 0; i < 3; ++i) {
        const auto value = PositiveNumber(widths[i]);
        if (!value) return Refusal{"Invalid width specified.", static_cast<int>(i)};
        values[i] = *value;
    }
    for (std::size_t i = 0; i < 3; ++i) s.ColWidths[i] = values[i];
    s.UseSpeed = useSpeed ? 1 : 0;
    s.ShowIcons = showIcons ? 1 : 0;
    return std::nullopt;
}

SystemHotKeysModel::SystemHotKeysModel(std::array<std::uint16_t, 4> codesIn, int menu)
    : codes(codesIn), systemMenu(menu), original_(codesIn) {}

std::optional<Refusal> SystemHotKeysModel::Enter(const ActivationTable& table, int field, std::uint16_t code) {
    // An out-of-range field or code is ignored: no refusal and no change.
    if (field < 0 || field > 3 || code > kLastHotKeyCode) return std::nullopt;
    const int own = SystemMacroRecord(table, field);
    for (int k = 1; k <= std::min(table.Count, kMaxMacros); ++k) {
        // The system macro's own record may keep the code.
        if (k == own || table.HotKeys[k - 1] != code) continue;
        const std::uint16_t kind = table.Kinds[k - 1];
        // Only kinds 1, 4 and 5 conflict; records of other kinds may share the code.
        if (kind != 1 && kind != 4 && kind != 5) continue;
        return Refusal{"The hot key \"" + HotKeyName(code) +
                           "\" is already in use by a macro.  If you wish to use this hot key combination, "
                           "you will first need to either remove or move the macro which is assigned to it.",
                       field};
    }
    // The code is stored only when no record conflicts; a refusal leaves codes unchanged.
    codes[static_cast<std::size_t>(field)] = code;
    return std::nullopt;
}

std::optional<Refusal> SystemHotKeysModel::Check() const {
    // The refusal names the later field of the first equal pair: codes {5, 7, 5, 9} refuse field
    // 2.
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i + 1; j < 4; ++j)
            if (codes[i] == codes[j])
                return Refusal{"The same hot key has been assigned to more than one system command.",
                               static_cast<int>(j)};
    return std::nullopt;
}

int SystemMacroRecord(const ActivationTable& table, int function) {
    // Function 0 to 3 matches scope text "1" to "4".
    const std::string digit(1, static_cast<char>('1' + function));
    for (int k = 1; k <= std::min(table.Count, kMaxMacros); ++k)
        if (table.Kinds[k - 1] == 5 && ScopeTextOf(table, k) == digit) return k;
    return 0;
}
