// The library's copy of the table: what a publish copies, the library's own handshake
// clears, and readers that overlap publishes on another thread.
#include "hook/library_table.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <memory>
#include <thread>

#include "hook/field_groups.h"

namespace {

std::unique_ptr<ActivationTable> Filled(std::uint8_t byte) {
    auto table = std::make_unique<ActivationTable>();
    std::memset(table.get(), byte, sizeof(ActivationTable));
    return table;
}

template <std::size_t N>
void Publish(LibraryTable& table, const ActivationTable& source, const std::array<LibraryTable::Range, N>& ranges) {
    table.Publish(source, ranges.data(), ranges.size());
}

TEST(LibraryTableTest, PublishCopiesOnlyTheGivenRanges) {
    auto source = Filled(0xAB);
    LibraryTable table;
    Publish(table, *source, field_groups::kWindow2);
    EXPECT_EQ(0, table.ReadByte(offsetof(ActivationTable, SecondWindow) - 1));
    for (std::size_t i = offsetof(ActivationTable, SecondWindow); i <= offsetof(ActivationTable, UseCaptureWindow); ++i)
        EXPECT_EQ(0xAB, table.ReadByte(i)) << i;
    EXPECT_EQ(0, table.ReadByte(offsetof(ActivationTable, StopMouseButton)));
}

TEST(LibraryTableTest, PublishesBuildOnEachOther) {
    LibraryTable table;
    auto first = Filled(0x11);
    auto second = Filled(0x22);
    Publish(table, *first, field_groups::kWindow);
    Publish(table, *second, field_groups::kInUse);
    Publish(table, *second, field_groups::kIdle);
    // Each publish starts from everything published before, whichever copy it fills.
    EXPECT_EQ(0x11111111u, table.ReadUint32(offsetof(ActivationTable, MainWindow)));
    EXPECT_EQ(0x22, table.ReadByte(offsetof(ActivationTable, MacroInUse)));
    EXPECT_EQ(0x22, table.ReadByte(offsetof(ActivationTable, IdleWatch)));
}

TEST(LibraryTableTest, CaptureBlockLeavesHooksWindowsAndMacroInUseAlone) {
    auto source = Filled(0xFF);
    LibraryTable table;
    Publish(table, *source, field_groups::kCapture);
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
    auto source = Filled(0x11);
    LibraryTable table;
    for (std::uint16_t bad : {std::uint16_t{0}, std::uint16_t{501}, std::uint16_t{65535}}) {
        const auto ranges = field_groups::Item(bad);
        table.Publish(*source, ranges.data(), ranges.size());
    }
    for (std::size_t i = 0; i < sizeof(ActivationTable); ++i) ASSERT_EQ(0, table.ReadByte(i)) << i;

    const auto ranges = field_groups::Item(500);
    table.Publish(*source, ranges.data(), ranges.size());
    EXPECT_EQ(0x11, table.ReadByte(offsetof(ActivationTable, Kinds) + 2 * 499 + 1));
    EXPECT_EQ(0x11, table.ReadByte(offsetof(ActivationTable, ScopeTexts) + 21 * 499 + 20));
    EXPECT_EQ(0x11, table.ReadByte(offsetof(ActivationTable, Actives) + 499));
    EXPECT_EQ(0x11, table.ReadByte(offsetof(ActivationTable, HotKeys) + 2 * 499));
    EXPECT_EQ(0x11, table.ReadByte(offsetof(ActivationTable, TopMost) + 499));
    EXPECT_EQ(0, table.ReadByte(offsetof(ActivationTable, TopMost) + 498));
    EXPECT_EQ(0, table.ReadByte(offsetof(ActivationTable, Count)));
}

TEST(LibraryTableTest, ReadsLittleEndianWordsAndIgnoresOffsetsPastTheEnd) {
    auto source = Filled(0);
    source->MainWindow = 0x00012345u;
    LibraryTable table;
    Publish(table, *source, field_groups::kWindow);
    EXPECT_EQ(0x00012345u, table.ReadUint32(offsetof(ActivationTable, MainWindow)));
    EXPECT_EQ(0u, table.ReadUint32(sizeof(ActivationTable) - 3));
    EXPECT_EQ(0, table.ReadByte(sizeof(ActivationTable)));
    const LibraryTable::Range outside{sizeof(ActivationTable) - 2, 4};
    table.Publish(*source, &outside, 1);  // ignored, not a write past the end
}

//--- the handshake bytes

TEST(LibraryTableTest, TheLibrarysClearHoldsUntilTheProgramPublishesTheByteAgain) {
    auto inUse = Filled(0);
    inUse->MacroInUse = 1;
    LibraryTable table;
    Publish(table, *inUse, field_groups::kInUse);
    const std::size_t macroInUse = offsetof(ActivationTable, MacroInUse);
    ASSERT_EQ(1, table.ReadByte(macroInUse));

    table.ClearHandshake(macroInUse);
    EXPECT_EQ(0, table.ReadByte(macroInUse));
    // Publishes of other fields, built from a copy that still holds 1, leave the clear alone.
    Publish(table, *inUse, field_groups::kWindow2);
    Publish(table, *inUse, field_groups::kKeys);
    EXPECT_EQ(0, table.ReadByte(macroInUse));
    // The next macro's handshake.
    Publish(table, *inUse, field_groups::kInUse);
    EXPECT_EQ(1, table.ReadByte(macroInUse));
}

TEST(LibraryTableTest, ClearingOneHandshakeLeavesTheOthers) {
    auto source = Filled(0);
    source->KeyWait = 1;
    source->TextWait = 1;
    LibraryTable table;
    Publish(table, *source, field_groups::kWaits);
    table.ClearHandshake(offsetof(ActivationTable, KeyWait));
    EXPECT_EQ(0, table.ReadByte(offsetof(ActivationTable, KeyWait)));
    EXPECT_EQ(1, table.ReadByte(offsetof(ActivationTable, TextWait)));
    table.ClearHandshake(offsetof(ActivationTable, Count));  // not a handshake byte: nothing happens
    Publish(table, *source, field_groups::kInit);
    EXPECT_EQ(1, table.ReadByte(offsetof(ActivationTable, KeyWait)));
}

//--- readers on the hook thread, publishes on the program's thread

// The writer publishes generation g as: SecondWindow = g, UseSecondWindow = g & 1,
// MainWindow = ~g, KeyInUse[0..3] = g's bytes. A reader must only ever see one
// generation's fields together, and generations never go backwards.
void WriteGeneration(ActivationTable& t, std::uint32_t g) {
    std::memcpy(t.SecondWindow, &g, 4);  // little-endian, as the table stores it
    t.UseSecondWindow = static_cast<std::uint8_t>(g & 1);
    t.MainWindow = ~g;
    std::memcpy(t.KeyInUse, &g, 4);
}

TEST(LibraryTableTest, ReadsOverlappingPublishesAlwaysSeeOnePublish) {
    LibraryTable table;
    auto source = Filled(0);
    WriteGeneration(*source, 0);
    Publish(table, *source, field_groups::kInit);

    std::atomic<bool> stop{false};
    std::atomic<std::uint32_t> published{0};
    std::thread writer([&] {
        auto next = Filled(0);
        for (std::uint32_t g = 1; !stop.load(std::memory_order_relaxed); ++g) {
            WriteGeneration(*next, g);
            // Two publishes for one generation: the fields arrive through different groups.
            Publish(table, *next, field_groups::kWindow2);
            const std::array both{field_groups::kWindow[0], field_groups::kKeys[0]};
            Publish(table, *next, both);
            published.store(g, std::memory_order_release);
        }
    });

    struct Seen {
        std::uint32_t second, main, keys;
        std::uint8_t use;
    };
    int mixed = 0, backwards = 0;
    std::uint32_t last = 0;
    std::uint64_t reads = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Until the readers have provably overlapped publishes (and at least a few thousand reads).
    while ((table.OverlappedReads() < 50 || reads < 5000 || published.load(std::memory_order_relaxed) < 500) &&
           std::chrono::steady_clock::now() < deadline) {
        const Seen seen = table.Consistent([](const LibraryTable::View& view) {
            Seen s{};
            s.second = view.Uint32(offsetof(ActivationTable, SecondWindow));
            s.use = view.Byte(offsetof(ActivationTable, UseSecondWindow));
            s.main = view.Uint32(offsetof(ActivationTable, MainWindow));
            s.keys = view.Uint32(offsetof(ActivationTable, KeyInUse));
            return s;
        });
        ++reads;
        // The second publish of a generation may not have happened yet: main and keys may lag one behind.
        const std::uint32_t g = seen.second;
        if (seen.use != (g & 1) || (seen.main != ~g && seen.main != ~(g - 1)) || seen.keys != ~seen.main) ++mixed;
        if (g < last) ++backwards;
        last = g;
    }
    stop = true;
    writer.join();

    EXPECT_GE(table.OverlappedReads(), 50u) << "no read overlapped a publish: the test proved nothing";
    // The loop aims at 500 generations; a loaded machine (ThreadSanitizer on two busy cores)
    // may reach fewer in the time, and the overlapped reads above are what prove the point.
    EXPECT_GE(published.load(), 50u);
    EXPECT_EQ(0, mixed);
    EXPECT_EQ(0, backwards);
}

}  // namespace
