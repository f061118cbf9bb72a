#pragma once
// "Capture Macro" and "Capture Defaults": Win32 views over CaptureMacroModel and
// CaptureOptionsModel.
#include <windows.h>

#include <optional>
#include <string>

#include "capture/capture_commands.h"
#include "core/window_system.h"

// Modal; the request when "&Start Capture" was pressed.
std::optional<DialogCaptureRequest> ShowCaptureMacro(HWND owner, WindowSystem& windows, CaptureMacroModel& model);
// Modal; true when "&Ok" stored the options in `settings` (the caller saves them).
bool ShowCaptureDefaults(HWND owner, WindowSystem& windows, Settings& settings);

// Titles of the visible, not minimised top-level windows with a title, in the system's order.
std::vector<std::string> CaptureWindowTitles();
