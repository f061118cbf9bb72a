/*
 * Deletes a macro and switches one on or off, in each case writing the macro file first and only
 * then updating the activation table, the hook library and the hot keys. A deletion first rewrites
 * every popup menu that lists the record, then deletes the record and reloads the file; if the
 * delete fails, the menus that were rewritten get their old bytes back.
 */
#include "storage/macro_set_edits.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "storage/activation_index.h"
#include "storage/macro_record_fields.h"

void RemoveMenuItem(MacroRecord& menu, std::uint16_t k) {
    // The count is capped at kMaxMenuItems, so a damaged MenuCount cannot lead reads past the menu
    // area.
    const std::size_t count = std::min<std::size_t>(MenuCountOf(menu), kMaxMenuItems);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint16_t item = MenuItemOf(menu, i);
        if (item == k) continue;
        // Compacts the list in place and lowers the numbers above k. For example, items 2,5,7 with
        // k=5 become 2,6.
        SetMenuItem(menu, kept++, item > k ? static_cast<std::uint16_t>(item - 1) : item);
    }
    // Zeroes the slots left over after compaction, so no stale numbers stay behind the new count.
    for (std::size_t i = kept; i < count; ++i) SetMenuItem(menu, i, 0);
    SetMenuCount(menu, static_cast<std::uint16_t>(kept));
}

bool DeleteMacroRecord(MacroFile& file, ActivationTable& table, HookLibrary& hooks, MessageBoxes& boxes, int k) {
    // k is 1-based, like the record numbers stored in menus.
    if (k < 1 || k > table.Count) return false;
    // The menus as they were, put back when the record itself cannot go: renumbered
    // menus over an unchanged file would name the wrong macros.
    std::vector<std::pair<int, MacroRecord>> renumbered;
    for (int m = 1; m <= table.Count; ++m) {
        if (m == k || table.Kinds[m - 1] != static_cast<std::uint16_t>(MacroKind::PopupMenu)) continue;
        MacroRecord menu{};
        if (!file.ReadRecord(m, menu)) continue;
        const MacroRecord before = menu;
        RemoveMenuItem(menu, static_cast<std::uint16_t>(k));
        // Only menus whose bytes changed and were written get recorded, so a rollback rewrites
        // just those.
        if (std::memcmp(&before, &menu, sizeof menu) != 0 && Written(file, file.WriteRecord(m, menu), boxes))
            renumbered.emplace_back(m, before);
    }
    if (!Written(file, file.DeleteRecord(k), boxes)) {
        for (const auto& [m, before] : renumbered) Written(file, file.WriteRecord(m, before), boxes);
        return false;
    }
    // Reloaded because every record after k has moved down one number.
    file.ReloadMacroFile();
    ShowRefusal(boxes, file.LoadRefusal());
    SetHotKeys(table, hooks);
    return true;
}

bool SetMacroActive(MacroFile& file, ActivationTable& table, HookLibrary& hooks, MessageBoxes& boxes, int k,
                    bool active) {
    if (k < 1 || k > table.Count) return false;
    const std::uint8_t value = active ? 1 : 0;
    if (!Written(file, file.SetActiveFlag(k, value), boxes)) return false;
    // The table entry changes only after the file write has succeeded.
    table.Actives[k - 1] = value;
    TpwUpItem(hooks, table, k);
    SetHotKeys(table, hooks);
    return true;
}
