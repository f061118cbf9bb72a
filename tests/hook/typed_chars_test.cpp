// The library's reports of typed characters and of user activity, natively.
#include "hook/typed_chars.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>

#include "hook/field_groups.h"

namespace {

// Fixture that starts from a zeroed ActivationTable with Count 3 and HasTypeKeys 1, so typed keys
// are reported by default. It publishes that table through the kInit field groups, and tests then
// change it one byte at a time.
class TypedCharsTest : public testing::Test {
protected:
    TypedCharsTest() : source_(std::make_unique<ActivationTable>()) {
        // Zeroing first makes every field the fixture does not set start at 0, MacroInUse among
        // them, before the first publish.
        std::memset(source_.get(), 0, sizeof(ActivationTable));
        source_->Count = 3;
        source_->HasTypeKeys = 1;
        table_.Publish(*source_, field_groups::kInit.data(), field_groups::kInit.size());
    }

    // Writes one byte of the source table and republishes just that one-byte range, so table_
    // carries the new value without republishing the rest.
    void SetByte(std::size_t offset, std::uint8_t value) {
        reinterpret_cast<std::uint8_t*>(source_.get())[offset] = value;
        const LibraryTable::Range range{offset, 1};
        table_.Publish(*source_, &range, 1);
    }

    std::unique_ptr<ActivationTable> source_;
    LibraryTable table_;
};

// One row: the key event, the MacroInUse byte to set beforehand, whether a report must come, and
// the wParam and lParam it must carry when it does.
struct KeyCase {
    const char* name;
    TypedKeyEvent event;
    bool macroInUse;
    bool reported;
    std::uint32_t wParam;
    std::int32_t lParam;
};

class TypedCharReports : public TypedCharsTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(TypedCharReports, ReportOrSilence) {
    const KeyCase& c = GetParam();
    SetByte(offsetof(ActivationTable, MacroInUse), c.macroInUse ? 1 : 0);
    const auto post = TypedCharReport(table_, c.event);
    ASSERT_EQ(c.reported, post.has_value());
    if (!post) return;
    EXPECT_EQ(c.wParam, post->wParam);
    EXPECT_EQ(c.lParam, post->lParam);
}

// The rows show that silence from playback needs both the event's third flag and MacroInUse set;
// either one alone still reports. A -1 character from Shift or CapsLock gives nothing, but the
// left arrow's -1 reports wParam 1 with lParam 0. CapsLock on with 'S' gives wParam 2.
const KeyCase kKeyCases[] = {
    {"Letter", {'S', true, false, false, 's', false}, false, true, 0, 's'},
    {"LetterWithCapsLock", {'S', true, false, false, 'S', true}, false, true, 2, 'S'},
    {"Backspace", {0x08, true, false, false, 8, false}, false, true, 0, 8},
    {"Enter", {0x0D, true, false, false, 13, false}, false, true, 0, 13},
    {"KeyRelease", {'S', false, false, false, 's', false}, false, false, 0, 0},
    {"SwallowedHotKey", {'R', true, false, true, 'r', false}, false, false, 0, 0},
    {"Shift", {0xA0, true, false, false, -1, false}, false, false, 0, 0},
    {"CapsLock", {0x14, true, false, false, -1, false}, false, false, 0, 0},
    {"LeftArrowBreaksTheWord", {0x25, true, false, false, -1, false}, false, true, 1, 0},
    {"OwnPlaybackIsNoTyping", {0x08, true, true, false, 8, false}, true, false, 0, 0},
    {"OtherInjectedInput", {'S', true, true, false, 's', false}, false, true, 0, 's'},
    {"UserTypingDuringPlayback", {'S', true, false, false, 's', false}, true, true, 0, 's'},
    {"HighCharacter", {0xDE, true, false, false, 0xE9, false}, false, true, 0, 0xE9},
};

// Names each instance after its row, for example Cases/TypedCharReports.ReportOrSilence/Letter.
INSTANTIATE_TEST_SUITE_P(Cases, TypedCharReports, testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TypedCharsTest, NothingWithoutTypeKeysOrMacros) {
    const TypedKeyEvent letter{'S', true, false, false, 's', false};
    // With HasTypeKeys at 0, neither a key nor a mouse press is reported.
    SetByte(offsetof(ActivationTable, HasTypeKeys), 0);
    EXPECT_FALSE(TypedCharReport(table_, letter));
    EXPECT_FALSE(MouseDownReport(table_, false));

    SetByte(offsetof(ActivationTable, HasTypeKeys), 1);
    // Count is changed directly and republished through kNumKeys, so the test relies on that group
    // covering Count. A Count of 0 silences keys even with HasTypeKeys back at 1.
    source_->Count = 0;
    table_.Publish(*source_, field_groups::kNumKeys.data(), field_groups::kNumKeys.size());
    EXPECT_FALSE(TypedCharReport(table_, letter));
}

// A mouse press reports wParam 1, as the left arrow does. With MacroInUse set and the call's flag
// true, it stays silent.
TEST_F(TypedCharsTest, MouseButtonStartsTheWordAgain) {
    const auto post = MouseDownReport(table_, false);
    ASSERT_TRUE(post);
    EXPECT_EQ(1u, post->wParam);
    SetByte(offsetof(ActivationTable, MacroInUse), 1);
    EXPECT_FALSE(MouseDownReport(table_, true));
}


}  // namespace

namespace {

// Entries are keyed by the key plus four flags. ResetFor keeps them when given the same value
// again and drops them for a new one. A stored -1 is an answer of its own, distinct from kUnknown.
TEST(TypedCharCacheTest, RemembersPerKeyAndModifiersUntilTheLayoutChanges) {
    auto cache = std::make_unique<TypedCharCache>();
    cache->ResetFor(1);
    EXPECT_EQ(TypedCharCache::kUnknown, cache->Find('S', false, false, false, false));
    cache->Store('S', false, false, false, false, 's');
    cache->Store('S', true, false, false, false, 'S');
    cache->Store(0x25, false, false, false, false, -1);
    EXPECT_EQ('s', cache->Find('S', false, false, false, false));
    EXPECT_EQ('S', cache->Find('S', true, false, false, false));
    EXPECT_EQ(TypedCharCache::kUnknown, cache->Find('S', false, false, false, true));
    EXPECT_EQ(TypedCharCache::kUnknown, cache->Find('S', false, true, false, false));
    EXPECT_EQ(-1, cache->Find(0x25, false, false, false, false));

    cache->ResetFor(1);
    EXPECT_EQ('s', cache->Find('S', false, false, false, false));
    cache->ResetFor(2);
    EXPECT_EQ(TypedCharCache::kUnknown, cache->Find('S', false, false, false, false));
}

}  // namespace
