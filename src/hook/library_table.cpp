/*
 * Keeps two copies of the table and fills the one readers are not using. Publish takes the
 * writers' mutex. It copies the live copy into the other one and lays the given byte ranges of the
 * source over it. It raises the stamp of each handshake byte a range covers, then makes that copy
 * current. Its sequence is odd while it is being filled. Readers go through Consistent, whose View
 * loads every byte and stamp with acquire. ClearHandshake records the stamp a handshake byte has
 * in a complete copy. From then on View::Handshake reads that byte as 0 until a publish covering
 * it raises the stamp.
 */
#include "hook/library_table.h"

#include <atomic>
#include <cstring>

namespace {

// Copies start with stamp 0, so no handshake byte reads as cleared before ClearHandshake runs.
constexpr std::uint32_t kNeverCleared = 0xFFFFFFFFu;

template <typename T>
T Load(const T& value, std::memory_order order) noexcept {
    // atomic_ref needs a non-const reference; the load itself writes nothing.
    return std::atomic_ref<T>(const_cast<T&>(value)).load(order);
}

// The writer's own reads of the live copy: it is their only writer.
template <typename T>
T LoadRelaxed(const T& value) noexcept {
    return Load(value, std::memory_order_relaxed);
}

template <typename T>
T LoadAcquire(const T& value) noexcept {
    return Load(value, std::memory_order_acquire);
}

template <typename T>
void StoreRelease(T& target, T value) noexcept {
    std::atomic_ref<T>(target).store(value, std::memory_order_release);
}

// Written as a difference so that offset plus size cannot overflow. For example, range {8, 4}
// covers offsets 8 to 11, while offset 12 gives 4 < 4, which is false.
bool Covers(const LibraryTable::Range& range, std::size_t offset) noexcept {
    return offset >= range.offset && offset - range.offset < range.size;
}

}  // namespace

LibraryTable::LibraryTable() noexcept {
    for (std::uint32_t& stamp : clearedStamps_) stamp = kNeverCleared;
}

// Returns kNoHandshake, equal to kHandshakes, for any offset that is not a handshake byte.
std::size_t LibraryTable::HandshakeIndex(std::size_t offset) noexcept {
    for (std::size_t i = 0; i < kHandshakes; ++i)
        if (kHandshakeOffsets[i] == offset) return i;
    return kNoHandshake;
}

void LibraryTable::Publish(const ActivationTable& source, const Range* ranges, std::size_t count) noexcept {
    // The source is taken as raw bytes before the lock, so ranges can be copied byte by byte.
    std::uint8_t sourceBytes[sizeof(ActivationTable)];
    std::memcpy(sourceBytes, &source, sizeof(ActivationTable));

    std::lock_guard lock(writers_);
    // Relaxed is enough here: only writers store current_, and they hold the mutex.
    const int from = current_.load(std::memory_order_relaxed);
    const int to = 1 - from;
    Copy& target = copies_[to];
    const Copy& live = copies_[from];

    // Readers that still hold the copy about to be refilled will see the sequence move and read again.
    const std::uint32_t start = sequence_[to].load(std::memory_order_relaxed);
    // An odd sequence marks this copy as being filled; a reader that started on it sees the change
    // and reads again.
    sequence_[to].store(start + 1, std::memory_order_relaxed);

    // 1. The new copy starts as the live one (this thread is its only writer, so a plain read).
    for (std::size_t i = 0; i < sizeof target.bytes; ++i) StoreRelease(target.bytes[i], LoadRelaxed(live.bytes[i]));
    for (std::size_t h = 0; h < kHandshakes; ++h)
        StoreRelease(target.handshakeStamps[h], LoadRelaxed(live.handshakeStamps[h]));

    // 2. The published ranges, and a new stamp for each handshake byte they cover.
    for (std::size_t r = 0; r < count; ++r) {
        const Range range = ranges[r];
        // The bound is checked without adding offset and size. A range starting exactly at the
        // table's end with size 0 passes and copies nothing.
        if (range.offset > sizeof(ActivationTable) || range.size > sizeof(ActivationTable) - range.offset) continue;
        for (std::size_t i = range.offset; i < range.offset + range.size; ++i)
            StoreRelease(target.bytes[i], sourceBytes[i]);
        for (std::size_t h = 0; h < kHandshakes; ++h)
            if (Covers(range, kHandshakeOffsets[h]))
                StoreRelease(target.handshakeStamps[h], LoadRelaxed(target.handshakeStamps[h]) + 1);
    }

    // 3. Complete, then current.
    sequence_[to].store(start + 2, std::memory_order_release);
    // The sequence turns even before the copy becomes current, so a reader that acquires the new
    // index sees a complete copy.
    current_.store(to, std::memory_order_release);
}

std::uint8_t LibraryTable::View::Byte(std::size_t offset) const noexcept {
    // Offsets past the table read as 0 instead of running past the array.
    if (offset >= sizeof(ActivationTable)) return 0;
    return LoadAcquire(table_.copies_[copy_].bytes[offset]);
}

std::uint32_t LibraryTable::View::Uint32(std::size_t offset) const noexcept {
    // For example, offset size-4 is the last one accepted; its four bytes end at the table's last
    // byte.
    if (offset > sizeof(ActivationTable) - 4) return 0;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(Byte(offset + i)) << (8 * i);
    return value;
}

std::uint8_t LibraryTable::View::Handshake(std::size_t offset) const noexcept {
    const std::size_t h = HandshakeIndex(offset);
    if (h == kNoHandshake) return Byte(offset);
    const std::uint32_t stamp = LoadAcquire(table_.copies_[copy_].handshakeStamps[h]);
    // A raised stamp means the program published this byte again after the clear, so its value
    // shows again.
    return table_.clearedStamps_[h] == stamp ? 0 : Byte(offset);
}

std::uint8_t LibraryTable::ReadByte(std::size_t offset) const noexcept {
    // A handshake byte and its stamp must come from the same copy.
    return Consistent([offset](const View& view) { return view.Handshake(offset); });
}

std::uint32_t LibraryTable::ReadUint32(std::size_t offset) const noexcept {
    return Consistent([offset](const View& view) { return view.Uint32(offset); });
}

void LibraryTable::ClearHandshake(std::size_t offset) noexcept {
    const std::size_t h = HandshakeIndex(offset);
    if (h == kNoHandshake) return;
    // The stamp is read through Consistent so that it comes from one complete copy. clearedStamps_
    // is written only here, on the hook thread.
    clearedStamps_[h] =
        Consistent([h](const View& view) { return LoadAcquire(view.table_.copies_[view.copy_].handshakeStamps[h]); });
}
