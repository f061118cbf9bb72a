#pragma once
// The option dialogs of TypeKeys and the scheduler: thin views over their models
// (activation/activation_dialog_models.h). Each returns true when Ok stored the
// model into the settings; the caller saves them.
#include <windows.h>

#include "activation/activation_dialog_models.h"
#include "core/window_system.h"

bool ShowTypeKeyOptions(HWND owner, WindowSystem& windows, Settings& settings);
bool ShowSchedulerFrequency(HWND owner, WindowSystem& windows, Settings& settings);
bool ShowSchedulerAlarm(HWND owner, WindowSystem& windows, Settings& settings);
