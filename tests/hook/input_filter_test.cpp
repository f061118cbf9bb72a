// The hook library's decisions, natively: which events are swallowed and what is posted.
#include "hook/input_filter.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <atomic>
#include <memory>
#include <thread>

#include "core/messages.h"
#include "hook/field_groups.h"
#include "hook/library_table.h"

namespace {

constexpr InputSource kOwn = InputSource::ThisProgram;
constexpr InputSource kOther = InputSource::OtherProgram;
constexpr std::uint32_t kVkR = 'R';
constexpr std::uint32_t kVkA = 'A';
constexpr std::uint16_t kCtrlAltShiftR = 257;
constexpr std::uint16_t kAltR = 65;
constexpr std::uint16_t kCtrlLeftMouse = 701;
constexpr std::uint16_t kCtrlRightMouse = 708;

class InputFilterTest : public testing::Test {
protected:
    InputFilterTest() : source_(std::make_unique<ActivationTable>()) {
        std::memset(source_.get(), 0, sizeof(ActivationTable));
        table_.Publish(*source_, field_groups::kInit.data(), field_groups::kInit.size());
    }

    void SetByte(std::size_t offset, std::uint8_t value) {
        reinterpret_cast<std::uint8_t*>(source_.get())[offset] = value;
        const LibraryTable::Range range{offset, 1};
        table_.Publish(*source_, &range, 1);
    }
    void UseHotKey(std::uint16_t code) { SetByte(offsetof(ActivationTable, KeyInUse) + code, 1); }
    void SetMacroInUse(std::uint8_t value) { SetByte(offsetof(ActivationTable, MacroInUse), value); }

    FilterDecision Down(std::uint32_t vk, InputSource source = InputSource::User) {
        return filter_.OnKey(vk, true, source);
    }
    FilterDecision Up(std::uint32_t vk, InputSource source = InputSource::User) {
        return filter_.OnKey(vk, false, source);
    }
    void SetWindow(std::size_t offset, std::uint32_t handle) {
        std::uint8_t* bytes = reinterpret_cast<std::uint8_t*>(source_.get()) + offset;
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(handle >> (8 * i));
        const LibraryTable::Range range{offset, 4};
        table_.Publish(*source_, &range, 1);
    }

    std::unique_ptr<ActivationTable> source_;
    LibraryTable table_;
    InputFilter filter_{table_};
};

void ExpectPassedSilently(const FilterDecision& d) {
    EXPECT_FALSE(d.swallow);
    EXPECT_EQ(0, d.postCount);
}

TEST_F(InputFilterTest, KeysWithoutCodePassSilently) {
    UseHotKey(kCtrlAltShiftR);
    ExpectPassedSilently(Down(kVkA));
    ExpectPassedSilently(Up(kVkA));
    ExpectPassedSilently(Down(kVkR));  // R alone is no hot key
    ExpectPassedSilently(Up(kVkR));
}

TEST_F(InputFilterTest, HotKeyInUseIsSwallowedWithItsRepeatsAndRelease) {
    UseHotKey(kCtrlAltShiftR);
    ExpectPassedSilently(Down(vk::kLControl));
    ExpectPassedSilently(Down(vk::kLMenu));
    ExpectPassedSilently(Down(vk::kRShift));

    const FilterDecision press = Down(kVkR);
    EXPECT_TRUE(press.swallow);
    ASSERT_EQ(1, press.postCount);
    EXPECT_EQ(PostRequest::Target::MainWindow, press.posts[0].target);
    EXPECT_EQ(UM_HOTKEY, press.posts[0].message);
    EXPECT_EQ(kCtrlAltShiftR, press.posts[0].wParam);
    EXPECT_TRUE(press.posts[0].lParamIsForeground);
    EXPECT_TRUE(press.maskModifierRelease);

    const FilterDecision repeat = Down(kVkR);
    EXPECT_TRUE(repeat.swallow);
    EXPECT_EQ(0, repeat.postCount);
    const FilterDecision release = Up(kVkR);
    EXPECT_TRUE(release.swallow);
    EXPECT_EQ(0, release.postCount);
    // The next, unrelated R passes again.
    ExpectPassedSilently(Up(vk::kRShift));
    ExpectPassedSilently(Up(vk::kLMenu));
    EXPECT_FALSE(Up(vk::kLControl).swallow);
    ExpectPassedSilently(Down(kVkR));
}

TEST_F(InputFilterTest, TheMacrosOwnLetterPassesWhileTheUsersReleaseIsPending) {
    UseHotKey(kCtrlAltShiftR);
    Down(vk::kLControl);
    Down(vk::kLMenu);
    Down(vk::kRShift);
    EXPECT_TRUE(Down(kVkR).swallow);
    Up(vk::kRShift);
    Up(vk::kLMenu);
    Up(vk::kLControl);

    // The macro types an r before the user's R comes up.
    ExpectPassedSilently(Down(kVkR, kOwn));
    ExpectPassedSilently(Up(kVkR, kOwn));
    EXPECT_TRUE(Up(kVkR).swallow);
}

TEST_F(InputFilterTest, HotKeyNotInUsePasses) {
    Down(vk::kControl);
    Down(vk::kMenu);
    Down(vk::kShift);
    ExpectPassedSilently(Down(kVkR));
}

TEST_F(InputFilterTest, CapsLockTogglesOnPressOnlyAndMarksHotKeys) {
    UseHotKey(kCtrlAltShiftR);
    const FilterDecision on = Down(vk::kCapital);
    ASSERT_EQ(1, on.postCount);
    EXPECT_EQ(UM_CAPSLOCK, on.posts[0].message);
    EXPECT_EQ(1u, on.posts[0].wParam);
    EXPECT_FALSE(on.swallow);
    EXPECT_EQ(0, Down(vk::kCapital).postCount);  // auto-repeat
    EXPECT_EQ(0, Up(vk::kCapital).postCount);

    Down(vk::kRControl);
    Down(vk::kRMenu);
    Down(vk::kLShift);
    const FilterDecision hotKey = Down(kVkR);
    ASSERT_EQ(1, hotKey.postCount);
    EXPECT_EQ(kCtrlAltShiftR | kHotKeyCapsLockBit, hotKey.posts[0].wParam);

    const FilterDecision off = Down(vk::kCapital);
    ASSERT_EQ(1, off.postCount);
    EXPECT_EQ(0u, off.posts[0].wParam);
}

TEST_F(InputFilterTest, CapsLockStartsFromTheStateGivenAtReset) {
    filter_.Reset(ModifierState{}, true);
    const FilterDecision off = Down(vk::kCapital);
    ASSERT_EQ(1, off.postCount);
    EXPECT_EQ(0u, off.posts[0].wParam);
}

TEST_F(InputFilterTest, TheUsersHotKeyIsStillReportedWhileAMacroPlays) {
    UseHotKey(kCtrlAltShiftR);
    SetMacroInUse(1);
    Down(vk::kControl);
    Down(vk::kMenu);
    Down(vk::kShift);
    const FilterDecision press = Down(kVkR);
    EXPECT_TRUE(press.swallow);
    ASSERT_EQ(1, press.postCount);
    EXPECT_EQ(UM_HOTKEY, press.posts[0].message);
    EXPECT_TRUE(Up(kVkR).swallow);
}

TEST_F(InputFilterTest, MacroInUsePassesHotKeysUntilTheExecuteKey) {
    UseHotKey(kCtrlAltShiftR);
    SetMacroInUse(1);
    Down(vk::kControl);
    Down(vk::kMenu);
    Down(vk::kShift);
    ExpectPassedSilently(Down(kVkR, kOwn));
    ExpectPassedSilently(Up(kVkR, kOwn));

    const FilterDecision execute = Down(vk::kExecute, kOwn);
    EXPECT_TRUE(execute.swallow);
    ASSERT_EQ(2, execute.postCount);
    EXPECT_EQ(UM_NOTINUSE, execute.posts[0].message);
    EXPECT_EQ(UM_WAITDONE, execute.posts[1].message);
    EXPECT_EQ(0, table_.ReadByte(offsetof(ActivationTable, MacroInUse)));
    EXPECT_EQ(1, source_->MacroInUse);  // the library's own clear; the program's table is its own
    EXPECT_TRUE(Up(vk::kExecute, kOwn).swallow);

    const FilterDecision again = Down(kVkR);
    EXPECT_TRUE(again.swallow);
    ASSERT_EQ(1, again.postCount);
    EXPECT_EQ(UM_HOTKEY, again.posts[0].message);
}

TEST_F(InputFilterTest, OnlyThePhysicalCtrlBreakAbortsAndOnlyDuringAMacro) {
    Down(vk::kLControl);
    ExpectPassedSilently(Down(vk::kCancel));
    ExpectPassedSilently(Up(vk::kCancel));

    SetMacroInUse(1);
    ExpectPassedSilently(Down(vk::kCancel, kOwn));
    ExpectPassedSilently(Up(vk::kCancel, kOwn));

    const FilterDecision abort = Down(vk::kCancel);
    EXPECT_TRUE(abort.swallow);
    ASSERT_EQ(1, abort.postCount);
    EXPECT_EQ(UM_ABORT, abort.posts[0].message);
    // Ctrl released first: the key comes up as Pause, and that release is swallowed too.
    ExpectPassedSilently(Up(vk::kLControl));
    EXPECT_TRUE(Up(vk::kPause).swallow);
    ExpectPassedSilently(Down(vk::kPause));
}

TEST_F(InputFilterTest, SecondWindowTakesEveryCombinationWithACode) {
    SetByte(offsetof(ActivationTable, UseSecondWindow), 1);
    Down(vk::kControl);
    Down(vk::kShift);
    const FilterDecision entry = Down('F');
    EXPECT_TRUE(entry.swallow);
    ASSERT_EQ(1, entry.postCount);
    EXPECT_EQ(PostRequest::Target::SecondWindow, entry.posts[0].target);
    EXPECT_EQ(UM_HOTKEYENTRY, entry.posts[0].message);
    EXPECT_EQ(101u, entry.posts[0].wParam);
    EXPECT_FALSE(entry.maskModifierRelease);
}

TEST_F(InputFilterTest, AltAndWinHotKeysAskForAMaskKey) {
    UseHotKey(kAltR);
    Down(vk::kMenu);
    EXPECT_TRUE(Down(kVkR).maskModifierRelease);
}

TEST_F(InputFilterTest, MouseButtonsFollowTheSwappedSetting) {
    UseHotKey(kCtrlLeftMouse);
    UseHotKey(kCtrlRightMouse);
    Down(vk::kLControl);
    const FilterDecision left = filter_.OnMouseButton(MouseButton::Left, true);
    EXPECT_TRUE(left.swallow);
    ASSERT_EQ(1, left.postCount);
    EXPECT_EQ(kCtrlLeftMouse, left.posts[0].wParam);
    EXPECT_TRUE(filter_.OnMouseButton(MouseButton::Left, false).swallow);

    SetByte(offsetof(ActivationTable, MouseSwapped), 1);
    const FilterDecision swapped = filter_.OnMouseButton(MouseButton::Left, true);
    ASSERT_EQ(1, swapped.postCount);
    EXPECT_EQ(kCtrlRightMouse, swapped.posts[0].wParam);
    EXPECT_TRUE(filter_.OnMouseButton(MouseButton::Left, false).swallow);
    ExpectPassedSilently(filter_.OnMouseButton(MouseButton::Left, false));
}

TEST_F(InputFilterTest, TheMacrosClicksPassButTheUsersHotKeyClickIsReportedDuringAMacro) {
    UseHotKey(kCtrlLeftMouse);
    SetMacroInUse(1);
    Down(vk::kLControl, kOwn);
    ExpectPassedSilently(filter_.OnMouseButton(MouseButton::Left, true, kOwn));
    ExpectPassedSilently(filter_.OnMouseButton(MouseButton::Left, false, kOwn));
    Up(vk::kLControl, kOwn);

    Down(vk::kLControl);
    const FilterDecision click = filter_.OnMouseButton(MouseButton::Left, true);
    EXPECT_TRUE(click.swallow);
    ASSERT_EQ(1, click.postCount);
    EXPECT_EQ(UM_HOTKEY, click.posts[0].message);
    // The macro's own click of that button passes while the user's release is pending.
    ExpectPassedSilently(filter_.OnMouseButton(MouseButton::Left, true, kOwn));
    ExpectPassedSilently(filter_.OnMouseButton(MouseButton::Left, false, kOwn));
    EXPECT_TRUE(filter_.OnMouseButton(MouseButton::Left, false).swallow);
}

//--- whatever started the macro, its own input passes

TEST_F(InputFilterTest, TheProgramsOwnKeysPassEvenWithoutTheHandshake) {
    // A Window Title macro, or one whose handshake a stale time-out ended: MacroInUse is 0.
    UseHotKey(kCtrlAltShiftR);
    Down(vk::kControl, kOwn);
    Down(vk::kMenu, kOwn);
    Down(vk::kShift, kOwn);
    ExpectPassedSilently(Down(kVkR, kOwn));
    ExpectPassedSilently(Up(kVkR, kOwn));
    ExpectPassedSilently(Down(vk::kCancel, kOwn));
}

TEST_F(InputFilterTest, AnotherProgramsInjectedHotKeyIsReportedLikeTheUsers) {
    UseHotKey(kCtrlAltShiftR);
    SetMacroInUse(1);
    Down(vk::kControl, kOther);
    Down(vk::kMenu, kOther);
    Down(vk::kShift, kOther);
    const FilterDecision press = Down(kVkR, kOther);
    EXPECT_TRUE(press.swallow);
    ASSERT_EQ(1, press.postCount);
    EXPECT_EQ(UM_HOTKEY, press.posts[0].message);
    // Its release is its own: the program's R passes meanwhile.
    ExpectPassedSilently(Up(kVkR, kOwn));
    EXPECT_TRUE(Up(kVkR, kOther).swallow);
}

//--- one snapshot per decision

TEST_F(InputFilterTest, PostsCarryTheWindowsReadWithTheDecision) {
    SetWindow(offsetof(ActivationTable, MainWindow), 0x1111);
    SetWindow(offsetof(ActivationTable, SecondWindow), 0x2222);
    UseHotKey(kCtrlAltShiftR);
    Down(vk::kControl);
    Down(vk::kMenu);
    Down(vk::kShift);
    const FilterDecision hotKey = Down(kVkR);
    ASSERT_EQ(1, hotKey.postCount);
    EXPECT_EQ(0x1111u, hotKey.posts[0].window);
    Up(kVkR);

    SetByte(offsetof(ActivationTable, UseSecondWindow), 1);
    const FilterDecision entry = Down(kVkR);
    ASSERT_EQ(1, entry.postCount);
    EXPECT_EQ(UM_HOTKEYENTRY, entry.posts[0].message);
    EXPECT_EQ(0x2222u, entry.posts[0].window);
}

TEST_F(InputFilterTest, AnUnrelatedPublishDoesNotUndoTheHandshakesEnd) {
    UseHotKey(kCtrlAltShiftR);
    SetMacroInUse(1);
    Down(vk::kExecute, kOwn);
    Up(vk::kExecute, kOwn);
    // The program publishes its window fields from a table that still says MacroInUse = 1.
    SetWindow(offsetof(ActivationTable, SecondWindow), 0x2222);
    ExpectPassedSilently(Down(vk::kCancel));  // no macro in use: Ctrl+Break is the target's
    Up(vk::kCancel);
    SetMacroInUse(1);  // the next macro
    EXPECT_EQ(UM_ABORT, Down(vk::kCancel).posts[0].message);
}

//--- the hot key's modifiers going up

TEST_F(InputFilterTest, TheReleaseOfAClaimedHotKeysModifiersIsReportedOnce) {
    SetWindow(offsetof(ActivationTable, MainWindow), 0x1111);
    UseHotKey(kCtrlAltShiftR);
    Down(vk::kLControl);
    Down(vk::kLMenu);
    Down(vk::kLShift);
    Down(kVkR);
    ExpectPassedSilently(Up(vk::kLShift));
    ExpectPassedSilently(Up(vk::kLMenu));
    EXPECT_TRUE(Up(kVkR).swallow);
    const FilterDecision last = Up(vk::kLControl);
    EXPECT_FALSE(last.swallow);
    ASSERT_EQ(1, last.postCount);
    EXPECT_EQ(UM_MODIFIERSUP, last.posts[0].message);
    EXPECT_EQ(0x1111u, last.posts[0].window);

    // Modifiers that went up without a claimed hot key report nothing.
    Down(vk::kLControl);
    Down(kVkA);
    Up(kVkA);
    ExpectPassedSilently(Up(vk::kLControl));
}

TEST_F(InputFilterTest, AHotKeyWithoutModifiersAsksForNoReleaseReport) {
    DecipheredKey f5;
    f5.virtualKey = 0x74;
    const std::optional<std::uint16_t> kF5 = HotKeyCodeFor(f5);
    ASSERT_TRUE(kF5.has_value());
    UseHotKey(*kF5);
    ASSERT_TRUE(Down(0x74).swallow);
    Up(0x74);
    Down(vk::kLShift);
    ExpectPassedSilently(Up(vk::kLShift));
}

}  // namespace
