#include "player/playback_video_window_win32.h"

#include <vfw.h>

#include <algorithm>

#include "win32/playback_window_base.h"

namespace {

constexpr UINT_PTR kCloseTimerId = 1;
constexpr UINT kCloseDelayMs = 1000;
constexpr UINT_PTR kWatchTimerId = 2;
constexpr UINT kWatchIntervalMs = 200;
constexpr int kControlBarHeight = 31;
constexpr int kMinimumWidth = 240;  // room for the control bar's buttons and track

class PlaybackVideoWindow : public PlaybackWindowBase {
public:
    explicit PlaybackVideoWindow(VideoMode mode) : mode_(mode) {}

    ~PlaybackVideoWindow() override {
        if (player_) MCIWndClose(player_);
    }

    bool Open(HWND owner, const std::string& file, std::string& error) {
        if (!CreateFrame(owner, "Video Clip Player", {kMinimumWidth, kControlBarHeight})) {
            error = "The video window could not be created.";
            return false;
        }
        constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | MCIWNDF_NOMENU | MCIWNDF_NOERRORDLG | MCIWNDF_NOAUTOSIZEWINDOW;
        player_ = MCIWndCreateA(hwnd_, GetModuleHandleA(nullptr), kStyle, nullptr);
        if (!player_ || MCIWndOpen(player_, file.c_str(), 0) != 0) {
            char text[256] = "The video window could not be created.";
            if (player_) MCIWndGetError(player_, text, sizeof text);
            error = text;
            return false;
        }
        FitToVideo();
        CentreOnScreen();
        return true;
    }

    void Run(WindowSystem& windows, bool attachInput) { RunModal(windows, attachInput); }

private:
    // The client is as wide as the video (at least the control bar) and as high as the video + 31.
    void FitToVideo() {
        RECT source{};
        MCIWndGetSource(player_, &source);
        const int width = std::max<int>(source.right - source.left, kMinimumWidth);
        const int height = (source.bottom - source.top) + kControlBarHeight;
        MoveWindow(player_, 0, 0, width, height, TRUE);
        RECT frame{0, 0, width, height};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(hwnd_, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongPtrA(hwnd_, GWL_EXSTYLE)));
        SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void OnActivate(bool byClick) override {
        PlaybackWindowBase::OnActivate(byClick);
        if (started_) return;
        started_ = true;
        if (mode_ == VideoMode::WaitForTheUser) return;
        MCIWndPlay(player_);
        // The media window's own mode notices are not sent everywhere (Wine): the end is watched.
        if (mode_ == VideoMode::PlayAndClose) SetTimer(hwnd_, kWatchTimerId, kWatchIntervalMs, nullptr);
    }

    // The clip has ended once the player stands at its end, or has stopped after playing.
    bool ClipEnded() {
        const LONG mode = MCIWndGetMode(player_, nullptr, 0);
        if (mode == MCI_MODE_PLAY) {
            playing_ = true;
            return false;
        }
        return playing_ || MCIWndGetPosition(player_) >= MCIWndGetEnd(player_);
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TIMER && wParam == kWatchTimerId) {
            if (ClipEnded()) {
                KillTimer(hwnd_, kWatchTimerId);
                SetTimer(hwnd_, kCloseTimerId, kCloseDelayMs, nullptr);
            }
            return 0;
        }
        if (message == WM_TIMER && wParam == kCloseTimerId) {
            KillTimer(hwnd_, kCloseTimerId);
            OnClose();
            return 0;
        }
        return PlaybackWindowBase::HandleMessage(message, wParam, lParam);
    }

    void OnClose() override {
        if (player_) MCIWndStop(player_);
        EndModal();
        // The modal loop looks at its end only after a message; a timer's close brings none.
        PostMessageA(hwnd_, WM_NULL, 0, 0);
    }

    VideoMode mode_;
    HWND player_ = nullptr;
    bool started_ = false;
    bool playing_ = false;
};

}  // namespace

bool VideoPlayerWin32::Show(const std::string& file, VideoMode mode, std::string& error) {
    inUse_ = true;
    // The macro goes on typing where it typed before the clip.
    const WindowId previous = windows_.Foreground();
    bool opened = false;
    {
        PlaybackVideoWindow window(mode);
        opened = window.Open(mainWindow_, file, error);
        if (opened) window.Run(windows_, needsAttachInput_);
    }
    if (opened && previous != 0) windows_.FocusHandOver(previous, needsAttachInput_);
    inUse_ = false;
    return opened;
}
