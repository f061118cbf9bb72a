/*
 * Keeps an editable list of script lines with one selected index, and each edit that changes the
 * list recomputes indentation through SetIndents, so display texts always show block nesting.
 * Block openers and closers are recognised from the start of a line's trimmed display text. Save
 * checks the properties unless a text file is being edited, applies them, cuts the script to
 * kScriptLimit and writes it into the record. Text-file mode parks the macro's lines and selection
 * in textFile_ while a file's lines are edited, and LeaveTextFileMode puts them back; the caller
 * supplies all file I/O as callbacks.
 */
#include "editor/script_editor_model.h"

#include "editor/memo_model.h"
#include "storage/macro_record_fields.h"

namespace {

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// True when text begins with one of the four modifier key names followed directly by direction, so
// "Shift Key Down" matches with " Down" but not with " Up".
bool IsModifierKey(std::string_view text, std::string_view direction) {
    for (std::string_view key : {"Control Key", "Alt Key", "Shift Key", "Win Key"})
        if (StartsWith(text, key) && StartsWith(text.substr(key.size()), direction)) return true;
    return false;
}

// Block enders are a repeat end, the end of a clipboard copy, or a modifier key released;
// SetIndents outdents these before writing them.
bool ClosesBlock(std::string_view text) {
    return StartsWith(text, "Repeat End") || StartsWith(text, "Clipboard End Copy") || IsModifierKey(text, " Up");
}

// Block starters are a clipboard copy start, either repeat start or a modifier key pressed;
// SetIndents indents only the lines after them.
bool OpensBlock(std::string_view text) {
    return StartsWith(text, "Clipboard Start Copy") || StartsWith(text, "Repeat Start") ||
           StartsWith(text, "Repeat Prompt Start") || IsModifierKey(text, " Down");
}

}  // namespace

// Only spaces are stripped, from both ends; an empty or all-space text gives an empty string.
// Example: "   Repeat End " has first 3 and last non-space 12, so 10 characters "Repeat End" are
// kept.
std::string TrimmedDisplay(const std::string& display) {
    const std::size_t first = display.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return display.substr(first, display.find_last_not_of(' ') - first + 1);
}

// The selection is cleared because an old index would point into a different list.
void ScriptEditorModel::Load(std::string_view script) {
    lines.clear();
    BuildTheScript(script, lines);
    selected = -1;
    SetIndents();
}

// Append puts the line at the end; Before puts it at the selected index; After puts it one past
// that. With no selection, at is 0, so Before inserts at 0 and After inserts at 1, or at 0 on an
// empty list. Example: 4 lines with 1 selected: Before gives 1, After 2, Append 4. The new line
// becomes the selection.
void ScriptEditorModel::AddLine(Insertion mode, LineRecord record) {
    ScriptLine line = MakeLine(std::move(record));
    const int count = static_cast<int>(lines.size());
    const int at = selected < 0 ? 0 : selected;
    int position = count;
    if (mode == Insertion::Before) position = at;
    if (mode == Insertion::After) position = count == 0 ? 0 : at + 1;
    lines.insert(lines.begin() + position, std::move(line));
    selected = position;
    SetIndents();
}

void ScriptEditorModel::ReplaceSelected(LineRecord record) {
    // Without a valid selection nothing changes.
    if (selected < 0 || selected >= static_cast<int>(lines.size())) return;
    lines[static_cast<std::size_t>(selected)] = MakeLine(std::move(record));
    SetIndents();
}

// Returns the refusal text when no valid line is selected and nullopt on success. The copy is
// inserted at the selected index, which pushes the original down one, so ++selected keeps the
// selection on the original line.
std::optional<std::string> ScriptEditorModel::CopySelected() {
    if (selected < 0 || selected >= static_cast<int>(lines.size())) return std::string(kNoLineSelected);
    ScriptLine copy = lines[static_cast<std::size_t>(selected)];
    lines.insert(lines.begin() + selected, std::move(copy));
    ++selected;
    SetIndents();
    return std::nullopt;
}

std::optional<std::string> ScriptEditorModel::DeleteSelected() {
    if (selected < 0 || selected >= static_cast<int>(lines.size())) return std::string(kNoLineSelected);
    lines.erase(lines.begin() + selected);
    const int count = static_cast<int>(lines.size());
    // The selection stays at the same index, which now holds the next line. It moves to the new
    // last line when the last one was removed and becomes -1 once the list is empty. Example: 3
    // lines, 2 selected: after the erase count is 2, so selected becomes 1.
    if (count == 0)
        selected = -1;
    else if (selected >= count)
        selected = count - 1;
    SetIndents();
    return std::nullopt;
}

void ScriptEditorModel::MoveUp() {
    // Ignored on the first line or without a valid selection; the selection follows the moved
    // line.
    if (selected <= 0 || selected >= static_cast<int>(lines.size())) return;
    std::swap(lines[static_cast<std::size_t>(selected)], lines[static_cast<std::size_t>(selected - 1)]);
    --selected;
    SetIndents();
}

void ScriptEditorModel::MoveDown() {
    // Ignored on the last line or without a selection; the selection follows the moved line.
    if (selected < 0 || selected + 1 >= static_cast<int>(lines.size())) return;
    std::swap(lines[static_cast<std::size_t>(selected)], lines[static_cast<std::size_t>(selected + 1)]);
    ++selected;
    SetIndents();
}

ScriptEditorModel::Buttons ScriptEditorModel::ButtonStates() const {
    Buttons b;
    const int count = static_cast<int>(lines.size());
    // Every button stays disabled unless a valid line is selected.
    if (selected < 0 || selected >= count) return b;
    b.copy = b.edit = b.remove = true;
    b.up = selected > 0;
    b.down = selected < count - 1;
    return b;
}

// One pass with a running depth in steps of 3 spaces. A closer is outdented before it is written,
// so it lines up with its opener. An opener raises the depth only for later lines. The clamp at 0
// keeps an unmatched closer from going negative. Example: "Repeat Start", "Text", "Repeat End" get
// 0, 3 and 0 spaces. Because indentation is rebuilt from the trimmed text, repeated calls never
// pile up spaces.
void ScriptEditorModel::SetIndents() {
    int depth = 0;
    for (ScriptLine& line : lines) {
        const std::string text = TrimmedDisplay(line.display);
        if (ClosesBlock(text)) depth -= 3;
        if (depth < 0) depth = 0;
        line.display = std::string(static_cast<std::size_t>(depth), ' ') + text;
        if (OpensBlock(text)) depth += 3;
    }
}

ScriptEditorModel::SaveResult ScriptEditorModel::Save(MacroRecord& record, double now) const {
    SaveResult out;
    // While a text file is being edited the property checks are skipped; otherwise a refusal
    // returns before the record is touched.
    if (!InTextFileMode()) {
        out.refusal = properties.Check();
        if (out.refusal) return out;
    }
    std::string script = Script();
    properties.Apply(record, now);
    // The properties are applied first. An over-long script is then cut to kScriptLimit
    // characters, and the message is set so the caller can warn.
    if (script.size() > kScriptLimit) {
        out.limitMessage = TruncationMessage();
        script.resize(kScriptLimit);
    }
    SetScript(record, script);
    return out;
}

ScriptEditorModel::ModeResult ScriptEditorModel::EnterTextFileMode(const std::string& shortPath,
                                                                   const std::string& typedPath, Insertion pending,
                                                                   const TextFileIo& io) {
    ModeResult out;
    // Steps run in order: properties checked, macro lines written to the temporary file, text file
    // read. Only when all three succeed is any state changed, so a failure leaves the lines and
    // selection as they were. A missing callback counts as a failure. Calling this while already
    // in the mode returns no error and does nothing.
    if (InTextFileMode()) return out;
    if (auto refusal = properties.Check()) {
        out.error = ModeError::Refused;
        out.refusal = std::move(refusal);
        return out;
    }
    if (!io.writeTemporary || !io.writeTemporary(Script())) {
        out.error = ModeError::TemporaryNotWritten;
        return out;
    }
    const std::optional<std::string> text = io.readFile ? io.readFile(shortPath) : std::nullopt;
    if (!text) {
        out.error = ModeError::FileNotRead;
        return out;
    }
    // The macro's lines and selection are moved here for LeaveTextFileMode to restore; pending_
    // remembers where the eventual Load Text File line goes.
    TextFileState state;
    state.path = shortPath;
    state.typedPath = typedPath;
    state.selected = selected;
    state.macroLines = std::move(lines);
    textFile_ = std::move(state);
    pending_ = pending;
    lines.clear();
    BuildTheScript(*text, lines);
    selected = -1;
    SetIndents();
    return out;
}

ScriptEditorModel::ModeResult ScriptEditorModel::LeaveTextFileMode(bool save, const TextFileIo& io) {
    ModeResult out;
    if (!InTextFileMode()) return out;
    // Save writes the file's lines to the stored path first. A failed or missing writer keeps the
    // mode, so the file's edits are not lost. Cancel skips the write.
    if (save && (!io.writeFile || !io.writeFile(textFile_->path, Script()))) {
        out.error = ModeError::FileNotWritten;
        return out;
    }
    lines = std::move(textFile_->macroLines);
    // The restored selection is kept only while it is still inside the restored list; otherwise it
    // becomes -1.
    selected = textFile_->selected < static_cast<int>(lines.size()) ? textFile_->selected : -1;
    // The typed path is copied out before textFile_ is dropped, so the caller can reopen the
    // dialog with it.
    out.typedPath = textFile_->typedPath;
    textFile_.reset();
    SetIndents();
    return out;
}
