#pragma once
// The program's side of the wizard window, apart from the window itself, so the page
// descriptions can reach it without including the window.
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/settings.h"
#include "storage/activation_table.h"
#include "storage/macro_record.h"
#include "wizards/page_checks.h"
#include "wizards/wizard_values.h"

class CaptureRun;
struct HookLibrary;

// What the wizard window reads and writes of the program.
struct QuickWizardParts {
    Settings& settings;
    ActivationTable& table;
    HookLibrary& hooks;
    Clock& clock;
    MacroRecord& recordBuffer;        // the main window's record buffer, filled by "&Finish"
    std::vector<MenuChoice> menus;    // the popup-menu macros (page 9)
    std::vector<MacroChoice> macros;  // every macro but the system ones (page 26)
    // Page 50's rows: every macro but the system ones in record order, "activation\tnickname\tscope".
    std::vector<MacroChoice> menuCandidates;
    std::string appDir;
    bool webBrowserFlag = true;
    // Saves the settings after the setup's "&Finish"; true when they were written.
    bool (*saveSettings)(void* context) = nullptr;
    // Attaches the shared file's sync file when the setup turns network mode on.
    void (*attachSyncFile)(void* context) = nullptr;
    void* context = nullptr;
    // The capture run the sweepstakes wizard records with; without it that wizard is not offered.
    CaptureRun* capture = nullptr;
};
