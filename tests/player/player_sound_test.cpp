// Sound and media: wave files, the mixer arithmetic and its messages, CD positions, the video window.
#include <gtest/gtest.h>

#include <ostream>

#include "fakes/fake_sound_platform.h"
#include "player/sound_commands.h"
#include "player_rig.h"

namespace {

using Log = std::vector<std::string>;

// Routes the Sound token family of the rig's player to a SoundCommands built over one
// FakeSoundPlatform, so each test plays a script and reads what reached the platform from a single
// log.
struct SoundRig : PlayerRig {
    FakeSoundPlatform platform;
    // The same fake fills all four roles of SoundPlatform, so one log holds the calls of every
    // kind in the order they were made.
    SoundCommands commands{SoundPlatform{platform, platform, platform, platform}};
    // Without this registration the player would not pass Sound-family tokens to commands.
    SoundRig() { player.SetFamilyHandler(TokenFamily::Sound, &commands); }

    // Installs a control at the given index with its range and both channel values; controls never
    // set this way count as missing, as the MissingControlTest cases show.
    void SetControl(MixerControlIndex index, std::int64_t min, std::int64_t max, std::int64_t left,
                    std::int64_t right) {
        // The leading true marks the control as present; a control left at its default makes the
        // command report "not supported".
        platform.controls[static_cast<std::size_t>(index)] = MixerControl{true, min, max, left, right};
    }
};

TEST(SoundCommandsTest, BeepAndWaveFilesWithAndWithoutWaiting) {
    SoundRig rig;
    rig.Play("<BEEP><WAV1:C:\\MISSING.WAV><WAV2:C:\\DING.WAV>");
    // The digit after WAV picks the mode: WAV1 waits for the sound and WAV2 does not. A file that
    // does not exist still reaches the platform, and no message is logged for it.
    EXPECT_EQ(rig.platform.log, (Log{"beep", "wave C:\\MISSING.WAV wait", "wave C:\\DING.WAV no wait"}));
}

//--- mixer arithmetic

TEST(MixerStepTest, ATwentiethOfTheRangeAtLeastOne) {
    // 65535 / 20 = 3276 with the remainder dropped.
    EXPECT_EQ(MixerStep(MixerControl{true, 0, 65535, 0, 0}), 3276);
    // 10 / 20 = 0 by integer division, so the step is raised to its minimum of 1.
    EXPECT_EQ(MixerStep(MixerControl{true, 0, 10, 0, 0}), 1);
    // The range is max minus min, 100 − (−100) = 200, so the step is 10.
    EXPECT_EQ(MixerStep(MixerControl{true, -100, 100, 0, 0}), 10);
}

// One row of the mixer table: the operation, the channel values before it, and either the expected
// pair or nullopt when the control is left as it is.
struct MixerCase {
    MixerOperation operation;
    std::int64_t left, right;
    std::optional<ChannelValues> result;
};

// Names the case in gtest output by operation number and starting channels, not by raw bytes.
[[maybe_unused]] void PrintTo(const MixerCase& c, std::ostream* os) {
    *os << static_cast<int>(c.operation) << " " << c.left << "," << c.right;
}

class MixerOperationTest : public testing::TestWithParam<MixerCase> {};

TEST_P(MixerOperationTest, OnARangeOf0To200) {
    const MixerCase& c = GetParam();
    // A range of 0 to 200 makes every step 10, which the expected values below rely on.
    const auto result = ApplyMixerOperation(MixerControl{true, 0, 200, c.left, c.right}, c.operation);
    // Checked first so that a nullopt result is never dereferenced below.
    ASSERT_EQ(result.has_value(), c.result.has_value());
    if (!result) return;
    EXPECT_EQ(result->left, c.result->left);
    EXPECT_EQ(result->right, c.result->right);
}

using Op = MixerOperation;
// With step 10: Up 50,70 gives 60,80, and 195,190 is clamped to 200,200. Up is refused when either
// channel is already at the maximum, Down when either is at the minimum. Left 100,150 raises the
// lower left by 10; 100,105 stops at 105, not 110; 150,100 lowers the right to 90 instead. Right
// 100,100 lowers the left. Centre sets both channels to the larger one, even 300 here.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixerOperationTest,
    testing::Values(
        MixerCase{Op::Off, 50, 70, ChannelValues{0, 0}}, MixerCase{Op::On, 50, 70, ChannelValues{200, 200}},
        MixerCase{Op::Up, 50, 70, ChannelValues{60, 80}}, MixerCase{Op::Up, 195, 190, ChannelValues{200, 200}},
        MixerCase{Op::Up, 100, 200, std::nullopt}, MixerCase{Op::Up, 200, 100, std::nullopt},
        MixerCase{Op::Down, 50, 5, ChannelValues{40, 0}}, MixerCase{Op::Down, 0, 100, std::nullopt},
        MixerCase{Op::Down, 100, 0, std::nullopt},
        // balance: the lower side rises towards the higher, or the other side falls
        MixerCase{Op::Left, 100, 105, ChannelValues{105, 105}}, MixerCase{Op::Left, 100, 150, ChannelValues{110, 150}},
        MixerCase{Op::Left, 150, 100, ChannelValues{150, 90}}, MixerCase{Op::Left, 100, 5, ChannelValues{100, 0}},
        MixerCase{Op::Right, 150, 100, ChannelValues{150, 110}}, MixerCase{Op::Right, 100, 100, ChannelValues{90, 100}},
        MixerCase{Op::Right, 3, 3, ChannelValues{0, 3}}, MixerCase{Op::Centre, 100, 300, ChannelValues{300, 300}},
        MixerCase{Op::Centre, 120, 40, ChannelValues{120, 120}}));

// One tone step: direction, the left channel's value, and the expected new value or nullopt when
// no step is possible.
struct ToneCase {
    bool up;
    std::int64_t value;
    std::optional<std::int64_t> result;
};

[[maybe_unused]] void PrintTo(const ToneCase& c, std::ostream* os) { *os << (c.up ? "up " : "down ") << c.value; }

class ToneStepTest : public testing::TestWithParam<ToneCase> {};

TEST_P(ToneStepTest, BothChannelsFromTheLeftValue) {
    // Only the left value counts; the right is set to 7 so that a result copied from it would
    // fail.
    const auto result = ApplyToneStep(MixerControl{true, 0, 200, GetParam().value, 7}, GetParam().up);
    ASSERT_EQ(result.has_value(), GetParam().result.has_value());
    if (!result) return;
    EXPECT_EQ(result->left, *GetParam().result);
    EXPECT_EQ(result->right, *GetParam().result);
}

// Up adds 10 and is clamped at 200; down subtracts 10 and is clamped at 0. At 200 going up, or at
// 0 going down, nothing is returned.
INSTANTIATE_TEST_SUITE_P(Cases, ToneStepTest,
                         testing::Values(ToneCase{true, 100, 110}, ToneCase{true, 195, 200},
                                         ToneCase{true, 200, std::nullopt}, ToneCase{false, 100, 90},
                                         ToneCase{false, 4, 0}, ToneCase{false, 0, std::nullopt}));

TEST(SoundCommandsTest, VolumeUpWithTheRightChannelAtItsMaximumChangesNothing) {
    SoundRig rig;
    // The left channel is far below the maximum, but the right is already at 65535.
    rig.SetControl(MixerControlIndex::SpeakerVolume, 0, 65535, 1000, 65535);
    rig.Play("<AUDUP>");
    // An Up that returns no values writes nothing, so the log stays empty.
    EXPECT_TRUE(rig.platform.log.empty());
}

TEST(SoundCommandsTest, TokensWriteTheirControls) {
    SoundRig rig;
    rig.SetControl(MixerControlIndex::SpeakerVolume, 0, 65535, 1000, 1000);
    rig.SetControl(MixerControlIndex::SynthVolume, 0, 65535, 100, 300);
    rig.SetControl(MixerControlIndex::Treble, 0, 200, 100, 100);
    rig.SetControl(MixerControlIndex::Bass, 0, 200, 100, 100);
    rig.Play("<AUDUP><MIDICENTER><TREBDOWN><BASSUP>");
    // Speaker 1000 + 3276 = 4276 on both channels, at index 1. Synth 100,300 centred gives
    // 300,300, at index 0. Treble 100 − 10 = 90, at index 4. Bass 100 + 10 = 110, at index 5.
    EXPECT_EQ(rig.platform.log, (Log{"write 1 4276 4276", "write 0 300 300", "write 4 90 90", "write 5 110 110"}));
}

TEST(SoundCommandsTest, MuteTwiceMutesThenUnmutes) {
    SoundRig rig;
    rig.SetControl(MixerControlIndex::SpeakerMute, 0, 1, 0, 0);
    rig.SetControl(MixerControlIndex::SynthMute, 0, 1, 0, 0);
    rig.Play("<AUDMUTE><AUDMUTE><MIDIMUTE>");
    // A mute control has the range 0 to 1. The first AUDMUTE writes 1 and the second writes 0;
    // MIDIMUTE keeps its own state and writes 1.
    EXPECT_EQ(rig.platform.log, (Log{"write 3 1 1", "write 3 0 0", "write 2 1 1"}));
    EXPECT_FALSE(rig.commands.SpeakerMuted());
    EXPECT_TRUE(rig.commands.SynthMuted());
}

struct MissingCase {
    std::string token;
    std::string text;
};

[[maybe_unused]] void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.token; }

class MissingControlTest : public testing::TestWithParam<MissingCase> {};

// Without a mixer every control is missing; nothing is written and the macro goes on.
TEST_P(MissingControlTest, SaysTheControlIsNotSupported) {
    SoundRig rig;
    // The trailing x shows that playback goes on after the message: x types as key 58.
    rig.Play(GetParam().token + "x");
    // A missing control's message carries the "Macro Error" title, unlike the plain "Error" for a
    // failing mixer below.
    EXPECT_EQ(rig.playbackWindows.shown, Log{"message Macro Error: " + GetParam().text});
    EXPECT_TRUE(rig.platform.log.empty());
    EXPECT_EQ(rig.Events(), "58");
}

const std::string kAudio = "Audio volume control is not supported by your Audio Device.";
const std::string kMidi = "MIDI volume control is not supported by your Audio Device.";
INSTANTIATE_TEST_SUITE_P(
    Tokens, MissingControlTest,
    testing::Values(MissingCase{"<AUDOFF>", kAudio}, MissingCase{"<AUDON>", kAudio}, MissingCase{"<AUDUP>", kAudio},
                    MissingCase{"<AUDDOWN>", kAudio}, MissingCase{"<AUDLEFT>", kAudio},
                    MissingCase{"<AUDRIGHT>", kAudio}, MissingCase{"<AUDCENTER>", kAudio},
                    MissingCase{"<MIDIOFF>", kMidi}, MissingCase{"<MIDION>", kMidi}, MissingCase{"<MIDIUP>", kMidi},
                    MissingCase{"<MIDIDOWN>", kMidi}, MissingCase{"<MIDILEFT>", kMidi},
                    MissingCase{"<MIDIRIGHT>", kMidi}, MissingCase{"<MIDICENTER>", kMidi},
                    MissingCase{"<TREBUP>", "Treble volume control is not supported by your Audio Device."},
                    MissingCase{"<TREBDOWN>", "Treble volume control is not supported by your Audio Device."},
                    MissingCase{"<BASSUP>", "Bass volume control is not supported by your Audio Device."},
                    MissingCase{"<BASSDOWN>", "Bass volume control is not supported by your Audio Device."},
                    MissingCase{"<AUDMUTE>", "Audio mute control is not supported by your Audio Device."},
                    MissingCase{"<MIDIMUTE>", "MIDI mute control is not supported by your Audio Device."}));

TEST(SoundCommandsTest, AMissingMuteControlKeepsItsToggle) {
    SoundRig rig;
    rig.Play("<AUDMUTE>");
    rig.SetControl(MixerControlIndex::SpeakerMute, 0, 1, 0, 0);
    rig.Play("<AUDMUTE>");
    // The first AUDMUTE found no control and left the toggle unflipped, so the second one mutes
    // (writes 1) rather than unmutes.
    EXPECT_EQ(rig.platform.log, Log{"write 3 1 1"});
}

TEST(SoundCommandsTest, AFailingMixerIsReportedAndTheMacroGoesOn) {
    SoundRig rig;
    rig.platform.mixerFails = true;
    rig.Play("<AUDUP>x");
    // The mixer error number and the failing call are part of the text shown.
    EXPECT_EQ(rig.playbackWindows.shown, Log{"message Error: Multimedia Mixer Error 2 - bad device in mixerOpen"});
    EXPECT_EQ(rig.Events(), "58");
}

//--- CD

struct CdMoveCase {
    // Track, minutes, seconds and frames, in the order the expected strings print them.
    CdPosition from;
    std::int32_t seconds;
    std::string to;
};

[[maybe_unused]] void PrintTo(const CdMoveCase& c, std::ostream* os) {
    *os << FakeSoundPlatform::Text(c.from) << " by " << c.seconds;
}

class CdMoveTest : public testing::TestWithParam<CdMoveCase> {};

// Tracks of 3:10, 0:45 and 2:00.
TEST_P(CdMoveTest, SecondsCarryIntoMinutesAndAcrossTracks) {
    FakeSoundPlatform cd;
    cd.tracks = {{3, 10}, {0, 45}, {2, 0}};
    // MoveCdPosition reads the track lengths from the fake it is given, so no player or rig is
    // needed.
    EXPECT_EQ(FakeSoundPlatform::Text(MoveCdPosition(cd, GetParam().from, GetParam().seconds)), GetParam().to);
}

// Frames are always dropped. 1:0:50 + 15 gives 65 s, that is 1:05. Track 1 lasts 190 s: 180 + 15 =
// 195 runs 5 s into track 2. 180 + 99 = 279 runs past track 2's 45 s and lands at 44 s of track 3.
// Moving past the end of track 3 stops at 2:00. Going back 10 from 2:0:05 gives 185 s of track 1,
// that is 3:05. Going back past the start of track 1 stops at 0:00.
INSTANTIATE_TEST_SUITE_P(
    Cases, CdMoveTest,
    testing::Values(CdMoveCase{{1, 0, 50, 12}, 15, "1:1:5:0"}, CdMoveCase{{1, 2, 5, 0}, -10, "1:1:55:0"},
                    CdMoveCase{{1, 3, 0, 0}, 15, "2:0:5:0"}, CdMoveCase{{1, 3, 9, 0}, 1, "2:0:0:0"},
                    CdMoveCase{{1, 3, 0, 0}, 99, "3:0:44:0"}, CdMoveCase{{3, 1, 30, 0}, 45, "3:2:0:0"},
                    CdMoveCase{{2, 0, 5, 0}, -10, "1:3:5:0"}, CdMoveCase{{3, 0, 10, 0}, -99, "1:2:26:0"},
                    CdMoveCase{{1, 0, 20, 0}, -30, "1:0:0:0"}, CdMoveCase{{2, 0, 10, 0}, -99, "1:1:41:0"}));

// One CD token, the position and playing state the fake reports, and the full call log expected.
struct CdTokenCase {
    std::string token;
    CdPosition at;
    bool playing;
    Log log;
};

[[maybe_unused]] void PrintTo(const CdTokenCase& c, std::ostream* os) {
    *os << c.token << " at " << FakeSoundPlatform::Text(c.at);
}

class CdTokenTest : public testing::TestWithParam<CdTokenCase> {};

// Every CD token opens the drive before it acts, so "cd open" leads each log.
TEST_P(CdTokenTest, OpensTheDriveFirst) {
    SoundRig rig;
    rig.platform.tracks = {{3, 10}, {0, 45}, {2, 0}};
    rig.platform.position = GetParam().at;
    rig.platform.cdPlaying = GetParam().playing;
    rig.Play(GetParam().token);
    EXPECT_EQ(rig.platform.log, GetParam().log);
}

// CDSTEP:20 from 1:3:0:40 gives 200 s, 10 s into track 2. CDBACK:20 from 2:0:05 gives 175 s of
// track 1. CDNEXT on the last track goes back to that track's start. When nothing is playing,
// CDNEXT and CDPREV seek instead of playing. CDPREV one second into a track goes to the previous
// track, but a minute in it restarts the current one.
INSTANTIATE_TEST_SUITE_P(
    Tokens, CdTokenTest,
    testing::Values(CdTokenCase{"<CDPLAY>", {}, false, {"cd open", "cd play"}},
                    CdTokenCase{"<CDSTOP>", {}, true, {"cd open", "cd stop"}},
                    CdTokenCase{"<CDPAUSE>", {}, true, {"cd open", "cd pause"}},
                    CdTokenCase{"<CDEJECT>", {}, false, {"cd open", "cd eject"}},
                    CdTokenCase{"<CDCLOSE>", {}, false, {"cd open", "cd close door"}},
                    CdTokenCase{"<CDGOTO:02>", {}, false, {"cd open", "cd play from 2:0:0:0"}},
                    CdTokenCase{"<CDSTEP:20>", {1, 3, 0, 40}, true, {"cd open", "cd play from 2:0:10:0"}},
                    CdTokenCase{"<CDBACK:20>", {2, 0, 5, 0}, true, {"cd open", "cd play from 1:2:55:0"}},
                    CdTokenCase{"<CDNEXT>", {1, 1, 0, 0}, true, {"cd open", "cd play from 2:0:0:0"}},
                    CdTokenCase{"<CDNEXT>", {3, 1, 0, 0}, true, {"cd open", "cd play from 3:0:0:0"}},
                    CdTokenCase{"<CDNEXT>", {1, 1, 0, 0}, false, {"cd open", "cd seek 2:0:0:0"}},
                    CdTokenCase{"<CDPREV>", {2, 1, 0, 0}, true, {"cd open", "cd play from 2:0:0:0"}},
                    CdTokenCase{"<CDPREV>", {2, 0, 1, 0}, true, {"cd open", "cd play from 1:0:0:0"}},
                    CdTokenCase{"<CDPREV>", {1, 0, 0, 0}, false, {"cd open", "cd seek 1:0:0:0"}}));

TEST(SoundCommandsTest, ACdDriveThatCannotBeOpenedIsReportedAndTheMacroGoesOn) {
    SoundRig rig;
    rig.platform.cdOpens = false;
    rig.Play("<CDPLAY>x");
    // When the open fails the play never happens: only the open attempt is logged.
    EXPECT_EQ(rig.platform.log, Log{"cd open"});
    // Only the count of messages is checked here, not their wording.
    EXPECT_EQ(rig.playbackWindows.shown.size(), 1u);
    EXPECT_EQ(rig.Events(), "58");
}

//--- video

TEST(SoundCommandsTest, VideoTokensChooseTheirMode) {
    SoundRig rig;
    rig.Play("<AVI:C:\\A.AVI><AVII:C:\\B.AVI><AVIE:C:\\C.AVI>");
    // AVI, AVII and AVIE each pass their file with a different mode number.
    EXPECT_EQ(rig.platform.log, (Log{"video C:\\A.AVI mode 3", "video C:\\B.AVI mode 1", "video C:\\C.AVI mode 2"}));
}

TEST(SoundCommandsTest, AVideoThatCannotBeOpenedIsReportedAndTheMacroGoesOn) {
    SoundRig rig;
    // The platform's error text is shown after "Error: " word for word.
    rig.platform.videoError = "Cannot find the specified file.";
    rig.Play("<AVII:C:\\NONE.AVI>x");
    EXPECT_EQ(rig.playbackWindows.shown, Log{"message Error: Cannot find the specified file."});
    EXPECT_EQ(rig.Events(), "58");
}

TEST(SoundCommandsTest, ASecondVideoWindowIsRefused) {
    SoundRig rig;
    rig.platform.videoInUse = true;
    rig.Play("<AVII:C:\\B.AVI>x");
    // The in-use check comes before any video call, so the platform logs nothing.
    EXPECT_TRUE(rig.platform.log.empty());
    EXPECT_EQ(rig.playbackWindows.shown, Log{"message Error: AVI Player currently in use."});
    EXPECT_EQ(rig.Events(), "58");
}

}  // namespace
