/*
 * Tests the hot key list helpers. CountHotKeyUsage walks the ActivationTable's parallel HotKeys
 * and Kinds arrays up to Count, giving per-code macro counts and global-use marks; a GlobalUseRule
 * can leave system macros or one record out of the marks. HotKeyListItem and HotKeyListItems turn
 * those counts into list text, and SplitHotKeyItem splits that text again for drawing. CheckBad
 * warns before reserved codes, and SecondWindowPublisher hands the hook library a second window
 * only while it lives.
 */
#include "dialogs/hot_key_list.h"

#include <gtest/gtest.h>

#include "fakes/fake_hook_library.h"
#include "fakes/fake_message_boxes.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record.h"

namespace {

// Appends at index Count without a bound check; the active flag stays at its zero start unless it
// is set.
void AddMacro(ActivationTable& t, std::uint16_t code, MacroKind kind) {
    t.HotKeys[t.Count] = code;
    t.Kinds[t.Count] = static_cast<std::uint16_t>(kind);
    ++t.Count;
}

TEST(HotKeyList, NotesCountEveryMacroOfTheCodeAndSkipSpecialCodes) {
    ActivationTable t{};
    AddMacro(t, 65, MacroKind::Program);
    AddMacro(t, 66, MacroKind::Program);
    AddMacro(t, 66, MacroKind::Window);
    AddMacro(t, 66, MacroKind::Program);
    // These special codes lie outside the 721 list entries, codes 0 to 720, that the items cover.
    AddMacro(t, HK_TYPEKEY, MacroKind::Global);
    AddMacro(t, HK_NONE, MacroKind::Global);
    t.Actives[0] = 0;  // inactive macros count too
    const HotKeyUsage usage = CountHotKeyUsage(t);

    // One macro reads "1 macro", several read the plural, and none reads "Not in Use", each after
    // two blanks.
    EXPECT_EQ(HotKeyListItem(65, usage), HotKeyName(65) + "  (1 macro in use)");
    EXPECT_EQ(HotKeyListItem(66, usage), HotKeyName(66) + "  (3 macros in use)");
    EXPECT_EQ(HotKeyListItem(0, usage), HotKeyName(0) + "  (Not in Use)");
    const auto items = HotKeyListItems(usage);
    ASSERT_EQ(items.size(), 721u);
    EXPECT_EQ(items[66], HotKeyListItem(66, usage));
}

TEST(HotKeyList, GlobalMarksComeFromGlobalPopupAndSystemMacrosOnly) {
    ActivationTable t{};
    AddMacro(t, 10, MacroKind::Global);
    AddMacro(t, 11, MacroKind::PopupMenu);
    AddMacro(t, 12, MacroKind::System);
    AddMacro(t, 13, MacroKind::Program);
    AddMacro(t, 14, MacroKind::Window);
    const HotKeyUsage usage = CountHotKeyUsage(t);
    // Only global (10), popup menu (11) and system (12) macros mark a code as globally used;
    // program and window macros and the unused code 15 leave it unmarked.
    for (int code : {10, 11, 12}) EXPECT_TRUE(usage.globalInUse[static_cast<std::size_t>(code)]) << code;
    for (int code : {13, 14, 15}) EXPECT_FALSE(usage.globalInUse[static_cast<std::size_t>(code)]) << code;
}

TEST(HotKeyList, RuleLeavesOutSystemMacrosOrOneMacroFromTheGlobalMarksButNotFromTheCounts) {
    ActivationTable t{};
    AddMacro(t, 10, MacroKind::Global);
    AddMacro(t, 11, MacroKind::PopupMenu);
    AddMacro(t, 12, MacroKind::System);
    AddMacro(t, 10, MacroKind::Program);
    // except is a record number counted from 1, so 1 is the Global macro at index 0 and 2 is the
    // popup menu. Leaving out 4, the Program macro, changes no mark, and 9 is past Count.
    struct Case {
        const char* name;
        GlobalUseRule rule;
        bool marked[3];  // codes 10, 11, 12
    } cases[] = {
        {"default", {}, {true, true, true}},
        {"no system macros", {.systemMacros = false}, {true, true, false}},
        {"except the Global one", {.except = 1}, {false, true, true}},
        {"except the popup menu", {.except = 2}, {true, false, true}},
        {"except a Program one", {.except = 4}, {true, true, true}},
        {"except outside the table", {.except = 9}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HotKeyUsage usage = CountHotKeyUsage(t, c.rule);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(usage.globalInUse[static_cast<std::size_t>(10 + i)], c.marked[i]) << i;
        // The rule changes only the marks: code 10 still counts both its macros and code 12 its
        // system macro.
        EXPECT_EQ(usage.macros[10], 2);
        EXPECT_EQ(usage.macros[12], 1);
    }
}

TEST(HotKeyList, CountOutsideTheTableIsClamped) {
    ActivationTable t{};
    // A Count past the table is clamped, so entry 499 is still counted; a negative Count counts
    // nothing.
    t.Count = 100000;
    t.HotKeys[499] = 7;
    EXPECT_EQ(CountHotKeyUsage(t).macros[7], 1);
    t.Count = -3;
    EXPECT_EQ(CountHotKeyUsage(t).macros[7], 0);
}

TEST(HotKeyList, SplitGivesNameAndNoteForDrawing) {
    struct Case {
        const char* item;
        const char* name;
        const char* note;
    } cases[] = {
        {"Ctrl+A  (Not in Use)", "Ctrl+A", "Not in Use"},
        {"F1  (12 macros in use)", "F1", "12 macros in use"},
        {"Plain", "Plain", ""},
    };
    for (const auto& c : cases) {
        // The name is the text before the two blanks and the note is the text inside the
        // parentheses; plain text has an empty note.
        const auto parts = SplitHotKeyItem(c.item);
        EXPECT_EQ(parts.name, c.name);
        EXPECT_EQ(parts.note, c.note);
    }
}

TEST(HotKeyList, CheckBadAsksOnlyForTheReservedCodes) {
    FakeMessageBoxes boxes;
    // An ordinary code passes without a box.
    EXPECT_TRUE(CheckBad(65, boxes));
    EXPECT_TRUE(boxes.shown.empty());

    boxes.answer = false;
    EXPECT_FALSE(CheckBad(89, boxes));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0],
              "Warning? Alt+F6 may be used internally by Windows 95, 98 or NT.  This may cause the "
              "hot key not to function correctly. Would you still like to use Alt+F6?");
    boxes.answer = true;
    // Each of these nine codes also asks and, answered Yes, returns true; with the earlier Alt+F6
    // question the box count reaches 10.
    for (int code : {185, 233, 557, 558, 559, 566, 571, 590, 607})
        EXPECT_TRUE(CheckBad(static_cast<std::uint16_t>(code), boxes));
    EXPECT_EQ(boxes.shown.size(), 10u);
}

TEST(HotKeyList, PublisherHandsTheKeysBackWhenDestroyed) {
    ActivationTable t{};
    t.MainWindow = 0x100;
    FakeHookLibrary hooks;
    {
        // Publishing sets the second window and the flag. Leaving the scope restores MainWindow
        // and clears the flag, and each step reports once through UpWindow2.
        SecondWindowPublisher publisher(t, hooks);
        publisher.Publish(0x200);
        EXPECT_EQ(SecondWindowOf(t), 0x200u);
        EXPECT_EQ(t.UseSecondWindow, 1);
    }
    EXPECT_EQ(SecondWindowOf(t), 0x100u);
    EXPECT_EQ(t.UseSecondWindow, 0);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"UpWindow2", "UpWindow2"}));
}

TEST(HotKeyList, EntryTextIgnoresCodesOutsideTheList) {
    EXPECT_EQ(EntryTextForCode(0), HotKeyName(0));
    EXPECT_EQ(EntryTextForCode(720), HotKeyName(720));
    // Codes outside the list, 721 and HK_TYPEKEY here, give no entry text.
    EXPECT_FALSE(EntryTextForCode(721));
    EXPECT_FALSE(EntryTextForCode(HK_TYPEKEY));
}

}  // namespace
