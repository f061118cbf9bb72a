#pragma once
// The sound card's mixer: six controls on the speaker destination and its synthesizer line.
#include <cstdint>
#include <optional>
#include <string>

enum class MixerControlIndex : std::uint8_t {
    SynthVolume = 0,
    SpeakerVolume = 1,
    SynthMute = 2,
    SpeakerMute = 3,
    Treble = 4,
    Bass = 5,
};

struct MixerControl {
    bool exists = false;
    std::int64_t minimum = 0, maximum = 0;
    std::int64_t left = 0, right = 0;  // equal for a uniform control
};

struct MixerDevice {
    virtual ~MixerDevice() = default;
    // The control as it is now; nothing when a mixer call failed (see LastError).
    virtual std::optional<MixerControl> Control(MixerControlIndex index) = 0;
    virtual bool Write(MixerControlIndex index, std::int64_t left, std::int64_t right) = 0;
    // "Multimedia <category> Error <number> - <description> in <operation>" of the last failure.
    virtual std::string LastError() = 0;
};
