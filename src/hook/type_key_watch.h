#pragma once
// The typed characters the program's TypeKeys read, and when the program must
// look at them.
//
// The hook thread no longer posts one message per key. It queues each event the
// program would have been posted (a character, with Caps Lock, or a break) in
// a queue that the program empties on its own thread, in order. It keeps its own
// copy of the text the program collects and wakes the program (UM_TYPEKEYCHAR,
// wParam kTypedEventsWaiting) only when that text may end with a TypeKey, by the
// program's TypeKey index, or when the queue is three quarters full. The program replays the
// events exactly as it handled the single posts, so the recognition is the same.
//
// Why the library's copy can stand for the program's: the program's text is
// always a suffix of the library's (both take the same events; the program only
// ever clears its text besides), so a TypeKey that ends the program's text ends
// the library's too: no wake is ever missed, a spare one costs one message.
//
// Threads: the program publishes the index (one writer at a time; a reader that
// overlaps a publish reads again, it never waits) and takes events (the only
// consumer); the hook thread queues events (the only producer) and reads the index.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "activation/type_key_index.h"
#include "hook/typed_chars.h"

// The library's copy of the program's TypeKey index, double-buffered.
class TypeKeyTable {
public:
    void Publish(const TypeKeyIndex& index) noexcept;
    // Whether the text (the newest character last) may end with a TypeKey; `known` is
    // false when no usable index was published (the answer is then false).
    bool MayEnd(const char* typed, std::size_t length, bool& known) const noexcept;

    std::uint64_t RetriedReads() const noexcept { return retriedReads_.load(std::memory_order_relaxed); }

private:
    static constexpr std::size_t kWords = sizeof(TypeKeyIndex) / 4;
    static constexpr std::size_t kSlotsWord = offsetof(TypeKeyIndex, Slots) / 4;

    std::atomic<std::uint32_t> words_[2][kWords] = {};
    std::atomic<std::uint32_t> sequence_[2] = {};
    std::atomic<int> current_{0};
    std::mutex writers_;
    mutable std::atomic<std::uint64_t> retriedReads_{0};
};

// Events from the hook thread to the program's thread, in order.
class TypedEventQueue {
public:
    static constexpr std::size_t kCapacity = 1024;
    static constexpr std::uint16_t kBreak = 1u << 8;  // the typed text is broken (wParam 1)
    static constexpr std::uint16_t kCapsLock = 2u << 8;

    static std::uint16_t Encode(const TypedCharPost& post) noexcept;
    // The UM_TYPEKEYCHAR parameters the event stands for.
    static TypedCharPost Decode(std::uint16_t event) noexcept;

    // Producer. False when full.
    bool Push(std::uint16_t event) noexcept;
    std::size_t Size() const noexcept;
    // Consumer.
    bool Take(std::uint16_t& event) noexcept;

private:
    std::uint16_t events_[kCapacity] = {};
    std::atomic<std::uint32_t> head_{0};  // written by the producer
    std::atomic<std::uint32_t> tail_{0};  // written by the consumer
};

// The hook thread's side: the library's copy of the typed text and the decision to wake.
class TypeKeyWatch {
public:
    // Wakes when this many events wait without one, long before the queue is full: a post
    // costs more than all the rest of a key's path, so it stays rare.
    static constexpr std::uint32_t kWakeEvery = TypedEventQueue::kCapacity * 3 / 4;

    //--- hook thread
    // Queues the event; true when the program must be woken now.
    bool OnEvent(const TypedCharPost& event) noexcept;
    // The wake could not be posted: the next event wakes again.
    void WakeFailed() noexcept { wakeOwed_ = true; }

    //--- the program's thread
    void Publish(const TypeKeyIndex& index) noexcept { table_.Publish(index); }
    // The next event, in order; false when none waits.
    bool Take(TypedCharPost& event) noexcept;

    // For the tests.
    const TypeKeyTable& Table() const noexcept { return table_; }
    std::size_t Waiting() const noexcept { return queue_.Size(); }

private:
    enum class Step { None, Look, LookThenBreak };
    // Applies the event to the copy of the typed text as the program does, and tells
    // whether the program would then look for a TypeKey.
    Step Follow(const TypedCharPost& event) noexcept;

    TypeKeyTable table_;
    TypedEventQueue queue_;
    // Hook thread only.
    char typed_[kMaxTypeKeyEnding] = {};
    std::size_t length_ = 0;
    std::uint32_t sinceWake_ = 0;
    bool lost_ = false;  // events were dropped on a full queue: a break goes first
    bool wakeOwed_ = false;
};
