/*
 * Tests AddMacroModel over a ListIndex table. Arrange sets which controls the add form shows for
 * each activation choice. CheckBuildMenu decides whether a popup menu can be built on a key, and
 * CheckWriting validates the entry and writes the activation into a MacroRecord. Both checks
 * return a message on refusal and nothing otherwise. When nothing comes back, the declined flag
 * tells a No to the reserved-key warning, answered through FakeMessageBoxes, apart from an
 * acceptance.
 */
#include "dialogs/add_macro_model.h"

#include <gtest/gtest.h>

#include "fakes/fake_message_boxes.h"
#include "list_fixture.h"
#include "storage/macro_record_fields.h"

namespace {

using Choice = AddMacroModel::Choice;

TEST(AddMacroModelTest, TheChoiceArrangesTheForm) {
    // The TypeKey field holds 10 characters and the window title 20, and neither timed nor window
    // title entries capture a key.
    const auto keys = AddMacroModel::Arrange(Choice::HotKey);
    EXPECT_TRUE(keys.keyList && keys.capture && keys.scriptEditor && !keys.textField);
    const auto typeKey = AddMacroModel::Arrange(Choice::TypeKey);
    EXPECT_TRUE(typeKey.textField && typeKey.capture);
    EXPECT_EQ(typeKey.textLabel, "TypeKey Name");
    EXPECT_EQ(typeKey.textLimit, 10u);
    const auto title = AddMacroModel::Arrange(Choice::WindowTitle);
    EXPECT_EQ(title.textLimit, 20u);
    EXPECT_FALSE(title.capture);
    EXPECT_FALSE(AddMacroModel::Arrange(Choice::Timed).capture);
    const auto menu = AddMacroModel::Arrange(Choice::PopupMenu);
    EXPECT_TRUE(menu.keyList);
    EXPECT_FALSE(menu.scriptEditor || menu.capture);
    EXPECT_EQ(menu.enterCaption, "Build Menu");
}

TEST(AddMacroModelTest, BuildMenuNeedsMacrosAFreeKeyAndTheReservedAnswer) {
    // The only macro is a system one (kind 5), and the first refusal shows it is not a macro a
    // menu could hold.
    ListIndex index;
    index.Add(262, "Activate Tapwright", 5, "1");
    FakeMessageBoxes boxes;
    bool declined = false;
    EXPECT_EQ(AddMacroModel(*index.table).CheckBuildMenu(5, boxes, declined),
              "No macros have been defined yet.  A popup menu is created with existing macros.");
    index.Add(ListIndex::Key("F1"), "global", 1);
    const AddMacroModel model(*index.table);
    // ForceSpecific is true for a key a global macro already holds.
    EXPECT_TRUE(model.ForceSpecific(ListIndex::Key("F1")));
    EXPECT_EQ(model.CheckBuildMenu(std::nullopt, boxes, declined), "No hot key selected.  Please select one.");
    EXPECT_EQ(model.CheckBuildMenu(ListIndex::Key("F1"), boxes, declined),
              "Selected Hot Key is already either a GLOBAL or Popup Menu Hot Key.  Hot Key cannot be added.");
    // Code 262 belongs to the system macro and is refused in the same words as a global key.
    EXPECT_EQ(model.CheckBuildMenu(262, boxes, declined),
              "Selected Hot Key is already either a GLOBAL or Popup Menu Hot Key.  Hot Key cannot be added.");
    // A reserved key asks first; answered No, the check returns no message but sets declined.
    boxes.answer = false;
    EXPECT_FALSE(model.CheckBuildMenu(89, boxes, declined).has_value());  // Alt+F6: the user said No
    EXPECT_TRUE(declined);
    // A free key is accepted and declined is cleared again, so each call sets it afresh.
    EXPECT_FALSE(model.CheckBuildMenu(ListIndex::Key("F2"), boxes, declined).has_value());
    EXPECT_FALSE(declined);
}

TEST(AddMacroModelTest, WritingChecksPutTheActivationIntoTheRecord) {
    ListIndex index;
    const AddMacroModel model(*index.table);
    FakeMessageBoxes boxes;
    bool declined = false;
    MacroRecord record{};
    EXPECT_EQ(model.CheckWriting(Choice::TypeKey, std::nullopt, "  ", record, boxes, declined),
              "No TypeKey name entered.");
    EXPECT_EQ(model.CheckWriting(Choice::WindowTitle, std::nullopt, "", record, boxes, declined),
              "No Window title has been entered.");
    // Blanks around the TypeKey text are trimmed before the 10-character cut: " abcdefghijkl "
    // becomes "abcdefghij".
    EXPECT_FALSE(model.CheckWriting(Choice::TypeKey, std::nullopt, " abcdefghijkl ", record, boxes, declined));
    EXPECT_EQ(ReadShortString(record.TypeKeyText), "abcdefghij");
    EXPECT_EQ(HotKeyCodeOf(record), HK_TYPEKEY);
    EXPECT_FALSE(model.CheckWriting(Choice::HotKey, ListIndex::Key("F3"), "", record, boxes, declined));
    EXPECT_EQ(HotKeyCodeOf(record), ListIndex::Key("F3"));
    index.Add(ListIndex::Key("F1"), "global", 1);
    const AddMacroModel withMacros(*index.table);
    EXPECT_FALSE(withMacros.CheckWriting(Choice::PopupMenu, ListIndex::Key("F4"), "", record, boxes, declined));
    EXPECT_EQ(HotKeyCodeOf(record), ListIndex::Key("F4"));
    // F1 is refused now that a global macro holds it, and the record keeps the F4 written by the
    // last accepted call.
    EXPECT_TRUE(withMacros.CheckWriting(Choice::PopupMenu, ListIndex::Key("F1"), "", record, boxes, declined));
    EXPECT_EQ(HotKeyCodeOf(record), ListIndex::Key("F4"));
}

}  // namespace
