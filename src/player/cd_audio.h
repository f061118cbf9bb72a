#pragma once
// The audio CD drive through the media control interface.
#include <cstdint>
#include <string>

struct CdPosition {
    std::int32_t track = 1, minute = 0, second = 0, frame = 0;
};

struct CdLength {
    std::int32_t minute = 0, second = 0;
};

struct CdAudio {
    virtual ~CdAudio() = default;
    // Opens the first CD-ROM drive (from B: on) unless it is open already.
    virtual bool Open() = 0;
    virtual bool Play() = 0;
    virtual bool PlayFrom(const CdPosition& start) = 0;
    virtual bool Seek(const CdPosition& position) = 0;
    virtual bool Stop() = 0;
    virtual bool Pause() = 0;
    virtual bool Eject() = 0;
    virtual bool CloseDoor() = 0;
    virtual bool Playing() = 0;
    virtual bool Position(CdPosition& position) = 0;
    virtual bool TrackCount(std::int32_t& count) = 0;
    virtual bool TrackLength(std::int32_t track, CdLength& length) = 0;
    // The media interface's description of the last failure.
    virtual std::string LastError() = 0;
};
