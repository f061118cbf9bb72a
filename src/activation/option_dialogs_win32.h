#pragma once
// The option dialogs of TypeKeys and the scheduler: thin views over their models
// (activation/activation_dialog_models.h). Each returns true when Ok stored the
// model into the settings; the caller saves them.
#include <windows.h>

#include "activation/activation_dialog_models.h"
#include "core/settings.h"
#include "core/window_system.h"
#include "dialogs/macro_command_texts.h"
#include "dialogs/option_models.h"

bool ShowTypeKeyOptions(HWND owner, WindowSystem& windows, Settings& settings);
bool ShowSchedulerFrequency(HWND owner, WindowSystem& windows, Settings& settings);
bool ShowSchedulerAlarm(HWND owner, WindowSystem& windows, Settings& settings);

// The main window's option dialogs over their models (dialogs/option_models.h). Each
// returns true when Ok stored into the settings; the caller saves them and applies them.
bool ShowSettingsDialog(HWND owner, WindowSystem& windows, Settings& settings);
bool ShowSortOrderDialog(HWND owner, WindowSystem& windows, Settings& settings);
bool ShowAppearanceDialog(HWND owner, WindowSystem& windows, Settings& settings, SettingsFonts& fonts);
// "Output Macros To File": true with the boxes chosen on Ok.
bool ShowOutputMacros(HWND owner, WindowSystem& windows, OutputBoxes& boxes);
