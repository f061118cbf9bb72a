/*
 * Checks AudioDeviceReport, which turns what the mixer says about its controls into six fixed
 * lines, each ending in Supported or NOT Supported. Each parameterised case marks some controls of
 * FakeSoundPlatform as existing, can make the mixer fail, and then compares the whole report text.
 * A last test checks which command dialogs offer the sound test.
 */
#include <gtest/gtest.h>

#include "editor/audio_device_report.h"
#include "editor/command_dialog.h"
#include "fakes/fake_sound_platform.h"

namespace {

using I = MixerControlIndex;

// name becomes the test's suffix, and present lists the controls marked as existing.
struct ReportCase {
    const char* name;
    std::vector<I> present;
    bool mixerFails;
    const char* expected;
};

class AudioDeviceReportTest : public testing::TestWithParam<ReportCase> {};

TEST_P(AudioDeviceReportTest, NamesEachGroupWithWhetherItsControlExists) {
    const ReportCase& c = GetParam();
    FakeSoundPlatform mixer;
    // The control index doubles as the position in the platform's controls array.
    for (I index : c.present) mixer.controls[static_cast<std::size_t>(index)].exists = true;
    mixer.mixerFails = c.mixerFails;
    EXPECT_EQ(AudioDeviceReport(&mixer), c.expected);
}

// The cases fix the mapping: SpeakerVolume to Audio Volume, SpeakerMute to Audio Mute, Treble,
// Bass, SynthVolume to MIDI Volume and SynthMute to MIDI Mute. MidiAndTreble includes SpeakerMute,
// which is why Audio Mute is Supported there.
INSTANTIATE_TEST_SUITE_P(
    Mixers, AudioDeviceReportTest,
    testing::Values(
        ReportCase{"AllControls",
                   {I::SynthVolume, I::SpeakerVolume, I::SynthMute, I::SpeakerMute, I::Treble, I::Bass},
                   false,
                   "Audio Volume and Balance Control Supported.\nAudio Mute Supported.\nAudio Treble Supported.\n"
                   "Audio Bass Supported.\nMIDI Volume and Balance Control Supported.\nMIDI Mute Supported."},
        ReportCase{"NoControls",
                   {},
                   false,
                   "Audio Volume and Balance Control NOT Supported.\nAudio Mute NOT Supported.\n"
                   "Audio Treble NOT Supported.\nAudio Bass NOT Supported.\n"
                   "MIDI Volume and Balance Control NOT Supported.\nMIDI Mute NOT Supported."},
        // Each control answers for its own group only.
        ReportCase{"SpeakerVolumeAndBass",
                   {I::SpeakerVolume, I::Bass},
                   false,
                   "Audio Volume and Balance Control Supported.\nAudio Mute NOT Supported.\n"
                   "Audio Treble NOT Supported.\nAudio Bass Supported.\n"
                   "MIDI Volume and Balance Control NOT Supported.\nMIDI Mute NOT Supported."},
        ReportCase{"MidiAndTreble",
                   {I::SynthVolume, I::SynthMute, I::Treble, I::SpeakerMute},
                   false,
                   "Audio Volume and Balance Control NOT Supported.\nAudio Mute Supported.\n"
                   "Audio Treble Supported.\nAudio Bass NOT Supported.\n"
                   "MIDI Volume and Balance Control Supported.\nMIDI Mute Supported."},
        // A mixer that cannot be read vouches for nothing.
        ReportCase{"MixerFails",
                   {I::SpeakerVolume, I::SpeakerMute},
                   true,
                   "Audio Volume and Balance Control NOT Supported.\nAudio Mute NOT Supported.\n"
                   "Audio Treble NOT Supported.\nAudio Bass NOT Supported.\n"
                   "MIDI Volume and Balance Control NOT Supported.\nMIDI Mute NOT Supported."}),
    [](const testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

// A null mixer gives the same all-NOT text as a mixer that fails.
TEST(AudioDeviceReport, WithoutAMixerNoGroupIsSupported) {
    EXPECT_EQ(AudioDeviceReport(nullptr),
              "Audio Volume and Balance Control NOT Supported.\nAudio Mute NOT Supported.\n"
              "Audio Treble NOT Supported.\nAudio Bass NOT Supported.\n"
              "MIDI Volume and Balance Control NOT Supported.\nMIDI Mute NOT Supported.");
}

// Of the four dialogs checked, only the speaker one offers the sound test.
TEST(AudioDeviceReport, OnlyTheSpeakerDialogOffersTheTest) {
    EXPECT_TRUE(SpeakerDialog().offersSoundTest);
    EXPECT_FALSE(KeysUpOrDownDialog().offersSoundTest);
    EXPECT_FALSE(DesktopDialog().offersSoundTest);
    EXPECT_FALSE(RebootDialog().offersSoundTest);
}

}  // namespace
