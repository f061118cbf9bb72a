#pragma once
// The video player window ("Video Clip Player"): a media window with its control bar,
// shown modally, one at a time.
#include <windows.h>

#include "core/window_system.h"
#include "player/video_player.h"

class VideoPlayerWin32 : public VideoPlayer {
public:
    VideoPlayerWin32(HWND mainWindow, WindowSystem& windows, bool needsAttachInput)
        : mainWindow_(mainWindow), windows_(windows), needsAttachInput_(needsAttachInput) {}

    bool InUse() const override { return inUse_; }
    bool Show(const std::string& file, VideoMode mode, std::string& error) override;

private:
    HWND mainWindow_;
    WindowSystem& windows_;
    bool needsAttachInput_;
    bool inUse_ = false;
};
