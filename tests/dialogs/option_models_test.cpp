/*
 * Checks the option dialog models, each built from Settings with FromSettings, edited through its
 * public fields and move calls, and written back with Apply. Every test works on the settings of a
 * fresh ListIndex, so one test's changes never reach another. The cases cover exclusive visibility
 * modes, sort orders kept as digit strings, column widths refused as a whole when any field is
 * bad, and system hot keys checked against the macro table and against one another.
 */
#include "dialogs/option_models.h"

#include <gtest/gtest.h>

#include "list_fixture.h"

namespace {

TEST(OptionModels, VisibilityModesAreExclusive) {
    ListIndex index;
    Settings& s = *index.settings;
    // With both flags set, FromSettings reports Hide rather than Tray.
    s.UseTray = 1;
    s.UseHide = 1;
    VisibilityModel m = VisibilityModel::FromSettings(s);
    EXPECT_EQ(m.mode, VisibilityModel::Mode::Hide);
    m.mode = VisibilityModel::Mode::Tray;
    m.closeHides = true;
    // Apply writes the mode back as flags, so choosing Tray also clears UseHide, and closeHides
    // lands in UseClose.
    m.Apply(s);
    EXPECT_EQ(s.UseTray, 1);
    EXPECT_EQ(s.UseHide, 0);
    EXPECT_EQ(s.UseClose, 1);
    // Taskbar clears both mode flags.
    m.mode = VisibilityModel::Mode::Taskbar;
    m.Apply(s);
    EXPECT_EQ(s.UseTray + s.UseHide, 0);
}

TEST(OptionModels, SortOrderListsRebuildTheDigitStrings) {
    ListIndex index;
    Settings& s = *index.settings;
    WriteShortString(s.ActivationSort, "1134");  // a damaged value still lists every class once
    // From "1134" the repeated 1 is dropped and the absent 2 and 5 follow in rising order, giving
    // 1,3,4,2,5. That is the Activation order checked below and the "13425" that Apply writes
    // back.
    SortOrderModel m = SortOrderModel::FromSettings(s);
    EXPECT_EQ(m.Names(SortOrderModel::Primary), (std::vector<std::string>{"Activation", "Nickname", "Scope"}));
    EXPECT_EQ(m.Names(SortOrderModel::Activation),
              (std::vector<std::string>{"Hot Key", "Timed Macro", "None", "TypeKey", "Window Title"}));
    // MoveUp and MoveDown return the item's new position and leave the first or last item where it
    // is. Moving Primary item 2 up turns Activation, Nickname, Scope into the "132" written below,
    // and moving Scope item 0 down gives "21345".
    EXPECT_EQ(m.MoveUp(SortOrderModel::Primary, 2), 1);
    EXPECT_EQ(m.MoveUp(SortOrderModel::Primary, 0), 0);
    EXPECT_EQ(m.MoveDown(SortOrderModel::Scope, 0), 1);
    EXPECT_EQ(m.MoveDown(SortOrderModel::Scope, 4), 4);
    m.sortHeader = false;
    // The copy shows that Apply overwrote PrimarySort instead of leaving it as loaded.
    const Settings before = s;
    m.Apply(s);
    EXPECT_EQ(ReadShortString(s.PrimarySort), "132");
    EXPECT_EQ(ReadShortString(s.ActivationSort), "13425");
    EXPECT_EQ(ReadShortString(s.ScopeSort), "21345");
    EXPECT_EQ(s.SortHeader, 0);
    EXPECT_NE(ReadShortString(before.PrimarySort), ReadShortString(s.PrimarySort));
}

TEST(OptionModels, AppearanceRefusesTheFirstBadWidthAndStoresNothing) {
    ListIndex index;
    Settings& s = *index.settings;
    s.ColWidths[0] = 155, s.ColWidths[1] = 239, s.ColWidths[2] = 138;
    AppearanceModel m = AppearanceModel::FromSettings(s);
    // FromSettings shows each stored width as a decimal string.
    EXPECT_EQ(m.widths[1], "239");
    // Each row gives the index of the first field Apply must refuse. In the first row field 1
    // holds 0 and is the one reported, although field 2, "x", is bad too. Empty text, a negative
    // number, trailing letters and a number too large all count as bad.
    const struct {
        std::array<std::string, 3> widths;
        int badField;
    } cases[] = {{{"100", "0", "x"}, 1},
                 {{"", "5", "5"}, 0},
                 {{"5", "5", "-3"}, 2},
                 {{"5", "5", "7a"}, 2},
                 {{"5", "99999999999", "5"}, 1}};
    for (const auto& c : cases) {
        m.widths = c.widths;
        const auto refusal = m.Apply(s);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->message, "Invalid width specified.");
        EXPECT_EQ(refusal->title, "Error");
        EXPECT_EQ(refusal->field, c.badField);
        // A refusal stores nothing: field 0 keeps 155 even when the row's own field 0 was valid.
        EXPECT_EQ(s.ColWidths[0], 155);
    }
    // Surrounding spaces are accepted, so " 90 " stores 90.
    m.widths = {" 90 ", "80", "70"};
    m.useSpeed = false;
    EXPECT_FALSE(m.Apply(s).has_value());
    EXPECT_EQ(s.ColWidths[0], 90);
    EXPECT_EQ(s.ColWidths[2], 70);
    EXPECT_EQ(s.UseSpeed, 0);
}

TEST(OptionModels, SystemHotKeysRefuseKeysOfOtherMacrosAndDuplicates) {
    ListIndex index;
    const int activate = index.Add(262, "Activate Tapwright", 5, "1");
    index.Add(263, "Start / Stop Capture", 5, "2");
    index.Add(ListIndex::Key("F5"), "global", 1);
    index.Add(ListIndex::Key("F6"), "window", 2, "Notepad");
    index.Add(ListIndex::Key("F7"), "menu", 4);
    EXPECT_EQ(SystemMacroRecord(*index.table, 0), activate);
    EXPECT_EQ(SystemMacroRecord(*index.table, 3), 0);

    // The model holds one key per system command, here 262 to 265 for slots 0 to 3.
    SystemHotKeysModel m({262, 263, 264, 265}, 1);
    EXPECT_FALSE(m.Enter(*index.table, 0, 262).has_value());  // its own key is no conflict
    // Entering the key a slot already holds is no change.
    EXPECT_FALSE(m.Changed(0));
    // F5 belongs to the record added with 1 as its third argument, so it is refused, and the
    // message quotes the key's name.
    const auto global = m.Enter(*index.table, 0, ListIndex::Key("F5"));
    ASSERT_TRUE(global.has_value());
    EXPECT_EQ(global->message,
              "The hot key \"F5\" is already in use by a macro.  If you wish to use this hot key "
              "combination, you will first need to either remove or move the macro which is "
              "assigned to it.");
    EXPECT_TRUE(m.Enter(*index.table, 0, ListIndex::Key("F7")).has_value());   // popup menu
    EXPECT_TRUE(m.Enter(*index.table, 0, 263).has_value());                    // another system macro
    EXPECT_FALSE(m.Enter(*index.table, 0, ListIndex::Key("F6")).has_value());  // window-specific is fine
    EXPECT_TRUE(m.Changed(0));
    // Check looks across slots; after F6 goes into slot 0 the four keys are still distinct.
    EXPECT_FALSE(m.Check().has_value());
    // Enter tests one slot against the table only, so giving slot 2 the same F6 passes here, and
    // only Check reports the clash.
    EXPECT_FALSE(m.Enter(*index.table, 2, ListIndex::Key("F6")).has_value());
    const auto duplicate = m.Check();
    ASSERT_TRUE(duplicate.has_value());
    EXPECT_EQ(duplicate->message, "The same hot key has been assigned to more than one system command.");
}

}  // namespace
