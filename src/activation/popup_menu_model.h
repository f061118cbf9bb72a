#pragma once
// Popup-menu macros: their options and items as stored in the record, what the
// "Choose A Macro" window shows and where, the keys that choose, the menu of the
// macros for the top-most window, and the Quick Info text.
#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/window_system.h"
#include "storage/activation_table.h"
#include "storage/macro_reader.h"
#include "storage/macro_record.h"

constexpr int kMaxPopupItems = 36;
constexpr int kItemsPerList = 18;
constexpr int kMenuRowHeight = 17;
constexpr int kOneListWidth = 300;
constexpr int kTwoListsWidth = 604;
constexpr int kIconsPerRow = 9;
constexpr int kCancelRowHeight = 22;

enum class MenuStyle : std::uint8_t { FirstPart = 1, Icons = 2, NicknameAndScope = 3 };

struct PopupMenuOptions {
    bool inTray = false;
    MenuStyle style = MenuStyle::NicknameAndScope;
    int iconSize = 16;
};

// From the record's three option characters; anything unknown falls back to
// nickname and scope, 16-pixel icons.
PopupMenuOptions MenuOptionsOf(const MacroRecord& menu);
// Writes the three option characters ("Y"/"N", style, size index).
void SetMenuOptions(MacroRecord& menu, const PopupMenuOptions& options);

// The items to show: the stored record numbers that still name a macro of the
// file (1..count), at most 36, in menu order.
std::vector<int> MenuItemsToShow(const MacroRecord& menu, int count);
void SetMenuItems(MacroRecord& menu, const std::vector<int>& items);

// "0".."9" for items 1..10, "A".."Z" for 11..36.
std::string KeyLabel(int index);
// The item index (0-based) a typed key chooses, or -1.
int ItemForKey(char key, int itemCount);

struct MenuGeometry {
    int width = 0, height = 0;  // client area
    int lists = 1;              // list styles
    int rowsPerList = 0;
    int buttonSide = 0;  // icon style
    int buttonRows = 0;
};

MenuGeometry ListGeometry(int itemCount);
MenuGeometry IconGeometry(int itemCount, int iconSize);
// Centred, or from a tray icon: bottom on the screen's bottom, left edge at the
// mouse, moved left by its width when it would leave the screen, never left of 0.
Point MenuPosition(Point outerSize, Point screen, bool fromTrayIcon, int mouseX);

// The activation as a list shows it: "None", "Window Title", "Timed Macro", the TypeKey text or the hot key's name.
std::string ActivationText(const MacroRecord& record);
// "GLOBAL", "Popup Menu" or the scope text.
std::string ScopeColumnText(const MacroRecord& record);
// Style 3's first column: the nickname, else the activation.
std::string NicknameColumnText(const MacroRecord& record);
// Style 1: the start of the script, on one line.
std::string ScriptColumnText(const MacroRecord& record, std::size_t maxLength = 80);

// One row of the "Choose A Macro" window, as the window shows it.
struct PopupMenuItem {
    int record = 0;
    std::string nickname;
    std::string text;   // style 1: the script's start; otherwise the nickname or the activation
    std::string scope;  // the scope column of style 3
};
// The rows of `menu` (see MenuItemsToShow) in menu order; an item whose record cannot be
// read is left out rather than shown with another macro's texts.
std::vector<PopupMenuItem> PopupMenuItems(const MacroRecord& menu, int count, MacroReader& records);

// The Quick Info box's text for one macro.
std::string QuickInfoText(const MacroRecord& record);

// The popup menus that sit in the tray: those whose record asks for it, in record
// order, at most 15. `read` fills a record by its number and says whether it could.
constexpr int kMaxTrayMenus = 15;
template <typename ReadRecord>
std::vector<int> TrayMenus(const ActivationTable& table, ReadRecord read) {
    std::vector<int> menus;
    const int count = table.Count < 0 ? 0 : table.Count > kMaxMacros ? kMaxMacros : table.Count;
    MacroRecord record{};
    for (int k = 1; k <= count && static_cast<int>(menus.size()) < kMaxTrayMenus; ++k) {
        if (table.Kinds[k - 1] != static_cast<std::uint16_t>(MacroKind::PopupMenu)) continue;
        if (read(k, record) && MenuOptionsOf(record).inTray) menus.push_back(k);
    }
    return menus;
}

// The top-window menu: window macros whose scope is part of the title, program
// macros whose scope is part of the program name, in record order, at most 36.
std::vector<int> TopWindowMenuItems(const ActivationTable& table, const std::string& upperTitle,
                                    const std::string& upperProgram);
// The menu record shown for them, styled by the "System Menu" setting with 32-pixel icons.
MacroRecord TopWindowMenuRecord(const std::vector<int>& items, std::int32_t systemMenuStyle);
