/*
 * Tests how SetHotKeys rebuilds the per-code KeyInUse bytes and the HasTypeKeys flag of an
 * ActivationTable from its first Count entries, and how FillTableEntry and FillSettingsEntry copy
 * one macro record into the table and settings at a 1-based record number. The fixture's Add
 * appends entries and raises Count, so each test builds the table in order before calling
 * SetHotKeys with a fake hook library that records the calls it gets. Record numbers 0 and 501
 * fall outside the index and must change nothing.
 */
#include "storage/activation_index.h"

#include <gtest/gtest.h>

#include <memory>

#include "fakes/fake_hook_library.h"
#include "storage/hot_key_codes.h"
#include "storage_test_support.h"

namespace {

class SetHotKeysTest : public ::testing::Test {
protected:
    std::unique_ptr<ActivationTable> table = std::make_unique<ActivationTable>();
    FakeHookLibrary hooks;

    // Add writes at index Count and then increments it, so entries fill from index 0 in call
    // order.
    void Add(std::uint16_t code, std::uint8_t active) {
        const int i = table->Count++;
        table->HotKeys[i] = code;
        table->Actives[i] = active;
    }
};

// Two entries share code 262 and only one is active; the byte must stay set, and the hooks see
// exactly one UpKeys call.
TEST_F(SetHotKeysTest, SharedHotKeyStaysInUseWhileOneMacroIsActive) {
    Add(262, 1);
    Add(262, 0);
    SetHotKeys(*table, hooks);
    EXPECT_EQ(table->KeyInUse[262], 1);
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"UpKeys"});
}

// SetHotKeys clears a byte set by an earlier call once no active entry carries that code.
TEST_F(SetHotKeysTest, DeactivatedHotKeyIsReleased) {
    table->KeyInUse[100] = 1;  // left over from before the change
    Add(100, 0);
    Add(5, 1);
    SetHotKeys(*table, hooks);
    EXPECT_EQ(table->KeyInUse[100], 0);
    EXPECT_EQ(table->KeyInUse[5], 1);
}

// HasTypeKeys counts an HK_TYPEKEY entry even when it is inactive; setting Count to 0 and calling
// again clears the flag, so it is recomputed on each call rather than only raised.
TEST_F(SetHotKeysTest, InactiveTypeKeyStillCounts) {
    Add(HK_TYPEKEY, 0);
    SetHotKeys(*table, hooks);
    EXPECT_EQ(table->HasTypeKeys, 1);

    table->Count = 0;
    SetHotKeys(*table, hooks);
    EXPECT_EQ(table->HasTypeKeys, 0);
}

// Special codes and the out-of-range 721 and 65535 must set no byte, while 720, the last code with
// a byte, does; CaptureOn staying 0 shows that 721 writes nothing just past the array.
TEST_F(SetHotKeysTest, SpecialAndDamagedCodesSetNoByte) {
    for (std::uint16_t code : {HK_TIMED, HK_TYPEKEY, HK_WINDOWTITLE, HK_NONE, std::uint16_t{721}, std::uint16_t{65535}})
        Add(code, 1);
    Add(720, 1);
    SetHotKeys(*table, hooks);
    int inUse = 0;
    // Summing every byte counts the codes in use, so 1 means that only 720 was set.
    for (std::uint8_t b : table->KeyInUse) inUse += b;
    EXPECT_EQ(inUse, 1);
    EXPECT_EQ(table->KeyInUse[720], 1);
    EXPECT_EQ(table->CaptureOn, 0);  // the byte right after KeyInUse
}

TEST_F(SetHotKeysTest, OnlyEntriesUpToCountAreRead) {
    Add(7, 1);
    table->HotKeys[1] = 8;  // a stale entry beyond Count
    table->Actives[1] = 1;
    SetHotKeys(*table, hooks);
    EXPECT_EQ(table->KeyInUse[7], 1);
    EXPECT_EQ(table->KeyInUse[8], 0);
}

// Window kind is stored as 2, and the 22-character scope keeps only its first 20 characters.
TEST(FillEntry, CopiesTheIndexFieldsWithScopeCutTo20) {
    auto table = std::make_unique<ActivationTable>();
    auto settings = std::make_unique<Settings>();
    MacroSpec spec;
    spec.nickname = "Open the mail";
    spec.kind = MacroKind::Window;
    spec.hotKey = 331;
    spec.scope = "Inbox - Mail Program 9";  // 22 characters
    spec.active = 0;
    spec.typeKey = "abc";
    MacroRecord record = MakeMacro(spec);
    record.TopMostOnly = 1;

    // Record number 3 lands in array index 2 of the table.
    FillTableEntry(*table, 3, record);
    FillSettingsEntry(*settings, 3, record);

    EXPECT_EQ(table->Kinds[2], 2);
    EXPECT_EQ(ScopeTextOf(*table, 3), "Inbox - Mail Program");
    EXPECT_EQ(table->Actives[2], 0);
    EXPECT_EQ(table->HotKeys[2], 331);
    EXPECT_EQ(table->TopMost[2], 1);
    EXPECT_EQ(Nickname(*settings, 3), "Open the mail");
    EXPECT_EQ(TypeKeyTextOf(*settings, 3), "abc");
}

// Neither fill nor TpwUpItem may act on record numbers 0 or 501; the byte-for-byte compare against
// a fresh table and the empty hook call list show that nothing changed.
TEST(FillEntry, IgnoresRecordNumbersOutsideTheIndex) {
    auto table = std::make_unique<ActivationTable>();
    const auto before = std::make_unique<ActivationTable>();
    FakeHookLibrary hooks;
    const MacroRecord record = MakeMacro("x", 1);
    FillTableEntry(*table, 0, record);
    FillTableEntry(*table, 501, record);
    TpwUpItem(hooks, *table, 501);
    EXPECT_EQ(std::memcmp(table.get(), before.get(), sizeof(ActivationTable)), 0);
    EXPECT_TRUE(hooks.calls.empty());
}

}  // namespace
