#pragma once
// "System Hot Keys": the keys of the four system macros and what the menu of macros
// shows. True when Ok accepted `model`; the caller writes each changed key into its
// system macro's record and stores SystemMenu.
#include <windows.h>

#include "core/hook_library.h"
#include "core/window_system.h"
#include "dialogs/option_models.h"

bool ShowSystemHotKeys(HWND owner, WindowSystem& windows, ActivationTable& table, HookLibrary& hooks, int preselected,
                       SystemHotKeysModel& model);
