/*
 * Builds the Capture Macro form's model and runs the two commands that show it. The model's
 * constructor takes the activation table, settings and the macro's inputs, and Request turns the
 * form's state into the DialogCaptureRequest that the capture run takes. RecaptureMacro checks the
 * selection, takes the shared claim, reads the record and shows the form. It then rereads the
 * record to confirm it is still the same macro, starts the dialog capture and writes the record
 * back. CaptureNewMacro shows the form for a record the caller owns and reports whether the
 * capture started and whether Count grew.
 */
#include "capture/capture_commands.h"

#include "core/short_string.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"
#include "storage/opened_macro.h"

namespace {

constexpr char kRecaptureMovedText[] =
    "This macro was changed or removed by another user or by a macro while the capture form was open, so "
    "nothing was captured.  Please select the macro again.";

}  // namespace

std::string HotKeyLabelOf(const MacroRecord& record) {
    const std::uint16_t code = HotKeyCodeOf(record);
    if (code == HK_TYPEKEY) return "TypeKey: " + ReadShortString(record.TypeKeyText);
    return HotKeyName(code);
}

bool GlobalRefused(const ActivationTable& table, int k, const MacroRecord& record) {
    // A macro that is already Global is never refused.
    if (IsKind(record, MacroKind::Global)) return false;
    const std::uint16_t code = HotKeyCodeOf(record);
    // Every table entry except k itself is checked, up to Count and never past kMaxMacros. The
    // first one whose Kinds entry is 1 and whose hot key equals this record's code refuses.
    for (int i = 1; i <= table.Count && i <= kMaxMacros; ++i)
        if (i != k && table.Kinds[i - 1] == 1 && table.HotKeys[i - 1] == code) return true;
    return false;
}

CaptureMacroModel::CaptureMacroModel(const ActivationTable& table, const Settings& settings,
                                     const CaptureMacroInputs& inputs)
    : options(CaptureOptionsModel::FromSettings(settings)),
      nickname(inputs.exists ? inputs.nickname : std::string()),
      hotKeyLabel(inputs.hotKeyLabel),
      macro_(inputs.macro),
      newMacro_(!inputs.exists),
      hotKeyCode_(inputs.macro >= 1 && inputs.macro <= kMaxMacros ? table.HotKeys[inputs.macro - 1] : HK_NONE) {
    const int stop = StartStopCaptureMacro(table);
    // Without a start/stop capture macro (0) the name is empty, and the label reads "Press  to end
    // capture".
    const std::string stopName = stop > 0 ? HotKeyName(table.HotKeys[stop - 1]) : std::string();
    hotLabel2 = "Press " + stopName + " to end capture";
    // A TypeKey has no key to press, so hotLabel3 stays empty for it.
    if (hotKeyCode_ != HK_TYPEKEY) hotLabel3 = "Or Press " + HotKeyName(hotKeyCode_) + " to end capture";
    globalEnabled = !inputs.refuseGlobal;
    // Program scope is forced when Global is refused; otherwise it follows the Global capture
    // option.
    programScope = inputs.refuseGlobal || !options.global;
    programs.push_back(kLastActiveWindow);
    for (const std::string& title : inputs.windowTitles)
        if (title.find_first_not_of(' ') != std::string::npos) programs.push_back(title);
}

DialogCaptureRequest CaptureMacroModel::Request() const {
    DialogCaptureRequest request;
    request.macro = macro_;
    request.newMacro = newMacro_;
    request.nickname = nickname.substr(0, 50);
    request.doubleAlt = options.doubleAlt;
    request.keys = options.keys;
    request.mouse = options.mouse;
    request.clicksOnly = options.clicksOnly;
    request.timing = options.timing;
    request.windowSize = options.windowSize;
    request.relativeTo = options.relativeTo;
    // Any speed other than 2, 3 or 4 (0 or 7, say) becomes 1.
    request.speed = options.speed == 4 ? 4 : options.speed == 3 ? 3 : options.speed == 2 ? 2 : 1;
    request.programScope = programScope;
    request.hotKeyCode = hotKeyCode_;
    // Index 0 is kLastActiveWindow and leaves targetTitle empty, and so does an index past the
    // list.
    if (programIndex > 0 && programIndex < static_cast<int>(programs.size()))
        request.targetTitle = programs[static_cast<std::size_t>(programIndex)];
    return request;
}

RecaptureResult RecaptureMacro(int selected, CaptureCommandParts& parts) {
    if (parts.table.Count <= 0) {
        parts.boxes.Show("Error", "No hot keys have been added yet.  Please add one first.");
        return {};
    }
    if (selected < 1 || selected > parts.table.Count) {
        parts.boxes.Show("Error", "No hot key selected.  Please select one.");
        return {};
    }
    ClaimGuard claim(parts.claim);
    if (!claim.Held()) return {};
    MacroRecord record{};
    if (!parts.macros.ReadRecord(selected, record)) return {};
    // The identity of the record as first read is kept so that the check after the form can tell
    // whether slot `selected` still holds this macro.
    const OpenedMacro opened = OpenedAs(selected, record);
    CaptureMacroInputs inputs;
    inputs.macro = selected;
    inputs.exists = true;
    inputs.refuseGlobal = GlobalRefused(parts.table, selected, record);
    inputs.hotKeyLabel = HotKeyLabelOf(record);
    inputs.nickname = ReadShortString(record.Nickname);
    inputs.windowTitles = parts.windowTitles;
    CaptureMacroModel model(parts.table, parts.settings, inputs);
    const std::optional<DialogCaptureRequest> request = parts.form.Show(model);
    if (!request) return {};
    // The form pumps messages: a macro may have removed an earlier one meanwhile, and the
    // capture would then be stored over another macro.
    MacroRecord now{};
    // A failed reread is treated like a changed macro, and nothing is captured.
    if (!parts.macros.ReadRecord(selected, now) || !IsOpenedMacro(opened, now)) {
        parts.boxes.Show("Error", kRecaptureMovedText);
        return {};
    }
    // When the capture fails to start, the record is not written.
    if (!parts.run.BeginDialogCapture(*request, record)) return {};
    RecaptureResult result;
    result.macro = selected;
    result.written = parts.macros.WriteRecord(selected, record);
    if (result.written) claim.Changed();
    // When the write failed, the run is handed the freshly reread record instead of the form's
    // copy.
    parts.run.StoresInto(selected, result.written ? record : now);
    return result;
}

NewCaptureResult CaptureNewMacro(int macro, bool refuseGlobal, MacroRecord& record, CaptureCommandParts& parts) {
    CaptureMacroInputs inputs;
    inputs.macro = macro;
    inputs.refuseGlobal = refuseGlobal;
    inputs.hotKeyLabel = HotKeyLabelOf(record);
    inputs.windowTitles = parts.windowTitles;
    CaptureMacroModel model(parts.table, parts.settings, inputs);
    const std::optional<DialogCaptureRequest> request = parts.form.Show(model);
    NewCaptureResult result;
    if (!request) return result;
    // Comparing Count before and after BeginDialogCapture tells the caller whether a record number
    // was taken, even when the capture itself did not start.
    const int before = parts.table.Count;
    result.captureStarted = parts.run.BeginDialogCapture(*request, record);
    result.macroAdded = parts.table.Count > before;
    return result;
}
