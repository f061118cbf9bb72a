/*
 * Opens a macro record in the script or keystroke editor and reports what came of it. Both public
 * entry points pass their editor's show function to one shared helper. The helper reads the record
 * when it exists and wraps the request's store callback so that every save goes through
 * StoreEditedMacro under the shared-file claim. It then shows the editor and turns its answer into
 * an EditOutcome.
 */
#include "editor/editors.h"

#include "editor/dialog_view_win32.h"
#include "editor/properties_area_win32.h"

namespace {

using ShowEditor = bool (*)(HWND, EditorServices&, const EditRequest&, MacroRecord&);

// Either editor on record k: a save is stored under the claim before the editor closes.
EditOutcome EditIn(ShowEditor show, HWND owner, EditorServices& services, MacroFile& file, SharedFileClaim& claim,
                   int k, const EditRequest& request, MacroRecord& record) {
    EditOutcome outcome;
    // A negative k means a new macro: nothing is read and record is used as passed in. A failed
    // read is reported and returns before any editor is shown.
    if (k >= 0 && !file.ReadRecord(k, record)) {
        EditorMessage(owner, services, "Error", "The macro could not be read from the macro file.");
        return outcome;
    }
    // What was opened, so that a save never lands on another macro that took its place.
    OpenedMacro opened;
    // -1 marks a new macro for StoreEditedMacro; an existing one is described by OpenedAs from its
    // index and the record just read.
    opened.k = -1;
    if (k >= 0) opened = OpenedAs(k, record);
    EditRequest storing = request;
    DialogBoxes ownerBoxes(owner);
    // Injected boxes take precedence over ones owned by the editor window. The store callback
    // holds boxes by reference, so it may only run while show runs inside this call.
    MessageBoxes& boxes = services.boxes != nullptr ? *services.boxes : ownerBoxes;
    storing.store = [&file, &claim, &boxes, opened](MacroRecord& edited) {
        return StoreEditedMacro(file, claim, opened, edited, boxes);
    };
    outcome.saved = show(owner, services, storing, record);
    outcome.written = outcome.saved;
    // written simply mirrors saved, and only a saved request of Schedule type counts as scheduled.
    outcome.scheduled = outcome.written && request.type == ActivationType::Schedule;
    return outcome;
}

}  // namespace

EditOutcome EditInScriptEditor(HWND owner, EditorServices& services, MacroFile& file, SharedFileClaim& claim, int k,
                               const EditRequest& request, MacroRecord& record) {
    return EditIn(&ShowScriptEditor, owner, services, file, claim, k, request, record);
}

EditOutcome EditInKeystrokeEditor(HWND owner, EditorServices& services, MacroFile& file, SharedFileClaim& claim, int k,
                                  const EditRequest& request, MacroRecord& record) {
    return EditIn(&ShowKeystrokeEditor, owner, services, file, claim, k, request, record);
}
