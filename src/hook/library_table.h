#pragma once
// The library's own copy of the program's ActivationTable.
//
// One writer: the TpwUp operations, called on the program's thread, publish into
// the table. The reader is the library's hook thread, which must never wait for
// the program (the program's thread may be blocked or preempted in the middle of
// a publish). So the copy is kept twice: a publish fills the copy that readers
// are not using and then makes it current. A reader that overlapped a publish
// simply reads again; it can only be sent round again by another publish that
// completed meanwhile, never by a writer that stalls, and it never settles for a
// stale value. Related fields read through one Read call come from one publish.
//
// Handshake bytes (MacroInUse and the four wait flags) are set by the program and
// cleared by the library when the awaited input arrives. The library's clear is
// kept on its own side, so a publish of other fields can never undo it; it holds
// until the program publishes that byte again.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "storage/activation_table.h"

class LibraryTable {
public:
    struct Range {
        std::size_t offset;
        std::size_t size;
    };

    // What a reader sees of one published copy.
    class View {
    public:
        std::uint8_t Byte(std::size_t offset) const noexcept;
        // Little-endian; 0 for an offset whose four bytes do not all lie in the table.
        std::uint32_t Uint32(std::size_t offset) const noexcept;
        // The library's view of a handshake byte: 0 once the library has cleared it.
        std::uint8_t Handshake(std::size_t offset) const noexcept;

    private:
        friend class LibraryTable;
        View(const LibraryTable& table, int copy) noexcept : table_(table), copy_(copy) {}
        const LibraryTable& table_;
        int copy_;
    };

    static constexpr std::size_t kHandshakeOffsets[] = {
        offsetof(ActivationTable, MacroInUse), offsetof(ActivationTable, MouseWait), offsetof(ActivationTable, KeyWait),
        offsetof(ActivationTable, TextWait), offsetof(ActivationTable, PlaybackWait)};

    LibraryTable() noexcept;
    LibraryTable(const LibraryTable&) = delete;
    LibraryTable& operator=(const LibraryTable&) = delete;

    //--- the program's side
    // Copies the given byte ranges of `source` (ranges outside the table are ignored).
    void Publish(const ActivationTable& source, const Range* ranges, std::size_t count) noexcept;

    //--- the hook thread's side
    // `read(view)` may run more than once: it must only read.
    template <typename Read>
    auto Consistent(Read read) const noexcept {
        for (;;) {
            const int copy = current_.load(std::memory_order_acquire);
            const std::uint32_t before = sequence_[copy].load(std::memory_order_acquire);
            if ((before & 1u) == 0) {
                // The view's loads are acquire loads: none of them moves after the check below.
                auto result = read(View(*this, copy));
                if (sequence_[copy].load(std::memory_order_relaxed) == before) {
                    if (sequence_[1 - copy].load(std::memory_order_relaxed) & 1u)
                        overlappedReads_.fetch_add(1, std::memory_order_relaxed);
                    return result;
                }
            }
            retriedReads_.fetch_add(1, std::memory_order_relaxed);
        }
    }
    // Handshake bytes as the library sees them (see View::Handshake).
    std::uint8_t ReadByte(std::size_t offset) const noexcept;
    std::uint32_t ReadUint32(std::size_t offset) const noexcept;
    // The awaited input arrived: the byte reads 0 until the program publishes it again.
    void ClearHandshake(std::size_t offset) noexcept;

    // How often a reader had to read again because a publish overlapped it, and how many
    // reads succeeded while a publish was filling the other copy (for the tests).
    std::uint64_t RetriedReads() const noexcept { return retriedReads_.load(std::memory_order_relaxed); }
    std::uint64_t OverlappedReads() const noexcept { return overlappedReads_.load(std::memory_order_relaxed); }

private:
    static constexpr std::size_t kHandshakes = std::size(kHandshakeOffsets);
    static constexpr std::size_t kNoHandshake = kHandshakes;
    static std::size_t HandshakeIndex(std::size_t offset) noexcept;

    struct Copy {
        std::uint8_t bytes[sizeof(ActivationTable)];
        // How many publishes have covered each handshake byte.
        std::uint32_t handshakeStamps[kHandshakes];
    };

    // Bytes and stamps are atomics of their own: stored with release by the writer (none moves
    // before the sequence turned odd) and loaded with acquire by readers (none moves after the
    // sequence is checked again). Plain moves on x86, and no fences for the race detector.
    Copy copies_[2] = {};
    std::atomic<std::uint32_t> sequence_[2] = {};
    std::atomic<int> current_{0};
    std::mutex writers_;
    mutable std::atomic<std::uint64_t> retriedReads_{0};
    mutable std::atomic<std::uint64_t> overlappedReads_{0};

    // Hook thread only: the stamp of each handshake byte as it was when the library cleared it.
    std::uint32_t clearedStamps_[kHandshakes];
};
