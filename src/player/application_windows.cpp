/*
 * Moves the main window aside before one of the program's own windows appears and undoes it
 * afterwards; StepBack reads the SteppedAside that StepAside returned to know which path to
 * reverse.
 */
#include "player/application_windows.h"

SteppedAside StepAside(ApplicationWindows& application, bool trayOrHidden) {
    SteppedAside aside;
    aside.trayOrHidden = trayOrHidden;
    if (trayOrHidden) {
        application.ShowTaskbarWindow();
        return aside;
    }
    aside.wasMinimized = application.RestoreApplication();
    application.HideMainWindow();
    return aside;
}

void StepBack(ApplicationWindows& application, const SteppedAside& aside, bool minimizeAgain) {
    if (aside.trayOrHidden) {
        application.HideTaskbarWindow();
        return;
    }
    application.ShowMainWindow();
    if (minimizeAgain && aside.wasMinimized) application.MinimizeApplication();
}
