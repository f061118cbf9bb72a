// Removing a macro and switching one on or off, as scripts and the list commands do it.
#include "storage/macro_set_edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "macro_file_fixture.h"
#include "storage/macro_record_fields.h"

namespace {

// Builds a popup-menu record with fixed hot key 30, icon "MENU" and type key "N30", then stores
// the item count and each item number in the given order, so a test controls exactly which record
// numbers the menu points at.
MacroRecord Menu(const std::string& nickname, const std::vector<std::uint16_t>& items) {
    MacroSpec spec;
    spec.nickname = nickname;
    spec.kind = MacroKind::PopupMenu;
    spec.hotKey = 30;
    spec.icon = "MENU";
    spec.typeKey = "N30";
    MacroRecord r = MakeMacro(spec);
    SetMenuCount(r, static_cast<std::uint16_t>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) SetMenuItem(r, i, items[i]);
    return r;
}

// Reads back only the first MenuCountOf entries, so slots past the count are never compared here;
// the first test checks those slots itself.
std::vector<std::uint16_t> ItemsOf(const MacroRecord& menu) {
    std::vector<std::uint16_t> items;
    for (std::size_t i = 0; i < MenuCountOf(menu); ++i) items.push_back(MenuItemOf(menu, i));
    return items;
}

TEST(RemoveMenuItemTest, DropsTheItemAndLowersLaterNumbers) {
    struct Case {
        std::vector<std::uint16_t> before;
        std::uint16_t removed;
        std::vector<std::uint16_t> after;
    };
    // Worked cases: removing 7 from {5, 7, 6, 9} drops the 7 and lowers 9 to 8, since it sat above
    // the removed record, giving {5, 6, 8}; both copies of a duplicate 8 go; a number not in the
    // menu changes nothing; an empty menu stays empty.
    const Case cases[] = {
        {{5, 7, 6, 9}, 7, {5, 6, 8}}, {{7}, 7, {}}, {{1, 2, 3}, 9, {1, 2, 3}}, {{8, 8, 2}, 8, {2}}, {{}, 1, {}},
    };
    for (const Case& c : cases) {
        MacroRecord menu = Menu("M", c.before);
        RemoveMenuItem(menu, c.removed);
        EXPECT_EQ(c.after, ItemsOf(menu));
        // No stale number stays behind the shorter list.
        for (std::size_t i = c.after.size(); i < c.before.size(); ++i) EXPECT_EQ(0, MenuItemOf(menu, i));
    }
}

// Deleting record 7 (B) shifts every later record down one. Menu1 at 6 goes from {5, 7, 9} to {5,
// 8}; Menu2 moves from 8 to 7 and goes from {9, 7} to {8}; C lands at 8, and the table count ends
// at 8.
TEST_F(MacroFileTest, DeletingAMacroRenumbersEveryPopupMenuAndReloads) {
    // 5 A, 6 menu (A, B, C), 7 B, 8 menu (C, B), 9 C
    WriteMacroFile(
        {MakeMacro("A", 1), Menu("Menu1", {5, 7, 9}), MakeMacro("B", 2), Menu("Menu2", {9, 7}), MakeMacro("C", 3)});
    ASSERT_EQ(LoadStatus::Loaded, macros.LoadMacroFile(path));
    // Clearing the recorded calls first means the "UpKeys" found at the end can only come from the
    // delete itself.
    ClearCalls();

    ASSERT_TRUE(DeleteMacroRecord(macros, *table, hooks, boxes, 7));

    EXPECT_EQ(8, table->Count);
    MacroRecord record{};
    ASSERT_TRUE(macros.ReadRecord(6, record));
    EXPECT_EQ((std::vector<std::uint16_t>{5, 8}), ItemsOf(record));
    ASSERT_TRUE(macros.ReadRecord(7, record));
    EXPECT_EQ((std::vector<std::uint16_t>{8}), ItemsOf(record));
    EXPECT_EQ("C", Nickname(*settings, 8));
    EXPECT_NE(hooks.calls.end(), std::find(hooks.calls.begin(), hooks.calls.end(), "UpKeys"));
}

TEST_F(MacroFileTest, AMacroThatCannotBeDeletedLeavesEveryPopupMenuAsItWas) {
    WriteMacroFile(
        {MakeMacro("A", 1), Menu("Menu1", {5, 7, 9}), MakeMacro("B", 2), Menu("Menu2", {9, 7}), MakeMacro("C", 3)});
    ASSERT_EQ(LoadStatus::Loaded, macros.LoadMacroFile(path));
    // Record 9 went from the disk behind our back: the delete fails after the menus were renumbered.
    std::filesystem::resize_file(path, 8 * kMacroRecordSize);

    // The menus still hold 7 and 9 afterwards, so a failed delete must leave the renumbered items
    // out of the stored records.
    EXPECT_FALSE(DeleteMacroRecord(macros, *table, hooks, boxes, 9));

    MacroRecord record{};
    ASSERT_TRUE(macros.ReadRecord(6, record));
    EXPECT_EQ((std::vector<std::uint16_t>{5, 7, 9}), ItemsOf(record));
    ASSERT_TRUE(macros.ReadRecord(8, record));
    EXPECT_EQ((std::vector<std::uint16_t>{9, 7}), ItemsOf(record));
}

// Record 6 is the second of the two macros; its switch lands at table index 5, so Actives is
// indexed from zero by record number minus one, and index 4 (record 5) must stay 1.
TEST_F(MacroFileTest, SwitchingAMacroOffReachesFileTableLibraryAndHotKeys) {
    WriteMacroFile({MakeMacro("A", 1), MakeMacro("B", 2)});
    ASSERT_EQ(LoadStatus::Loaded, macros.LoadMacroFile(path));
    ClearCalls();

    ASSERT_TRUE(SetMacroActive(macros, *table, hooks, boxes, 6, false));

    EXPECT_EQ(0, table->Actives[5]);
    EXPECT_EQ(1, table->Actives[4]);
    EXPECT_EQ(std::vector<std::uint16_t>{6}, hooks.itemsPublished);
    EXPECT_NE(hooks.calls.end(), std::find(hooks.calls.begin(), hooks.calls.end(), "UpKeys"));
    EXPECT_EQ(0, RecordFromFile(ReadFileBytes(path), 6).Active);
    // The file holds only records 5 and 6, so switching record 7 has to fail.
    EXPECT_FALSE(SetMacroActive(macros, *table, hooks, boxes, 7, true));
}

}  // namespace
