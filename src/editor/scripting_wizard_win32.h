#pragma once
// "Scripting Wizard" (TDoWizard): the command families on four tabs. A family's button
// asks the script editor to append a new command of its kind; each confirmed command is
// followed by the "Added" question, and No closes the wizard.
#include <windows.h>

#include <functional>

#include "core/message_box.h"

// `addLine(kind)` opens the kind's dialog in append mode and answers whether it was confirmed.
void ShowScriptingWizard(HWND owner, const std::function<bool(int kind)>& addLine, MessageBoxes* boxes = nullptr);
