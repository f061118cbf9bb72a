// "Capture Macro": what it shows, what its options allow, and the recapture command.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "capture/capture_commands.h"
#include "core/short_string.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_hook_library.h"
#include "fakes/fake_message_boxes.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

namespace {

// Records are kept by macro number; reading a number never stored fails, every write is stored and
// its number appended to written, and appending always fails.
struct Macros : CaptureMacros {
    std::map<int, MacroRecord> records;
    std::vector<int> written;
    bool ReadRecord(int k, MacroRecord& r) override {
        if (!records.count(k)) return false;
        r = records[k];
        return true;
    }
    bool WriteRecord(int k, const MacroRecord& r) override {
        records[k] = r;
        written.push_back(k);
        return true;
    }
    bool AppendRecord(const MacroRecord&) override { return false; }
};

// Every file operation succeeds except Exists and Copy, and ReadAll yields an empty string.
struct Files : CaptureFiles {
    bool Create(const std::string&) override { return true; }
    bool Append(char) override { return true; }
    bool Flush() override { return true; }
    void Close() override {}
    std::optional<std::string> ReadAll(const std::string&) override { return std::string(); }
    bool Replace(const std::string&, const std::string&) override { return true; }
    bool Exists(const std::string&) override { return false; }
    bool Copy(const std::string&, const std::string&) override { return false; }
    bool Remove(const std::string&) override { return true; }
};

// Messages and bring-forward calls are logged in order, so tests can check the last one; the
// foreground program is always X.EXE.
struct Windows : CaptureWindows {
    std::vector<std::string> log;
    std::string ForegroundProgram() override { return "X.EXE"; }
    void DoAMessage(const std::string& t, const std::string& m) override { log.push_back(t + ": " + m); }
    void StartNotice(const std::string&) override {}
    void ShowRecordingIcon(bool) override {}
    void BringTargetForward(const std::string& title) override { log.push_back("target " + title); }
    void CompleteQuickCapture(MacroRecord&, const std::string&) override {}
    void MacroSetChanged() override {}
    void ShowAfterCapture(int) override {}
    void Report(const std::string&, const std::string&) override {}
};

// Nests as the program's claim does: `holders` claims are open; `changed` any of them wrote.
struct Claim : SharedFileClaim {
    std::vector<std::string> log;
    int holders = 0;
    bool changed = false;
    // Always returns false; each call logs "claim" and adds one holder.
    bool FileInUse() override {
        log.push_back("claim");
        ++holders;
        return false;
    }
    void ReleaseSyncFile(bool wrote) override {
        log.push_back(wrote ? "changed" : "unchanged");
        --holders;
        // Sticky: once any release reports a write, changed stays true.
        changed = changed || wrote;
    }
};

// The test sets answer to decide what the form returns; tests use std::nullopt for a cancelled
// form.
struct Form : CaptureMacroForm {
    std::function<std::optional<DialogCaptureRequest>(CaptureMacroModel&)> answer;
    std::optional<DialogCaptureRequest> Show(CaptureMacroModel& model) override { return answer(model); }
};

class CaptureCommandsTest : public ::testing::Test {
protected:
    CaptureCommandsTest() : table_(std::make_unique<ActivationTable>()), settings_(std::make_unique<Settings>()) {
        *table_ = ActivationTable{};
        *settings_ = Settings{};
        CaptureOptions& o = settings_->Capture;
        // All the listed capture options start on, so each test turns off only what it checks.
        o.DoubleAlt = o.Keys = o.Mouse = o.Time = o.ClicksOnly = o.WindowSize = o.Global = 1;
        StoreLe32(o.RelativeToScreen, 1);
        StoreLe32(o.Speed, 1);
        // This macro becomes record 1; FormShowsTheStopKeysAndTheSettings expects its key in the
        // first stop-key line.
        Add(5, 263, "2", "Start / Stop Capture");  // Ctrl+Alt+Shift+X
    }
    // Appends the macro to the table and to the record store under the same 1-based number and
    // returns that number; the first call after the constructor returns 2. Every record gets "sig"
    // as its TypeKey text.
    int Add(std::uint16_t kind, std::uint16_t code, const char* scope = "", const char* nickname = "") {
        const int k = ++table_->Count;
        table_->Kinds[k - 1] = kind;
        table_->HotKeys[k - 1] = code;
        WriteShortString(table_->ScopeTexts[k - 1], scope);
        MacroRecord r{};
        SetKind(r, kind);
        SetHotKeyCode(r, code);
        WriteShortString(r.Nickname, nickname);
        WriteShortString(r.TypeKeyText, "sig");
        macros_.records[k] = r;
        return k;
    }
    // The program list passed here is "Notepad" and a blank entry; the form model is expected to
    // show "***Last Active Window***" followed by "Notepad" only.
    CaptureCommandParts Parts() {
        return CaptureCommandParts{*table_, *settings_, macros_, claim_, boxes_, run_, form_, {"Notepad", "  "}};
    }

    std::unique_ptr<ActivationTable> table_;
    std::unique_ptr<Settings> settings_;
    FakeHookLibrary hooks_;
    Macros macros_;
    Files files_;
    Windows windows_;
    Claim claim_;
    FakeClock clock_;
    FakeMessageBoxes boxes_;
    Form form_;
    // Declared after every member it is given, since members initialize in declaration order.
    CaptureRun run_{CaptureParts{*table_, *settings_, hooks_, macros_, files_, windows_, claim_, clock_, "C:"}};
};

// With a count of 0 the first call reports that no hot keys exist; with a count of 1 and macro 0
// the second reports no selection. Neither call takes the claim.
TEST_F(CaptureCommandsTest, RecaptureRefusesWithoutMacrosOrSelection) {
    table_->Count = 0;
    auto empty = Parts();
    RecaptureMacro(1, empty);
    table_->Count = 1;
    auto parts = Parts();
    RecaptureMacro(0, parts);
    EXPECT_EQ(boxes_.shown, (std::vector<std::string>{"Error: No hot keys have been added yet.  Please add one first.",
                                                      "Error: No hot key selected.  Please select one."}));
    EXPECT_TRUE(claim_.log.empty()) << "nothing is claimed";
}

// The F3 macro is record 2; the form records the model it was shown and cancels, which must
// release the claim unchanged and write nothing.
TEST_F(CaptureCommandsTest, FormShowsTheStopKeysAndTheSettings) {
    const int k = Add(1, 290, "", "Mine");  // F3
    CaptureMacroModel seen(*table_, *settings_, {});
    form_.answer = [&](CaptureMacroModel& model) {
        seen = model;
        return std::nullopt;
    };
    auto parts = Parts();
    RecaptureMacro(k, parts);
    EXPECT_EQ(seen.hotKeyLabel, "F3");
    EXPECT_EQ(seen.hotLabel2, "Press Ctrl+Alt+Shift+X to end capture");
    EXPECT_EQ(seen.hotLabel3, "Or Press F3 to end capture");
    EXPECT_EQ(seen.nickname, "Mine");
    EXPECT_FALSE(seen.programScope);
    EXPECT_TRUE(seen.globalEnabled);
    EXPECT_EQ(seen.programs, (std::vector<std::string>{"***Last Active Window***", "Notepad"}));
    EXPECT_EQ(claim_.log, (std::vector<std::string>{"claim", "unchanged"})) << "cancel releases the claim unchanged";
    EXPECT_EQ(claim_.holders, 0);
    EXPECT_TRUE(macros_.written.empty());
}

// The label comes from the record's TypeKey text "sig", and there is no second stop-key line.
TEST_F(CaptureCommandsTest, ATypeKeyMacroHasOnlyTheStopKeyLine) {
    const int k = Add(1, HK_TYPEKEY);
    CaptureMacroModel seen(*table_, *settings_, {});
    form_.answer = [&](CaptureMacroModel& model) {
        seen = model;
        return std::nullopt;
    };
    auto parts = Parts();
    RecaptureMacro(k, parts);
    EXPECT_EQ(seen.hotKeyLabel, "TypeKey: sig");
    EXPECT_EQ(seen.hotLabel3, "");
}

// Record 2 is Global with code 290 and record 3 is scoped to Notepad with the same code, so Global
// is refused for record 3; the model then disables Global and keeps the program scope.
TEST_F(CaptureCommandsTest, GlobalIsRefusedWhenAGlobalMacroHasTheHotKey) {
    Add(1, 290);
    const int k = Add(2, 290, "Notepad");
    EXPECT_TRUE(GlobalRefused(*table_, k, macros_.records[k]));
    EXPECT_FALSE(GlobalRefused(*table_, 2, macros_.records[2])) << "a Global macro itself is not refused";
    CaptureMacroModel model(*table_, *settings_, CaptureMacroInputs{k, true, true, "F3", "", {}});
    EXPECT_FALSE(model.globalEnabled);
    EXPECT_TRUE(model.programScope);
}

// Turning Mouse off disables its three options. Turning it back on enables the reference, but
// window size also needs relativeTo set to 2. With both keys and timing off, double-Alt and speed
// are disabled.
TEST_F(CaptureCommandsTest, MouseOffDisablesItsOptions) {
    settings_->Capture.Mouse = 0;
    CaptureOptionsModel options = CaptureOptionsModel::FromSettings(*settings_);
    EXPECT_FALSE(options.ReferenceEnabled());
    EXPECT_FALSE(options.ClicksOnlyEnabled());
    EXPECT_FALSE(options.WindowSizeEnabled());
    options.mouse = true;
    EXPECT_TRUE(options.ReferenceEnabled());
    EXPECT_FALSE(options.WindowSizeEnabled()) << "window size follows the window reference";
    options.relativeTo = 2;
    EXPECT_TRUE(options.WindowSizeEnabled());
    options.keys = false;
    options.timing = false;
    EXPECT_FALSE(options.DoubleAltEnabled());
    EXPECT_FALSE(options.SpeedEnabled());
}

// Apply writes the edited values into the settings, and FromSettings reads them back unchanged.
TEST_F(CaptureCommandsTest, DefaultsRoundTripThroughTheSettings) {
    CaptureOptionsModel options = CaptureOptionsModel::FromSettings(*settings_);
    options.relativeTo = 3;
    options.speed = 4;
    options.prompt = false;
    options.global = false;
    options.Apply(*settings_);
    EXPECT_EQ(LoadLe32(settings_->Capture.RelativeToScreen), 3u);
    EXPECT_EQ(LoadLe32(settings_->Capture.Speed), 4u);
    EXPECT_EQ(settings_->Capture.Prompt, 0);
    EXPECT_EQ(settings_->Capture.Global, 0);
    const CaptureOptionsModel again = CaptureOptionsModel::FromSettings(*settings_);
    EXPECT_EQ(again.relativeTo, 3);
    EXPECT_EQ(again.speed, 4);
}

// The form renames the macro and picks programIndex 1 before starting. The record written back has
// kind 1 and an empty scope, its own hot key becomes the second stop key, and Notepad is brought
// forward. The claim stays held, already marked changed, until OnCaptureEnd releases it.
TEST_F(CaptureCommandsTest, StartingWritesTheRecordBackAndTheEndStoresTheText) {
    const int k = Add(3, 290, "OLD.EXE", "Old");
    form_.answer = [](CaptureMacroModel& model) -> std::optional<DialogCaptureRequest> {
        model.nickname = "New name";
        model.programIndex = 1;
        return model.Request();
    };
    auto parts = Parts();
    const RecaptureResult result = RecaptureMacro(k, parts);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.macro, k);
    const MacroRecord& stored = macros_.records[k];
    EXPECT_EQ(ReadShortString(stored.Nickname), "New name");
    EXPECT_EQ(KindOf(stored), 1);
    EXPECT_EQ(ReadShortString(stored.ScopeText), "");
    EXPECT_EQ(stored.TopMostOnly, 0);
    EXPECT_EQ(table_->HasSecondStopKey, 1) << "its own hot key stops the capture too";
    EXPECT_EQ(LoadLe16(table_->Stop2VirtualKey), 0x72);
    EXPECT_EQ(windows_.log.back(), "target Notepad");
    EXPECT_TRUE(run_.Capturing());
    EXPECT_EQ(claim_.holders, 1) << "the claim lasts until the capture ends";
    EXPECT_TRUE(claim_.changed) << "the record written back counts as a change";
    run_.OnCaptureEnd();
    EXPECT_EQ(claim_.log.back(), "changed");
    EXPECT_EQ(claim_.holders, 0);
}

// While the form was open a script removed an earlier macro: record k is another macro
// now, and the capture must not be stored over it.
TEST_F(CaptureCommandsTest, RecaptureOfAMacroThatMovedWhileTheFormWasOpenIsRefused) {
    // Mine is record 2 and Theirs record 3; the form simulates the removal by moving record 3 down
    // into 2, so the record at k no longer matches what the form was shown.
    const int k = Add(1, 290, "", "Mine");
    const int next = Add(1, 291, "", "Theirs");
    form_.answer = [&](CaptureMacroModel& model) -> std::optional<DialogCaptureRequest> {
        macros_.records[k] = macros_.records[next];  // "Mine" went; "Theirs" moved down
        macros_.records.erase(next);
        return model.Request();
    };
    auto parts = Parts();
    const RecaptureResult result = RecaptureMacro(k, parts);
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(macros_.written.empty());
    EXPECT_EQ(ReadShortString(macros_.records[k].Nickname), "Theirs");
    EXPECT_FALSE(run_.Capturing());
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_TRUE(boxes_.shown[0].starts_with("Error: This macro was changed or removed"));
    EXPECT_EQ(claim_.holders, 0);
}

// While the capture ran a script removed an earlier macro: the end must not store the text
// over the macro that moved into record k.
TEST_F(CaptureCommandsTest, ARecaptureWhoseMacroMovedWhileItRanIsKeptInTheCaptureFile) {
    // The capture starts and takes one character, then record 3 moves into record 2; at the end,
    // record 2 and its script must be left as Theirs, an error message is shown, and the claim is
    // released.
    const int k = Add(1, 290, "", "Mine");
    const int next = Add(1, 291, "", "Theirs");
    form_.answer = [](CaptureMacroModel& model) -> std::optional<DialogCaptureRequest> { return model.Request(); };
    auto parts = Parts();
    ASSERT_TRUE(RecaptureMacro(k, parts).written);
    // Snapshot of the moved macro's script, compared after the capture ends.
    const std::string theirs(macros_.records[next].Script);
    run_.OnCaptureChar(static_cast<std::uint32_t>(k), 'x');
    macros_.records[k] = macros_.records[next];
    macros_.records.erase(next);
    run_.OnCaptureEnd();
    EXPECT_EQ(ReadShortString(macros_.records[k].Nickname), "Theirs");
    EXPECT_EQ(std::string(macros_.records[k].Script), theirs);
    ASSERT_FALSE(windows_.log.empty());
    EXPECT_TRUE(windows_.log.back().starts_with("Error: The macro this capture was for was changed"))
        << windows_.log.back();
    EXPECT_EQ(claim_.holders, 0);
}

// First run: the caller takes its own claim, the capture adds macro 2 (count 2, record made
// active) and takes a second claim, then both are released. Second run: a cancelled form adds
// nothing and leaves only the caller's claim.
TEST_F(CaptureCommandsTest, NewMacroCaptureCountsTheMacro) {
    MacroRecord record{};
    SetHotKeyCode(record, HK_TYPEKEY);
    form_.answer = [](CaptureMacroModel& model) -> std::optional<DialogCaptureRequest> { return model.Request(); };
    auto parts = Parts();
    // Table slot 1 belongs to macro 2, which CaptureNewMacro(2, …) counts in; it is filled before
    // the call while Count is still 1.
    table_->HotKeys[1] = HK_TYPEKEY;
    ASSERT_FALSE(claim_.FileInUse());  // "Add Macro"'s own claim
    const NewCaptureResult result = CaptureNewMacro(2, false, record, parts);
    EXPECT_TRUE(result.captureStarted);
    EXPECT_TRUE(result.macroAdded);
    EXPECT_EQ(table_->Count, 2);
    EXPECT_EQ(record.Active, 1);
    EXPECT_EQ(claim_.holders, 2) << "the capture holds a claim of its own";
    claim_.ReleaseSyncFile(true);  // the caller stored the record
    run_.OnCaptureEnd();
    EXPECT_EQ(claim_.holders, 0);

    ASSERT_FALSE(claim_.FileInUse());
    form_.answer = [](CaptureMacroModel&) -> std::optional<DialogCaptureRequest> { return std::nullopt; };
    const NewCaptureResult cancelled = CaptureNewMacro(3, false, record, parts);
    EXPECT_FALSE(cancelled.captureStarted);
    EXPECT_FALSE(cancelled.macroAdded);
    EXPECT_EQ(claim_.holders, 1) << "a cancelled form leaves the caller's claim as it was";
    claim_.ReleaseSyncFile(false);
    EXPECT_EQ(claim_.log.back(), "unchanged");
}

}  // namespace
