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

// One of the program's windows (a message, the pause window, a popup menu) is about to be
// shown: in tray or hidden mode the taskbar window carries it, otherwise the main window
// is restored and steps out of the way.
struct SteppedAside {
    bool trayOrHidden = false;
    bool wasMinimized = false;
};
SteppedAside StepAside(ApplicationWindows& application, bool trayOrHidden);
// And back: the taskbar window hidden again, or the main window shown (and minimised again
// when it was and `minimizeAgain`).
void StepBack(ApplicationWindows& application, const SteppedAside& aside, bool minimizeAgain);
