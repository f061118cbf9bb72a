#pragma once
// The script editor's state apart from its window: the lines, where a new line goes, the button
// states, indentation, saving with its checks and the limit, and the text-file mode.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_properties.h"
#include "editor/line_conversion.h"

inline constexpr std::string_view kNoCommandSelected = "No command selected.  Please select one.";
inline constexpr std::string_view kNoItemSelected = "No Item Selected.";
inline constexpr std::string_view kNoLineSelected = "No script line selected.  Please select one.";

class ScriptEditorModel {
public:
    enum class Insertion { Append = 1, Before = 2, After = 3 };

    std::vector<ScriptLine> lines;
    int selected = -1;  // -1: no line selected
    EditorProperties properties;

    void Load(std::string_view script);

    // A new line from a dialog, placed by `mode` around the selected line, and selected.
    void AddLine(Insertion mode, LineRecord record);
    // The selected line's record replaced in place; it stays selected.
    void ReplaceSelected(LineRecord record);
    // Copy, delete, up and down; the refusal message when nothing is selected.
    std::optional<std::string> CopySelected();
    std::optional<std::string> DeleteSelected();
    void MoveUp();
    void MoveDown();

    struct Buttons {
        bool up = false, down = false, copy = false, edit = false, remove = false;
    };
    Buttons ButtonStates() const;

    // The display texts indented by the blocks they stand in.
    void SetIndents();

    // The script the lines make.
    std::string Script() const { return WriteScriptLines(lines); }

    // Save: the checks of the activation detail, then the record written from the lines and the
    // properties. `limitMessage` is set when the script had to be cut to 5000 characters.
    struct SaveResult {
        std::optional<Refusal> refusal;
        std::optional<std::string> limitMessage;
    };
    SaveResult Save(MacroRecord& record, double now) const;

    // Text-file mode: the list shows a text file's script; the macro's lines wait in the
    // temporary file. Entering checks the macro's lines first and writes them out, and only
    // then replaces the list; any failure leaves the editor as it was.
    struct TextFileIo {
        std::function<bool(const std::string& text)> writeTemporary;
        std::function<std::optional<std::string>(const std::string& path)> readFile;
        std::function<bool(const std::string& path, const std::string& text)> writeFile;
    };
    bool InTextFileMode() const { return textFile_.has_value(); }
    const std::string& TextFilePath() const { return textFile_->path; }
    // The typed path to reopen the text-file dialog with after leaving the mode.
    std::string ReturnPath() const { return textFile_ ? textFile_->typedPath : std::string(); }
    enum class ModeError { None, Refused, TemporaryNotWritten, FileNotRead, FileNotWritten };
    struct ModeResult {
        ModeError error = ModeError::None;
        std::optional<Refusal> refusal;
        std::string typedPath;  // after leaving: the dialog to reopen
    };
    ModeResult EnterTextFileMode(const std::string& shortPath, const std::string& typedPath, Insertion pending,
                                 const TextFileIo& io);
    // Save writes the lines into the text file; Cancel drops them. Both bring the macro's lines back.
    ModeResult LeaveTextFileMode(bool save, const TextFileIo& io);
    Insertion PendingInsertion() const { return pending_; }

private:
    struct TextFileState {
        std::string path, typedPath;
        int selected = -1;
        std::vector<ScriptLine> macroLines;  // kept too: the list never comes from a stale file
    };
    std::optional<TextFileState> textFile_;
    Insertion pending_ = Insertion::Append;
};

// The display text of a line without its indentation.
std::string TrimmedDisplay(const std::string& display);
