/*
 * Tests CopyMoveModel. It is built over a ListIndex table with the record number of the macro
 * being copied or moved and a flag that makes it a move. Apply checks the chosen activation
 * against the other macros and asks through FakeMessageBoxes before a reserved key. It writes the
 * code and text into the MacroRecord only when done; a refusal leaves the record as it was and
 * carries its message. Allows tells which choices the source macro's kind permits.
 */
#include "dialogs/copy_move_model.h"

#include <gtest/gtest.h>

#include "fakes/fake_message_boxes.h"
#include "list_fixture.h"
#include "storage/macro_record_fields.h"

namespace {

// Builds a zeroed record with only the hot key code and the kind set.
MacroRecord RecordOf(std::uint16_t code, std::uint16_t kind) {
    MacroRecord r{};
    SetHotKeyCode(r, code);
    SetKind(r, kind);
    return r;
}

TEST(CopyMoveModelTest, EachChoiceChecksItsFieldAndWritesTheRecord) {
    ListIndex index;
    const int global = index.Add(ListIndex::Key("F1"), "global", 1);
    index.Add(ListIndex::Key("F2"), "menu", 4);
    index.Add(ListIndex::Key("F3"), "window", 2, "Notepad");
    index.Add(ListIndex::Key("F4"), "system", 5);
    FakeMessageBoxes boxes;
    // The source is record 1, the global macro on F1, and false makes this a copy.
    const CopyMoveModel copy(*index.table, global, false);
    EXPECT_EQ(copy.Caption(), "Copy Hot Key");
    using C = CopyMoveModel::Choice;

    struct Case {
        const char* name;
        C choice;
        std::optional<std::uint16_t> code;
        const char* entry;
        bool done;
        std::string message;
    };
    // Only the ends of a TypeKey entry are trimmed, so a blank inside counts as an invalid
    // character and gets this message.
    const std::string invalid =
        "The TypeKey name has invalid characters in it.  Valid characters are A - Z, a - z, 0 - 9 and ' ! @ # $ % ^ "
        "& _ = < > ? . ; , * - / +";
    // A popup menu's key blocks a global copy, while keys held by window or system macros do not;
    // the None choice needs no entry and succeeds with no message.
    const Case cases[] = {
        {"no key", C::HotKey, std::nullopt, "", false, "No hot key selected.  Please select one."},
        {"a popup menu's key", C::HotKey, ListIndex::Key("F2"), "", false,
         "A \"GLOBAL\" or \"POPUP MENU\" hot key already exists for this selection. The \"COPY\" did not take place."},
        {"a window macro's key is free for a global copy", C::HotKey, ListIndex::Key("F3"), "", true, ""},
        {"a system macro's key does not block a global copy", C::HotKey, ListIndex::Key("F4"), "", true, ""},
        {"empty TypeKey", C::TypeKey, std::nullopt, "   ", false, "No TypeKey name was entered."},
        {"TypeKey with a blank inside", C::TypeKey, std::nullopt, " a b ", false, invalid},
        {"TypeKey", C::TypeKey, std::nullopt, " sig! ", true, ""},
        {"empty title", C::WindowTitle, std::nullopt, "", false, "No Window Title was entered."},
        {"title", C::WindowTitle, std::nullopt, " Untitled - Notepad ", true, ""},
        {"none", C::None, std::nullopt, "", true, ""},
    };
    // Each case starts from a fresh record on F1 of kind 1, so a refusal can be checked as leaving
    // F1 in place.
    for (const Case& c : cases) {
        MacroRecord record = RecordOf(ListIndex::Key("F1"), 1);
        const auto outcome = copy.Apply(c.choice, c.code, c.entry, record, boxes);
        EXPECT_EQ(outcome.done, c.done) << c.name;
        EXPECT_EQ(outcome.message, c.message) << c.name;
        if (!c.done) {
            EXPECT_EQ(HotKeyCodeOf(record), ListIndex::Key("F1")) << c.name;
        }
    }
    // Starting from code 5 makes the change to HK_TYPEKEY visible; the entry " sig! " is stored
    // trimmed as "sig!".
    MacroRecord record = RecordOf(5, 1);
    ASSERT_TRUE(copy.Apply(C::TypeKey, std::nullopt, " sig! ", record, boxes).done);
    EXPECT_EQ(HotKeyCodeOf(record), HK_TYPEKEY);
    EXPECT_EQ(ReadShortString(record.TypeKeyText), "sig!");
    // A window title is written trimmed into ScopeText and the code becomes HK_WINDOWTITLE.
    ASSERT_TRUE(copy.Apply(C::WindowTitle, std::nullopt, " Untitled - Notepad ", record, boxes).done);
    EXPECT_EQ(ReadShortString(record.ScopeText), "Untitled - Notepad");
    EXPECT_EQ(HotKeyCodeOf(record), HK_WINDOWTITLE);
}

TEST(CopyMoveModelTest, WindowCopiesMayShareKeysAndMovesDoNotBlockThemselves) {
    ListIndex index;
    const int global = index.Add(ListIndex::Key("F1"), "global", 1);
    index.Add(ListIndex::Key("F2"), "menu", 4);
    FakeMessageBoxes boxes;
    // The record being written is a window macro (kind 2), which may take F2 even though a popup
    // menu holds it.
    MacroRecord window = RecordOf(ListIndex::Key("F5"), 2);
    EXPECT_TRUE(CopyMoveModel(*index.table, global, false)
                    .Apply(CopyMoveModel::Choice::HotKey, ListIndex::Key("F2"), "", window, boxes)
                    .done);

    const CopyMoveModel move(*index.table, global, true);
    EXPECT_EQ(move.Caption(), "Move Hot Key");
    MacroRecord self = RecordOf(ListIndex::Key("F1"), 1);
    // A move onto its own key F1 is accepted because the moved macro does not block itself; F2 is
    // still refused, with a message naming the move.
    EXPECT_TRUE(move.Apply(CopyMoveModel::Choice::HotKey, ListIndex::Key("F1"), "", self, boxes).done);
    const auto refused = move.Apply(CopyMoveModel::Choice::HotKey, ListIndex::Key("F2"), "", self, boxes);
    EXPECT_NE(refused.message.find("The \"MOVE\" did not take place."), std::string::npos);
}

TEST(CopyMoveModelTest, APopupMenuGetsOnlyAHotKeyOrNone) {
    ListIndex index;
    const int menu = index.Add(ListIndex::Key("F2"), "menu", 4);
    FakeMessageBoxes boxes;
    const CopyMoveModel copy(*index.table, menu, false);
    using C = CopyMoveModel::Choice;
    EXPECT_TRUE(copy.Allows(C::HotKey));
    EXPECT_TRUE(copy.Allows(C::None));
    // Each refused choice fails and leaves both the code and the TypeKey marker "Y" untouched.
    for (C refused : {C::TypeKey, C::Timed, C::WindowTitle}) {
        EXPECT_FALSE(copy.Allows(refused));
        MacroRecord record = RecordOf(ListIndex::Key("F2"), 4);
        WriteShortString(record.TypeKeyText, "Y");
        EXPECT_FALSE(copy.Apply(refused, std::nullopt, "abc", record, boxes).done);
        EXPECT_EQ(HotKeyCodeOf(record), ListIndex::Key("F2"));
        EXPECT_EQ(ReadShortString(record.TypeKeyText), "Y");
    }
    // Its own key belongs to a popup menu already: a copy needs another.
    MacroRecord record = RecordOf(ListIndex::Key("F2"), 4);
    EXPECT_FALSE(copy.Apply(C::HotKey, ListIndex::Key("F2"), "", record, boxes).done);
    EXPECT_TRUE(copy.Apply(C::HotKey, ListIndex::Key("F4"), "", record, boxes).done);
}

TEST(CopyMoveModelTest, AReservedKeyAsksFirst) {
    ListIndex index;
    const int k = index.Add(ListIndex::Key("F1"), "global", 1);
    FakeMessageBoxes boxes;
    // The fake answers No to the reserved-key question.
    boxes.answer = false;
    MacroRecord record = RecordOf(ListIndex::Key("F1"), 1);
    const auto outcome =
        CopyMoveModel(*index.table, k, false).Apply(CopyMoveModel::Choice::HotKey, 89, "", record, boxes);
    EXPECT_FALSE(outcome.done);
    // A declined warning is not done but, unlike a refusal, has no message; exactly one box was
    // shown and the record still holds F1.
    EXPECT_TRUE(outcome.message.empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(HotKeyCodeOf(record), ListIndex::Key("F1"));
}

}  // namespace
