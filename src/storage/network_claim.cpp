#include "storage/network_claim.h"

#include <bit>
#include <memory>
#include <vector>

#include "core/short_string.h"

NetworkClaim::NetworkClaim(const Settings& settings, FileAccess& files, Clock& clock, NetworkHost& host)
    : settings_(settings), files_(files), clock_(clock), host_(host) {}

std::optional<Refusal> NetworkClaim::AttachSyncFile(const std::string& macroFile) {
    std::optional<Refusal> released = ReleaseAll();
    const std::optional<std::string> name = SyncFileNameFor(macroFile);
    ownSyncFile_ = !name;
    syncFileName_ = name.value_or(std::string());
    stampSeen_ = false;
    syncRecord_ = SyncRecord{};
    if (!settings_.NetworkMode || ownSyncFile_) return released;
    ReadSync();
    lastCounterSeen_ = syncRecord_.ChangeCounter;
    return released;
}

ClaimStatus NetworkClaim::Claim() {
    if (!settings_.NetworkMode) return ClaimStatus::Held;
    if (ownSyncFile_) return ClaimStatus::OwnSyncFile;
    // The file is ours already: a writer inside our own change shares the claim.
    if (holding_) {
        ++holders_;
        return ClaimStatus::Held;
    }
    // The lock is gone before any message is shown: nobody waits on a user reading one.
    const ClaimOutcome outcome = DecideUnderLock();
    switch (outcome) {
        case ClaimOutcome::Claimed:
        case ClaimOutcome::TakenOver:
            stampSeen_ = false;
            holding_ = true;
            holders_ = 1;
            changedWhileHeld_ = outcome == ClaimOutcome::TakenOver;
            host_.EnableNetTimer(true);
            return ClaimStatus::Held;
        case ClaimOutcome::InUse: return ClaimStatus::InUse;
        case ClaimOutcome::WriteFailed: return ClaimStatus::SyncWriteFailed;
        case ClaimOutcome::Changed: return ClaimStatus::Changed;
    }
    return ClaimStatus::InUse;
}

std::optional<Refusal> NetworkClaim::RefusalFor(ClaimStatus status) const {
    switch (status) {
        case ClaimStatus::Held: return std::nullopt;
        case ClaimStatus::OwnSyncFile: return Refusal{kOwnSyncFileText};
        case ClaimStatus::InUse: return Refusal{kFileInUseText};
        case ClaimStatus::Changed: return Refusal{kFileChangedText, 0, "Notice"};
        case ClaimStatus::SyncWriteFailed: return WriteFailure();
    }
    return std::nullopt;
}

// Read, decide and write under one lock: two users can never both see "free".
NetworkClaim::ClaimOutcome NetworkClaim::DecideUnderLock() {
    LockStatus status = LockStatus::Ok;
    std::unique_ptr<LockedFile> sync = files_.LockForUpdate(syncFileName_, status);
    if (!sync) return status == LockStatus::Busy ? ClaimOutcome::InUse : ClaimOutcome::WriteFailed;
    // A record that cannot be read is not "free": going on with the last one read
    // could take a claim another user holds.
    if (!ReadLocked(*sync)) return ClaimOutcome::InUse;
    if (syncRecord_.Claimed()) {
        // By its bits: a stamp that is not a number must still be seen to stand still.
        if (!stampSeen_ ||
            std::bit_cast<std::uint64_t>(syncRecord_.ClaimStamp) != std::bit_cast<std::uint64_t>(lastStampSeen_)) {
            stampSeen_ = true;
            lastStampSeen_ = syncRecord_.ClaimStamp;
            stampFirstSeen_ = clock_.TickCount();
            return ClaimOutcome::InUse;
        }
        if (clock_.TickCount() - stampFirstSeen_ < kStaleClaimMs) return ClaimOutcome::InUse;
        return TakeOverAbandoned(*sync);
    }
    if (syncRecord_.ChangeCounter != lastCounterSeen_) {
        lastCounterSeen_ = syncRecord_.ChangeCounter;
        return ClaimOutcome::Changed;
    }
    syncRecord_.ClaimState = static_cast<std::uint16_t>(ClaimState::Claimed);
    syncRecord_.ClaimStamp = ToDateTime(clock_.Now());
    return WriteLocked(*sync) ? ClaimOutcome::Claimed : ClaimOutcome::WriteFailed;
}

// The holder ended without releasing: its claim is taken over as a fresh one and the
// command goes on. The holder may have written the macro file before it went, so the
// release counts a change and every other user reloads; our own writes meanwhile are
// guarded by the checks that the records they change are still the ones loaded.
NetworkClaim::ClaimOutcome NetworkClaim::TakeOverAbandoned(LockedFile& sync) {
    stampSeen_ = false;
    if (syncRecord_.ChangeCounter != lastCounterSeen_) {
        // Changed by someone before the claim was left: our list is known to be old. The
        // claim is cleared, we reload, and the user repeats the command on the fresh list.
        syncRecord_.ClaimState = static_cast<std::uint16_t>(ClaimState::Free);
        if (!WriteLocked(sync)) return ClaimOutcome::WriteFailed;
        lastCounterSeen_ = syncRecord_.ChangeCounter;
        return ClaimOutcome::Changed;
    }
    syncRecord_.ClaimState = static_cast<std::uint16_t>(ClaimState::Claimed);
    syncRecord_.ClaimStamp = ToDateTime(clock_.Now());
    return WriteLocked(sync) ? ClaimOutcome::TakenOver : ClaimOutcome::WriteFailed;
}

std::optional<Refusal> NetworkClaim::Release(bool changed) {
    if (!settings_.NetworkMode || !holding_) return std::nullopt;
    changedWhileHeld_ = changedWhileHeld_ || changed;
    if (--holders_ > 0) return std::nullopt;
    host_.EnableNetTimer(false);
    holding_ = false;
    holders_ = 0;
    const bool counted = changedWhileHeld_;
    changedWhileHeld_ = false;
    // Unwritten, the claim goes stale and the next user to take it over makes everyone reload.
    if (!ReleaseUnderLock(counted)) return WriteFailure();
    return std::nullopt;
}

bool NetworkClaim::ReleaseUnderLock(bool counted) {
    LockStatus status = LockStatus::Ok;
    std::unique_ptr<LockedFile> sync = files_.LockForUpdate(syncFileName_, status);
    // Counted from the file: a user who took our claim over as abandoned has counted too.
    if (sync) (void)ReadLocked(*sync);
    syncRecord_.ChangeCounter += counted ? 1 : 0;
    syncRecord_.ClaimState = static_cast<std::uint16_t>(ClaimState::Free);
    lastCounterSeen_ = syncRecord_.ChangeCounter;
    return sync && WriteLocked(*sync);
}

std::optional<Refusal> NetworkClaim::ReleaseAll() {
    if (!holding_) return std::nullopt;
    holders_ = 1;
    return Release(false);
}

// A refresh that fails is tried again at the next tick.
void NetworkClaim::KeepAlive() {
    if (!holding_) return;
    LockStatus status = LockStatus::Ok;
    std::unique_ptr<LockedFile> sync = files_.LockForUpdate(syncFileName_, status);
    if (!sync || !ReadLocked(*sync)) return;
    syncRecord_.ClaimState = static_cast<std::uint16_t>(ClaimState::Claimed);
    syncRecord_.ClaimStamp = ToDateTime(clock_.Now());
    (void)WriteLocked(*sync);
}

bool NetworkClaim::ChangeCounterMoved() {
    if (!settings_.NetworkMode || ownSyncFile_ || syncFileName_.empty()) return false;
    ReadSync();
    if (syncRecord_.ChangeCounter == lastCounterSeen_) return false;
    lastCounterSeen_ = syncRecord_.ChangeCounter;
    return true;
}

bool NetworkClaim::SyncTick(int syncMinutes) {
    if (++syncTicks_ < syncMinutes) return false;
    syncTicks_ = 0;
    return true;
}

// Without the lock, for a look at the counter: a sync file that cannot be read leaves
// the last record read in force; a missing one is created free with counter 1.
bool NetworkClaim::ReadSync() {
    std::vector<std::uint8_t> bytes;
    std::uint64_t size = 0;
    const FileStatus status = files_.ReadFile(syncFileName_, 0, kSyncRecordSize + 1, bytes, size);
    if (status == FileStatus::Missing) {
        LockStatus lockStatus = LockStatus::Ok;
        std::unique_ptr<LockedFile> sync = files_.LockForUpdate(syncFileName_, lockStatus);
        return sync && ReadLocked(*sync);
    }
    if (status != FileStatus::Ok) return false;
    const std::optional<SyncRecord> record = DecodeSyncRecord(bytes);
    if (!record) return false;
    syncRecord_ = *record;
    return true;
}

// An empty file is one just created (by us or a user who then failed): it starts
// free with counter 1, written at once so everyone reads the same record.
bool NetworkClaim::ReadLocked(LockedFile& sync) {
    std::vector<std::uint8_t> bytes;
    std::uint64_t size = 0;
    if (sync.Read(kSyncRecordSize + 1, bytes, size) != FileStatus::Ok) return false;
    if (size == 0) {
        syncRecord_ = SyncRecord{};
        return WriteLocked(sync);
    }
    const std::optional<SyncRecord> record = DecodeSyncRecord(bytes);
    if (!record) return false;
    syncRecord_ = *record;
    return true;
}

// The 14 bytes in one write in place, under the lock: a reader never sees half a
// record, and the record stays where older copies of the program read it.
bool NetworkClaim::WriteLocked(LockedFile& sync) {
    const auto bytes = EncodeSyncRecord(syncRecord_);
    return sync.Write(bytes);
}

Refusal NetworkClaim::WriteFailure() const { return Refusal{kSyncWriteFailedText + syncFileName_}; }
