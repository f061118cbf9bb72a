#include "storage/network_claim.h"

#include <bit>
#include <vector>

#include "core/short_string.h"

NetworkClaim::NetworkClaim(const Settings& settings, FileAccess& files, Clock& clock, MessageBoxes& boxes,
                           NetworkHost& host)
    : settings_(settings), files_(files), clock_(clock), boxes_(boxes), host_(host) {}

void NetworkClaim::AttachSyncFile(const std::string& macroFile) {
    ReleaseAll();
    const std::optional<std::string> name = SyncFileNameFor(macroFile);
    ownSyncFile_ = !name;
    syncFileName_ = name.value_or(std::string());
    stampSeen_ = false;
    syncRecord_ = SyncRecord{};
    if (!settings_.NetworkMode || ownSyncFile_) return;
    ReadSync();
    lastCounterSeen_ = syncRecord_.ChangeCounter;
}

bool NetworkClaim::FileInUse() {
    if (!settings_.NetworkMode) return false;
    if (ownSyncFile_) {
        boxes_.Show("Error", kOwnSyncFileText);
        return true;
    }
    // The file is ours already: a writer inside our own change shares the claim.
    if (holding_) {
        ++holders_;
        return false;
    }
    ReadSync();
    if (syncRecord_.Claimed()) {
        // By its bits: a stamp that is not a number must still be seen to stand still.
        if (!stampSeen_ || std::bit_cast<std::uint64_t>(syncRecord_.ClaimStamp) !=
                               std::bit_cast<std::uint64_t>(lastStampSeen_)) {
            stampSeen_ = true;
            lastStampSeen_ = syncRecord_.ClaimStamp;
            stampFirstSeen_ = clock_.TickCount();
            return RefuseAsInUse();
        }
        if (clock_.TickCount() - stampFirstSeen_ < kStaleClaimMs) return RefuseAsInUse();
        return TakeOverAbandoned();
    }
    if (syncRecord_.ChangeCounter != lastCounterSeen_) {
        boxes_.Show("Notice", kFileChangedText);
        lastCounterSeen_ = syncRecord_.ChangeCounter;
        host_.ReloadShared();
        return true;
    }
    return !TakeClaim();
}

// The holder ended without releasing: its claim is taken over as a fresh one and the
// command goes on. The holder may have written the macro file before it went, so the
// release counts a change and every other user reloads; our own writes meanwhile are
// guarded by the checks that the records they change are still the ones loaded.
bool NetworkClaim::TakeOverAbandoned() {
    if (syncRecord_.ChangeCounter != lastCounterSeen_) {
        // Changed by someone before the claim was left: our list is known to be old. The
        // claim is cleared, we reload, and the user repeats the command on the fresh list.
        stampSeen_ = false;
        syncRecord_.ClaimState = static_cast<std::uint16_t>(ClaimState::Free);
        if (!WriteSync()) {
            ReportWriteFailure();
            return true;
        }
        lastCounterSeen_ = syncRecord_.ChangeCounter;
        boxes_.Show("Notice", kFileChangedText);
        host_.ReloadShared();
        return true;
    }
    if (!TakeClaim()) return true;
    changedWhileHeld_ = true;
    return false;
}

bool NetworkClaim::TakeClaim() {
    syncRecord_.ClaimState = static_cast<std::uint16_t>(ClaimState::Claimed);
    syncRecord_.ClaimStamp = ToDateTime(clock_.Now());
    if (!WriteSync()) {
        ReportWriteFailure();
        return false;
    }
    stampSeen_ = false;
    holding_ = true;
    holders_ = 1;
    changedWhileHeld_ = false;
    host_.EnableNetTimer(true);
    return true;
}

bool NetworkClaim::RefuseAsInUse() {
    boxes_.Show("Error", kFileInUseText);
    return true;
}

void NetworkClaim::ReleaseSyncFile(bool changed) {
    if (!settings_.NetworkMode || !holding_) return;
    changedWhileHeld_ = changedWhileHeld_ || changed;
    if (--holders_ > 0) return;
    host_.EnableNetTimer(false);
    holding_ = false;
    holders_ = 0;
    syncRecord_.ChangeCounter += changedWhileHeld_ ? 1 : 0;
    changedWhileHeld_ = false;
    syncRecord_.ClaimState = static_cast<std::uint16_t>(ClaimState::Free);
    lastCounterSeen_ = syncRecord_.ChangeCounter;
    // Unwritten, the claim goes stale and the next user to take it over makes everyone reload.
    if (!WriteSync()) ReportWriteFailure();
}

void NetworkClaim::ReleaseAll() {
    if (!holding_) return;
    holders_ = 1;
    ReleaseSyncFile(false);
}

void NetworkClaim::KeepAlive() {
    if (!holding_) return;
    syncRecord_.ClaimStamp = ToDateTime(clock_.Now());
    WriteSync();  // a failed refresh is tried again at the next tick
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

// A sync file that cannot be read (another user replacing it, say) leaves the last
// record read in force; a missing one is created free with counter 1.
bool NetworkClaim::ReadSync() {
    std::vector<std::uint8_t> bytes;
    std::uint64_t size = 0;
    const FileStatus status = files_.ReadFile(syncFileName_, 0, kSyncRecordSize + 1, bytes, size);
    if (status == FileStatus::Missing) {
        syncRecord_ = SyncRecord{};
        return WriteSync();
    }
    if (status != FileStatus::Ok) return false;
    const std::optional<SyncRecord> record = DecodeSyncRecord(bytes);
    if (!record) return false;
    syncRecord_ = *record;
    return true;
}

// Written beside and put in place in one step: a reader never sees half a record.
bool NetworkClaim::WriteSync() {
    const auto bytes = EncodeSyncRecord(syncRecord_);
    std::unique_ptr<FileReplacement> replacement = files_.BeginReplace(syncFileName_);
    return replacement && replacement->Write(bytes) && replacement->Commit();
}

void NetworkClaim::ReportWriteFailure() { boxes_.Show("Error", kSyncWriteFailedText + syncFileName_); }
