#pragma once
// The macro editors as their callers open them: the script editor ("Macro Scripting Editor") and
// the keystroke editor ("Modify Hot Key") over the record buffer, and the main window's entry
// points that open record k (or a new macro) and store it once when the user saved.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/display_scale.h"
#include "core/message_box.h"
#include "core/settings.h"
#include "core/window_system.h"
#include "editor/dialog_support.h"
#include "editor/editor_properties.h"
#include "editor/editor_store.h"
#include "editor/pickers.h"
#include "storage/macro_file.h"
#include "storage/shared_file_claim.h"

// What the editors need from the program; the callbacks may be empty.
struct EditorServices {
    const PathChecks* paths = nullptr;
    MessageBoxes* boxes = nullptr;  // the editors' own message boxes when null
    Settings* settings = nullptr;
    WindowSystem* windows = nullptr;
    Clock* clock = nullptr;
    DisplayScale scale;
    std::string programFolder;           // holds "Icons" and the text-file mode's "TAPWRT.TMP"
    std::vector<std::string> nicknames;  // the open file's macros, for the macro commands
    const std::vector<InstalledProgram>* installed = nullptr;
    std::function<void(HWND owner, MacroRecord& record)> editSchedule;  // the schedule dialog
    std::function<void(bool on)> keyboardHook;                          // off while keystrokes are typed into an editor
    std::function<void()> clearTypedText;  // the TypeKey buffer, after the keystroke editor saved
};

struct EditRequest {
    ActivationType type = ActivationType::HotKey;
    bool existing = true;
    bool forceSpecific = false;
    std::string hotKeyName;  // shown for a hot-key macro
    // Stores the saved macro before the editor closes; when it fails (the user has been told)
    // the editor stays open with the user's work. Empty: the caller stores the record itself.
    std::function<bool(MacroRecord& record)> store;
};

// The editors on `record` alone: true when the user saved (the record then holds the macro).
bool ShowScriptEditor(HWND owner, EditorServices& services, const EditRequest& request, MacroRecord& record);
bool ShowKeystrokeEditor(HWND owner, EditorServices& services, const EditRequest& request, MacroRecord& record);

// What the caller refreshes after an entry point returned.
struct EditOutcome {
    bool saved = false;      // the user saved
    bool written = false;    // the macro file holds the change: the list and the hot keys need a refill
    bool scheduled = false;  // a scheduled macro: its next run must be recomputed
};

// Record k of the open file (k = -1: the new macro already in `record`) in either editor. A save
// is written once, under the claim on the macro file, before the editor closes: a refused claim or
// a failed write leaves the editor open with the user's work.
EditOutcome EditInScriptEditor(HWND owner, EditorServices& services, MacroFile& file, SharedFileClaim& claim, int k,
                               const EditRequest& request, MacroRecord& record);
EditOutcome EditInKeystrokeEditor(HWND owner, EditorServices& services, MacroFile& file, SharedFileClaim& claim, int k,
                                  const EditRequest& request, MacroRecord& record);
