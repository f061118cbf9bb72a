#pragma once
// The claim on a macro file shared by several users (network mode). Every writer
// claims the file through the sync file beside it, and every instance reloads when
// the sync file's counter shows that someone else changed the file. Outside network
// mode it behaves as a local claim: every claim succeeds at once. It shows nothing
// itself: each step returns what it came to and the caller tells the user.
#include <cstdint>
#include <string>

#include <optional>

#include "core/clock.h"
#include "core/refusal.h"
#include "core/settings.h"
#include "storage/file_access.h"
#include "storage/network_sync.h"
#include "storage/sync_record.h"

// What the claim asks of the main window.
struct NetworkHost {
    virtual ~NetworkHost() = default;
    // The keep-alive timer: on exactly while this process holds the claim.
    virtual void EnableNetTimer(bool on) = 0;
    // Reload the macro file and everything built from it (after "changed by another user").
    virtual void ReloadShared() = 0;
};

// What a claim came to.
enum class ClaimStatus : std::uint8_t {
    Held,             // ours now (or shared with a claim of this process; or not in network mode)
    OwnSyncFile,      // the macro file's name would make it its own sync file
    InUse,            // another user holds it
    Changed,          // another user changed it since we loaded it: reload before changing it
    SyncWriteFailed,  // the sync file could not be written
};

inline constexpr char kFileInUseText[] = "Macro File in use by another user.  Please try again later.";
inline constexpr char kFileChangedText[] =
    "Macro File has changed by another user.  Changed macro file will be reloaded after clicking \"ok\".";
inline constexpr char kSyncWriteFailedText[] = "The sync file of the macro file could not be written: ";
inline constexpr char kOwnSyncFileText[] =
    "This macro file cannot be shared: its name ends in \"MAS\", the ending of the file that coordinates "
    "its users.  Please rename it.";

class NetworkClaim : public NetworkSync {
public:
    // A foreign claim whose stamp has not moved for this long is taken to be abandoned.
    static constexpr std::uint32_t kStaleClaimMs = 60000;

    NetworkClaim(const Settings& settings, FileAccess& files, Clock& clock, NetworkHost& host);

    // Follows the macro file `macroFile`: its sync file is read (created when missing)
    // and its counter taken as seen. A claim still held on the previous file is released;
    // the refusal is that release's, when its sync file could not be written.
    std::optional<Refusal> AttachSyncFile(const std::string& macroFile);

    ClaimStatus Claim();
    // Ends one claim; `changed` when the macro file was written under it. The refusal when
    // the sync file could not be written.
    std::optional<Refusal> Release(bool changed);
    // Ends every claim this process holds at once (leaving the file, the program's end).
    std::optional<Refusal> ReleaseAll();
    // The message of a status (title "Error", or "Notice" for Changed); nothing for Held.
    std::optional<Refusal> RefusalFor(ClaimStatus status) const;

    // NetTimer: refreshes the stamp of the claim this process holds.
    void KeepAlive();
    // The hot-key re-check: reads the counter; true (and taken as seen) when it moved.
    bool ChangeCounterMoved() override;
    // The host reloads the file and everything built from it.
    void ReloadSharedFile() override { host_.ReloadShared(); }
    // SyncTimer, once a minute: true when `syncMinutes` have passed since the last
    // automatic reload (the caller reloads).
    bool SyncTick(int syncMinutes);
    void ResetSyncTicks() { syncTicks_ = 0; }

    bool Holding() const { return holding_; }
    const std::string& SyncFileName() const { return syncFileName_; }
    const SyncRecord& Record() const { return syncRecord_; }
    std::int32_t LastCounterSeen() const { return lastCounterSeen_; }

private:
    bool ReadSync();
    bool ReadLocked(LockedFile& sync);
    bool WriteLocked(LockedFile& sync);
    // TakenOver: an abandoned claim became ours; its holder may have written, so the release counts.
    enum class ClaimOutcome : std::uint8_t { Claimed, TakenOver, InUse, Changed, WriteFailed };
    ClaimOutcome DecideUnderLock();
    bool ReleaseUnderLock(bool counted);
    ClaimOutcome TakeOverAbandoned(LockedFile& sync);
    Refusal WriteFailure() const;

    const Settings& settings_;
    FileAccess& files_;
    Clock& clock_;
    NetworkHost& host_;

    std::string syncFileName_;
    bool ownSyncFile_ = false;  // the macro file's name would make it its own sync file
    SyncRecord syncRecord_;
    std::int32_t lastCounterSeen_ = 1;
    bool stampSeen_ = false;  // lastStampSeen_ holds a foreign stamp
    double lastStampSeen_ = 0.0;
    std::uint32_t stampFirstSeen_ = 0;
    int syncTicks_ = 0;
    bool holding_ = false;
    int holders_ = 0;                // nested claims of this process while holding_
    bool changedWhileHeld_ = false;  // some holder wrote: the last release counts one change
};
