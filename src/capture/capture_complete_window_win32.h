#pragma once
// "Capture Complete": the Win32 view over CaptureCompleteModel.
#include <windows.h>

#include <string>

#include "core/hook_library.h"
#include "core/message_box.h"
#include "core/window_system.h"
#include "storage/activation_table.h"
#include "storage/macro_record.h"

struct Settings;

struct CaptureCompleteContext {
    HWND owner = nullptr;
    WindowSystem& windows;
    ActivationTable& table;
    const Settings& settings;
    HookLibrary& hooks;
    MessageBoxes& boxes;
    bool attachInput = false;
};

// Modal and on top; true when Ok stored the choices in `record`.
bool ShowCaptureComplete(const CaptureCompleteContext& context, MacroRecord& record, const std::string& topProgram);
