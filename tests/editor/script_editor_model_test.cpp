/*
 * Checks ScriptEditorModel, which holds a macro script as a list of display lines with a selection
 * index, and EditorProperties, which carries a macro's name, scope and activation between the
 * record and the editor. Lines are built with Text and MakeLine or parsed by Load, changed through
 * the add, copy, delete and move calls, and written back by Save. Save checks the activation first
 * and, on a refusal, leaves the record untouched. Text file mode swaps the lines for a file's
 * contents through an injected TextFileIo and keeps the old lines in memory until
 * LeaveTextFileMode either saves the file or cancels.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/script_editor_model.h"
#include "core/short_string.h"
#include "storage/macro_record_fields.h"

namespace {

// Builds a plain Text line record; MakeLine later adds its display string.
LineRecord Text(std::string text) {
    LineRecord r;
    r.kind = kTextKind;
    r.text = std::move(text);
    return r;
}

std::vector<std::string> Texts(const ScriptEditorModel& m) {
    std::vector<std::string> out;
    for (const ScriptLine& line : m.lines) out.push_back(line.record.text);
    return out;
}

// Builds a model with one Text line per string and the given selection, where -1 means none.
ScriptEditorModel WithLines(std::vector<std::string> texts, int selected) {
    ScriptEditorModel m;
    for (std::string& t : texts) m.lines.push_back(MakeLine(Text(std::move(t))));
    m.selected = selected;
    return m;
}

using Ins = ScriptEditorModel::Insertion;

TEST(ScriptEditorModel, NewLinesGoWhereTheInsertionModeSays) {
    struct Case {
        std::vector<std::string> before;
        int selected;
        Ins mode;
        std::vector<std::string> after;
        int selectedAfter;
    };
    // Append adds at the end, and Before inserts at the selection, or at the front when nothing is
    // selected. After goes below the selection, and with nothing selected on a non-empty list it
    // goes after the first line. In each case the new line becomes the selection.
    const Case cases[] = {
        {{}, -1, Ins::Append, {"n"}, 0},
        {{"a", "b"}, 0, Ins::Append, {"a", "b", "n"}, 2},
        {{"a", "b"}, -1, Ins::Before, {"n", "a", "b"}, 0},
        {{"a", "b"}, 1, Ins::Before, {"a", "n", "b"}, 1},
        {{}, -1, Ins::After, {"n"}, 0},
        {{"a", "b"}, 0, Ins::After, {"a", "n", "b"}, 1},
        {{"a", "b"}, 1, Ins::After, {"a", "b", "n"}, 2},
        {{"a", "b"}, -1, Ins::After, {"a", "n", "b"}, 1},
    };
    for (const Case& c : cases) {
        ScriptEditorModel m = WithLines(c.before, c.selected);
        m.AddLine(c.mode, Text("n"));
        EXPECT_EQ(Texts(m), c.after);
        EXPECT_EQ(m.selected, c.selectedAfter);
    }
}

TEST(ScriptEditorModel, CopyDeleteAndMovesKeepASensibleSelection) {
    ScriptEditorModel m = WithLines({"a", "b", "c"}, 1);
    // Copy and delete return no value on success and the kNoLineSelected message otherwise. A copy
    // goes below the original and is selected, and deleting the last line selects the line above.
    EXPECT_FALSE(m.CopySelected());
    EXPECT_EQ(Texts(m), (std::vector<std::string>{"a", "b", "b", "c"}));
    EXPECT_EQ(m.selected, 2);
    m.MoveDown();
    EXPECT_EQ(Texts(m), (std::vector<std::string>{"a", "b", "c", "b"}));
    EXPECT_EQ(m.selected, 3);
    m.MoveDown();  // already last
    EXPECT_EQ(m.selected, 3);
    EXPECT_FALSE(m.DeleteSelected());
    EXPECT_EQ(Texts(m), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(m.selected, 2);
    m.selected = 0;
    m.MoveUp();
    EXPECT_EQ(m.selected, 0);
    m.MoveDown();
    EXPECT_EQ(Texts(m), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(m.selected, 1);

    // Deleting the only line leaves no selection, so every selection button turns off and further
    // copy or delete calls are refused.
    ScriptEditorModel one = WithLines({"x"}, 0);
    EXPECT_FALSE(one.DeleteSelected());
    EXPECT_EQ(one.selected, -1);
    const auto b = one.ButtonStates();
    EXPECT_FALSE(b.up || b.down || b.copy || b.edit || b.remove);
    EXPECT_EQ(one.DeleteSelected(), std::string(kNoLineSelected));
    EXPECT_EQ(one.CopySelected(), std::string(kNoLineSelected));
}

TEST(ScriptEditorModel, ButtonsFollowTheSelection) {
    // up is off on the first line and down is off on the last. copy, edit and remove need only a
    // selection.
    ScriptEditorModel m = WithLines({"a", "b", "c"}, 0);
    auto b = m.ButtonStates();
    EXPECT_TRUE(b.copy && b.edit && b.remove && b.down);
    EXPECT_FALSE(b.up);
    m.selected = 2;
    b = m.ButtonStates();
    EXPECT_TRUE(b.up);
    EXPECT_FALSE(b.down);
}

TEST(ScriptEditorModel, EditingReplacesTheLineInPlace) {
    ScriptEditorModel m = WithLines({"a", "b", "c"}, 1);
    m.ReplaceSelected(Text("B"));
    EXPECT_EQ(Texts(m), (std::vector<std::string>{"a", "B", "c"}));
    EXPECT_EQ(m.selected, 1);
    EXPECT_EQ(m.lines[1].display, "Text: B");
}

TEST(ScriptEditorModel, BlocksIndentAndUnbalancedEndsClampAtZero) {
    ScriptEditorModel m;
    // <REP...> and <CTLD> each open a level of three blanks that <ENDREP> and <CTLU> close, and
    // the closing line is shown at the outer level, giving depths 0, 3, 3, 6, 3, 0.
    m.Load("<REP:0003:000001:000001>a<CTLD>b<CTLU><ENDREP>");
    std::vector<std::size_t> depths;
    for (const ScriptLine& line : m.lines) depths.push_back(line.display.find_first_not_of(' '));
    EXPECT_EQ(depths, (std::vector<std::size_t>{0, 3, 3, 6, 3, 0}));
    EXPECT_EQ(TrimmedDisplay(m.lines[2].display), "Control Key Down");

    // An <ENDREP> with no open block does not take the depth below zero, so the line after it is
    // not indented.
    m.Load("<ENDREP>a");
    EXPECT_EQ(m.lines[0].display.find_first_not_of(' '), 0u);
    EXPECT_EQ(m.lines[1].display.find_first_not_of(' '), 0u);
}

// Value-initializes the record so its fields start at zero.
MacroRecord BlankRecord() {
    MacroRecord r{};
    return r;
}

TEST(ScriptEditorModel, SaveChecksTheActivationDetailFirst) {
    struct Case {
        ActivationType type;
        std::string name;
        std::optional<std::string> refusal;
    };
    // A TypeKey name or window title made only of blanks is refused with its own message. An
    // apostrophe makes the name invalid while # is allowed, and a hot key needs no name.
    const Case cases[] = {
        {ActivationType::TypeKey, "  ", "No TypeKey name was entered."},
        {ActivationType::TypeKey, "ab'c", std::string(kTypeKeyInvalid)},
        {ActivationType::TypeKey, "ab#c", std::nullopt},
        {ActivationType::WindowTitle, " ", "No Window title has been entered."},
        {ActivationType::WindowTitle, "Notepad", std::nullopt},
        {ActivationType::HotKey, "", std::nullopt},
    };
    for (const Case& c : cases) {
        ScriptEditorModel m = WithLines({"abc"}, -1);
        m.properties.type = c.type;
        m.properties.typeKeyName = c.name;
        MacroRecord record = BlankRecord();
        // The script "old" shows whether a refused save wrote anything.
        SetScript(record, "old");
        const auto saved = m.Save(record, 1.0);
        EXPECT_EQ(saved.refusal ? std::optional<std::string>(saved.refusal->message) : std::nullopt, c.refusal)
            << c.name;
        EXPECT_EQ(ScriptOf(record), c.refusal ? "old" : "abc") << "a refused save leaves the record alone";
    }
}

TEST(ScriptEditorModel, SaveWritesTheFieldsAndCutsAtTheLimit) {
    ScriptEditorModel m;
    // A 5001-character line is saved as 5000 characters followed by a zero, and limitMessage
    // reports the cut; exactly 5000 characters give no message. The TypeKey name is stored
    // trimmed, kProgram is stored as kind 3, and the time passed to Save becomes the last-modified
    // value.
    m.lines.push_back(MakeLine(Text(std::string(5001, 'x'))));
    m.properties.nickname = "Greeting";
    m.properties.scope = EditorProperties::kProgram;
    m.properties.type = ActivationType::TypeKey;
    m.properties.typeKeyName = " hi ";
    m.properties.iconName = "SMILE.ICO";
    MacroRecord record = BlankRecord();
    const auto saved = m.Save(record, 2.5);
    EXPECT_FALSE(saved.refusal);
    ASSERT_TRUE(saved.limitMessage);
    EXPECT_EQ(ScriptOf(record), std::string(5000, 'x'));
    EXPECT_EQ(record.Script[5000], '\0');
    EXPECT_EQ(ReadShortString(record.Nickname), "Greeting");
    EXPECT_EQ(ReadShortString(record.TypeKeyText), "hi");
    EXPECT_EQ(ReadShortString(record.IconName), "SMILE.ICO");
    EXPECT_EQ(KindOf(record), 3);
    EXPECT_EQ(LastModifiedOf(record), 2.5);

    m.lines.assign(1, MakeLine(Text(std::string(5000, 'y'))));
    EXPECT_FALSE(m.Save(record, 2.5).limitMessage);
}

TEST(ScriptEditorModel, OpenAndSaveWithoutChangesKeepsTheRecordBytes) {
    // Each script here is already in the form that Save writes. Opening, loading and saving with
    // the same time must therefore leave every record byte as it was, which memcmp checks.
    const std::string scripts[] = {
        "Hello<ENTER><DELAY:01.50>World",
        "<REP:0003:000001:000001>a<CTLD>b<CTLU><ENDREP><ACTIVATE:Untitled - Notepad>",
        "<TBOX:<HEAD:Note>Body text>",
    };
    for (const std::string& script : scripts) {
        MacroRecord record = BlankRecord();
        WriteShortString(record.Nickname, "Nick");
        WriteShortString(record.IconName, "MAIN");
        SetKind(record, MacroKind::Window);
        WriteShortString(record.ScopeText, "Notepad");
        SetScript(record, script);
        SetLastModified(record, 7.0);
        const MacroRecord before = record;
        ScriptEditorModel m;
        m.properties.existing = true;
        m.properties.Open(record, nullptr, LocalTime{});
        m.Load(ScriptOf(record));
        EXPECT_FALSE(m.Save(record, 7.0).refusal);
        EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0) << script;
    }
}

TEST(ScriptEditorModel, SavingUnchangedLinesWritesOnlyTheCanonicalForms) {
    struct Case {
        std::string script, saved;
    };
    // Loading and then saving rewrites older or unclosed forms: <REPEAT:n> becomes
    // <REP:n:000001:000001>, and an <ACTIVATE: without > gets one. Plain text and line breaks stay
    // as typed.
    const Case cases[] = {
        {"<REPEAT:0002>a<ENDREP>", "<REP:0002:000001:000001>a<ENDREP>"},
        {"<ACTIVATE:Notepad", "<ACTIVATE:Notepad>"},
        {"plain text\r\n<TAB>", "plain text\r\n<TAB>"},
    };
    for (const Case& c : cases) {
        MacroRecord record = BlankRecord();
        SetScript(record, c.script);
        ScriptEditorModel m;
        m.properties.existing = true;
        m.properties.Open(record, nullptr, LocalTime{});
        m.Load(ScriptOf(record));
        EXPECT_FALSE(m.Save(record, 1.0).refusal);
        EXPECT_EQ(ScriptOf(record), c.saved);
    }
}

TEST(PropertiesOpen, ForceSpecificAndWindowTitleMacros) {
    MacroRecord record = BlankRecord();
    SetKind(record, MacroKind::Global);
    WriteShortString(record.ScopeText, "Calculator");
    EditorProperties p;
    p.existing = true;
    // forceSpecific turns a Global record that has a title into a Window one and disables the
    // Global choice; the caption then names the title.
    p.forceSpecific = true;
    p.Open(record, nullptr, LocalTime{});
    EXPECT_EQ(p.scope, EditorProperties::kWindow);
    EXPECT_FALSE(p.globalEnabled);
    EXPECT_EQ(p.Caption("Macro Scripting Editor"), "Macro Scripting Editor  (Window Title: Calculator)");

    EditorProperties fresh;
    fresh.type = ActivationType::WindowTitle;
    // A new macro opened with the WindowTitle type takes the record's title as its name, disables
    // the scope buttons, is captioned GLOBAL and sets TopMostOnly in the record itself.
    fresh.Open(record, nullptr, LocalTime{2026, 12, 13});
    EXPECT_EQ(fresh.typeKeyName, "Calculator");
    EXPECT_FALSE(fresh.scopeButtonsEnabled);
    EXPECT_EQ(fresh.Caption("Modify Hot Key"), "Modify Hot Key  (GLOBAL)");
    EXPECT_EQ(record.TopMostOnly, 1);

    EditorProperties hotKey;
    // Opening a new hot-key macro also writes into the record: the title read above is cleared,
    // and the icon defaults to MAIN.
    hotKey.Open(record, nullptr, LocalTime{2026, 12, 13});
    EXPECT_EQ(ReadShortString(record.ScopeText), "") << "a new macro starts without a title";
    EXPECT_EQ(hotKey.iconName, "MAIN");
}

TEST(PropertiesOpen, AMissingIconFallsBackToTheProgramsOwn) {
    MacroRecord record = BlankRecord();
    WriteShortString(record.IconName, "GONE.ICO");
    EditorProperties p;
    p.existing = true;
    // The existence check is a callback. When it rejects the stored icon, Open falls back to MAIN,
    // and a second Open on the same properties takes the new icon once the check accepts it.
    p.Open(
        record, [](const std::string&) { return false; }, LocalTime{});
    EXPECT_EQ(p.iconName, "MAIN");
    WriteShortString(record.IconName, "HERE.ICO");
    p.Open(
        record, [](const std::string& name) { return name == "HERE.ICO"; }, LocalTime{});
    EXPECT_EQ(p.iconName, "HERE.ICO");
}

// Keeps files in memory behind a TextFileIo. writeTemporary stores to TAPWRT.TMP unless
// temporaryWritable is false, readFile gives nullopt for an unknown path, and writeFile always
// succeeds. The lambdas capture this, so the FakeFiles must outlive the Io it hands out.
struct FakeFiles {
    std::map<std::string, std::string> files;
    bool temporaryWritable = true;
    ScriptEditorModel::TextFileIo Io() {
        ScriptEditorModel::TextFileIo io;
        io.writeTemporary = [this](const std::string& text) {
            if (!temporaryWritable) return false;
            files["TAPWRT.TMP"] = text;
            return true;
        };
        io.readFile = [this](const std::string& path) -> std::optional<std::string> {
            auto it = files.find(path);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
        io.writeFile = [this](const std::string& path, const std::string& text) {
            files[path] = text;
            return true;
        };
        return io;
    }
};

TEST(TextFileMode, RefusalsAndFailuresKeepEveryLine) {
    struct Case {
        ActivationType type;
        std::string typeKey;
        bool temporaryWritable;
        std::string path;
        ScriptEditorModel::ModeError error;
    };
    // A TypeKey macro with a bad or empty name is refused before any file is touched, and a failed
    // temporary write or a missing file gives its own error. In every case the lines, the
    // selection and the file stay as they were, and the model is not in text file mode.
    const Case cases[] = {
        {ActivationType::TypeKey, "bad'key", true, "C:\\T.TXT", ScriptEditorModel::ModeError::Refused},
        {ActivationType::TypeKey, "", true, "C:\\T.TXT", ScriptEditorModel::ModeError::Refused},
        {ActivationType::HotKey, "", false, "C:\\T.TXT", ScriptEditorModel::ModeError::TemporaryNotWritten},
        {ActivationType::HotKey, "", true, "C:\\MISSING.TXT", ScriptEditorModel::ModeError::FileNotRead},
    };
    for (const Case& c : cases) {
        FakeFiles fs;
        fs.files["C:\\T.TXT"] = "file<ENTER>";
        fs.temporaryWritable = c.temporaryWritable;
        ScriptEditorModel m = WithLines({"a", "b", "c"}, 1);
        m.properties.type = c.type;
        m.properties.typeKeyName = c.typeKey;
        // The first path is the one that is read; the second is kept and handed back on leaving.
        const auto result = m.EnterTextFileMode(c.path, c.path, Ins::After, fs.Io());
        EXPECT_EQ(result.error, c.error);
        EXPECT_FALSE(m.InTextFileMode());
        EXPECT_EQ(Texts(m), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(m.selected, 1);
        EXPECT_EQ(fs.files["C:\\T.TXT"], "file<ENTER>");
    }
}

TEST(TextFileMode, CancelBringsTheLinesBackAndLeavesTheFile) {
    FakeFiles fs;
    fs.files["C:\\T.TXT"] = "file<ENTER>";
    ScriptEditorModel m = WithLines({"a", "b"}, 1);
    const auto before = m.Script();
    // Entering saves the current script to the temporary file and loads the file's script as the
    // lines.
    ASSERT_EQ(m.EnterTextFileMode("C:\\T.TXT", "c:\\t.txt", Ins::Before, fs.Io()).error,
              ScriptEditorModel::ModeError::None);
    EXPECT_TRUE(m.InTextFileMode());
    EXPECT_EQ(fs.files["TAPWRT.TMP"], before);
    EXPECT_EQ(m.Script(), "file<ENTER>");
    m.AddLine(Ins::Append, Text("more"));
    // A temporary file changed behind our back does not matter: the lines come from memory.
    fs.files["TAPWRT.TMP"] = "stale";
    // Cancelling restores the old lines and selection from memory and returns the path as it was
    // typed. It leaves the file unchanged and the pending insertion mode as set on entry.
    const auto left = m.LeaveTextFileMode(false, fs.Io());
    EXPECT_EQ(left.typedPath, "c:\\t.txt");
    EXPECT_EQ(m.Script(), before);
    EXPECT_EQ(m.selected, 1);
    EXPECT_EQ(fs.files["C:\\T.TXT"], "file<ENTER>");
    EXPECT_EQ(m.PendingInsertion(), Ins::Before);
}

TEST(TextFileMode, SaveWritesTheFileWithoutCheckingTheActivation) {
    FakeFiles fs;
    fs.files["C:\\T.TXT"] = "file";
    ScriptEditorModel m = WithLines({"a"}, 0);
    m.properties.type = ActivationType::TypeKey;
    m.properties.typeKeyName = "ok";
    ASSERT_EQ(m.EnterTextFileMode("C:\\T.TXT", "C:\\T.TXT", Ins::Append, fs.Io()).error,
              ScriptEditorModel::ModeError::None);
    m.properties.typeKeyName = "";  // not looked at while a text file is edited
    m.AddLine(Ins::Append, Text("!"));
    // Saving writes the edited lines' script to the file, here "file" plus "!", and then restores
    // the macro's own lines.
    EXPECT_EQ(m.LeaveTextFileMode(true, fs.Io()).error, ScriptEditorModel::ModeError::None);
    EXPECT_EQ(fs.files["C:\\T.TXT"], "file!");
    EXPECT_EQ(Texts(m), (std::vector<std::string>{"a"}));
}

}  // namespace
