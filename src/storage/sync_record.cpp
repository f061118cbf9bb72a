/*
 * Packs a sync record into its fixed 14-byte little-endian layout and unpacks it again, and
 * derives the sync file's name from the macro file's name.
 */
#include "storage/sync_record.h"

#include <bit>
#include <cstring>

#include "core/text_case.h"

namespace {

template <typename T>
void Put(std::uint8_t* at, T value) {
    // Bytes are copied as they lie in memory, so the file layout matches only on a little-endian
    // machine. memcpy also avoids unaligned stores at offsets 4 and 6.
    static_assert(std::endian::native == std::endian::little);
    std::memcpy(at, &value, sizeof value);
}

template <typename T>
T Get(const std::uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

}  // namespace

std::array<std::uint8_t, kSyncRecordSize> EncodeSyncRecord(const SyncRecord& record) {
    std::array<std::uint8_t, kSyncRecordSize> bytes{};
    Put(bytes.data() + 0, record.ChangeCounter);
    Put(bytes.data() + 4, record.ClaimState);
    Put(bytes.data() + 6, record.ClaimStamp);
    return bytes;
}

std::optional<SyncRecord> DecodeSyncRecord(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != kSyncRecordSize) return std::nullopt;
    SyncRecord record;
    record.ChangeCounter = Get<std::int32_t>(bytes.data() + 0);
    record.ClaimState = Get<std::uint16_t>(bytes.data() + 4);
    record.ClaimStamp = Get<double>(bytes.data() + 6);
    return record;
}

std::optional<std::string> SyncFileNameFor(const std::string& macroFile) {
    if (macroFile.size() < 4) return std::nullopt;
    // For example, MACROS.DAT becomes MACROS.MAS. The check below ignores case, so macros.mas is
    // refused as well.
    std::string name = macroFile.substr(0, macroFile.size() - 3) + "MAS";
    // "OFFICE.MAS" as a macro file would be overwritten by its own claims.
    if (UpperCase(name) == UpperCase(macroFile)) return std::nullopt;
    return name;
}
