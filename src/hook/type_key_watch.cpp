/*
 * Carries typed events from the hook thread to the program's thread and decides when the program
 * must be woken. TypeKeyTable keeps two copies of the TypeKey index behind sequence counters, so
 * MayEnd reads without locking while Publish rewrites the idle copy. OnEvent pushes each event
 * into a single-producer ring, mirrors the program's text in Follow and asks the table whether
 * that text may end a TypeKey. Take decodes the events back, in order, on the program's thread.
 */
#include "hook/type_key_watch.h"

#include <cstring>

void TypeKeyTable::Publish(const TypeKeyIndex& index) noexcept {
    std::uint32_t words[kWords];
    std::memcpy(words, &index, sizeof index);
    std::lock_guard lock(writers_);
    // Writes go to the copy readers are not pointed at; current_ moves to it only once its
    // sequence is even again.
    const int to = 1 - current_.load(std::memory_order_relaxed);
    const std::uint32_t start = sequence_[to].load(std::memory_order_relaxed);
    // An odd sequence marks the copy as being written: 4 becomes 5 here and 6 when done.
    sequence_[to].store(start + 1, std::memory_order_relaxed);
    // Release stores: none moves before the sequence turned odd for a reader that checks it again.
    for (std::size_t i = 0; i < kWords; ++i) words_[to][i].store(words[i], std::memory_order_release);
    sequence_[to].store(start + 2, std::memory_order_release);
    current_.store(to, std::memory_order_release);
}

bool TypeKeyTable::MayEnd(const char* typed, std::size_t length, bool& known) const noexcept {
    for (;;) {
        const int copy = current_.load(std::memory_order_acquire);
        const std::uint32_t before = sequence_[copy].load(std::memory_order_acquire);
        // An odd count means a publish is under way; the loop retries at once instead of waiting.
        if ((before & 1u) == 0) {
            const auto& words = words_[copy];
            const bool usable = words[0].load(std::memory_order_acquire) == kTypeKeyIndexVersion;
            const std::uint32_t header = words[1].load(std::memory_order_acquire);
            const std::uint32_t lengthMask = words[2].load(std::memory_order_acquire);
            const bool caseSensitive = (header >> 8 & 0xFFu) != 0;
            const bool ends = usable && EndsWithIndexed(typed, length, lengthMask, caseSensitive, [&](std::size_t i) {
                                  return words[kSlotsWord + i].load(std::memory_order_acquire);
                              });
            // An unchanged count means no publish touched this copy during the read, so the answer
            // stands.
            if (sequence_[copy].load(std::memory_order_relaxed) == before) {
                known = usable;
                return ends;
            }
        }
        retriedReads_.fetch_add(1, std::memory_order_relaxed);
    }
}

std::uint16_t TypedEventQueue::Encode(const TypedCharPost& post) noexcept {
    if (post.wParam == 1) return kBreak;
    const auto character = static_cast<std::uint16_t>(static_cast<std::uint32_t>(post.lParam) & 0xFFu);
    // The low byte is the character, and Caps Lock adds 0x200: wParam 2 with lParam 0x41 encodes
    // as 0x241. A break is 0x100 alone.
    return post.wParam == 2 ? static_cast<std::uint16_t>(kCapsLock | character) : character;
}

TypedCharPost TypedEventQueue::Decode(std::uint16_t event) noexcept {
    if (event & kBreak) return TypedCharPost{1, 0};
    return TypedCharPost{(event & kCapsLock) ? 2u : 0u, static_cast<std::int32_t>(event & 0xFFu)};
}

bool TypedEventQueue::Push(std::uint16_t event) noexcept {
    const std::uint32_t head = head_.load(std::memory_order_relaxed);
    // The indexes are unsigned and wrap, but the difference still counts queued events, and 1024
    // divides 2^32, so head % kCapacity stays continuous across the wrap.
    if (head - tail_.load(std::memory_order_acquire) >= kCapacity) return false;
    events_[head % kCapacity] = event;
    head_.store(head + 1, std::memory_order_release);
    return true;
}

std::size_t TypedEventQueue::Size() const noexcept {
    return head_.load(std::memory_order_acquire) - tail_.load(std::memory_order_acquire);
}

bool TypedEventQueue::Take(std::uint16_t& event) noexcept {
    const std::uint32_t tail = tail_.load(std::memory_order_relaxed);
    if (tail == head_.load(std::memory_order_acquire)) return false;
    event = events_[tail % kCapacity];
    tail_.store(tail + 1, std::memory_order_release);
    return true;
}

TypeKeyWatch::Step TypeKeyWatch::Follow(const TypedCharPost& event) noexcept {
    if (event.wParam == 1) {
        length_ = 0;
        return Step::None;
    }
    const char c = static_cast<char>(event.lParam & 0xFF);
    if (IsTypeKeyChar(c)) {
        // A full copy drops its oldest character and keeps only the newest ones.
        if (length_ == kMaxTypeKeyEnding) {
            std::memmove(typed_, typed_ + 1, kMaxTypeKeyEnding - 1);
            --length_;
        }
        typed_[length_++] = c;
        return Step::Look;
    }
    if (c == 8) {
        if (length_ > 0) --length_;
        return Step::None;
    }
    // A space or Enter ends a word where abbreviations take a suffix: the text before it is looked at.
    if (c == ' ' || c == 13) return Step::LookThenBreak;
    length_ = 0;
    return Step::None;
}

bool TypeKeyWatch::OnEvent(const TypedCharPost& event) noexcept {
    bool wake = wakeOwed_;
    // After a drop, a break goes in before any new event, so the program clears the text that the
    // lost events would have changed.
    if (lost_ && queue_.Push(TypedEventQueue::kBreak)) lost_ = false;
    // What a full queue could not take is gone: a break goes first once there is room again.
    if (lost_ || !queue_.Push(TypedEventQueue::Encode(event))) {
        lost_ = true;
        wake = true;
    }
    const Step step = Follow(event);
    bool known = false;
    // The table is asked even when there is nothing to look at, with an empty text, so that known
    // is always filled.
    if (table_.MayEnd(typed_, step == Step::None ? 0 : length_, known)) wake = true;
    // Without an index every event wakes the program, as single posts did.
    if (!known) wake = true;
    // The text is cleared only after the look, so the word before a space or Enter is still seen.
    if (step == Step::LookThenBreak) length_ = 0;
    // With kWakeEvery at 768, the program is woken at least once every 768 events, before the 1024
    // slots fill.
    if (++sinceWake_ >= kWakeEvery) wake = true;
    if (wake) {
        sinceWake_ = 0;
        wakeOwed_ = false;
    }
    return wake;
}

bool TypeKeyWatch::Take(TypedCharPost& event) noexcept {
    std::uint16_t raw = 0;
    if (!queue_.Take(raw)) return false;
    event = TypedEventQueue::Decode(raw);
    return true;
}
