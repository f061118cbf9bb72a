#pragma once
// The Win32 side of the sound commands: beep and wave files, the mixer, the CD drive.
#include <windows.h>
#include <mmsystem.h>

#include <array>

#include "player/cd_audio.h"
#include "player/mixer_device.h"
#include "player/sound_device.h"

class SoundDeviceWin32 : public SoundDevice {
public:
    void Beep() override;
    void PlayWave(const std::string& file, bool wait) override;
};

// The first mixer device, opened on the first volume command and kept until exit.
class TMidiMixer : public MixerDevice {
public:
    TMidiMixer() = default;
    TMidiMixer(const TMidiMixer&) = delete;
    TMidiMixer& operator=(const TMidiMixer&) = delete;
    ~TMidiMixer() override;

    std::optional<MixerControl> Control(MixerControlIndex index) override;
    bool Write(MixerControlIndex index, std::int64_t left, std::int64_t right) override;
    std::string LastError() override { return lastError_; }

private:
    struct Found {
        bool exists = false;
        DWORD id = 0;
        DWORD channels = 1;  // 1 for a uniform control
        std::int64_t minimum = 0, maximum = 0;
    };

    void OpenOnce();
    void FindControl(MixerControlIndex index, const MIXERLINEA& line, DWORD type);
    bool Fail(MMRESULT result, const char* operation);

    bool opened_ = false;
    HMIXER mixer_ = nullptr;
    std::array<Found, 6> controls_{};
    std::string lastError_;
};

// The CD audio device, opened on first use with the first CD-ROM drive.
class CdAudioWin32 : public CdAudio {
public:
    CdAudioWin32() = default;
    CdAudioWin32(const CdAudioWin32&) = delete;
    CdAudioWin32& operator=(const CdAudioWin32&) = delete;
    ~CdAudioWin32() override;

    bool Open() override;
    bool Play() override;
    bool PlayFrom(const CdPosition& start) override;
    bool Seek(const CdPosition& position) override;
    bool Stop() override;
    bool Pause() override;
    bool Eject() override;
    bool CloseDoor() override;
    bool Playing() override;
    bool Position(CdPosition& position) override;
    bool TrackCount(std::int32_t& count) override;
    bool TrackLength(std::int32_t track, CdLength& length) override;
    std::string LastError() override { return lastError_; }

private:
    bool Send(UINT command, DWORD_PTR flags, void* parameters);
    bool Status(DWORD item, DWORD track, DWORD_PTR& value);

    MCIDEVICEID device_ = 0;
    bool driveLookedUp_ = false;
    std::string drive_;  // "E:", or "" when the system has no CD-ROM drive
    std::string lastError_;
};
