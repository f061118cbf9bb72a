#pragma once
// BEEP, wave files, the mixer controls, the CD drive and the video window.
#include <cstdint>
#include <optional>
#include <string>

#include "player/cd_audio.h"
#include "player/mixer_device.h"
#include "player/player.h"
#include "player/sound_device.h"
#include "player/video_player.h"

struct SoundPlatform {
    SoundDevice& sound;
    MixerDevice& mixer;
    CdAudio& cd;
    VideoPlayer& video;
};

enum class MixerOperation : std::uint8_t { Off, On, Up, Down, Left, Right, Centre };

struct ChannelValues {
    std::int64_t left = 0, right = 0;
};

// One step of a control: a twentieth of its range, at least 1.
std::int64_t MixerStep(const MixerControl& control);
// The new values of a volume or balance operation; nothing when the control stays as it is.
std::optional<ChannelValues> ApplyMixerOperation(const MixerControl& control, MixerOperation operation);
// Treble and bass move both channels from the left value.
std::optional<ChannelValues> ApplyToneStep(const MixerControl& control, bool up);
// The position `seconds` away (negative: back), carried across track boundaries; never before
// the start of track 1, never past the end of the last track. Frame 0.
CdPosition MoveCdPosition(CdAudio& cd, CdPosition from, std::int32_t seconds);

class SoundCommands : public TokenFamilyHandler {
public:
    explicit SoundCommands(const SoundPlatform& platform) : platform_(platform) {}
    TokenOutcome Execute(Player& player, ScriptLevel& level, const Token& token) override;

    bool SpeakerMuted() const { return speakerMuted_; }
    bool SynthMuted() const { return synthMuted_; }

private:
    void Volume(PlaybackWindows& windows, MixerControlIndex index, MixerOperation operation);
    void Tone(PlaybackWindows& windows, MixerControlIndex index, bool up);
    void Mute(PlaybackWindows& windows, MixerControlIndex index, bool& muted);
    // The control when it exists; otherwise its message has been shown.
    std::optional<MixerControl> ExistingControl(PlaybackWindows& windows, MixerControlIndex index);
    void Write(PlaybackWindows& windows, MixerControlIndex index, ChannelValues values);
    void Cd(PlaybackWindows& windows, const Token& token);
    void Video(PlaybackWindows& windows, const Token& token);

    SoundPlatform platform_;
    // Muted by this program; both off at start-up.
    bool speakerMuted_ = false;
    bool synthMuted_ = false;
};
