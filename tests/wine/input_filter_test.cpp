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

// Letter keys use their uppercase character as the virtual-key code.
constexpr std::uint32_t kVkR = 'R';
constexpr std::uint32_t kVkA = 'A';
constexpr std::uint16_t kCtrlAltShiftR = 257;
constexpr std::uint16_t kAltR = 65;
constexpr std::uint16_t kCtrlLeftMouse = 701;
constexpr std::uint16_t kCtrlRightMouse = 708;

class InputFilterTest : public testing::Test {
protected:
    // The source table is zeroed and published with the kInit ranges, so each test starts from a
    // library copy with no hot keys in use and no macro running.
    InputFilterTest() : source_(std::make_unique<ActivationTable>()) {
        std::memset(source_.get(), 0, sizeof(ActivationTable));
        table_.Publish(*source_, field_groups::kInit.data(), field_groups::kInit.size());
    }

    // Each change goes into the source and is published as a one-byte range, so only that byte
    // reaches the library copy and values published earlier stay as they are.
    void SetByte(std::size_t offset, std::uint8_t value) {
        reinterpret_cast<std::uint8_t*>(source_.get())[offset] = value;
        const LibraryTable::Range range{offset, 1};
        table_.Publish(*source_, &range, 1);
    }
    // KeyInUse is indexed by hot-key code, so this marks the byte at KeyInUse + code.
    void UseHotKey(std::uint16_t code) { SetByte(offsetof(ActivationTable, KeyInUse) + code, 1); }
    void SetMacroInUse(std::uint8_t value) { SetByte(offsetof(ActivationTable, MacroInUse), value); }

    // injected marks events typed by a macro rather than by the user.
    FilterDecision Down(std::uint32_t vk, bool injected = false) { return filter_.OnKey(vk, true, injected); }
    FilterDecision Up(std::uint32_t vk, bool injected = false) { return filter_.OnKey(vk, false, injected); }

    std::unique_ptr<ActivationTable> source_;
    LibraryTable table_;
    // filter_ is built from table_, so table_ must be declared before it to be constructed first.
    InputFilter filter_{table_};
};

void ExpectPassedSilently(const FilterDecision& d) {
    EXPECT_FALSE(d.swallow);
    EXPECT_EQ(0, d.postCount);
}

// Only a key that completes a combination in KeyInUse is acted on; A, and R with no modifiers
// held, neither get swallowed nor post anything.
TEST_F(InputFilterTest, KeysWithoutCodePassSilently) {
    UseHotKey(kCtrlAltShiftR);
    ExpectPassedSilently(Down(kVkA));
    ExpectPassedSilently(Up(kVkA));
    ExpectPassedSilently(Down(kVkR));  // R alone is no hot key
    ExpectPassedSilently(Up(kVkR));
}

// The press posts one UM_HOTKEY with the code to the main window. Its repeats and its release are
// swallowed without posts, so the focused program sees none of that key.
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
    ExpectPassedSilently(Up(vk::kLControl));
    // Once its release has been swallowed, R is no longer tracked, and a new press with the
    // modifiers up passes.
    ExpectPassedSilently(Down(kVkR));
}

// The filter tells the macro's typing from the user's key by the injected flag: the injected R
// passes both ways, and the user's physical release is still swallowed.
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
    ExpectPassedSilently(Down(kVkR, true));
    ExpectPassedSilently(Up(kVkR, true));
    EXPECT_TRUE(Up(kVkR).swallow);
}

// No code is marked in KeyInUse, so even the full combination passes.
TEST_F(InputFilterTest, HotKeyNotInUsePasses) {
    Down(vk::kControl);
    Down(vk::kMenu);
    Down(vk::kShift);
    ExpectPassedSilently(Down(kVkR));
}

// CapsLock is tracked on presses only: the first press posts UM_CAPSLOCK with 1 and is not
// swallowed. Repeats and the release post nothing, and later hot keys carry kHotKeyCapsLockBit
// while it is on.
TEST_F(InputFilterTest, CapsLockTogglesOnPressOnlyAndMarksHotKeys) {
    UseHotKey(kCtrlAltShiftR);
    const FilterDecision on = Down(vk::kCapital);
    ASSERT_EQ(1, on.postCount);
    EXPECT_EQ(UM_CAPSLOCK, on.posts[0].message);
    EXPECT_EQ(1u, on.posts[0].wParam);
    EXPECT_FALSE(on.swallow);
    EXPECT_EQ(0, Down(vk::kCapital).postCount);  // auto-repeat
    EXPECT_EQ(0, Up(vk::kCapital).postCount);

    // The right-hand Ctrl and Alt and the left Shift lead to the same code as the left-hand keys
    // used elsewhere.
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

// Reset with true starts with CapsLock on, so the first press turns it off and posts 0.
TEST_F(InputFilterTest, CapsLockStartsFromTheStateGivenAtReset) {
    filter_.Reset(ModifierState{}, true);
    const FilterDecision off = Down(vk::kCapital);
    ASSERT_EQ(1, off.postCount);
    EXPECT_EQ(0u, off.posts[0].wParam);
}

// A physical hot key is still swallowed and reported while MacroInUse is set.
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

// While a macro plays, its injected hot keys pass. Its injected Execute key ends the macro: the
// key is swallowed, UM_NOTINUSE and then UM_WAITDONE are posted in that order, and MacroInUse is
// cleared.
TEST_F(InputFilterTest, MacroInUsePassesHotKeysUntilTheExecuteKey) {
    UseHotKey(kCtrlAltShiftR);
    SetMacroInUse(1);
    Down(vk::kControl);
    Down(vk::kMenu);
    Down(vk::kShift);
    ExpectPassedSilently(Down(kVkR, true));
    ExpectPassedSilently(Up(kVkR, true));

    const FilterDecision execute = Down(vk::kExecute, true);
    EXPECT_TRUE(execute.swallow);
    ASSERT_EQ(2, execute.postCount);
    EXPECT_EQ(UM_NOTINUSE, execute.posts[0].message);
    EXPECT_EQ(UM_WAITDONE, execute.posts[1].message);
    // The filter clears MacroInUse in the library copy itself, before any new publish.
    EXPECT_EQ(0, table_.ReadByte(offsetof(ActivationTable, MacroInUse)));
    EXPECT_TRUE(Up(vk::kExecute, true).swallow);

    // The physical modifiers pressed earlier are still down, so the user's R is reported again.
    const FilterDecision again = Down(kVkR);
    EXPECT_TRUE(again.swallow);
    ASSERT_EQ(1, again.postCount);
    EXPECT_EQ(UM_HOTKEY, again.posts[0].message);
}

// Ctrl+Break arrives as vk::kCancel; without a macro, or when injected, it passes.
TEST_F(InputFilterTest, OnlyThePhysicalCtrlBreakAbortsAndOnlyDuringAMacro) {
    Down(vk::kLControl);
    ExpectPassedSilently(Down(vk::kCancel));
    ExpectPassedSilently(Up(vk::kCancel));

    SetMacroInUse(1);
    ExpectPassedSilently(Down(vk::kCancel, true));
    ExpectPassedSilently(Up(vk::kCancel, true));

    const FilterDecision abort = Down(vk::kCancel);
    EXPECT_TRUE(abort.swallow);
    ASSERT_EQ(1, abort.postCount);
    EXPECT_EQ(UM_ABORT, abort.posts[0].message);
    // Ctrl released first: the key comes up as Pause, and that release is swallowed too.
    ExpectPassedSilently(Up(vk::kLControl));
    // Only the one pending release is swallowed; a fresh Pause press passes again.
    EXPECT_TRUE(Up(vk::kPause).swallow);
    ExpectPassedSilently(Down(vk::kPause));
}

// With UseSecondWindow set, any combination that has a code goes to the second window as
// UM_HOTKEYENTRY, even when nothing is marked in KeyInUse, and no mask is asked for.
TEST_F(InputFilterTest, SecondWindowTakesEveryCombinationWithACode) {
    SetByte(offsetof(ActivationTable, UseSecondWindow), 1);
    Down(vk::kControl);
    Down(vk::kShift);
    const FilterDecision entry = Down('F');
    EXPECT_TRUE(entry.swallow);
    ASSERT_EQ(1, entry.postCount);
    EXPECT_EQ(PostRequest::Target::SecondWindow, entry.posts[0].target);
    EXPECT_EQ(UM_HOTKEYENTRY, entry.posts[0].message);
    // 101 is the code expected for Ctrl+Shift+F.
    EXPECT_EQ(101u, entry.posts[0].wParam);
    EXPECT_FALSE(entry.maskModifierRelease);
}

// A hot key made with Alt alone still asks for maskModifierRelease.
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

    // With MouseSwapped set, the physical left button is reported with the right button's code.
    SetByte(offsetof(ActivationTable, MouseSwapped), 1);
    const FilterDecision swapped = filter_.OnMouseButton(MouseButton::Left, true);
    ASSERT_EQ(1, swapped.postCount);
    EXPECT_EQ(kCtrlRightMouse, swapped.posts[0].wParam);
    // Only one release is pending, so the second left-button release passes.
    EXPECT_TRUE(filter_.OnMouseButton(MouseButton::Left, false).swallow);
    ExpectPassedSilently(filter_.OnMouseButton(MouseButton::Left, false));
}

// During a macro, injected clicks pass even with injected Ctrl down, while the user's physical
// Ctrl-click on the same button is reported. The macro's click then passes while the user's
// release is still pending.
TEST_F(InputFilterTest, TheMacrosClicksPassButTheUsersHotKeyClickIsReportedDuringAMacro) {
    UseHotKey(kCtrlLeftMouse);
    SetMacroInUse(1);
    Down(vk::kLControl, true);
    ExpectPassedSilently(filter_.OnMouseButton(MouseButton::Left, true, true));
    ExpectPassedSilently(filter_.OnMouseButton(MouseButton::Left, false, true));
    Up(vk::kLControl, true);

    Down(vk::kLControl);
    const FilterDecision click = filter_.OnMouseButton(MouseButton::Left, true);
    EXPECT_TRUE(click.swallow);
    ASSERT_EQ(1, click.postCount);
    EXPECT_EQ(UM_HOTKEY, click.posts[0].message);
    // The macro's own click of that button passes while the user's release is pending.
    ExpectPassedSilently(filter_.OnMouseButton(MouseButton::Left, true, true));
    ExpectPassedSilently(filter_.OnMouseButton(MouseButton::Left, false, true));
    EXPECT_TRUE(filter_.OnMouseButton(MouseButton::Left, false).swallow);
}

//--- the library's table copy

TEST(LibraryTableTest, PublishCopiesOnlyTheGivenRanges) {
    // Filling the source with 0xAB shows which bytes get copied, since a fresh LibraryTable reads
    // 0 everywhere.
    auto source = std::make_unique<ActivationTable>();
    std::memset(source.get(), 0xAB, sizeof(ActivationTable));
    LibraryTable table;
    // kWindow2 covers the span from SecondWindow through UseCaptureWindow; the byte before it and
    // StopMouseButton stay 0.
    table.Publish(*source, field_groups::kWindow2.data(), field_groups::kWindow2.size());
    EXPECT_EQ(0, table.ReadByte(offsetof(ActivationTable, SecondWindow) - 1));
    for (std::size_t i = offsetof(ActivationTable, SecondWindow); i <= offsetof(ActivationTable, UseCaptureWindow); ++i)
        EXPECT_EQ(0xAB, table.ReadByte(i)) << i;
    EXPECT_EQ(0, table.ReadByte(offsetof(ActivationTable, StopMouseButton)));
}

TEST(LibraryTableTest, CaptureBlockLeavesHooksWindowsAndMacroInUseAlone) {
    auto source = std::make_unique<ActivationTable>();
    // With 0xFF in the source, each byte reads 0xFF if the kCapture ranges copied it and 0 if they
    // did not.
    std::memset(source.get(), 0xFF, sizeof(ActivationTable));
    LibraryTable table;
    table.Publish(*source, field_groups::kCapture.data(), field_groups::kCapture.size());
    for (std::size_t untouched : {offsetof(ActivationTable, CaptureOn), offsetof(ActivationTable, MouseHook),
                                  offsetof(ActivationTable, KeyboardHook) + 3, offsetof(ActivationTable, SecondWindow),
                                  offsetof(ActivationTable, UseCaptureWindow), offsetof(ActivationTable, MacroInUse),
                                  offsetof(ActivationTable, Kinds)})
        EXPECT_EQ(0, table.ReadByte(untouched)) << untouched;
    for (std::size_t copied : {offsetof(ActivationTable, CaptureIndex), offsetof(ActivationTable, DoubleAlt),
                               offsetof(ActivationTable, StopVirtualKey), offsetof(ActivationTable, CaptureWindowSize),
                               offsetof(ActivationTable, RecordTiming), offsetof(ActivationTable, CaptureWindowSize2),
                               offsetof(ActivationTable, IsNT), offsetof(ActivationTable, MouseSwapped)})
        EXPECT_EQ(0xFF, table.ReadByte(copied)) << copied;
}

TEST(LibraryTableTest, ItemCopiesEntryKOfEveryArrayAndIgnoresBadNumbers) {
    auto source = std::make_unique<ActivationTable>();
    std::memset(source.get(), 0x11, sizeof(ActivationTable));
    LibraryTable table;
    // Item numbers count from 1 up to 500; 0, 501 and 65535 must copy nothing, which the full zero
    // scan below checks.
    for (std::uint16_t bad : {std::uint16_t{0}, std::uint16_t{501}, std::uint16_t{65535}}) {
        const auto ranges = field_groups::Item(bad);
        table.Publish(*source, ranges.data(), ranges.size());
    }
    for (std::size_t i = 0; i < sizeof(ActivationTable); ++i) ASSERT_EQ(0, table.ReadByte(i)) << i;

    const auto ranges = field_groups::Item(500);
    table.Publish(*source, ranges.data(), ranges.size());
    // Item(500) copies entry index 499 of each array: Kinds has two bytes per entry, so its last
    // byte is at 2 * 499 + 1; ScopeTexts has 21 bytes per entry, ending at 21 * 499 + 20.
    EXPECT_EQ(0x11, table.ReadByte(offsetof(ActivationTable, Kinds) + 2 * 499 + 1));
    EXPECT_EQ(0x11, table.ReadByte(offsetof(ActivationTable, ScopeTexts) + 21 * 499 + 20));
    EXPECT_EQ(0x11, table.ReadByte(offsetof(ActivationTable, Actives) + 499));
    EXPECT_EQ(0x11, table.ReadByte(offsetof(ActivationTable, HotKeys) + 2 * 499));
    EXPECT_EQ(0x11, table.ReadByte(offsetof(ActivationTable, TopMost) + 499));
    // The neighbouring entry 498 and the Count field are not part of an item.
    EXPECT_EQ(0, table.ReadByte(offsetof(ActivationTable, TopMost) + 498));
    EXPECT_EQ(0, table.ReadByte(offsetof(ActivationTable, Count)));
}

TEST(LibraryTableTest, ReadsLittleEndianWordsAndRejectsOffsetsPastTheEnd) {
    auto source = std::make_unique<ActivationTable>();
    std::memset(source.get(), 0, sizeof(ActivationTable));
    // Read back least significant byte first, the stored bytes 45 23 01 00 give 0x00012345.
    source->MainWindow = 0x00012345u;
    LibraryTable table;
    table.Publish(*source, field_groups::kWindow.data(), field_groups::kWindow.size());
    std::uint32_t value = 0;
    ASSERT_TRUE(table.ReadUint32(offsetof(ActivationTable, MainWindow), value));
    EXPECT_EQ(0x00012345u, value);
    // A four-byte read at sizeof - 3 would cross the end, so it fails; a byte read at sizeof gives
    // 0.
    EXPECT_FALSE(table.ReadUint32(sizeof(ActivationTable) - 3, value));
    EXPECT_EQ(0, table.ReadByte(sizeof(ActivationTable)));
    const LibraryTable::Range outside{sizeof(ActivationTable) - 2, 4};
    table.Publish(*source, &outside, 1);  // ignored, not a write past the end
}

TEST(LibraryTableTest, ReaderNeverSeesAHalfWrittenWord) {
    auto first = std::make_unique<ActivationTable>();
    auto second = std::make_unique<ActivationTable>();
    std::memset(first.get(), 0, sizeof(ActivationTable));
    std::memset(second.get(), 0, sizeof(ActivationTable));
    first->MainWindow = 0x11111111u;
    second->MainWindow = 0x22222222u;
    LibraryTable table;
    table.Publish(*first, field_groups::kWindow.data(), field_groups::kWindow.size());

    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 20000; ++i) {
            // Odd i picks first and even i picks second, so every publish changes all four bytes
            // between the 0x11 and 0x22 patterns.
            const ActivationTable& next = (i % 2) ? *first : *second;
            table.Publish(next, field_groups::kWindow.data(), field_groups::kWindow.size());
        }
        done = true;
    });
    int torn = 0;
    while (!done) {
        std::uint32_t value = 0;
        // This reads offset 0 as MainWindow's word; any value other than the two whole patterns
        // counts as torn.
        if (table.ReadUint32(0, value) && value != 0x11111111u && value != 0x22222222u) ++torn;
    }
    writer.join();
    EXPECT_EQ(0, torn);
}

}  // namespace
