/*
 * Translates popup-menu macro records to and from what the "Choose A Macro" window needs. Three
 * option characters in the TypeKey text give tray placement, style and icon size, and the record's
 * stored item numbers become the rows to show, filtered against the file's macro count. The column
 * helpers build the row texts, and the Quick Info text reuses the same parts. The geometry and
 * position helpers turn an item count and a screen size into the window's size and place, and the
 * key helpers map items 0..35 to the keys 0-9 and A-Z and back. The top-window menu matches scope
 * texts against an upper-cased title or program name and wraps the result in a menu record built
 * in memory.
 */
#include "activation/popup_menu_model.h"

#include <algorithm>

#include "activation/scheduler.h"
#include "activation/text_compare.h"
#include "core/short_string.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

namespace {

// Indexed by the third option character, '0'..'4'; SetMenuOptions writes back the index of a size,
// so only these five sizes survive a round trip.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64};
constexpr char kParagraph[] = "\r\n\r\n";

constexpr std::uint16_t KindValue(MacroKind kind) { return static_cast<std::uint16_t>(kind); }

}  // namespace

PopupMenuOptions MenuOptionsOf(const MacroRecord& menu) {
    const std::string text = ReadShortString(menu.TypeKeyText);
    PopupMenuOptions options;
    // A missing or short text reads as not in tray, style '3' and size '0'. For example "Y23"
    // gives in tray, Icons and 48-pixel icons, while "N9" gives nickname-and-scope with 16-pixel
    // icons.
    options.inTray = !text.empty() && text[0] == 'Y';
    const char style = text.size() > 1 ? text[1] : '3';
    options.style = style == '1' ? MenuStyle::FirstPart : style == '2' ? MenuStyle::Icons : MenuStyle::NicknameAndScope;
    const char size = text.size() > 2 ? text[2] : '0';
    options.iconSize = size >= '0' && size <= '4' ? kIconSizes[size - '0'] : kIconSizes[0];
    return options;
}

void SetMenuOptions(MacroRecord& menu, const PopupMenuOptions& options) {
    int sizeIndex = 0;
    // The last table entry equal to the size wins; a size not in the table stores index 0, so it
    // reads back as 16 pixels.
    for (int i = 0; i < 5; ++i)
        if (kIconSizes[i] == options.iconSize) sizeIndex = i;
    // The style digit is the enum's value, 1 to 3, which is what MenuOptionsOf parses back.
    const char text[3] = {options.inTray ? 'Y' : 'N', static_cast<char>('0' + static_cast<int>(options.style)),
                          static_cast<char>('0' + sizeIndex)};
    WriteShortString(menu.TypeKeyText, std::string_view(text, 3));
}

std::vector<int> MenuItemsToShow(const MacroRecord& menu, int count) {
    std::vector<int> items;
    // The stored count is capped so it cannot read past the item area. Numbers outside 1..count
    // are skipped without ending the walk, and at most 36 are kept.
    const std::size_t stored = std::min<std::size_t>(MenuCountOf(menu), kMaxMenuItems);
    for (std::size_t i = 0; i < stored && items.size() < kMaxPopupItems; ++i) {
        const int k = MenuItemOf(menu, i);
        if (k >= 1 && k <= count) items.push_back(k);
    }
    return items;
}

void SetMenuItems(MacroRecord& menu, const std::vector<int>& items) {
    // Items past the 36th are dropped, and each number is narrowed to 16 bits as stored.
    const std::size_t n = std::min<std::size_t>(items.size(), kMaxPopupItems);
    SetMenuCount(menu, static_cast<std::uint16_t>(n));
    for (std::size_t i = 0; i < n; ++i) SetMenuItem(menu, i, static_cast<std::uint16_t>(items[i]));
}

std::string KeyLabel(int index) {
    // Index 12 gives "C"; indexes of 36 and more give an empty label.
    if (index >= 0 && index < 10) return std::string(1, static_cast<char>('0' + index));
    if (index >= 10 && index < kMaxPopupItems) return std::string(1, static_cast<char>('A' + index - 10));
    return "";
}

int ItemForKey(char key, int itemCount) {
    int index = -1;
    if (key >= '0' && key <= '9') index = key - '0';
    if (key >= 'A' && key <= 'Z') index = 10 + key - 'A';
    // Letters match in either case, so 'c' and 'C' both give 12; a key past the last item gives
    // -1.
    if (key >= 'a' && key <= 'z') index = 10 + key - 'a';
    return index >= 0 && index < itemCount ? index : -1;
}

MenuGeometry ListGeometry(int itemCount) {
    MenuGeometry g;
    // For example, 20 items give two lists of 18 rows, 604 wide and 306 high; 0 items still give
    // one 17-pixel row.
    g.lists = itemCount > kItemsPerList ? 2 : 1;
    g.rowsPerList = std::clamp(itemCount, 1, kItemsPerList);
    g.width = g.lists == 2 ? kTwoListsWidth : kOneListWidth;
    g.height = g.rowsPerList * kMenuRowHeight;
    return g;
}

MenuGeometry IconGeometry(int itemCount, int iconSize) {
    MenuGeometry g;
    g.buttonSide = iconSize + 4;
    g.buttonRows = std::max(1, (itemCount + kIconsPerRow - 1) / kIconsPerRow);
    // A row holds up to 9 buttons and is never narrower than 4 buttons. For example, 5 icons of 32
    // pixels give 36-pixel buttons, a 180-wide row and a height of 36 + 22 = 58 with the Cancel
    // row.
    const int across = itemCount > 8 ? kIconsPerRow : itemCount >= 4 ? itemCount : 4;
    g.width = across * g.buttonSide;
    g.height = g.buttonRows * g.buttonSide + kCancelRowHeight;
    return g;
}

Point MenuPosition(Point outerSize, Point screen, bool fromTrayIcon, int mouseX) {
    if (!fromTrayIcon) return Point{(screen.x - outerSize.x) / 2, (screen.y - outerSize.y) / 2};
    int left = mouseX;
    // On a 1920-wide screen, a 300-wide menu under the mouse at x 1800 would end at 2100, so it is
    // moved to 1500; the bottom edge sits on the screen's bottom.
    if (left + outerSize.x > screen.x) left -= outerSize.x;
    return Point{std::max(0, left), screen.y - outerSize.y};
}

std::string ActivationText(const MacroRecord& record) {
    const std::uint16_t code = HotKeyCodeOf(record);
    switch (code) {
        case HK_NONE: return "None";
        case HK_WINDOWTITLE: return "Window Title";
        case HK_TIMED: return "Timed Macro";
        case HK_TYPEKEY: return ReadShortString(record.TypeKeyText);
        // Codes past the last named hot key give an empty text rather than a name.
        default: return code <= kLastHotKeyCode ? HotKeyName(code) : std::string();
    }
}

std::string ScopeColumnText(const MacroRecord& record) {
    if (IsKind(record, MacroKind::Global)) return "GLOBAL";
    if (IsKind(record, MacroKind::PopupMenu)) return "Popup Menu";
    return ReadShortString(record.ScopeText);
}

std::string NicknameColumnText(const MacroRecord& record) {
    const std::string nickname = ReadShortString(record.Nickname);
    return nickname.empty() ? ActivationText(record) : nickname;
}

std::string ScriptColumnText(const MacroRecord& record, std::size_t maxLength) {
    // A popup menu's script area holds record numbers, not text.
    if (IsKind(record, MacroKind::PopupMenu)) return "";
    std::string text;
    for (char c : ScriptOf(record)) {
        if (text.size() >= maxLength) break;
        // Each CR, LF and tab becomes a space, and an LF after a space is dropped, so "a\r\nb"
        // gives "a b". The walk stops once maxLength characters are kept.
        if (c == '\n' && !text.empty() && text.back() == ' ') continue;  // a line break is one space
        text.push_back(c == '\r' || c == '\n' || c == '\t' ? ' ' : c);
    }
    return text;
}

std::vector<PopupMenuItem> PopupMenuItems(const MacroRecord& menu, int count, MacroReader& records) {
    const MenuStyle style = MenuOptionsOf(menu).style;
    std::vector<PopupMenuItem> items;
    for (int k : MenuItemsToShow(menu, count)) {
        MacroRecord record{};
        // A record that cannot be read drops its row instead of leaving a blank record in it.
        if (!records.ReadRecord(k, record)) continue;
        PopupMenuItem item;
        item.record = k;
        item.nickname = ReadShortString(record.Nickname);
        // Only the style affects the texts; the tray flag and icon size do not.
        item.text = style == MenuStyle::FirstPart ? ScriptColumnText(record) : NicknameColumnText(record);
        item.scope = ScopeColumnText(record);
        items.push_back(std::move(item));
    }
    return items;
}

std::string QuickInfoText(const MacroRecord& record) {
    const std::uint16_t code = HotKeyCodeOf(record);
    std::string text;
    switch (code) {
        case HK_NONE: text = "None"; break;
        case HK_WINDOWTITLE: text = "Window Title"; break;
        case HK_TIMED: text = "Timed Macro"; break;
        case HK_TYPEKEY: text = "TypeKey: " + ReadShortString(record.TypeKeyText); break;
        default: text = "Hot Key: " + (code <= kLastHotKeyCode ? HotKeyName(code) : std::string());
    }
    // Each part is a paragraph of its own, separated from the next by a blank line.
    text += kParagraph + ("Name: " + ReadShortString(record.Nickname));
    if (IsKind(record, MacroKind::Global))
        text += std::string(kParagraph) + "Scope: GLOBAL";
    else if (IsKind(record, MacroKind::PopupMenu))
        text += std::string(kParagraph) + "Scope: Popup Menu";
    else
        text += kParagraph + ("Scope: " + ReadShortString(record.ScopeText)) +
                (record.TopMostOnly ? " \"Window\" (Top Most Only)" : " \"Window\" (If Active)");
    text += std::string(kParagraph) + (record.Active ? "Active: Yes" : "Active: No");
    // The schedule line appears only for timed macros. The script, cut to its first 100
    // characters, is left out for popup menus, whose script area holds record numbers.
    if (code == HK_TIMED) text += kParagraph + ("Schdedule: " + GetSched(record));
    if (!IsKind(record, MacroKind::PopupMenu)) text += kParagraph + ("Macro: " + ScriptOf(record).substr(0, 100));
    return text;
}

std::vector<int> TopWindowMenuItems(const ActivationTable& table, const std::string& upperTitle,
                                    const std::string& upperProgram) {
    std::vector<int> items;
    // The count is clamped to 0..kMaxMacros so a bad table count cannot index past Kinds. The
    // caller passes the title and program already upper-cased, and each scope is upper-cased here,
    // so the match ignores case.
    const int count = std::clamp(table.Count, 0, kMaxMacros);
    for (int k = 1; k <= count && items.size() < kMaxPopupItems; ++k) {
        const std::uint16_t kind = table.Kinds[k - 1];
        const std::string scope = UpperCase(ScopeTextOf(table, k));
        // A record has one kind, so at most one of these two tests can add it.
        if (kind == KindValue(MacroKind::Window) && Contains(upperTitle, scope)) items.push_back(k);
        if (kind == KindValue(MacroKind::Program) && Contains(upperProgram, scope)) items.push_back(k);
    }
    return items;
}

MacroRecord TopWindowMenuRecord(const std::vector<int>& items, std::int32_t systemMenuStyle) {
    MacroRecord menu{};
    SetKind(menu, MacroKind::PopupMenu);
    PopupMenuOptions options;
    options.style = systemMenuStyle == 1   ? MenuStyle::FirstPart
                    : systemMenuStyle == 2 ? MenuStyle::Icons
                                           : MenuStyle::NicknameAndScope;
    // The menu is not marked for the tray. Only the style follows the setting, and setting values
    // other than 1 and 2 give nickname and scope.
    options.iconSize = 32;
    SetMenuOptions(menu, options);
    SetMenuItems(menu, items);
    return menu;
}
