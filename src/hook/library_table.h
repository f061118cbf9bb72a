#pragma once
// The library's own copy of the program's ActivationTable.
//
// Writers are the TpwUp operations on the program's thread; the reader is the
// library's hook thread. The hook must never wait for the program, so readers
// take no lock: single bytes are read atomically, and multi-byte values through
// a sequence counter (a seqlock). A reader that keeps meeting a writer gives up
// after a few tries and reports failure; the hook then uses the last value it read.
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

    // Copies the given byte ranges of `source` (ranges outside the table are ignored).
    void Publish(const ActivationTable& source, const Range* ranges, std::size_t count) noexcept;

    std::uint8_t ReadByte(std::size_t offset) const noexcept;
    // The library's own change of one byte (the hook thread ending the MacroInUse handshake).
    void StoreByte(std::size_t offset, std::uint8_t value) noexcept;
    // A consistent little-endian 32-bit value, or false when writers kept changing it.
    bool ReadUint32(std::size_t offset, std::uint32_t& value) const noexcept;

private:
    static constexpr int kReadTries = 8;

    mutable std::uint8_t bytes_[sizeof(ActivationTable)] = {};
    std::atomic<std::uint32_t> sequence_{0};
    std::mutex writers_;
};
