/*
 * Carries out the sound tokens of a script: volume, balance, mute and tone on the audio mixer,
 * beeps and wave files, CD audio control and video playback. Execute first looks the token up in
 * kVolumeRows and handles every other id with a switch. Mixer actions read the control through
 * ExistingControl, compute the new channel values with the free functions ApplyMixerOperation or
 * ApplyToneStep, and write them back; a platform failure is shown with the mixer's last error. CD
 * and video tokens go to platform_.cd and platform_.video. The two mute flags are members, flipped
 * only after a successful write, and every token returns Continue.
 */
#include "player/sound_commands.h"

#include <algorithm>

#include "player/recogniser.h"

namespace {

// Text shown when the device has no such control. The final empty return covers values outside the
// six listed enumerators.
std::string_view MissingControlText(MixerControlIndex index) {
    switch (index) {
        case MixerControlIndex::SynthVolume: return "MIDI volume control is not supported by your Audio Device.";
        case MixerControlIndex::SpeakerVolume: return "Audio volume control is not supported by your Audio Device.";
        case MixerControlIndex::SynthMute: return "MIDI mute control is not supported by your Audio Device.";
        case MixerControlIndex::SpeakerMute: return "Audio mute control is not supported by your Audio Device.";
        case MixerControlIndex::Treble: return "Treble volume control is not supported by your Audio Device.";
        case MixerControlIndex::Bass: return "Bass volume control is not supported by your Audio Device.";
    }
    return {};
}

// One volume token with the mixer control it acts on and the operation applied.
struct VolumeRow {
    TokenId id;
    MixerControlIndex index;
    MixerOperation operation;
};

// Execute scans this table before its switch, so an id listed here is handled only by Volume and
// never reaches the switch.
constexpr VolumeRow kVolumeRows[] = {
    {TokenId::AudioOff, MixerControlIndex::SpeakerVolume, MixerOperation::Off},
    {TokenId::AudioOn, MixerControlIndex::SpeakerVolume, MixerOperation::On},
    {TokenId::AudioUp, MixerControlIndex::SpeakerVolume, MixerOperation::Up},
    {TokenId::AudioDown, MixerControlIndex::SpeakerVolume, MixerOperation::Down},
    {TokenId::AudioLeft, MixerControlIndex::SpeakerVolume, MixerOperation::Left},
    {TokenId::AudioRight, MixerControlIndex::SpeakerVolume, MixerOperation::Right},
    {TokenId::AudioCentre, MixerControlIndex::SpeakerVolume, MixerOperation::Centre},
    {TokenId::MidiOff, MixerControlIndex::SynthVolume, MixerOperation::Off},
    {TokenId::MidiOn, MixerControlIndex::SynthVolume, MixerOperation::On},
    {TokenId::MidiUp, MixerControlIndex::SynthVolume, MixerOperation::Up},
    {TokenId::MidiDown, MixerControlIndex::SynthVolume, MixerOperation::Down},
    {TokenId::MidiLeft, MixerControlIndex::SynthVolume, MixerOperation::Left},
    {TokenId::MidiRight, MixerControlIndex::SynthVolume, MixerOperation::Right},
    {TokenId::MidiCentre, MixerControlIndex::SynthVolume, MixerOperation::Centre},
};

// Whole seconds of a track length, frames ignored: 3 minutes 25 seconds gives 205.
std::int32_t Seconds(const CdLength& length) { return length.minute * 60 + length.second; }

}  // namespace

// One twentieth of the control's range, at least 1 so a narrow range still moves: 0..65535 gives
// 3276, 0..10 gives 0 and so 1.
std::int64_t MixerStep(const MixerControl& control) {
    return std::max<std::int64_t>((control.maximum - control.minimum) / 20, 1);
}

// Returns the channel values to write, or nullopt when there is nothing to change; callers write
// only a value that is present.
std::optional<ChannelValues> ApplyMixerOperation(const MixerControl& c, MixerOperation operation) {
    const std::int64_t step = MixerStep(c);
    const std::int64_t larger = std::max(c.left, c.right);
    ChannelValues v{c.left, c.right};
    switch (operation) {
        case MixerOperation::Off: return ChannelValues{c.minimum, c.minimum};
        case MixerOperation::On: return ChannelValues{c.maximum, c.maximum};
        // Up and Down refuse as soon as either channel sits at the limit, and otherwise move both
        // channels by the same step, so the gap between them holds until clamping.
        case MixerOperation::Up:
            if (c.left == c.maximum || c.right == c.maximum) return std::nullopt;
            return ChannelValues{std::min(c.left + step, c.maximum), std::min(c.right + step, c.maximum)};
        case MixerOperation::Down:
            if (c.left == c.minimum || c.right == c.minimum) return std::nullopt;
            return ChannelValues{std::max(c.left - step, c.minimum), std::max(c.right - step, c.minimum)};
        // Moves the balance towards the left: a quieter left channel is raised towards the right,
        // capped at the louder one; otherwise the right is lowered. With left 100, right 200 and
        // step 50, left becomes 150; with 200 and 200, right becomes 150.
        case MixerOperation::Left:
            if (c.left < c.right)
                v.left = std::min(c.left + step, larger);
            else
                v.right = std::max(c.right - step, c.minimum);
            return v;
        // Mirror of Left; raising the right is capped at c.left, the louder channel in that
        // branch.
        case MixerOperation::Right:
            if (c.right < c.left)
                v.right = std::min(c.right + step, c.left);
            else
                v.left = std::max(c.left - step, c.minimum);
            return v;
        // Both channels take the louder value, so the balance resets without lowering the volume.
        case MixerOperation::Centre: return ChannelValues{larger, larger};
    }
    return std::nullopt;
}

// Tone controls are read from the left channel only and the same value is written to both; nullopt
// at the limit in the chosen direction.
std::optional<ChannelValues> ApplyToneStep(const MixerControl& c, bool up) {
    const std::int64_t step = MixerStep(c);
    const std::int64_t value = c.left;
    if (up) {
        if (value == c.maximum) return std::nullopt;
        const std::int64_t next = std::min(value + step, c.maximum);
        return ChannelValues{next, next};
    }
    if (value == c.minimum) return std::nullopt;
    const std::int64_t next = std::max(value - step, c.minimum);
    return ChannelValues{next, next};
}

// Returns the position reached by moving a signed number of seconds from `from`, crossing track
// boundaries; the frame is always reset to 0. count starts as the current track, so if TrackCount
// fails forward moves stop at that track.
CdPosition MoveCdPosition(CdAudio& cd, CdPosition from, std::int32_t seconds) {
    CdPosition to = from;
    to.frame = 0;
    std::int32_t count = from.track;
    cd.TrackCount(count);
    std::int32_t offset = from.minute * 60 + from.second + seconds;  // within to.track
    CdLength length;
    // Forward: while the offset lies past the end of the current track, subtract that track's
    // length and move on. Track 2 at 3:50 with 240 seconds of length, stepped by 30, gives offset
    // 260, then track 3 at 0:20. If a length cannot be read, the offset stays as it is.
    while (offset >= 0 && cd.TrackLength(to.track, length) && offset >= Seconds(length)) {
        if (to.track >= count) {
            // On the last track the position is clamped to its end rather than running past the
            // disc.
            offset = Seconds(length);
            break;
        }
        offset -= Seconds(length);
        ++to.track;
    }
    // Backward: borrow the length of the track before. Track 3 at 0:10 moved back 30 gives -20,
    // then track 2 (240 seconds) at 220, i.e. 3:40; at track 1, or if a length cannot be read, the
    // start 0:00 is used.
    while (offset < 0) {
        if (to.track <= 1 || !cd.TrackLength(to.track - 1, length)) {
            offset = 0;
            break;
        }
        --to.track;
        offset += Seconds(length);
    }
    to.minute = offset / 60;
    to.second = offset % 60;
    return to;
}

// Returns nullopt after showing a message, either when reading the control fails (the mixer's last
// error) or when the device lacks it (MissingControlText); every mixer action stops on nullopt.
std::optional<MixerControl> SoundCommands::ExistingControl(PlaybackWindows& windows, MixerControlIndex index) {
    const std::optional<MixerControl> control = platform_.mixer.Control(index);
    if (!control) {
        windows.DoAMessage("Error", platform_.mixer.LastError());
        return std::nullopt;
    }
    if (!control->exists) {
        windows.DoAMessage("Macro Error", std::string(MissingControlText(index)));
        return std::nullopt;
    }
    return control;
}

void SoundCommands::Write(PlaybackWindows& windows, MixerControlIndex index, ChannelValues values) {
    if (!platform_.mixer.Write(index, values.left, values.right))
        windows.DoAMessage("Error", platform_.mixer.LastError());
}

void SoundCommands::Volume(PlaybackWindows& windows, MixerControlIndex index, MixerOperation operation) {
    const std::optional<MixerControl> control = ExistingControl(windows, index);
    if (!control) return;
    if (const auto values = ApplyMixerOperation(*control, operation)) Write(windows, index, *values);
}

void SoundCommands::Tone(PlaybackWindows& windows, MixerControlIndex index, bool up) {
    const std::optional<MixerControl> control = ExistingControl(windows, index);
    if (!control) return;
    if (const auto values = ApplyToneStep(*control, up)) Write(windows, index, *values);
}

// Writes the control's minimum to both channels while the flag is set and its maximum while it is
// clear. The flag flips only after a successful write, so a failed write leaves it unchanged for
// the next token.
void SoundCommands::Mute(PlaybackWindows& windows, MixerControlIndex index, bool& muted) {
    const std::optional<MixerControl> control = ExistingControl(windows, index);
    if (!control) return;
    const std::int64_t value = muted ? control->minimum : control->maximum;
    if (!platform_.mixer.Write(index, value, value)) {
        windows.DoAMessage("Error", platform_.mixer.LastError());
        return;
    }
    muted = !muted;
}

// Opens the CD device before any action; report returns void, which lets each case end with return
// report(...), and shows the device's last error only on failure.
void SoundCommands::Cd(PlaybackWindows& windows, const Token& token) {
    CdAudio& cd = platform_.cd;
    const auto report = [&](bool ok) {
        if (!ok) windows.DoAMessage("Error", cd.LastError());
    };
    if (!cd.Open()) return report(false);
    CdPosition at;
    std::int32_t count = 0;
    switch (token.id) {
        case TokenId::CdPlay: return report(cd.Play());
        case TokenId::CdStop: return report(cd.Stop());
        case TokenId::CdPause: return report(cd.Pause());
        case TokenId::CdEject: return report(cd.Eject());
        case TokenId::CdClose: return report(cd.CloseDoor());
        case TokenId::CdGoto: return report(cd.PlayFrom(CdPosition{token.numbers[0], 0, 0, 0}));
        // Next moves one track on, capped at the track count. Previous goes to the track before
        // only within the first two seconds; later it restarts the current track at 0:00.
        case TokenId::CdNext:
        case TokenId::CdPrevious: {
            if (!cd.Position(at) || !cd.TrackCount(count)) return report(false);
            // Back within the first two seconds of a track goes to the track before it.
            std::int32_t track = at.track;
            if (token.id == TokenId::CdNext)
                track = std::min(track + 1, count);
            else if (at.minute == 0 && at.second < 2 && track > 1)
                --track;
            const CdPosition start{track, 0, 0, 0};
            // A playing disc jumps and keeps playing; a stopped one is only repositioned.
            return report(cd.Playing() ? cd.PlayFrom(start) : cd.Seek(start));
        }
        case TokenId::CdStep:
        case TokenId::CdBack: {
            if (!cd.Position(at)) return report(false);
            // Step and Back move by numbers[0] seconds and always call PlayFrom, so playback
            // starts even from a stopped disc.
            const std::int32_t seconds = token.id == TokenId::CdStep ? token.numbers[0] : -token.numbers[0];
            return report(cd.PlayFrom(MoveCdPosition(cd, at, seconds)));
        }
        default: return;
    }
}

// Refuses while the video player is busy. The mode follows the token id: VideoPlay plays at once,
// VideoPlayClose plays and closes, and the plain Video token waits for the user.
void SoundCommands::Video(PlaybackWindows& windows, const Token& token) {
    if (platform_.video.InUse()) {
        windows.DoAMessage("Error", "AVI Player currently in use.");
        return;
    }
    const VideoMode mode = token.id == TokenId::VideoPlay        ? VideoMode::PlayAtOnce
                           : token.id == TokenId::VideoPlayClose ? VideoMode::PlayAndClose
                                                                 : VideoMode::WaitForTheUser;
    std::string error;
    if (!platform_.video.Show(std::string(PlayerText(token.texts[0])), mode, error)) windows.DoAMessage("Error", error);
}

TokenOutcome SoundCommands::Execute(Player& player, ScriptLevel&, const Token& token) {
    PlaybackWindows& windows = player.Services().playbackWindows;
    // Volume tokens are matched here first and return at once.
    for (const VolumeRow& row : kVolumeRows)
        if (row.id == token.id) {
            Volume(windows, row.index, row.operation);
            return TokenOutcome::Continue;
        }
    switch (token.id) {
        case TokenId::Beep: platform_.sound.Beep(); break;
        case TokenId::WaveWait: platform_.sound.PlayWave(std::string(PlayerText(token.texts[0])), true); break;
        case TokenId::WaveNoWait: platform_.sound.PlayWave(std::string(PlayerText(token.texts[0])), false); break;
        case TokenId::AudioMute: Mute(windows, MixerControlIndex::SpeakerMute, speakerMuted_); break;
        case TokenId::MidiMute: Mute(windows, MixerControlIndex::SynthMute, synthMuted_); break;
        case TokenId::TrebleUp: Tone(windows, MixerControlIndex::Treble, true); break;
        case TokenId::TrebleDown: Tone(windows, MixerControlIndex::Treble, false); break;
        case TokenId::BassUp: Tone(windows, MixerControlIndex::Bass, true); break;
        case TokenId::BassDown: Tone(windows, MixerControlIndex::Bass, false); break;
        case TokenId::Video:
        case TokenId::VideoPlay:
        case TokenId::VideoPlayClose: Video(windows, token); break;
        case TokenId::CdPlay:
        case TokenId::CdStop:
        case TokenId::CdPause:
        case TokenId::CdNext:
        case TokenId::CdPrevious:
        case TokenId::CdEject:
        case TokenId::CdClose:
        case TokenId::CdGoto:
        case TokenId::CdStep:
        case TokenId::CdBack: Cd(windows, token); break;
        default: break;
    }
    return TokenOutcome::Continue;
}
