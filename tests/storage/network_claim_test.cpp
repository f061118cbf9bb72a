#include "storage/network_claim.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "fakes/fake_clock.h"
#include "fakes/fake_files.h"
#include "fakes/fake_message_boxes.h"

namespace {

const std::string kMacroFile = "S:\\TEAM\\OFFICE.TPW";
const std::string kSyncFile = "S:\\TEAM\\OFFICE.MAS";
const std::string kInUse = std::string("Error: ") + kFileInUseText;
const std::string kChanged = std::string("Notice: ") + kFileChangedText;

class FakeHost : public NetworkHost {
public:
    bool netTimer = false;
    int reloads = 0;
    void EnableNetTimer(bool on) override { netTimer = on; }
    void ReloadShared() override { ++reloads; }
};

// One user: a process with its settings, clock, boxes and main window, on the shared files.
struct User {
    explicit User(FakeFiles& files, FakeClock& clock) : claim(settings, files, clock, boxes, host) {
        std::memset(&settings, 0, sizeof settings);
        settings.NetworkMode = 1;
        claim.AttachSyncFile(kMacroFile);
    }
    Settings settings;
    FakeMessageBoxes boxes;
    FakeHost host;
    NetworkClaim claim;
};

SyncRecord OnDisk(FakeFiles& files) {
    return DecodeSyncRecord(files.files.at(kSyncFile)).value();
}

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

TEST(NetworkClaim, OutsideNetworkModeEveryClaimSucceedsAndNothingIsWritten) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock);
    a.settings.NetworkMode = 0;
    a.claim.AttachSyncFile(kMacroFile);
    files.files.clear();
    EXPECT_FALSE(a.claim.FileInUse());
    a.claim.ReleaseSyncFile(true);
    EXPECT_TRUE(files.files.empty());
    EXPECT_TRUE(a.boxes.shown.empty());
}

TEST(NetworkClaim, FirstClaimCreatesTheSyncFileThenHoldsIt) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock);
    // Attaching created it free with counter 1.
    EXPECT_EQ(OnDisk(files), (SyncRecord{1, 2, 0.0}));
    EXPECT_FALSE(a.claim.FileInUse());
    EXPECT_TRUE(a.host.netTimer);
    EXPECT_EQ(OnDisk(files).ClaimState, 1);
    EXPECT_DOUBLE_EQ(OnDisk(files).ClaimStamp, ToDateTime(clock.Now()));
    a.claim.ReleaseSyncFile(true);
    EXPECT_FALSE(a.host.netTimer);
    EXPECT_EQ(OnDisk(files).ChangeCounter, 2);
    EXPECT_EQ(OnDisk(files).ClaimState, 2);
    EXPECT_TRUE(a.boxes.shown.empty());
}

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
        const bool firstInUse = b.claim.FileInUse();
        if (c.onDisk.ClaimState == 1) {
            EXPECT_TRUE(firstInUse);  // a foreign stamp seen for the first time is always respected
            EXPECT_EQ(b.boxes.shown.back(), kInUse);
        } else if (!firstInUse) {
            b.claim.ReleaseSyncFile(false);
        }
        b.boxes.shown.clear();
        if (c.onDisk.ClaimState == 2 && c.onDisk.ChangeCounter != 1) {
            // The first attempt already answered the moved counter.
            EXPECT_TRUE(firstInUse);
            EXPECT_EQ(b.host.reloads, c.reloads);
            EXPECT_EQ(b.claim.LastCounterSeen(), c.counterAfter);
            // The next attempt claims normally.
            EXPECT_FALSE(b.claim.FileInUse());
            b.claim.ReleaseSyncFile(false);
            continue;
        }
        clock.Advance(c.waitMs);
        EXPECT_EQ(b.claim.FileInUse(), c.inUse);
        EXPECT_EQ(b.boxes.shown.empty() ? std::string() : b.boxes.shown.back(), c.message);
        EXPECT_EQ(b.host.reloads, c.reloads);
        EXPECT_EQ(OnDisk(files).ChangeCounter, c.counterAfter);
        EXPECT_EQ(OnDisk(files).ClaimState, c.stateAfter);
    }
}

TEST(NetworkClaim, ChangeByAnotherUserIsNoticedReloadedAndThenClaimedNormally) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock), b(files, clock);
    ASSERT_FALSE(a.claim.FileInUse());
    // While A holds the claim, B is refused.
    EXPECT_TRUE(b.claim.FileInUse());
    EXPECT_EQ(b.boxes.shown.back(), kInUse);
    a.claim.ReleaseSyncFile(true);
    EXPECT_EQ(OnDisk(files).ChangeCounter, 2);

    EXPECT_TRUE(b.claim.FileInUse());
    EXPECT_EQ(b.boxes.shown.back(), kChanged);
    EXPECT_EQ(b.host.reloads, 1);
    EXPECT_FALSE(b.claim.FileInUse());
    b.claim.ReleaseSyncFile(false);  // cancelled: nobody reloads
    EXPECT_EQ(OnDisk(files).ChangeCounter, 2);
    EXPECT_FALSE(a.claim.ChangeCounterMoved());
    EXPECT_FALSE(a.claim.FileInUse());
    EXPECT_EQ(a.host.reloads, 0);
    a.claim.ReleaseSyncFile(false);
}

TEST(NetworkClaim, LiveClaimIsNeverTakenOverBecauseItsStampMoves) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock), b(files, clock);
    ASSERT_FALSE(a.claim.FileInUse());
    for (int halfMinute = 0; halfMinute < 20; ++halfMinute) {  // ten minutes
        clock.Advance(30000);
        a.claim.KeepAlive();
        EXPECT_TRUE(b.claim.FileInUse());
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
    ASSERT_FALSE(a.claim.FileInUse());
    // A wrote the macro file and died without releasing: the counter never moved.
    EXPECT_TRUE(b.claim.FileInUse());
    EXPECT_EQ(b.boxes.shown.back(), kInUse);
    clock.Advance(63000);
    b.boxes.shown.clear();
    EXPECT_FALSE(b.claim.FileInUse());
    EXPECT_TRUE(b.boxes.shown.empty());
    EXPECT_EQ(b.host.reloads, 0);
    EXPECT_TRUE(b.claim.Holding());
    EXPECT_TRUE(b.host.netTimer);
    EXPECT_EQ(OnDisk(files).ClaimState, 1);
    // Others are kept out by B's claim now.
    EXPECT_TRUE(c.claim.FileInUse());
    // A may have written before it died: B's release counts a change even when B wrote
    // nothing, so everyone else reloads.
    b.claim.ReleaseSyncFile(false);
    EXPECT_EQ(OnDisk(files), (SyncRecord{2, 2, OnDisk(files).ClaimStamp}));
    EXPECT_TRUE(c.claim.ChangeCounterMoved());
    EXPECT_FALSE(b.claim.ChangeCounterMoved());
}

TEST(NetworkClaim, ClaimWithAStampThatIsNotANumberIsStillTakenOver) {
    FakeFiles files;
    FakeClock clock;
    User b(files, clock);
    SyncRecord broken{1, 1, std::numeric_limits<double>::quiet_NaN()};
    const auto bytes = EncodeSyncRecord(broken);
    files.files[kSyncFile].assign(bytes.begin(), bytes.end());
    EXPECT_TRUE(b.claim.FileInUse());
    clock.Advance(60000);
    EXPECT_FALSE(b.claim.FileInUse());
    EXPECT_TRUE(b.claim.Holding());
}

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
        const int writesBefore = files.replaces;
        for (std::size_t i = 0; i < c.releases.size(); ++i) EXPECT_FALSE(a.claim.FileInUse()) << "claim " << i;
        EXPECT_TRUE(a.boxes.shown.empty());
        EXPECT_EQ(files.replaces, writesBefore + 1) << "the sync file is claimed once";
        for (std::size_t i = 0; i + 1 < c.releases.size(); ++i) {
            a.claim.ReleaseSyncFile(c.releases[i]);
            // An inner release keeps the claim: the file stays ours and other users stay out.
            EXPECT_TRUE(a.claim.Holding());
            EXPECT_TRUE(a.host.netTimer);
            EXPECT_EQ(OnDisk(files).ClaimState, 1);
            EXPECT_EQ(OnDisk(files).ChangeCounter, 1);
            EXPECT_TRUE(b.claim.FileInUse());
            EXPECT_EQ(b.boxes.shown.back(), kInUse);
        }
        a.claim.ReleaseSyncFile(c.releases.back());
        EXPECT_FALSE(a.claim.Holding());
        EXPECT_FALSE(a.host.netTimer);
        EXPECT_EQ(OnDisk(files).ClaimState, 2);
        EXPECT_EQ(OnDisk(files).ChangeCounter, c.counterAfter);
        EXPECT_EQ(a.claim.LastCounterSeen(), c.counterAfter);
        // A release too many changes nothing.
        const int writesAfter = files.replaces;
        a.claim.ReleaseSyncFile(true);
        EXPECT_EQ(files.replaces, writesAfter);
        EXPECT_EQ(OnDisk(files).ChangeCounter, c.counterAfter);
        // The next claim starts afresh: nothing written under it, nothing counted.
        EXPECT_FALSE(a.claim.FileInUse());
        a.claim.ReleaseSyncFile(false);
        EXPECT_EQ(OnDisk(files).ChangeCounter, c.counterAfter);
        EXPECT_EQ(a.host.reloads, 0);
    }
}

TEST(NetworkClaim, AnotherUsersClaimIsRefusedEveryTimeAndStillTakenOverWhenStale) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock), b(files, clock);
    ASSERT_FALSE(a.claim.FileInUse());
    ASSERT_FALSE(a.claim.FileInUse());
    // B holds nothing: its repeated attempts do not nest into A's claim.
    EXPECT_TRUE(b.claim.FileInUse());
    EXPECT_TRUE(b.claim.FileInUse());
    EXPECT_FALSE(b.claim.Holding());
    EXPECT_EQ(b.boxes.shown, (std::vector<std::string>{kInUse, kInUse}));
    // A dies holding two claims: after a minute B takes over as from any abandoned claim.
    clock.Advance(60000);
    EXPECT_FALSE(b.claim.FileInUse());
    EXPECT_EQ(OnDisk(files).ClaimState, 1);
    EXPECT_FALSE(b.claim.FileInUse());
    b.claim.ReleaseSyncFile(false);
    EXPECT_TRUE(b.claim.Holding());
    b.claim.ReleaseSyncFile(false);
    EXPECT_FALSE(b.claim.Holding());
    EXPECT_EQ(OnDisk(files).ChangeCounter, 2);
}

TEST(NetworkClaim, ReleaseAllEndsNestedClaimsAndCountsWhatWasWritten) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock);
    ASSERT_FALSE(a.claim.FileInUse());
    ASSERT_FALSE(a.claim.FileInUse());
    ASSERT_FALSE(a.claim.FileInUse());
    a.claim.ReleaseSyncFile(true);  // the innermost wrote
    a.claim.ReleaseAll();
    EXPECT_FALSE(a.claim.Holding());
    EXPECT_FALSE(a.host.netTimer);
    EXPECT_EQ(OnDisk(files).ClaimState, 2);
    EXPECT_EQ(OnDisk(files).ChangeCounter, 2);
    // The outer holders' releases, still to come, change nothing.
    a.claim.ReleaseSyncFile(true);
    a.claim.ReleaseSyncFile(true);
    EXPECT_EQ(OnDisk(files).ChangeCounter, 2);
    a.claim.ReleaseAll();
    EXPECT_EQ(OnDisk(files).ChangeCounter, 2);
}

TEST(NetworkClaim, UnreadableSyncFileKeepsTheLastRecordRead) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock), b(files, clock);
    ASSERT_FALSE(a.claim.FileInUse());
    EXPECT_TRUE(b.claim.FileInUse());  // B has read the claim
    files.unreadable.insert(kSyncFile);
    a.claim.ReleaseSyncFile(true);     // written, but B cannot read it now
    EXPECT_TRUE(b.claim.FileInUse());
    EXPECT_EQ(b.boxes.shown.back(), kInUse);
    files.unreadable.clear();
    EXPECT_TRUE(b.claim.FileInUse());
    EXPECT_EQ(b.boxes.shown.back(), kChanged);
}

TEST(NetworkClaim, SyncFileThatCannotBeWrittenRefusesTheChange) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock);
    files.unwritable.insert(kSyncFile);
    EXPECT_TRUE(a.claim.FileInUse());
    EXPECT_EQ(a.boxes.shown.back(), std::string("Error: ") + kSyncWriteFailedText + kSyncFile);
    EXPECT_FALSE(a.claim.Holding());
    EXPECT_FALSE(a.host.netTimer);
}

TEST(NetworkClaim, MacroFileNamedLikeItsOwnSyncFileIsRefusedAndNeverWritten) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock);
    files.files.clear();
    a.claim.AttachSyncFile("S:\\TEAM\\OFFICE.MAS");
    EXPECT_TRUE(files.files.empty());
    EXPECT_TRUE(a.claim.FileInUse());
    EXPECT_EQ(a.boxes.shown.back(), std::string("Error: ") + kOwnSyncFileText);
    EXPECT_TRUE(files.files.empty());
    EXPECT_FALSE(a.claim.ChangeCounterMoved());
}

TEST(NetworkClaim, OpeningAnotherFileReleasesAClaimStillHeld) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock);
    ASSERT_FALSE(a.claim.FileInUse());
    ASSERT_FALSE(a.claim.FileInUse());  // nested: both end with the file
    a.claim.AttachSyncFile("S:\\TEAM\\OTHER.TPW");
    EXPECT_EQ(OnDisk(files).ClaimState, 2);
    EXPECT_FALSE(a.host.netTimer);
    EXPECT_TRUE(files.files.count("S:\\TEAM\\OTHER.MAS"));
}

TEST(NetworkClaim, SyncTimerReloadsEveryNthMinute) {
    FakeFiles files;
    FakeClock clock;
    User a(files, clock);
    std::string pattern;
    for (int minute = 1; minute <= 7; ++minute) pattern += a.claim.SyncTick(3) ? 'R' : '.';
    EXPECT_EQ(pattern, "..R..R.");
}

}  // namespace
