#pragma once
// TDoSchedule, "Set Schedule": a thin view over SetScheduleModel. True when
// "&Update" accepted the fields and wrote them into `record`.
#include <windows.h>

#include "activation/schedule_dialog_model.h"
#include "core/window_system.h"

bool ShowSetSchedule(HWND owner, WindowSystem& windows, MacroRecord& record, const LocalTime& today);
