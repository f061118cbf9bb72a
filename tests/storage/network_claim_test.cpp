/*
 * Tests the claim that keeps users of one shared macro file from writing at once: a 14-byte sync
 * record beside the macro file holds a change counter, a claim state (1 held, 2 free) and a claim
 * stamp. NetworkClaim returns statuses and refusals only; TellingClaim wraps it for the program's
 * writers, showing the message box and then asking NetworkHost to reload. Several User objects on
 * one FakeFiles and FakeClock stand for users on one share. AttachSyncFile comes first, each
 * successful FileInUse is paired with a ReleaseSyncFile, and nested claims in one process count as
 * one; a last test forks two processes on real files.
 */
#include "storage/network_claim.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "fakes/fake_clock.h"
#include "fakes/fake_files.h"
#include "fakes/fake_message_boxes.h"
#include "storage/std_file_access.h"
#include "storage/telling_claim.h"
#include "storage_test_support.h"

namespace {

const std::string kMacroFile = "S:\\TEAM\\OFFICE.TPW";
const std::string kSyncFile = "S:\\TEAM\\OFFICE.MAS";
// Boxes are recorded as title, ": ", text, so the in-use refusal is titled "Error" and the changed
// notice "Notice".
const std::string kInUse = std::string("Error: ") + kFileInUseText;
const std::string kChanged = std::string("Notice: ") + kFileChangedText;

// Records whether the claim's timer is on, which it is exactly while a claim is held, and counts
// reload requests.
class FakeHost : public NetworkHost {
public:
    bool netTimer = false;
    int reloads = 0;
    void EnableNetTimer(bool on) override { netTimer = on; }
    void ReloadShared() override { ++reloads; }
};

// One user: a process with its settings, clock, boxes and main window, on the shared files.
// `claim` answers with statuses; `told` is the claim as the program's writers take it.
struct User {
    // Settings is declared before claim, so it is constructed first; the memset in the body still
    // runs before AttachSyncFile, which already creates the sync file in network mode.
    explicit User(FakeFiles& files, FakeClock& clock) : claim(settings, files, clock, host), told(claim, boxes, host) {
        std::memset(&settings, 0, sizeof settings);
        settings.NetworkMode = 1;
        claim.AttachSyncFile(kMacroFile);
    }
    Settings settings;
    FakeMessageBoxes boxes;
    FakeHost host;
    NetworkClaim claim;
    TellingClaim told;
};

// value() throws unless the sync file holds exactly one well-formed record.
SyncRecord OnDisk(FakeFiles& files) { return DecodeSyncRecord(files.files.at(kSyncFile)).value(); }

// 0x01020304 little-endian gives 4, 3, 2, 1; the state takes two bytes, 1, 0; the double 1.5 ends
// in F8 3F. That is 4 + 2 + 8 = 14 bytes, and 13 or 15 bytes decode to nothing.
TEST(SyncRecord, EncodesTheFourteenByteLittleEndianLayout) {
    SyncRecord r;
    r.ChangeCounter = 0x01020304;
    r.ClaimState = 1;
    r.ClaimStamp = 1.5;  // 0x3FF8000000000000
    const auto bytes = EncodeSyncRecord(r);
    const std::uint8_t expected[14] = {4, 3, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
    EXPECT_EQ(0, std::memcmp(bytes.data(), expected, 14));
    EXPECT_EQ(DecodeSyncRecord(bytes), r);
    EXPECT_FALSE(DecodeSyncRecord(std::span(bytes).first(13)));
    std::vector<std::uint8_t> longer(bytes.begin(), bytes.end());
    longer.push_back(0);
    EXPECT_FALSE(DecodeSyncRecord(longer));
}

// The last three characters are replaced whether or not they form an extension ("NOEXT" gives
// "NOMAS"). A name already ending in MAS in either case, and the three-character "ABC", are
// refused.
TEST(SyncRecord, FileNameReplacesTheLastThreeCharacters) {
    struct Case {
        const char* macroFile;
        const char* syncFile;  // nullptr: refused
    } cases[] = {
        {"C:\\SHARE\\OFFICE.TPW", "C:\\SHARE\\OFFICE.MAS"},
        {"office.tpw", "office.MAS"},
        {"C:\\A\\NOEXT", "C:\\A\\NOMAS"},
        {"C:\\A\\OWN.MAS", nullptr},  // would be its own sync file
        {"C:\\A\\own.mas", nullptr},
        {"ABC", nullptr},
    };
    for (const Case& c : cases) {
        const auto name = SyncFileNameFor(c.macroFile);
        if (c.syncFile)
            EXPECT_EQ(name.value_or("?"), c.syncFile) << c.macroFile;
        else
            EXPECT_FALSE(name) << c.macroFile;
    }
}

// Attaching again after turning network mode off, with the files cleared, shows that claim and
// release then touch no file and show no box.
TEST(NetworkClaim, OutsideNetworkModeEveryClaimSucceedsAndNothingIsWritten) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock);
    a.settings.NetworkMode = 0;
    a.claim.AttachSyncFile(kMacroFile);
    files.files.clear();
    EXPECT_FALSE(a.told.FileInUse());
    a.told.ReleaseSyncFile(true);
    EXPECT_TRUE(files.files.empty());
    EXPECT_TRUE(a.boxes.shown.empty());
}

// Attaching creates the record free with counter 1 and stamp 0; claiming sets state 1 and stamps
// the clock's time; a release that wrote raises the counter to 2 and frees it.
TEST(NetworkClaim, FirstClaimCreatesTheSyncFileThenHoldsIt) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock);
    // Attaching created it free with counter 1.
    EXPECT_EQ(OnDisk(files), (SyncRecord{1, 2, 0.0}));
    EXPECT_FALSE(a.told.FileInUse());
    EXPECT_TRUE(a.host.netTimer);
    EXPECT_EQ(OnDisk(files).ClaimState, 1);
    EXPECT_DOUBLE_EQ(OnDisk(files).ClaimStamp, ToDateTime(clock.Now()));
    a.told.ReleaseSyncFile(true);
    EXPECT_FALSE(a.host.netTimer);
    EXPECT_EQ(OnDisk(files).ChangeCounter, 2);
    EXPECT_EQ(OnDisk(files).ClaimState, 2);
    EXPECT_TRUE(a.boxes.shown.empty());
}

// The wait is measured from this user's first sight of the record: after 59999 ms a held claim is
// still respected, at 60000 ms it is taken over. A stale claim whose counter moved from 1 to 3 is
// instead answered with the changed notice and one reload, and the record is left free at 3.
TEST(NetworkClaim, ClaimDecisionTable) {
    // Each case: a sync record another user left on disk, the time since this user
    // first saw it (in two attempts), and what the second attempt does.
    struct Case {
        const char* name;
        SyncRecord onDisk;
        std::uint32_t waitMs;
        bool inUse;
        const char* message;  // second attempt's box, or "" for none
        int reloads;
        std::int32_t counterAfter;
        std::uint16_t stateAfter;
    } cases[] = {
        {"free, unchanged", {1, 2, 0.0}, 0, false, "", 0, 1, 1},
        {"held, fresh", {1, 1, 46000.25}, 59999, true, kInUse.c_str(), 0, 1, 1},
        {"held, stale after 60 s", {1, 1, 46000.25}, 60000, false, "", 0, 1, 1},
        {"held, stale, counter moved", {3, 1, 46000.25}, 60000, true, kChanged.c_str(), 1, 3, 2},
        {"free, counter moved", {6, 2, 0.0}, 0, true, kChanged.c_str(), 1, 6, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFiles files;
        FakeClock clock;
        User b(files, clock);
        const auto onDisk = EncodeSyncRecord(c.onDisk);
        files.files[kSyncFile].assign(onDisk.begin(), onDisk.end());
        const bool firstInUse = b.told.FileInUse();
        // Every case with a held record must be refused on first sight, however old its stamp.
        if (c.onDisk.ClaimState == 1) {
            EXPECT_TRUE(firstInUse);  // a foreign stamp seen for the first time is always respected
            EXPECT_EQ(b.boxes.shown.back(), kInUse);
        } else if (!firstInUse) {
            b.told.ReleaseSyncFile(false);
        }
        b.boxes.shown.clear();
        // A free record whose counter is not the 1 this user last saw is reported at the first
        // attempt, with its reload and the new counter remembered.
        if (c.onDisk.ClaimState == 2 && c.onDisk.ChangeCounter != 1) {
            // The first attempt already answered the moved counter.
            EXPECT_TRUE(firstInUse);
            EXPECT_EQ(b.host.reloads, c.reloads);
            EXPECT_EQ(b.claim.LastCounterSeen(), c.counterAfter);
            // The next attempt claims normally.
            EXPECT_FALSE(b.told.FileInUse());
            b.told.ReleaseSyncFile(false);
            continue;
        }
        clock.Advance(c.waitMs);
        EXPECT_EQ(b.told.FileInUse(), c.inUse);
        EXPECT_EQ(b.boxes.shown.empty() ? std::string() : b.boxes.shown.back(), c.message);
        EXPECT_EQ(b.host.reloads, c.reloads);
        EXPECT_EQ(OnDisk(files).ChangeCounter, c.counterAfter);
        EXPECT_EQ(OnDisk(files).ClaimState, c.stateAfter);
    }
}

// A's release raises the counter to 2 while B last saw 1, so B's next attempt is the changed
// notice with one reload and the one after is granted. B's cancelled release leaves 2, which A saw
// itself, so A claims without a reload.
TEST(NetworkClaim, ChangeByAnotherUserIsNoticedReloadedAndThenClaimedNormally) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock), b(files, clock);
    ASSERT_FALSE(a.told.FileInUse());
    // While A holds the claim, B is refused.
    EXPECT_TRUE(b.told.FileInUse());
    EXPECT_EQ(b.boxes.shown.back(), kInUse);
    a.told.ReleaseSyncFile(true);
    EXPECT_EQ(OnDisk(files).ChangeCounter, 2);

    EXPECT_TRUE(b.told.FileInUse());
    EXPECT_EQ(b.boxes.shown.back(), kChanged);
    EXPECT_EQ(b.host.reloads, 1);
    EXPECT_FALSE(b.told.FileInUse());
    b.told.ReleaseSyncFile(false);  // cancelled: nobody reloads
    EXPECT_EQ(OnDisk(files).ChangeCounter, 2);
    EXPECT_FALSE(a.claim.ChangeCounterMoved());
    EXPECT_FALSE(a.told.FileInUse());
    EXPECT_EQ(a.host.reloads, 0);
    a.told.ReleaseSyncFile(false);
}

// A renews its stamp every 30 s, so B, refused twenty times over ten minutes, never sees a claim
// older than the 60 s limit.
TEST(NetworkClaim, LiveClaimIsNeverTakenOverBecauseItsStampMoves) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock), b(files, clock);
    ASSERT_FALSE(a.told.FileInUse());
    for (int halfMinute = 0; halfMinute < 20; ++halfMinute) {  // ten minutes
        clock.Advance(30000);
        a.claim.KeepAlive();
        EXPECT_TRUE(b.told.FileInUse());
        EXPECT_EQ(b.boxes.shown.back(), kInUse);
    }
    EXPECT_EQ(b.host.reloads, 0);
    EXPECT_TRUE(a.claim.Holding());
}

// A process that dies holding the claim keeps everyone out for a minute, not longer:
// then the next command takes the claim over and is carried out.
TEST(NetworkClaim, AbandonedClaimIsTakenOverAndTheCommandGoesOn) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock), b(files, clock), c(files, clock);
    ASSERT_FALSE(a.told.FileInUse());
    // A wrote the macro file and died without releasing: the counter never moved.
    EXPECT_TRUE(b.told.FileInUse());
    EXPECT_EQ(b.boxes.shown.back(), kInUse);
    // 63000 ms is past the 60000 ms limit, so B takes the claim without a box or a reload.
    clock.Advance(63000);
    b.boxes.shown.clear();
    EXPECT_FALSE(b.told.FileInUse());
    EXPECT_TRUE(b.boxes.shown.empty());
    EXPECT_EQ(b.host.reloads, 0);
    EXPECT_TRUE(b.claim.Holding());
    EXPECT_TRUE(b.host.netTimer);
    EXPECT_EQ(OnDisk(files).ClaimState, 1);
    // Others are kept out by B's claim now.
    EXPECT_TRUE(c.told.FileInUse());
    // A may have written before it died: B's release counts a change even when B wrote
    // nothing, so everyone else reloads.
    b.told.ReleaseSyncFile(false);
    // The counter goes from 1 to 2 although B released with nothing written, because the
    // taken-over claim may have covered a write; C sees the move, B does not.
    EXPECT_EQ(OnDisk(files), (SyncRecord{2, 2, OnDisk(files).ClaimStamp}));
    EXPECT_TRUE(c.claim.ChangeCounterMoved());
    EXPECT_FALSE(b.claim.ChangeCounterMoved());
}

// The stamp is a NaN, yet B still refuses first and takes over after 60000 ms, matching the wait
// timed from first sight.
TEST(NetworkClaim, ClaimWithAStampThatIsNotANumberIsStillTakenOver) {
    FakeFiles files;
    FakeClock clock;
    User b(files, clock);
    SyncRecord broken{1, 1, std::numeric_limits<double>::quiet_NaN()};
    const auto bytes = EncodeSyncRecord(broken);
    files.files[kSyncFile].assign(bytes.begin(), bytes.end());
    EXPECT_TRUE(b.told.FileInUse());
    clock.Advance(60000);
    EXPECT_FALSE(b.told.FileInUse());
    EXPECT_TRUE(b.claim.Holding());
}

// However many nested claims are open, the sync file is written once to claim, inner releases keep
// it held at counter 1, and the outermost release raises the counter by one if any release
// reported a write: three writes still give 2.
TEST(NetworkClaim, NestedClaimsOfThisProcessShareOneClaimAndCountOneChange) {
    // Each case: the `changed` flag of each release, innermost first; the last is the outermost.
    struct Case {
        const char* name;
        std::vector<bool> releases;
        std::int32_t counterAfter;
    } cases[] = {
        {"two, nothing written", {false, false}, 1},
        {"two, the inner one wrote", {true, false}, 2},
        {"two, the outer one wrote", {false, true}, 2},
        {"three, every one wrote", {true, true, true}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFiles files;
        FakeClock clock;
        User a(files, clock), b(files, clock);
        const int writesBefore = files.lockedWrites;
        for (std::size_t i = 0; i < c.releases.size(); ++i) EXPECT_FALSE(a.told.FileInUse()) << "claim " << i;
        EXPECT_TRUE(a.boxes.shown.empty());
        EXPECT_EQ(files.lockedWrites, writesBefore + 1) << "the sync file is claimed once";
        for (std::size_t i = 0; i + 1 < c.releases.size(); ++i) {
            a.told.ReleaseSyncFile(c.releases[i]);
            // An inner release keeps the claim: the file stays ours and other users stay out.
            EXPECT_TRUE(a.claim.Holding());
            EXPECT_TRUE(a.host.netTimer);
            EXPECT_EQ(OnDisk(files).ClaimState, 1);
            EXPECT_EQ(OnDisk(files).ChangeCounter, 1);
            EXPECT_TRUE(b.told.FileInUse());
            EXPECT_EQ(b.boxes.shown.back(), kInUse);
        }
        a.told.ReleaseSyncFile(c.releases.back());
        EXPECT_FALSE(a.claim.Holding());
        EXPECT_FALSE(a.host.netTimer);
        EXPECT_EQ(OnDisk(files).ClaimState, 2);
        EXPECT_EQ(OnDisk(files).ChangeCounter, c.counterAfter);
        EXPECT_EQ(a.claim.LastCounterSeen(), c.counterAfter);
        // A release too many changes nothing.
        const int writesAfter = files.lockedWrites;
        a.told.ReleaseSyncFile(true);
        EXPECT_EQ(files.lockedWrites, writesAfter);
        EXPECT_EQ(OnDisk(files).ChangeCounter, c.counterAfter);
        // The next claim starts afresh: nothing written under it, nothing counted.
        EXPECT_FALSE(a.told.FileInUse());
        a.told.ReleaseSyncFile(false);
        EXPECT_EQ(OnDisk(files).ChangeCounter, c.counterAfter);
        EXPECT_EQ(a.host.reloads, 0);
    }
}

// A's two nested claims are refused to B each time, and B's refusals do not count as holding.
// After 60000 ms B takes over and nests twice itself, so only its second release frees the file,
// counting the takeover as a change.
TEST(NetworkClaim, AnotherUsersClaimIsRefusedEveryTimeAndStillTakenOverWhenStale) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock), b(files, clock);
    ASSERT_FALSE(a.told.FileInUse());
    ASSERT_FALSE(a.told.FileInUse());
    // B holds nothing: its repeated attempts do not nest into A's claim.
    EXPECT_TRUE(b.told.FileInUse());
    EXPECT_TRUE(b.told.FileInUse());
    EXPECT_FALSE(b.claim.Holding());
    EXPECT_EQ(b.boxes.shown, (std::vector<std::string>{kInUse, kInUse}));
    // A dies holding two claims: after a minute B takes over as from any abandoned claim.
    clock.Advance(60000);
    EXPECT_FALSE(b.told.FileInUse());
    EXPECT_EQ(OnDisk(files).ClaimState, 1);
    EXPECT_FALSE(b.told.FileInUse());
    b.told.ReleaseSyncFile(false);
    EXPECT_TRUE(b.claim.Holding());
    b.told.ReleaseSyncFile(false);
    EXPECT_FALSE(b.claim.Holding());
    EXPECT_EQ(OnDisk(files).ChangeCounter, 2);
}

// ReleaseAll frees three nested claims at once, keeping the innermost write in the counter; the
// outer releases still pending, and a second ReleaseAll, change nothing.
TEST(NetworkClaim, ReleaseAllEndsNestedClaimsAndCountsWhatWasWritten) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock);
    ASSERT_FALSE(a.told.FileInUse());
    ASSERT_FALSE(a.told.FileInUse());
    ASSERT_FALSE(a.told.FileInUse());
    a.told.ReleaseSyncFile(true);  // the innermost wrote
    a.claim.ReleaseAll();
    EXPECT_FALSE(a.claim.Holding());
    EXPECT_FALSE(a.host.netTimer);
    EXPECT_EQ(OnDisk(files).ClaimState, 2);
    EXPECT_EQ(OnDisk(files).ChangeCounter, 2);
    // The outer holders' releases, still to come, change nothing.
    a.told.ReleaseSyncFile(true);
    a.told.ReleaseSyncFile(true);
    EXPECT_EQ(OnDisk(files).ChangeCounter, 2);
    a.claim.ReleaseAll();
    EXPECT_EQ(OnDisk(files).ChangeCounter, 2);
}

// While the file cannot be read, B answers from the held record it last read; once readable, B
// finds counter 2 and gives the changed notice.
TEST(NetworkClaim, UnreadableSyncFileKeepsTheLastRecordRead) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock), b(files, clock);
    ASSERT_FALSE(a.told.FileInUse());
    EXPECT_TRUE(b.told.FileInUse());  // B has read the claim
    files.unreadable.insert(kSyncFile);
    a.told.ReleaseSyncFile(true);  // written, but B cannot read it now
    EXPECT_TRUE(b.told.FileInUse());
    EXPECT_EQ(b.boxes.shown.back(), kInUse);
    files.unreadable.clear();
    EXPECT_TRUE(b.told.FileInUse());
    EXPECT_EQ(b.boxes.shown.back(), kChanged);
}

// B last read the record as free at counter 1, while A now holds it. An unreadable file, a 9-byte
// file and a 20-byte file must each be refused as in use, not claimed from that old reading. Each
// case restores A's record afterwards.
TEST(NetworkClaim, ASyncFileThatCannotBeReadIsNeverTakenAsFree) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock), b(files, clock);
    ASSERT_FALSE(a.told.FileInUse());
    a.told.ReleaseSyncFile(false);  // B's last record read says "free", counter 1
    ASSERT_FALSE(b.told.FileInUse());
    b.told.ReleaseSyncFile(false);
    ASSERT_FALSE(a.told.FileInUse());  // A holds it now; B has not looked since
    const struct {
        const char* name;
        std::function<void()> spoil;
    } cases[] = {
        {"unreadable", [&] { files.unreadable.insert(kSyncFile); }},
        {"a torn record", [&] { files.files[kSyncFile].resize(9); }},
        {"a longer file", [&] { files.files[kSyncFile].resize(20); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto held = files.files[kSyncFile];
        c.spoil();
        EXPECT_TRUE(b.told.FileInUse());
        EXPECT_EQ(b.boxes.shown.back(), kInUse);
        EXPECT_FALSE(b.claim.Holding());
        files.unreadable.clear();
        files.files[kSyncFile] = held;
    }
}

TEST(NetworkClaim, ALockHeldPastTheWaitIsAnswerInUse) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock);
    // The lock on the sync file stays busy, so the claim gives up with the in-use refusal; once
    // the lock clears it is granted.
    files.lockBusy.insert(kSyncFile);
    EXPECT_TRUE(a.told.FileInUse());
    EXPECT_EQ(a.boxes.shown.back(), kInUse);
    EXPECT_FALSE(a.claim.Holding());
    files.lockBusy.clear();
    EXPECT_FALSE(a.told.FileInUse());
}

TEST(NetworkClaim, SyncFileThatCannotBeWrittenRefusesTheChange) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock);
    // Claiming must write the sync file, so an unwritable one refuses with a message naming the
    // sync file and leaves the timer off.
    files.unwritable.insert(kSyncFile);
    EXPECT_TRUE(a.told.FileInUse());
    EXPECT_EQ(a.boxes.shown.back(), std::string("Error: ") + kSyncWriteFailedText + kSyncFile);
    EXPECT_FALSE(a.claim.Holding());
    EXPECT_FALSE(a.host.netTimer);
}

TEST(NetworkClaim, MacroFileNamedLikeItsOwnSyncFileIsRefusedAndNeverWritten) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock);
    files.files.clear();
    // Attaching a name that is itself a sync name creates no file, and every later claim is
    // refused without writing one.
    a.claim.AttachSyncFile("S:\\TEAM\\OFFICE.MAS");
    EXPECT_TRUE(files.files.empty());
    EXPECT_TRUE(a.told.FileInUse());
    EXPECT_EQ(a.boxes.shown.back(), std::string("Error: ") + kOwnSyncFileText);
    EXPECT_TRUE(files.files.empty());
    EXPECT_FALSE(a.claim.ChangeCounterMoved());
}

TEST(NetworkClaim, OpeningAnotherFileReleasesAClaimStillHeld) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock);
    ASSERT_FALSE(a.told.FileInUse());
    ASSERT_FALSE(a.told.FileInUse());  // nested: both end with the file
    // Attaching another file with two nested claims open frees OFFICE.MAS at once, turns the timer
    // off and creates OTHER.MAS.
    a.claim.AttachSyncFile("S:\\TEAM\\OTHER.TPW");
    EXPECT_EQ(OnDisk(files).ClaimState, 2);
    EXPECT_FALSE(a.host.netTimer);
    EXPECT_TRUE(files.files.count("S:\\TEAM\\OTHER.MAS"));
}

// The claim itself shows nothing: each attempt returns its status, and each status has the
// message the program's writers show (TellingClaim).
TEST(NetworkClaim, EveryAttemptReturnsItsStatusAndShowsNothing) {
    // Claim returns only a status; RefusalFor turns it into the text and title a writer would
    // show, or nothing for a granted claim.
    struct Case {
        const char* name;
        std::function<void(User&, FakeFiles&)> arrange;
        ClaimStatus status;
        std::optional<Refusal> refusal;
    } cases[] = {
        {"free", [](User&, FakeFiles&) {}, ClaimStatus::Held, std::nullopt},
        {"outside network mode", [](User& u, FakeFiles&) { u.settings.NetworkMode = 0; }, ClaimStatus::Held,
         std::nullopt},
        {"held by another user",
         [](User&, FakeFiles& files) {
             const auto held = EncodeSyncRecord(SyncRecord{1, 1, 46000.25});
             files.files[kSyncFile].assign(held.begin(), held.end());
         },
         ClaimStatus::InUse, Refusal{kFileInUseText}},
        {"changed by another user",
         [](User&, FakeFiles& files) {
             const auto changed = EncodeSyncRecord(SyncRecord{4, 2, 0.0});
             files.files[kSyncFile].assign(changed.begin(), changed.end());
         },
         ClaimStatus::Changed, Refusal{kFileChangedText, 0, "Notice"}},
        {"sync file not writable", [](User&, FakeFiles& files) { files.unwritable.insert(kSyncFile); },
         ClaimStatus::SyncWriteFailed, Refusal{kSyncWriteFailedText + kSyncFile}},
        {"named like its own sync file", [](User& u, FakeFiles&) { u.claim.AttachSyncFile("S:\\TEAM\\OFFICE.MAS"); },
         ClaimStatus::OwnSyncFile, Refusal{kOwnSyncFileText}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFiles files;
        FakeClock clock;
        User a(files, clock);
        c.arrange(a, files);
        EXPECT_EQ(a.claim.Claim(), c.status);
        EXPECT_EQ(a.claim.RefusalFor(c.status), c.refusal);
        EXPECT_TRUE(a.boxes.shown.empty());
        EXPECT_EQ(a.host.reloads, 0) << "the reload is the caller's, after its message";
    }
}

TEST(NetworkClaim, AReleaseThatCannotWriteReturnsItsRefusal) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock);
    ASSERT_EQ(a.claim.Claim(), ClaimStatus::Held);
    files.unwritable.insert(kSyncFile);
    // The unwritable release is reported as a refusal value, not a box.
    EXPECT_EQ(a.claim.Release(true), Refusal{kSyncWriteFailedText + kSyncFile});
    EXPECT_TRUE(a.boxes.shown.empty());
    // Opening another file releases first: the refusal names the file that was held.
    FakeFiles otherFiles;
    User b(otherFiles, clock);
    ASSERT_EQ(b.claim.Claim(), ClaimStatus::Held);
    otherFiles.unwritable.insert(kSyncFile);
    // AttachSyncFile releases the held file before switching, so its refusal names OFFICE.MAS, not
    // the newly attached OTHER.MAS.
    EXPECT_EQ(b.claim.AttachSyncFile("S:\\TEAM\\OTHER.TPW"), Refusal{kSyncWriteFailedText + kSyncFile});
    EXPECT_TRUE(b.boxes.shown.empty());
}

// "Changed by another user": the user reads the notice first, then the list is reloaded.
TEST(NetworkClaim, TheWritersClaimShowsTheNoticeBeforeTheReload) {
    FakeFiles files;
    FakeClock clock;
    Settings settings;
    std::memset(&settings, 0, sizeof settings);
    settings.NetworkMode = 1;
    // Boxes and host push into this one vector, so it records the order in which the notice and
    // the reload happen.
    std::vector<std::string> events;
    struct Boxes : FakeMessageBoxes {
        explicit Boxes(std::vector<std::string>& e) : events(e) {}
        void Show(const std::string& title, const std::string& text) override { events.push_back(title + ": " + text); }
        std::vector<std::string>& events;
    } boxes(events);
    struct Host : NetworkHost {
        explicit Host(std::vector<std::string>& e) : events(e) {}
        void EnableNetTimer(bool) override {}
        void ReloadShared() override { events.push_back("reload"); }
        std::vector<std::string>& events;
    } host(events);
    NetworkClaim claim(settings, files, clock, host);
    TellingClaim told(claim, boxes, host);
    claim.AttachSyncFile(kMacroFile);
    const auto changed = EncodeSyncRecord(SyncRecord{4, 2, 0.0});
    files.files[kSyncFile].assign(changed.begin(), changed.end());
    EXPECT_TRUE(told.FileInUse());
    EXPECT_EQ(events, (std::vector<std::string>{kChanged, "reload"}));
}

// Called once a minute with 3, SyncTick asks for a reload on the third and sixth calls.
TEST(NetworkClaim, SyncTimerReloadsEveryNthMinute) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock);
    std::string pattern;
    for (int minute = 1; minute <= 7; ++minute) pattern += a.claim.SyncTick(3) ? 'R' : '.';
    EXPECT_EQ(pattern, "..R..R.");
}

}  // namespace

// Two processes on one real sync file, each claiming and releasing as fast as it can.
// A holder proves it is alone by creating a marker file exclusively while it holds.
namespace two_processes {

// claims counts granted claims; overlaps counts those whose marker already existed, meaning the
// other process held the claim too.
struct Counts {
    int claims = 0;
    int overlaps = 0;
};

// A share far away: each read of the record takes a while to come back, which
// widens the moment between reading "free" and writing "claimed".
class SlowShare : public StdFileAccess {
public:
    std::unique_ptr<LockedFile> LockForUpdate(const std::string& path, LockStatus& status) override {
        auto inner = StdFileAccess::LockForUpdate(path, status);
        if (!inner) return nullptr;
        return std::make_unique<Slow>(std::move(inner));
    }

private:
    class Slow : public LockedFile {
    public:
        explicit Slow(std::unique_ptr<LockedFile> inner) : inner_(std::move(inner)) {}
        FileStatus Read(std::size_t maxBytes, std::vector<std::uint8_t>& bytes, std::uint64_t& size) override {
            const FileStatus status = inner_->Read(maxBytes, bytes, size);
            // The 300 µs pause after each read widens the window in which both processes could see
            // the record as free before either writes.
            usleep(300);
            return status;
        }
        bool Write(std::span<const std::uint8_t> bytes) override { return inner_->Write(bytes); }

    private:
        std::unique_ptr<LockedFile> inner_;
    };
};

// Each child has its own fake clock, advanced 1 ms per attempt, so 1000 attempts span 1000 ms, far
// short of the 60000 ms takeover, and no claim is ever taken over as stale. The marker is created
// exclusively while holding and removed before the release, which reports a write each time.
Counts ClaimRepeatedly(const std::string& macroFile, const std::string& marker, int attempts) {
    SlowShare files;
    FakeClock clock;
    Settings settings;
    std::memset(&settings, 0, sizeof settings);
    settings.NetworkMode = 1;
    FakeMessageBoxes boxes;
    FakeHost host;
    NetworkClaim network(settings, files, clock, host);
    TellingClaim claim(network, boxes, host);
    network.AttachSyncFile(macroFile);
    Counts counts;
    for (int i = 0; i < attempts; ++i) {
        clock.Advance(1);
        if (claim.FileInUse()) continue;
        ++counts.claims;
        if (files.CreateNew(marker) != FileStatus::Ok) ++counts.overlaps;
        std::remove(marker.c_str());
        claim.ReleaseSyncFile(true);
    }
    return counts;
}

}  // namespace two_processes

TEST(NetworkClaim, TwoProcessesNeverHoldTheClaimAtOnceAndEveryChangeIsCounted) {
    TempDir dir;
    const std::string macroFile = dir.File("OFFICE.TPW");
    const std::string marker = dir.File("holder");
    constexpr int kAttempts = 1000;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        // Counts go through files, since the forked child does not share the parent's memory.
        if (children[c] == 0) {
            const two_processes::Counts counts = two_processes::ClaimRepeatedly(macroFile, marker, kAttempts);
            std::FILE* out = std::fopen(dir.File("counts" + std::to_string(c)).c_str(), "w");
            if (out != nullptr) {
                std::fprintf(out, "%d %d\n", counts.claims, counts.overlaps);
                std::fclose(out);
            }
            // _exit keeps the child from returning into the test runner and running the remaining
            // tests a second time.
            _exit(0);
        }
    }
    int claims = 0;
    for (int c = 0; c < 2; ++c) {
        int status = 0;
        ASSERT_EQ(waitpid(children[c], &status, 0), children[c]);
        ASSERT_TRUE(WIFEXITED(status));
        int mine = 0;
        int overlaps = -1;
        std::FILE* in = std::fopen(dir.File("counts" + std::to_string(c)).c_str(), "r");
        ASSERT_NE(in, nullptr);
        ASSERT_EQ(std::fscanf(in, "%d %d", &mine, &overlaps), 2);
        std::fclose(in);
        EXPECT_EQ(overlaps, 0) << "process " << c << " held the claim while the other did";
        claims += mine;
    }
    EXPECT_GT(claims, 0);
    const std::vector<std::uint8_t> bytes = ReadFileBytes(dir.File("OFFICE.MAS"));
    const std::optional<SyncRecord> record = DecodeSyncRecord(bytes);
    ASSERT_TRUE(record);
    // Attaching starts the counter at 1 and each granted claim releases with a write, so with 600
    // and 400 claims the counter must end at 1001.
    EXPECT_EQ(record->ChangeCounter, 1 + claims) << "every change raised the counter once";
    EXPECT_FALSE(record->Claimed());
}
