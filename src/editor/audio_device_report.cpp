/*
 * Builds the speaker dialog's report by asking the mixer, for six control groups in a fixed order,
 * whether each group's representative control exists.
 */
#include "editor/audio_device_report.h"

#include <array>
#include <utility>

namespace {

// The volume control carries the balance too, so one control stands for the whole group.
constexpr std::array<std::pair<std::string_view, MixerControlIndex>, 6> kGroups{{
    {"Audio Volume and Balance Control", MixerControlIndex::SpeakerVolume},
    {"Audio Mute", MixerControlIndex::SpeakerMute},
    {"Audio Treble", MixerControlIndex::Treble},
    {"Audio Bass", MixerControlIndex::Bass},
    {"MIDI Volume and Balance Control", MixerControlIndex::SynthVolume},
    {"MIDI Mute", MixerControlIndex::SynthMute},
}};

// False when there is no mixer, when the mixer gives no answer for the control, or when it answers
// that the control is absent.
bool Supported(MixerDevice* mixer, MixerControlIndex index) {
    if (mixer == nullptr) return false;
    const auto control = mixer->Control(index);
    return control.has_value() && control->exists;
}

}  // namespace

std::string AudioDeviceReport(MixerDevice* mixer) {
    std::string text;
    for (const auto& [group, index] : kGroups) {
        // Newline before every line but the first, so the text never ends with one.
        if (!text.empty()) text += '\n';
        text += group;
        text += Supported(mixer, index) ? " Supported." : " NOT Supported.";
    }
    return text;
}
