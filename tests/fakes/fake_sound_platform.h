/*
 * One object serves as sound device, mixer, CD drive and video player: commands append a text line
 * to log and report success, while queries return fields a test sets, such as controls, position,
 * tracks and videoError. The mixer keeps six controls indexed by MixerControlIndex, and Write
 * updates both channels, so a later Control read sees the new values.
 */
#pragma once
// Sounds, mixer, CD drive and video window in memory; every call logged.
#include <array>
#include <string>
#include <vector>

#include "player/cd_audio.h"
#include "player/mixer_device.h"
#include "player/sound_device.h"
#include "player/video_player.h"

class FakeSoundPlatform : public SoundDevice, public MixerDevice, public CdAudio, public VideoPlayer {
public:
    std::vector<std::string> log;
    std::array<MixerControl, 6> controls{};
    bool mixerFails = false;
    // CD
    bool cdOpens = true;
    bool cdPlaying = false;
    CdPosition position;
    std::vector<CdLength> tracks;  // lengths of tracks 1..n
    // video
    bool videoInUse = false;
    std::string videoError;  // the file cannot be opened

    void Beep() override { log.push_back("beep"); }
    void PlayWave(const std::string& file, bool wait) override {
        log.push_back("wave " + file + (wait ? " wait" : " no wait"));
    }

    std::optional<MixerControl> Control(MixerControlIndex index) override {
        // mixerFails makes every read return nothing, but Write still succeeds.
        if (mixerFails) return std::nullopt;
        // index must be below 6, the size of controls; Write has the same rule.
        return controls[static_cast<std::size_t>(index)];
    }
    bool Write(MixerControlIndex index, std::int64_t left, std::int64_t right) override {
        log.push_back("write " + std::to_string(static_cast<int>(index)) + " " + std::to_string(left) + " " +
                      std::to_string(right));
        MixerControl& c = controls[static_cast<std::size_t>(index)];
        c.left = left;
        c.right = right;
        return true;
    }
    // The same fixed message is returned whatever happened.
    std::string LastError() override { return "Multimedia Mixer Error 2 - bad device in mixerOpen"; }

    bool Open() override {
        log.push_back("cd open");
        return cdOpens;
    }
    bool Play() override { return Note("cd play"); }
    bool PlayFrom(const CdPosition& p) override { return Note("cd play from " + Text(p)); }
    bool Seek(const CdPosition& p) override { return Note("cd seek " + Text(p)); }
    bool Stop() override { return Note("cd stop"); }
    bool Pause() override { return Note("cd pause"); }
    bool Eject() override { return Note("cd eject"); }
    bool CloseDoor() override { return Note("cd close door"); }
    bool Playing() override { return cdPlaying; }
    bool Position(CdPosition& p) override {
        p = position;
        return true;
    }
    bool TrackCount(std::int32_t& count) override {
        count = static_cast<std::int32_t>(tracks.size());
        return true;
    }
    bool TrackLength(std::int32_t track, CdLength& length) override {
        // Tracks are numbered from 1, so track 1 reads tracks[0]; 0 or anything above the count
        // fails and leaves length unchanged.
        if (track < 1 || track > static_cast<std::int32_t>(tracks.size())) return false;
        length = tracks[static_cast<std::size_t>(track - 1)];
        return true;
    }

    bool InUse() const override { return videoInUse; }
    bool Show(const std::string& file, VideoMode mode, std::string& error) override {
        log.push_back("video " + file + " mode " + std::to_string(static_cast<int>(mode)));
        error = videoError;
        // Success is signalled by an empty videoError; the call is logged either way.
        return videoError.empty();
    }

    // Formats a position in decimal as track:minute:second:frame, so track 2, minute 3, second 4,
    // frame 5 gives "2:3:4:5", the form used in the cd play from and cd seek log lines.
    static std::string Text(const CdPosition& p) {
        return std::to_string(p.track) + ":" + std::to_string(p.minute) + ":" + std::to_string(p.second) + ":" +
               std::to_string(p.frame);
    }

private:
    bool Note(const std::string& entry) {
        log.push_back(entry);
        return true;
    }
};
