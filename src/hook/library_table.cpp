#include "hook/library_table.h"

#include <atomic>
#include <cstring>

namespace {

std::uint8_t LoadRelaxed(std::uint8_t& byte) noexcept {
    return std::atomic_ref<std::uint8_t>(byte).load(std::memory_order_relaxed);
}

void StoreRelaxed(std::uint8_t& byte, std::uint8_t value) noexcept {
    std::atomic_ref<std::uint8_t>(byte).store(value, std::memory_order_relaxed);
}

}  // namespace

void LibraryTable::Publish(const ActivationTable& source, const Range* ranges, std::size_t count) noexcept {
    std::uint8_t sourceBytes[sizeof(ActivationTable)];
    std::memcpy(sourceBytes, &source, sizeof(ActivationTable));

    std::lock_guard lock(writers_);
    const std::uint32_t start = sequence_.load(std::memory_order_relaxed);
    sequence_.store(start + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    for (std::size_t r = 0; r < count; ++r) {
        const Range range = ranges[r];
        if (range.offset > sizeof(ActivationTable) || range.size > sizeof(ActivationTable) - range.offset) continue;
        for (std::size_t i = range.offset; i < range.offset + range.size; ++i) StoreRelaxed(bytes_[i], sourceBytes[i]);
    }
    sequence_.store(start + 2, std::memory_order_release);
}

std::uint8_t LibraryTable::ReadByte(std::size_t offset) const noexcept {
    if (offset >= sizeof(ActivationTable)) return 0;
    return LoadRelaxed(bytes_[offset]);
}

void LibraryTable::StoreByte(std::size_t offset, std::uint8_t value) noexcept {
    if (offset >= sizeof(ActivationTable)) return;
    StoreRelaxed(bytes_[offset], value);
}

bool LibraryTable::ReadUint32(std::size_t offset, std::uint32_t& value) const noexcept {
    if (offset > sizeof(ActivationTable) - 4) return false;
    for (int attempt = 0; attempt < kReadTries; ++attempt) {
        const std::uint32_t before = sequence_.load(std::memory_order_acquire);
        if (before & 1u) continue;
        std::uint32_t read = 0;
        for (std::size_t i = 0; i < 4; ++i) read |= static_cast<std::uint32_t>(LoadRelaxed(bytes_[offset + i])) << (8 * i);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (sequence_.load(std::memory_order_relaxed) == before) {
            value = read;
            return true;
        }
    }
    return false;
}
