/*
 * Implements the beep, wave, mixer and CD interfaces over the Windows multimedia API. TMidiMixer
 * opens the first mixer device on the first Control or Write call, records the controls it finds
 * on the speaker destination line and on that line's first synthesizer source, then reads and
 * writes their values by the stored control id. CdAudioWin32 sends every MCI command through Send
 * to device_, which stays 0 until Open succeeds. Open picks the first CD-ROM drive and sets the
 * track/minute/second/frame time format that PlayFrom, Seek and Position rely on. Each failure
 * leaves its text in lastError_ for LastError.
 */
#include "player/sound_platform_win32.h"

#include <cstdio>
#include <vector>

void SoundDeviceWin32::Beep() { MessageBeep(0); }

void SoundDeviceWin32::PlayWave(const std::string& file, bool wait) {
    // SND_SYNC blocks the caller until the sound ends; SND_ASYNC returns at once while the sound
    // plays.
    sndPlaySoundA(file.c_str(), SND_NODEFAULT | (wait ? SND_SYNC : SND_ASYNC));
}

//--- mixer

TMidiMixer::~TMidiMixer() {
    // mixer_ is null unless mixerOpen succeeded, because OpenOnce resets it on failure, so only an
    // opened handle is closed.
    if (mixer_) mixerClose(mixer_);
}

// Always returns false, so callers can end with `return Fail(...)`. The message reads "Multimedia
// Mixer Error <code> - <description> in <operation>"; the description stays empty when the text
// lookup fails, because the buffer starts empty.
bool TMidiMixer::Fail(MMRESULT result, const char* operation) {
    char description[MAXERRORLENGTH] = "";
    waveOutGetErrorTextA(result, description, sizeof description);
    char text[400];
    std::snprintf(text, sizeof text, "Multimedia %s Error %u - %s in %s", "Mixer", static_cast<unsigned>(result),
                  description, operation);
    lastError_ = text;
    return false;
}

// When the query fails, the slot keeps exists false, so Control later reports the control as
// missing.
void TMidiMixer::FindControl(MixerControlIndex index, const MIXERLINEA& line, DWORD type) {
    MIXERCONTROLA control{};
    control.cbStruct = sizeof control;
    MIXERLINECONTROLSA query{};
    query.cbStruct = sizeof query;
    query.dwLineID = line.dwLineID;
    query.dwControlType = type;
    query.cControls = 1;
    query.cbmxctrl = sizeof control;
    query.pamxctrl = &control;
    if (mixerGetLineControlsA(reinterpret_cast<HMIXEROBJ>(mixer_), &query,
                              MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE) != MMSYSERR_NOERROR)
        return;
    Found& found = controls_[static_cast<std::size_t>(index)];
    found.exists = true;
    found.id = control.dwControlID;
    // A uniform control or a line with fewer than two channels is treated as one value; any other
    // control uses exactly two, which matches the two-element buffers in Control and Write.
    found.channels = (control.fdwControl & MIXERCONTROL_CONTROLF_UNIFORM) || line.cChannels < 2 ? 1 : 2;
    // The units bits of the control type decide whether the bounds are read through their signed
    // or their unsigned members; unsigned bounds are widened to 64 bits without changing sign.
    const bool isSigned = (type & MIXERCONTROL_CT_UNITS_MASK) == MIXERCONTROL_CT_UNITS_SIGNED;
    found.minimum = isSigned ? control.Bounds.lMinimum : static_cast<std::int64_t>(control.Bounds.dwMinimum);
    found.maximum = isSigned ? control.Bounds.lMaximum : static_cast<std::int64_t>(control.Bounds.dwMaximum);
}

void TMidiMixer::OpenOnce() {
    // opened_ is set before anything can fail, so a missing mixer is not looked for again on later
    // commands.
    if (opened_) return;
    opened_ = true;
    // No mixer at all leaves every control missing: the commands say so one by one.
    if (mixerGetNumDevs() == 0 || mixerOpen(&mixer_, 0, 0, 0, MIXER_OBJECTF_MIXER) != MMSYSERR_NOERROR) {
        mixer_ = nullptr;
        return;
    }
    MIXERLINEA speakers{};
    speakers.cbStruct = sizeof speakers;
    speakers.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
    // If the speaker line can't be found, every control stays missing while the handle stays open
    // until the destructor closes it.
    if (mixerGetLineInfoA(reinterpret_cast<HMIXEROBJ>(mixer_), &speakers,
                          MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_COMPONENTTYPE) != MMSYSERR_NOERROR)
        return;
    FindControl(MixerControlIndex::SpeakerVolume, speakers, MIXERCONTROL_CONTROLTYPE_VOLUME);
    FindControl(MixerControlIndex::SpeakerMute, speakers, MIXERCONTROL_CONTROLTYPE_MUTE);
    FindControl(MixerControlIndex::Treble, speakers, MIXERCONTROL_CONTROLTYPE_TREBLE);
    FindControl(MixerControlIndex::Bass, speakers, MIXERCONTROL_CONTROLTYPE_BASS);
    // Only the first synthesizer source counts: its volume and mute are recorded and the loop
    // stops there; a source whose info query fails is skipped.
    for (DWORD source = 0; source < speakers.cConnections; ++source) {
        MIXERLINEA line{};
        line.cbStruct = sizeof line;
        line.dwDestination = speakers.dwDestination;
        line.dwSource = source;
        if (mixerGetLineInfoA(reinterpret_cast<HMIXEROBJ>(mixer_), &line,
                              MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_SOURCE) != MMSYSERR_NOERROR)
            continue;
        if (line.dwComponentType != MIXERLINE_COMPONENTTYPE_SRC_SYNTHESIZER) continue;
        FindControl(MixerControlIndex::SynthVolume, line, MIXERCONTROL_CONTROLTYPE_VOLUME);
        FindControl(MixerControlIndex::SynthMute, line, MIXERCONTROL_CONTROLTYPE_MUTE);
        break;
    }
}

// A missing control comes back with exists false rather than as nullopt; nullopt means that
// reading the values failed, and Fail has already stored the message.
std::optional<MixerControl> TMidiMixer::Control(MixerControlIndex index) {
    OpenOnce();
    const Found& found = controls_[static_cast<std::size_t>(index)];
    MixerControl control;
    if (!found.exists) return control;
    control.exists = true;
    control.minimum = found.minimum;
    control.maximum = found.maximum;
    // Signed and unsigned details have the same layout; the sign follows the control's bounds.
    MIXERCONTROLDETAILS_SIGNED values[2]{};
    MIXERCONTROLDETAILS details{};
    details.cbStruct = sizeof details;
    details.dwControlID = found.id;
    details.cChannels = found.channels;
    details.cbDetails = sizeof values[0];
    details.paDetails = values;
    const MMRESULT result = mixerGetControlDetailsA(reinterpret_cast<HMIXEROBJ>(mixer_), &details,
                                                    MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_VALUE);
    if (result != MMSYSERR_NOERROR) {
        Fail(result, "mixerGetControlDetails");
        return std::nullopt;
    }
    // The sign follows the stored minimum. For unsigned bounds the 32-bit pattern is reinterpreted
    // as DWORD, so a value above the LONG range stays positive instead of turning negative.
    const bool isSigned = found.minimum < 0;
    const auto value = [&](int i) {
        return isSigned ? static_cast<std::int64_t>(values[i].lValue)
                        : static_cast<std::int64_t>(static_cast<DWORD>(values[i].lValue));
    };
    control.left = value(0);
    // A one-channel control copies left into right, so callers always get both channels.
    control.right = found.channels == 2 ? value(1) : control.left;
    return control;
}

// A missing control fails with the MMSYSERR_INVALPARAM text without calling the mixer. The values
// are narrowed to LONG; for a one-channel control cChannels is 1, so only left is sent.
bool TMidiMixer::Write(MixerControlIndex index, std::int64_t left, std::int64_t right) {
    OpenOnce();
    const Found& found = controls_[static_cast<std::size_t>(index)];
    if (!found.exists) return Fail(MMSYSERR_INVALPARAM, "mixerSetControlDetails");
    MIXERCONTROLDETAILS_SIGNED values[2]{};
    values[0].lValue = static_cast<LONG>(left);
    values[1].lValue = static_cast<LONG>(right);
    MIXERCONTROLDETAILS details{};
    details.cbStruct = sizeof details;
    details.dwControlID = found.id;
    details.cChannels = found.channels;
    details.cbDetails = sizeof values[0];
    details.paDetails = values;
    const MMRESULT result = mixerSetControlDetails(reinterpret_cast<HMIXEROBJ>(mixer_), &details,
                                                   MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE);
    // Fail runs only when the call returned an error, and its false becomes the result.
    return result == MMSYSERR_NOERROR || Fail(result, "mixerSetControlDetails");
}

//--- CD audio

namespace {

// Each field is narrowed to a byte before packing, so a field above 255 wraps; track 3 at 1:30
// frame 0 packs as track 3, minute 1, second 30, frame 0.
DWORD PackTmsf(const CdPosition& p) {
    return MCI_MAKE_TMSF(static_cast<BYTE>(p.track), static_cast<BYTE>(p.minute), static_cast<BYTE>(p.second),
                         static_cast<BYTE>(p.frame));
}

// Letters are tried from B to Z and the first CD-ROM drive wins, returned as "E:" without the
// backslash; the result is empty when there is none.
std::string FirstCdDrive() {
    for (char letter = 'B'; letter <= 'Z'; ++letter) {
        const char root[] = {letter, ':', '\\', '\0'};
        if (GetDriveTypeA(root) == DRIVE_CDROM) return std::string{letter, ':'};
    }
    return {};
}

}  // namespace

CdAudioWin32::~CdAudioWin32() {
    // device_ is nonzero only after a successful Open.
    if (device_ != 0) mciSendCommandA(device_, MCI_CLOSE, MCI_WAIT, 0);
}

bool CdAudioWin32::Send(UINT command, DWORD_PTR flags, void* parameters) {
    const MCIERROR error = mciSendCommandA(device_, command, flags, reinterpret_cast<DWORD_PTR>(parameters));
    if (error == 0) return true;
    char text[256] = "";
    // When MCI has no text for the code, the message falls back to "MCI error <code>".
    if (!mciGetErrorStringA(error, text, sizeof text)) std::snprintf(text, sizeof text, "MCI error %lu", error);
    lastError_ = text;
    return false;
}

// Returns at once while the device is open. The drive is looked up once per object, even when none
// was found; with no drive the device is opened by its type alone.
bool CdAudioWin32::Open() {
    if (device_ != 0) return true;
    if (!driveLookedUp_) {
        drive_ = FirstCdDrive();
        driveLookedUp_ = true;
    }
    MCI_OPEN_PARMSA open{};
    // MCI_OPEN_TYPE_ID makes MCI read lpstrDeviceType as the numeric CD audio type instead of as a
    // name.
    open.lpstrDeviceType = reinterpret_cast<LPCSTR>(static_cast<DWORD_PTR>(MCI_DEVTYPE_CD_AUDIO));
    DWORD flags = MCI_OPEN_TYPE | MCI_OPEN_TYPE_ID | MCI_OPEN_SHAREABLE | MCI_WAIT;
    if (!drive_.empty()) {
        open.lpstrElementName = drive_.c_str();
        flags |= MCI_OPEN_ELEMENT;
    }
    if (!Send(MCI_OPEN, flags, &open)) return false;
    device_ = open.wDeviceID;
    MCI_SET_PARMS format{};
    format.dwTimeFormat = MCI_FORMAT_TMSF;
    // The packed positions that PlayFrom, Seek and Position use are meaningful only in this TMSF
    // time format.
    return Send(MCI_SET, MCI_SET_TIME_FORMAT | MCI_WAIT, &format);
}

bool CdAudioWin32::Play() {
    MCI_PLAY_PARMS play{};
    // With no flags, playing starts at the current position and the call returns without waiting
    // for it to end.
    return Send(MCI_PLAY, 0, &play);
}

bool CdAudioWin32::PlayFrom(const CdPosition& start) {
    MCI_PLAY_PARMS play{};
    play.dwFrom = PackTmsf(start);
    // Plays from the packed start to the end of the disc and returns without waiting.
    return Send(MCI_PLAY, MCI_FROM, &play);
}

bool CdAudioWin32::Seek(const CdPosition& position) {
    MCI_SEEK_PARMS seek{};
    seek.dwTo = PackTmsf(position);
    return Send(MCI_SEEK, MCI_TO | MCI_WAIT, &seek);
}

bool CdAudioWin32::Stop() {
    MCI_GENERIC_PARMS generic{};
    return Send(MCI_STOP, MCI_WAIT, &generic);
}

bool CdAudioWin32::Pause() {
    MCI_GENERIC_PARMS generic{};
    return Send(MCI_PAUSE, MCI_WAIT, &generic);
}

bool CdAudioWin32::Eject() {
    MCI_SET_PARMS set{};
    return Send(MCI_SET, MCI_SET_DOOR_OPEN | MCI_WAIT, &set);
}

bool CdAudioWin32::CloseDoor() {
    MCI_SET_PARMS set{};
    return Send(MCI_SET, MCI_SET_DOOR_CLOSED | MCI_WAIT, &set);
}

bool CdAudioWin32::Status(DWORD item, DWORD track, DWORD_PTR& value) {
    MCI_STATUS_PARMS status{};
    status.dwItem = item;
    status.dwTrack = track;
    // A track of 0 asks about the whole disc; a nonzero track adds MCI_TRACK. value is written
    // only on success.
    if (!Send(MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT | (track ? MCI_TRACK : 0), &status)) return false;
    value = status.dwReturn;
    return true;
}

bool CdAudioWin32::Playing() {
    DWORD_PTR mode = 0;
    // False both when the status query fails and when the mode is anything other than playing.
    return Status(MCI_STATUS_MODE, 0, mode) && mode == MCI_MODE_PLAY;
}

bool CdAudioWin32::Position(CdPosition& position) {
    DWORD_PTR value = 0;
    if (!Status(MCI_STATUS_POSITION, 0, value)) return false;
    const auto packed = static_cast<DWORD>(value);
    // Unpacked with the TMSF macros because Open set that time format.
    position = {MCI_TMSF_TRACK(packed), MCI_TMSF_MINUTE(packed), MCI_TMSF_SECOND(packed), MCI_TMSF_FRAME(packed)};
    return true;
}

bool CdAudioWin32::TrackCount(std::int32_t& count) {
    DWORD_PTR value = 0;
    if (!Status(MCI_STATUS_NUMBER_OF_TRACKS, 0, value)) return false;
    count = static_cast<std::int32_t>(value);
    return true;
}

bool CdAudioWin32::TrackLength(std::int32_t track, CdLength& length) {
    DWORD_PTR value = 0;
    // Tracks below 1 are rejected without asking the device.
    if (track < 1 || !Status(MCI_STATUS_LENGTH, static_cast<DWORD>(track), value)) return false;
    // A track's length comes in minutes, seconds and frames even in the track format.
    const auto packed = static_cast<DWORD>(value);
    // The frames are dropped, so the length keeps only minutes and seconds.
    length = {MCI_MSF_MINUTE(packed), MCI_MSF_SECOND(packed)};
    return true;
}
