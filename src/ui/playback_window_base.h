#pragma once
// What the playback windows share: one window class, a topmost captioned frame built in
// code, controls in the default GUI font, and a modal loop of their own.
#include <windows.h>

#include <string>

#include "core/display_scale.h"
#include "core/window_system.h"

class PlaybackWindowBase {
public:
    PlaybackWindowBase(const PlaybackWindowBase&) = delete;
    PlaybackWindowBase& operator=(const PlaybackWindowBase&) = delete;
    virtual ~PlaybackWindowBase();

protected:
    PlaybackWindowBase() = default;

    // A hidden, topmost frame with this client size; `owner` may be null.
    bool CreateFrame(HWND owner, const std::string& caption, Point clientSize);
    HWND AddControl(const char* className, const std::string& text, DWORD style, RECT bounds, int id,
                    DWORD exStyle = 0);
    Point OuterSize() const;
    void MoveTo(Point origin);
    void CentreOnScreen();
    void MakeTopmost();
    // Shows the window, brings it to the front with the focus hand-over and handles messages
    // until EndModal. A WM_QUIT met here is posted again for the program's own loop.
    void RunModal(WindowSystem& windows, bool attachInput);
    void EndModal() { ended_ = true; }

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A message of the modal loop before dialog navigation sees it; true when taken.
    virtual bool PreTranslate(const MSG& message) { return static_cast<void>(message), false; }
    virtual void OnCommand(int id, int notification);
    // The close box; the window ends unless the subclass says otherwise.
    virtual void OnClose() { EndModal(); }
    // The window became active (also by our own hand-over).
    virtual void OnActivate(bool byClick);

    HWND hwnd_ = nullptr;
    // Sizes handed to CreateFrame and AddControl are for 96 DPI; this scales them to the screen.
    DisplayScale scale_;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    HWND owner_ = nullptr;
    bool ended_ = false;
};

// Controls' ids: Ok and Resume answer Enter.
constexpr int kIdOk = IDOK;
constexpr int kIdAbort = 101;
constexpr int kIdText = 102;
