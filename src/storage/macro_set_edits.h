#pragma once
// Changes to the set of macros that both the main window's commands and scripts make:
// removing a macro (popup menus renumbered) and switching one on or off. Each leaves
// the file, the index, the hook library and the hot keys in step.
#include <cstdint>

#include "core/hook_library.h"
#include "core/message_box.h"
#include "storage/activation_table.h"
#include "storage/macro_file.h"

// Takes record k out of every popup menu (later record numbers lowered by one), removes
// it from the file and reloads the index. False when the file could not be changed. What the
// file refused is shown in `boxes` as it happens.
bool DeleteMacroRecord(MacroFile& file, ActivationTable& table, HookLibrary& hooks, MessageBoxes& boxes, int k);

// `Actives` entry k, its record's Active byte and the hot keys. False (index unchanged)
// when the record could not be written.
bool SetMacroActive(MacroFile& file, ActivationTable& table, HookLibrary& hooks, MessageBoxes& boxes, int k,
                    bool active);

// A popup menu's items without record k; items after k move down one number.
void RemoveMenuItem(MacroRecord& menu, std::uint16_t k);
