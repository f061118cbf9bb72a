#pragma once
// TAddNewHotKey, "Add Macro": a thin view over AddMacroModel. The new macro is written
// by the editor, the capture or the menu builder it hands on to; those that are not
// given here are not offered.
#include <windows.h>

#include <functional>
#include <string>

#include "core/hook_library.h"
#include "core/window_system.h"
#include "dialogs/add_macro_model.h"

struct AddMacroResult {
    bool done = false;
    bool saved = false;  // the record buffer holds a complete new macro to append
    bool tray = false;   // a popup menu with its own tray icon
};

struct AddMacroRequest {
    ActivationTable* table = nullptr;
    HookLibrary* hooks = nullptr;
    int newRecord = 0;
    // The hand-overs, given the choice, the record buffer, the key's display name (hot
    // keys) and whether the macro may not be Global.
    using HandOver =
        std::function<AddMacroResult(AddMacroModel::Choice, MacroRecord&, const std::string&, bool forceSpecific)>;
    HandOver scriptEditor;
    HandOver enterDirectly;
    HandOver capture;
    HandOver buildMenu;
};

AddMacroResult ShowAddMacro(HWND owner, WindowSystem& windows, const AddMacroRequest& request, MacroRecord& record);
