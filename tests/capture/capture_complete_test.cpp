// "Capture Complete": its checks, in order, and what Ok stores.
#include <gtest/gtest.h>

#include <memory>

#include "capture/capture_complete.h"
#include "core/short_string.h"
#include "fakes/fake_message_boxes.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

namespace {

// Checks CaptureCompleteModel, the form that finishes a quick capture, against a record the quick
// capture left as a global TypeKey macro named "Capture" with TypeKey text "capture" and
// TopMostOnly set. Each test builds the model from the activation table, the settings and that
// record, changes its fields, then calls Apply with the foreground program and fake message boxes.
// Apply returns a Refusal with a message, the form field and a title, or nothing once the record
// is updated.
class CaptureCompleteTest : public ::testing::Test {
protected:
    // Both structures are reset before the global-scope flag is turned on, so every test starts
    // from an empty table.
    CaptureCompleteTest() : table_(std::make_unique<ActivationTable>()), settings_(std::make_unique<Settings>()) {
        *table_ = ActivationTable{};
        *settings_ = Settings{};
        settings_->Capture.Global = 1;
        WriteShortString(record_.Nickname, "Capture");
        WriteShortString(record_.TypeKeyText, "capture");
        SetHotKeyCode(record_, HK_TYPEKEY);
        SetKind(record_, MacroKind::Global);
        record_.TopMostOnly = 1;
    }
    // Count is raised first, so a macro's 1-based number k sits at array slot k - 1; the first
    // call fills slot 0 and leaves Count at 1.
    void AddMacro(std::uint16_t kind, std::uint16_t code) {
        const int k = ++table_->Count;
        table_->Kinds[k - 1] = kind;
        table_->HotKeys[k - 1] = code;
    }

    std::unique_ptr<ActivationTable> table_;
    std::unique_ptr<Settings> settings_;
    MacroRecord record_{};
    FakeMessageBoxes boxes_;
};

// The model opens on HotKey even though the record holds a TypeKey, and its scope follows
// Settings.Capture.Global. The client height depends only on the chosen type: 443, 204 or 178.
TEST_F(CaptureCompleteTest, StartsWithHotKeysAndTheScopeOfTheSettings) {
    CaptureCompleteModel model(*table_, *settings_, record_);
    EXPECT_EQ(model.type, CapturedMacroType::HotKey);
    EXPECT_TRUE(model.globalScope);
    EXPECT_EQ(model.nickname, "Capture");
    EXPECT_EQ(model.ClientHeight(), 443);
    model.type = CapturedMacroType::TypeKey;
    EXPECT_EQ(model.ClientHeight(), 204);
    model.type = CapturedMacroType::None;
    EXPECT_EQ(model.ClientHeight(), 178);
    settings_->Capture.Global = 0;
    EXPECT_FALSE(CaptureCompleteModel(*table_, *settings_, record_).globalScope);
}

// With no hot key picked, the refusal points at the HotKey field and the record keeps its TypeKey
// code.
TEST_F(CaptureCompleteTest, AHotKeyMustBeChosen) {
    CaptureCompleteModel model(*table_, *settings_, record_);
    const auto error = model.Apply(record_, "NOTEPAD.EXE", boxes_);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, (Refusal{"No hot key selected.  Please select one.",
                               static_cast<int>(CaptureCompleteField::HotKey), "Error"}));
    EXPECT_EQ(HotKeyCodeOf(record_), HK_TYPEKEY) << "nothing stored";
}

// Slot 0 holds code 5, so choosing it with global scope is refused. With program scope the same
// key is accepted, storing kind 3 and the program passed to Apply as the scope text.
TEST_F(CaptureCompleteTest, AGlobalHotKeyInUseIsKeptOnlyWithProgramScope) {
    AddMacro(4, 5);  // a popup menu on Ctrl+F
    CaptureCompleteModel model(*table_, *settings_, record_);
    model.hotKey = 5;
    const auto error = model.Apply(record_, "NOTEPAD.EXE", boxes_);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message,
              "A Global Hot Key is already in use for the selected hot key.  Please select a different one or choose "
              "the Program specific option.");
    EXPECT_EQ(error->field, static_cast<int>(CaptureCompleteField::HotKey));
    model.globalScope = false;
    EXPECT_FALSE(model.Apply(record_, "NOTEPAD.EXE", boxes_));
    EXPECT_EQ(HotKeyCodeOf(record_), 5);
    EXPECT_EQ(KindOf(record_), 3);
    EXPECT_EQ(ReadShortString(record_.ScopeText), "NOTEPAD.EXE");
}

// Code 89 needs a yes from the message box. A no gives a refusal with an empty message and the hot
// key field, so the form stays open. A yes stores the code, and global scope keeps kind 1.
TEST_F(CaptureCompleteTest, AReservedKeyAsksAndNoLeavesTheFormOpen) {
    CaptureCompleteModel model(*table_, *settings_, record_);
    model.hotKey = 89;  // Alt+F6
    boxes_.answer = false;
    const auto error = model.Apply(record_, "", boxes_);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->message.empty());
    EXPECT_EQ(error->field, static_cast<int>(CaptureCompleteField::HotKey));
    boxes_.answer = true;
    EXPECT_FALSE(model.Apply(record_, "", boxes_));
    EXPECT_EQ(HotKeyCodeOf(record_), 89);
    EXPECT_EQ(KindOf(record_), 1) << "Global keeps the kind the quick capture gave";
}

// A blank name is refused. Otherwise both names are trimmed and the TypeKey name is cut to ten
// characters: "  abcdefghijkl " trims to twelve letters and keeps "abcdefghij".
TEST_F(CaptureCompleteTest, TypeKeyNameIsTrimmedAndCut) {
    CaptureCompleteModel model(*table_, *settings_, record_);
    model.type = CapturedMacroType::TypeKey;
    model.typeKeyName = "   ";
    const auto error = model.Apply(record_, "", boxes_);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "No TypeKey name entered.");
    EXPECT_EQ(error->field, static_cast<int>(CaptureCompleteField::TypeKeyName));
    model.typeKeyName = "  abcdefghijkl ";
    model.nickname = "  My macro  ";
    EXPECT_FALSE(model.Apply(record_, "", boxes_));
    EXPECT_EQ(ReadShortString(record_.TypeKeyText), "abcdefghij");
    EXPECT_EQ(ReadShortString(record_.Nickname), "My macro");
    EXPECT_EQ(HotKeyCodeOf(record_), HK_TYPEKEY);
}

// Program scope stores the program passed to Apply, and the fixture's TopMostOnly flag survives.
TEST_F(CaptureCompleteTest, ProgramScopeWithATypeKeyTakesTheProgramOfTheEnd) {
    CaptureCompleteModel model(*table_, *settings_, record_);
    model.type = CapturedMacroType::TypeKey;
    model.typeKeyName = "sig";
    model.globalScope = false;
    EXPECT_FALSE(model.Apply(record_, "WORDPAD.EXE", boxes_));
    EXPECT_EQ(KindOf(record_), 3);
    EXPECT_EQ(ReadShortString(record_.ScopeText), "WORDPAD.EXE");
    EXPECT_EQ(record_.TopMostOnly, 1);
}

// None needs neither a key nor a name, stores HK_NONE and accepts an empty nickname.
TEST_F(CaptureCompleteTest, NoneNeedsNothing) {
    CaptureCompleteModel model(*table_, *settings_, record_);
    model.type = CapturedMacroType::None;
    model.nickname = "";
    EXPECT_FALSE(model.Apply(record_, "", boxes_));
    EXPECT_EQ(HotKeyCodeOf(record_), HK_NONE);
    EXPECT_EQ(ReadShortString(record_.Nickname), "");
}

}  // namespace
