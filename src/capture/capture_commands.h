#pragma once
// "Capture Macro": the form's model and the two commands that open it, for the main
// window's "Re&capture Macro" and for "Add Macro" with capture as the way to make the
// macro. The form itself is handed in (CaptureMacroForm), so tests can answer it.
#include <optional>
#include <string>
#include <vector>

#include "capture/capture_options_model.h"
#include "capture/capture_run.h"
#include "core/message_box.h"
#include "storage/activation_table.h"
#include "storage/macro_record.h"
#include "storage/shared_file_claim.h"

struct CaptureMacroInputs {
    int macro = 0;              // record number (for a new macro, the one it will get)
    bool exists = false;        // then the nickname is the record's
    bool refuseGlobal = false;  // another Global macro has the same hot key
    std::string hotKeyLabel;    // "TypeKey: abc" or the hot key's name
    std::string nickname;
    std::vector<std::string> windowTitles;  // visible, not minimised, titled top-level windows
};

class CaptureMacroModel {
public:
    static constexpr const char* kLastActiveWindow = "***Last Active Window***";

    CaptureMacroModel(const ActivationTable& table, const Settings& settings, const CaptureMacroInputs& inputs);

    CaptureOptionsModel options;
    std::string nickname;
    bool programScope = false;
    bool globalEnabled = true;
    std::string hotKeyLabel, hotLabel2, hotLabel3;
    std::vector<std::string> programs;  // the first is kLastActiveWindow
    int programIndex = 0;

    // What "&Start Capture" hands the capture run.
    DialogCaptureRequest Request() const;

private:
    int macro_;
    bool newMacro_;
    std::uint16_t hotKeyCode_;
};

// The form; nullopt when it was cancelled or closed without starting.
struct CaptureMacroForm {
    virtual ~CaptureMacroForm() = default;
    virtual std::optional<DialogCaptureRequest> Show(CaptureMacroModel& model) = 0;
};

struct CaptureCommandParts {
    ActivationTable& table;
    const Settings& settings;
    CaptureMacros& macros;
    SharedFileClaim& claim;
    MessageBoxes& boxes;
    CaptureRun& run;
    CaptureMacroForm& form;
    std::vector<std::string> windowTitles;
};

// "TypeKey: " + the abbreviation for a TypeKey, else the hot key's display name.
std::string HotKeyLabelOf(const MacroRecord& record);
// A non-Global macro whose hot key a Global macro uses may not become Global.
bool GlobalRefused(const ActivationTable& table, int k, const MacroRecord& record);

struct RecaptureResult {
    bool written = false;  // record k changed: refill the list and select its row
    int macro = 0;
};

// "Re&capture Macro" on list row `selected` (0 none): claims the file, reads the macro,
// shows the form and, when a capture started, writes the record back at once; the
// capture holds a claim of its own until its end stores the text.
RecaptureResult RecaptureMacro(int selected, CaptureCommandParts& parts);

struct NewCaptureResult {
    bool macroAdded = false;  // Count was raised: the caller appends `record`
    bool captureStarted = false;
};

// "Add Macro"'s capture, for the record the caller fills (activation set, its code already
// in the table at `macro`), under the caller's claim; the capture holds a claim of its own
// until it ends. The caller stores the record.
NewCaptureResult CaptureNewMacro(int macro, bool refuseGlobal, MacroRecord& record, CaptureCommandParts& parts);
