#pragma once
// The 14-byte record of the sync file that sits beside a shared macro file: a change
// counter every writer raises, and a claim one user holds while changing the file.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

constexpr std::size_t kSyncRecordSize = 14;

enum class ClaimState : std::uint16_t { Claimed = 1, Free = 2 };

struct SyncRecord {
    std::int32_t ChangeCounter = 1;
    std::uint16_t ClaimState = static_cast<std::uint16_t>(ClaimState::Free);
    double ClaimStamp = 0.0;  // local date-time of the claim or its last refresh

    bool Claimed() const { return ClaimState == static_cast<std::uint16_t>(::ClaimState::Claimed); }
    bool operator==(const SyncRecord&) const = default;
};

std::array<std::uint8_t, kSyncRecordSize> EncodeSyncRecord(const SyncRecord& record);
// Nothing unless `bytes` is exactly one record.
std::optional<SyncRecord> DecodeSyncRecord(std::span<const std::uint8_t> bytes);

// The macro file's name with its last three characters replaced by "MAS"; nothing
// when that would be the macro file itself (or the name is too short to have them).
std::optional<std::string> SyncFileNameFor(const std::string& macroFile);
