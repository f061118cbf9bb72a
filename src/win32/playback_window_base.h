#pragma once
// What the playback windows add to the modal frame: a topmost frame that stays on top when
// activated, sizes as points, and the focus hand-over of the window system.
#include <windows.h>

#include <string>

#include "core/window_system.h"
#include "win32/modal_frame.h"

class PlaybackWindowBase : public ModalFrame {
protected:
    PlaybackWindowBase() = default;

    // A hidden, topmost frame with this client size; `owner` may be null.
    bool CreateFrame(HWND owner, const std::string& caption, Point clientSize);
    Point OuterSize() const {
        const SIZE size = ModalFrame::OuterSize();
        return {size.cx, size.cy};
    }
    void MoveTo(Point origin) { ModalFrame::MoveTo(POINT{origin.x, origin.y}); }
    // Shows the window, brings it to the front with the focus hand-over and handles messages
    // until EndModal. A WM_QUIT met here is posted again for the program's own loop.
    void RunModal(WindowSystem& windows, bool attachInput);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The window became active (also by our own hand-over).
    virtual void OnActivate(bool byClick);
};

// Controls' ids: Ok and Resume answer Enter.
constexpr int kIdAbort = 101;
constexpr int kIdText = 102;
