#pragma once
// The program's own top-level windows as playback moves them out of the way of its
// windows (pause, messages, prompts) and back. The main window implements it.
struct ApplicationWindows {
    virtual ~ApplicationWindows() = default;
    // The application's taskbar button window, used in tray and hidden mode.
    virtual void ShowTaskbarWindow() = 0;
    virtual void HideTaskbarWindow() = 0;
    // Restores a minimized application; true when it was minimized.
    virtual bool RestoreApplication() = 0;
    virtual void MinimizeApplication() = 0;
    virtual void ShowMainWindow() = 0;
    virtual void HideMainWindow() = 0;
};
