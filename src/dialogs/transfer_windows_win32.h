/*
 * Declares the export and import dialogs and the services they share. TransferContext holds only
 * references, so every referenced object must outlive the dialog call.
 */
#pragma once
// "Export Macros" and "Import Macros".
#include <windows.h>

#include <string>

#include "core/clock.h"
#include "core/message_box.h"
#include "core/window_system.h"
#include "storage/file_access.h"
#include "storage/macro_file.h"
#include "storage/macro_transfer.h"

struct TransferContext {
    WindowSystem& windows;
    MacroFile& macroFile;
    ActivationTable& table;
    FileAccess& files;
    MessageBoxes& boxes;
    Clock& clock;
};

void ShowExportMacros(HWND owner, TransferContext& context);
ImportResult ShowImportMacros(HWND owner, TransferContext& context);
