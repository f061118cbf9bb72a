// The library's TypeKey watch: the index it reads, the queue the program takes, when it
// wakes the program, and both across threads (this file runs in the ThreadSanitizer tree).
#include "hook/type_key_watch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

TypedCharPost Char(char c, bool capsLock = false) {
    return TypedCharPost{capsLock ? 2u : 0u, static_cast<unsigned char>(c)};
}

// How many of the events typed woke the program.
int WakesTyping(TypeKeyWatch& watch, const std::string& text) {
    int wakes = 0;
    for (char c : text) wakes += watch.OnEvent(Char(c)) ? 1 : 0;
    return wakes;
}

std::string Drain(TypeKeyWatch& watch) {
    std::string out;
    TypedCharPost e;
    while (watch.Take(e)) out += e.wParam == 1 ? std::string("|") : std::string(1, static_cast<char>(e.lParam));
    return out;
}

TEST(TypeKeyIndexTest, FindsEveryEndingAndItsSuffixesOnly) {
    const std::vector<std::string> endings = {"sig", "//x", "abcdefghijklmnopqrst", "abcdefghijklmnopqrstu", "", "a"};
    const TypeKeyIndex index = BuildTypeKeyIndex(endings, false, true);
    EXPECT_EQ(4u, index.Count);  // empty and over 20 characters can never end the kept text
    const auto slot = [&](std::size_t i) { return index.Slots[i]; };
    struct Case {
        const char* typed;
        bool ends;
    } cases[] = {{"sig", true},
                 {"xxsig", true},
                 {"SIG", false},
                 {"si", false},
                 {"sigx", false},
                 {"a//x", true},
                 {"abcdefghijklmnopqrst", true},
                 {"ba", true},
                 {"", false},
                 {"b", false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.ends, EndsWithIndexed(c.typed, std::strlen(c.typed), index.LengthMask, true, slot)) << c.typed;

    const TypeKeyIndex upper = BuildTypeKeyIndex({"SIG"}, false, false);
    const auto upperSlot = [&](std::size_t i) { return upper.Slots[i]; };
    EXPECT_TRUE(EndsWithIndexed("xSiG", 4, upper.LengthMask, false, upperSlot));
}

TEST(TypeKeyIndexTest, ADamagedIndexIsReadWithoutHarm) {
    std::mt19937 random(7);
    TypeKeyTable table;
    for (int round = 0; round < 50; ++round) {
        TypeKeyIndex index;
        auto* bytes = reinterpret_cast<unsigned char*>(&index);
        for (std::size_t i = 0; i < sizeof index; ++i) bytes[i] = static_cast<unsigned char>(random());
        if (round % 2) index.Version = kTypeKeyIndexVersion;
        if (round % 4 == 1) std::memset(index.Slots, 0xFF, sizeof index.Slots);  // full: no empty slot ends a search
        table.Publish(index);
        bool known = false;
        table.MayEnd("abcdefghijklmnopqrst", 20, known);
        EXPECT_EQ(round % 2 == 1, known);
    }
}

TEST(TypeKeyWatchTest, WakesOnlyWhenATypeKeyMayHaveEnded) {
    TypeKeyWatch watch;
    watch.Publish(BuildTypeKeyIndex({"sig", "GO"}, false, true));
    EXPECT_EQ(0, WakesTyping(watch, "hello there, si"));
    EXPECT_TRUE(watch.OnEvent(Char('g')));
    EXPECT_EQ("hello there, sig", Drain(watch));
    // A Backspace mends a typo; a break or another character ends the word.
    EXPECT_EQ(1, WakesTyping(watch, "six\bg"));
    EXPECT_EQ(0, WakesTyping(watch, "si(g"));
    EXPECT_FALSE(watch.OnEvent(TypedCharPost{1, 0}));
    EXPECT_EQ(0, WakesTyping(watch, "ig"));
    // Caps Lock typing is looked at as typed; Space and Enter after the ending wake (the suffix).
    EXPECT_TRUE(watch.OnEvent(Char('G')) == false && watch.OnEvent(Char('O', true)));
    EXPECT_TRUE(watch.OnEvent(Char(' ')));
    EXPECT_FALSE(watch.OnEvent(Char(' ')));
    EXPECT_EQ("six\bgsi(g|igGO  ", Drain(watch));
}

TEST(TypeKeyWatchTest, WithoutAnIndexEveryEventWakes) {
    TypeKeyWatch watch;
    EXPECT_EQ(5, WakesTyping(watch, "hello"));
    TypeKeyIndex other = BuildTypeKeyIndex({"hello"}, false, true);
    other.Version = kTypeKeyIndexVersion + 1;  // a layout this library does not know
    watch.Publish(other);
    EXPECT_EQ(3, WakesTyping(watch, "abc"));
}

TEST(TypeKeyWatchTest, WakesBeforeTheQueueFillsAndAfterAFailedWake) {
    TypeKeyWatch watch;
    watch.Publish(BuildTypeKeyIndex({"zzz"}, false, true));
    int wakes = 0;
    const std::uint32_t events = 4 * TypeKeyWatch::kWakeEvery;
    for (std::uint32_t i = 0; i < events; ++i) {
        wakes += watch.OnEvent(Char('a')) ? 1 : 0;
        if (i % TypeKeyWatch::kWakeEvery == TypeKeyWatch::kWakeEvery - 1) Drain(watch);
    }
    EXPECT_EQ(4, wakes);
    EXPECT_EQ(0u, watch.Waiting());

    EXPECT_TRUE(watch.OnEvent(Char('z')) == false && watch.OnEvent(Char('z')) == false);
    EXPECT_TRUE(watch.OnEvent(Char('z')));
    watch.WakeFailed();
    EXPECT_TRUE(watch.OnEvent(Char('a')));
    EXPECT_FALSE(watch.OnEvent(Char('a')));
}

TEST(TypeKeyWatchTest, AFullQueueLosesEventsBehindABreak) {
    TypeKeyWatch watch;
    watch.Publish(BuildTypeKeyIndex({"zzz"}, false, true));
    for (std::size_t i = 0; i < TypedEventQueue::kCapacity; ++i) watch.OnEvent(Char('a'));
    EXPECT_TRUE(watch.OnEvent(Char('b')));  // lost, and the program is woken
    TypedCharPost e;
    ASSERT_TRUE(watch.Take(e) && watch.Take(e));
    watch.OnEvent(Char('c'));  // a break first, then the event
    std::string out = Drain(watch);
    EXPECT_EQ(std::string(TypedEventQueue::kCapacity - 2, 'a') + "|c", out);
}

//--- the hook thread queues and reads the index while the program takes events and republishes

TEST(TypeKeyWatchThreads, EventsArriveInOrderAndEveryReadSeesOneWholeIndex) {
    TypeKeyWatch watch;
    const TypeKeyIndex small = BuildTypeKeyIndex({"abc"}, false, true);
    const TypeKeyIndex large = BuildTypeKeyIndex({"abc", "xyz", "q"}, false, true);
    watch.Publish(small);
    constexpr int kEvents = 20000;
    std::atomic<bool> done{false};

    std::thread publisher([&] {
        for (int i = 0; !done.load(); ++i) watch.Publish(i % 2 ? large : small);
    });
    std::thread program([&] {
        int next = 0;
        TypedCharPost e;
        while (next < kEvents) {
            if (!watch.Take(e)) continue;
            const char expected = "abc"[next % 3];
            ASSERT_EQ(expected, static_cast<char>(e.lParam)) << next;
            ++next;
        }
    });
    int wakesAtC = 0;
    for (int i = 0; i < kEvents; ++i) {
        // In the product the hook thread never waits; here it lets the program keep up so nothing is lost.
        while (watch.Waiting() >= TypedEventQueue::kCapacity - 1) std::this_thread::yield();
        const char c = "abc"[i % 3];
        const bool woke = watch.OnEvent(Char(c));
        if (c == 'c' && woke) ++wakesAtC;
    }
    program.join();
    done = true;
    publisher.join();
    // Every "abc" ended a TypeKey of both indexes: each one woke the program.
    EXPECT_EQ(kEvents / 3, wakesAtC);
}

}  // namespace
