#pragma once
// TQuickInfo, "Quick Info": the read-only summary of the macro in `record`.
#include <windows.h>

#include "core/window_system.h"
#include "storage/macro_record.h"

void ShowQuickInfo(HWND owner, WindowSystem& windows, const MacroRecord& record, HICON icon);
