// What the hook library reports for the program's waits and its idle count.
#include "hook/wait_watch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>

#include "core/messages.h"
#include "hook/field_groups.h"

namespace {

// Fixture with every field zeroed, so no wait and no idle watch runs until a test sets one.
class WaitWatchTest : public testing::Test {
protected:
    WaitWatchTest() : source_(std::make_unique<ActivationTable>()) {
        std::memset(source_.get(), 0, sizeof(ActivationTable));
        table_.Publish(*source_, field_groups::kInit.data(), field_groups::kInit.size());
    }
    void SetByte(std::size_t offset, std::uint8_t value) {
        reinterpret_cast<std::uint8_t*>(source_.get())[offset] = value;
        // SetByte republishes the kWaits and kIdle groups plus the MouseSwapped byte, so any flag
        // a test sets through it must lie in one of those ranges to reach table_.
        table_.Publish(*source_, field_groups::kWaits.data(), field_groups::kWaits.size());
        table_.Publish(*source_, field_groups::kIdle.data(), field_groups::kIdle.size());
        const LibraryTable::Range swapped{offsetof(ActivationTable, MouseSwapped), 1};
        table_.Publish(*source_, &swapped, 1);
    }

    std::unique_ptr<ActivationTable> source_;
    LibraryTable table_;
    // Declared after table_, so table_ is already constructed when watch_ is built from it.
    WaitWatch watch_{table_};
};

// Renders each post as message minus kWmUser, wParam and lParam joined by colons, with posts
// separated by spaces. For example, a key A press gives "15:65:0 16:0:97", and an empty report
// gives "".
std::string Describe(const WatchReport& report) {
    std::string out;
    for (int i = 0; i < report.count; ++i) {
        const WatchPost& p = report.posts[i];
        if (!out.empty()) out += ' ';
        out += std::to_string(p.message - kWmUser) + ":" + std::to_string(p.wParam) + ":" + std::to_string(p.lParam);
    }
    return out;
}

// All fields are zero here, so every event gives an empty report and no characters are wanted.
TEST_F(WaitWatchTest, NothingIsReportedWhileNoWaitRuns) {
    EXPECT_EQ("", Describe(watch_.OnKey('A', true, false, 'a', 100)));
    EXPECT_EQ("", Describe(watch_.OnMouseButton(MouseButton::Left, true, false, 100)));
    EXPECT_EQ("", Describe(watch_.OnMouseMove(false, 100)));
    EXPECT_FALSE(watch_.WantsCharacters());
}

struct KeyCase {
    const char* name;
    std::uint32_t virtualKey;
    char character;
    bool injected;
    // Uses the same format that Describe produces; an empty string means no post at all.
    const char* expected;  // message-0x400:wParam:lParam
};

// Makes gtest print only the row's name when a parameter must be shown.
[[maybe_unused]] void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyWaitTest : public WaitWatchTest, public testing::WithParamInterface<KeyCase> {};

// With both waits on, a press gives message 15 with the virtual key and, for text characters,
// message 16 with the character in lParam. The release gives nothing.
TEST_P(KeyWaitTest, KeyAndTextWaitsSeeTheUsersKeys) {
    SetByte(offsetof(ActivationTable, KeyWait), 1);
    SetByte(offsetof(ActivationTable, TextWait), 1);
    const KeyCase& c = GetParam();
    EXPECT_EQ(c.expected, Describe(watch_.OnKey(c.virtualKey, true, c.injected, c.character, 100)));
    EXPECT_EQ("", Describe(watch_.OnKey(c.virtualKey, false, c.injected, c.character, 100)));
}

// Left and right modifier keys fold to the generic codes (0xA2 to 17, 0xA1 to 16, 0xA5 to 18).
// Backspace posts text but Enter does not. The character 0xE9 arrives as 233, so it is read
// unsigned. Injected keys post nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyWaitTest,
    testing::Values(KeyCase{"Letter", 'A', 'a', false, "15:65:0 16:0:97"}, KeyCase{"F5", 0x74, 0, false, "15:116:0"},
                    KeyCase{"LeftControlIsCtrl", 0xA2, 0, false, "15:17:0"},
                    KeyCase{"RightShiftIsShift", 0xA1, 0, false, "15:16:0"},
                    KeyCase{"RightAltIsAlt", 0xA5, 0, false, "15:18:0"},
                    KeyCase{"BackspaceIsText", 0x08, 8, false, "15:8:0 16:0:8"},
                    KeyCase{"EnterIsNoText", 0x0D, 13, false, "15:13:0"},
                    KeyCase{"HighCharacter", 0xDE, static_cast<char>(0xE9), false, "15:222:0 16:0:233"},
                    KeyCase{"PlayersOwnKey", 'A', 'a', true, ""}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Message 14 carries button 1, 2 or 3 on press only; injected presses are ignored. Once
// MouseSwapped is set, the physical left reports 2 and the right reports 1.
TEST_F(WaitWatchTest, MouseWaitReportsLogicalButtons) {
    SetByte(offsetof(ActivationTable, MouseWait), 1);
    EXPECT_EQ("14:1:0", Describe(watch_.OnMouseButton(MouseButton::Left, true, false, 1)));
    EXPECT_EQ("", Describe(watch_.OnMouseButton(MouseButton::Left, false, false, 1)));
    EXPECT_EQ("14:2:0", Describe(watch_.OnMouseButton(MouseButton::Right, true, false, 1)));
    EXPECT_EQ("14:3:0", Describe(watch_.OnMouseButton(MouseButton::Middle, true, false, 1)));
    EXPECT_EQ("", Describe(watch_.OnMouseButton(MouseButton::Left, true, true, 1)));
    SetByte(offsetof(ActivationTable, MouseSwapped), 1);
    EXPECT_EQ("14:2:0", Describe(watch_.OnMouseButton(MouseButton::Left, true, false, 1)));
    EXPECT_EQ("14:1:0", Describe(watch_.OnMouseButton(MouseButton::Right, true, false, 1)));
}

TEST_F(WaitWatchTest, ActivityIsReportedOncePerIntervalAcrossTheTickWrap) {
    SetByte(offsetof(ActivationTable, IdleWatch), 1);
    // Starts 256 ms below the 32-bit wrap, so the later times wrap to small values whenever the
    // interval is 256 ms or more.
    const std::uint32_t start = 0xFFFFFF00u;
    // The first activity reports 11 at once. Nothing more follows until a full interval has
    // passed, and the move with its flag set at that point is still not counted.
    EXPECT_EQ("11:0:0", Describe(watch_.OnMouseMove(false, start)));
    EXPECT_EQ("", Describe(watch_.OnKey('A', true, false, 'a', start + 10)));
    EXPECT_EQ("", Describe(watch_.OnMouseMove(true, start + WaitWatch::kActivityIntervalMs)));
    EXPECT_EQ("11:0:0", Describe(watch_.OnKey('A', true, false, 'a', start + WaitWatch::kActivityIntervalMs)));
    const std::uint32_t later = start + 2 * WaitWatch::kActivityIntervalMs;
    // A button release counts as activity too; it reports again one interval after the last
    // report.
    EXPECT_EQ("11:0:0", Describe(watch_.OnMouseButton(MouseButton::Left, false, false, later)));
}

}  // namespace
