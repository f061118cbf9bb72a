#pragma once
// What the program's services, the capture and the script commands ask of the main
// window: they hold this, and never the window itself.
#include <windows.h>

#include <string>

#include "ui/app_state.h"

struct MainWindowSide {
    virtual ~MainWindowSide() = default;
    virtual HWND Hwnd() const = 0;
    virtual void ActivateMe() = 0;
    virtual void ShowRunningIcon(bool running) = 0;
    virtual void ShowRecordingIcon(bool recording) = 0;
    virtual bool InTrayOrHiddenMode() const = 0;
    virtual bool BrowseMode() const = 0;
    // The dialog-open flags: the tray modes keep the program up while a dialog shows.
    virtual DialogFlags& DialogOpen() = 0;
    // A script or a capture changed the macro set.
    virtual void MacroSetChanged() = 0;
    // A script switched to another macro file.
    virtual void SwapMacroFile(const std::string& path) = 0;
    // Another user changed the shared macro file (or the sync period came round).
    virtual void ReloadShared() = 0;
    // The end of a capture: the window shows again with macro k selected.
    virtual void AfterCapture(int k) = 0;
    // Each tick of the scheduler's check refreshes the clock in the caption.
    virtual void RefreshDateCaption() = 0;
};
