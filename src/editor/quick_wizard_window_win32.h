#pragma once
// TQuickWiz: the one wizard window. Its pages are built from page descriptions
// (quick_wizard_pages.cpp) over the wizard's values; the page rules, checks, scripts
// and the finishing step are the portable wizard model's.
#include <windows.h>

#include <string>
#include <vector>

#include "editor/quick_wizard_parts_win32.h"
#include "wizards/quick_wiz.h"

// Shows the wizard of `kind` modally over `owner`.
WizardOutcome RunQuickWizard(HWND owner, int kind, QuickWizardParts& parts);

// The kinds whose pages this window can show (the sweepstakes wizard also needs the capture run).
bool QuickWizardAvailable(int kind, bool captureRun = true);
