#pragma once
// TCopyOrMove, "Copy Hot Key" / "Move Hot Key": a thin view over CopyMoveModel. True
// when Ok wrote the new activation into `record`; the caller stores it.
#include <windows.h>

#include <string>

#include "core/clock.h"
#include "core/hook_library.h"
#include "core/window_system.h"
#include "storage/activation_table.h"
#include "storage/macro_record.h"

struct CopyMoveRequest {
    ActivationTable* table = nullptr;
    HookLibrary* hooks = nullptr;
    int k = 0;  // the macro copied or moved
    bool move = false;
    std::string heading;  // "COPY F1 TO"...
    LocalTime today;
};

bool ShowCopyMove(HWND owner, WindowSystem& windows, const CopyMoveRequest& request, MacroRecord& record);
