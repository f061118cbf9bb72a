// The capture run: refusals, the start's steps, the characters and the end.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "capture/capture_run.h"
#include "core/short_string.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_hook_library.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

namespace {

// Runs CaptureRun, which turns quick, dialog and sweep captures into stored macros, against
// in-memory fakes for the macro store, the files, the windows, the shared-file claim, the hook
// library and the clock. The fixture turns every capture option on with speed 1 and the screen
// reference. It installs a system macro with the Ctrl+Alt+C stop code as number 1, so a quick
// capture becomes macro 2. Characters go in through OnCaptureChar and collect in TempCap.Txt.
// OnCaptureEnd moves that text into the record or a spill file and releases the claim. The fakes
// log their calls as strings, so tests check both order and content.
class FakeMacros : public CaptureMacros {
public:
    explicit FakeMacros(ActivationTable& table, FakeHookLibrary& hooks) : table_(table), hooks_(hooks) {}
    std::map<int, MacroRecord> records;
    std::vector<int> written;

    // A number with no record fails to read, which the end treats as a macro that is gone.
    bool ReadRecord(int k, MacroRecord& record) override {
        auto it = records.find(k);
        if (it == records.end()) return false;
        record = it->second;
        return true;
    }
    bool WriteRecord(int k, const MacroRecord& record) override {
        records[k] = record;
        written.push_back(k);
        return true;
    }
    // Count is raised before UpNumKeys refreshes the library, and the record is stored under the
    // new count, so a new macro's number equals Count.
    bool AppendRecord(const MacroRecord& record) override {
        ++table_.Count;
        hooks_.UpNumKeys(table_);
        records[table_.Count] = record;
        return true;
    }

private:
    ActivationTable& table_;
    FakeHookLibrary& hooks_;
};

// At most one file is open. Create empties any existing text, and Append fails when nothing is
// open.
class FakeFiles : public CaptureFiles {
public:
    std::map<std::string, std::string> files;
    std::string open;
    bool failCreate = false;
    bool failFlush = false;
    int flushes = 0;

    bool Create(const std::string& path) override {
        if (failCreate) return false;
        files[path].clear();
        open = path;
        return true;
    }
    bool Append(char c) override {
        if (open.empty()) return false;
        files[open] += c;
        return true;
    }
    // Counts calls; failFlush makes the write report failure.
    bool Flush() override {
        ++flushes;
        return !failFlush;
    }
    void Close() override { open.clear(); }
    std::optional<std::string> ReadAll(const std::string& path) override {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool Replace(const std::string& path, const std::string& text) override {
        files[path] = text;
        return true;
    }
    bool Exists(const std::string& path) override { return files.count(path) != 0; }
    // Refuses to overwrite an existing target or to copy a missing source.
    bool Copy(const std::string& from, const std::string& to) override {
        if (files.count(to) || !files.count(from)) return false;
        files[to] = files[from];
        return true;
    }
    bool Remove(const std::string& path) override { return files.erase(path) != 0; }
};

// complete, when set, edits the record the way the completion form would.
class FakeWindows : public CaptureWindows {
public:
    std::vector<std::string> log;
    std::string foreground = "NOTEPAD.EXE";
    std::function<void(MacroRecord&)> complete;

    std::string ForegroundProgram() override { return foreground; }
    void DoAMessage(const std::string& title, const std::string& text) override {
        log.push_back("message " + title + ": " + text);
    }
    void StartNotice(const std::string& text) override { log.push_back("notice " + text); }
    void ShowRecordingIcon(bool on) override { log.push_back(on ? "icon on" : "icon off"); }
    void BringTargetForward(const std::string& title) override { log.push_back("target " + title); }
    // top is the foreground program at the end of the capture.
    void CompleteQuickCapture(MacroRecord& record, const std::string& top) override {
        log.push_back("complete " + top);
        if (complete) complete(record);
    }
    void MacroSetChanged() override { log.push_back("changed"); }
    void ShowAfterCapture(int k) override { log.push_back("show " + std::to_string(k)); }
    void Report(const std::string& title, const std::string& text) override {
        log.push_back("report " + title + ": " + text);
    }
};

// inUse makes the claim fail; the release logs whether it reported a change.
class FakeClaim : public SharedFileClaim {
public:
    bool inUse = false;
    std::vector<std::string> log;
    bool FileInUse() override {
        log.push_back("claim");
        return inUse;
    }
    void ReleaseSyncFile(bool changed) override { log.push_back(changed ? "release changed" : "release unchanged"); }
};

// Code 146 is Ctrl+Alt+C.
constexpr std::uint16_t kStopCode = 146;

class CaptureRunTest : public ::testing::Test {
protected:
    // All options on, screen reference 1, speed 1, and the stop macro as number 1.
    CaptureRunTest() : table_(std::make_unique<ActivationTable>()), settings_(std::make_unique<Settings>()) {
        *table_ = ActivationTable{};
        *settings_ = Settings{};
        CaptureOptions& o = settings_->Capture;
        o.DoubleAlt = o.Keys = o.Mouse = o.Time = o.Prompt = o.ClicksOnly = o.WindowSize = o.Global = 1;
        StoreLe32(o.RelativeToScreen, 1);
        StoreLe32(o.Speed, 1);
        AddSystemMacro("2", kStopCode);
    }
    // A system macro is active kind 5, with its function stored in the scope text as a short
    // string: a length byte of 1, then the character. An empty record is stored for it.
    void AddSystemMacro(const char* function, std::uint16_t code) {
        const int k = ++table_->Count;
        table_->Kinds[k - 1] = 5;
        table_->HotKeys[k - 1] = code;
        table_->Actives[k - 1] = 1;
        table_->ScopeTexts[k - 1][0] = 1;
        table_->ScopeTexts[k - 1][1] = function[0];
        macros_.records[k] = MacroRecord{};
    }
    // Each character is sent with the run's own capture index.
    void Send(const std::string& text) {
        for (char c : text)
            run_.OnCaptureChar(static_cast<std::uint32_t>(run_.CaptureIndex()), static_cast<unsigned char>(c));
    }
    std::string ScriptOf(int k) { return std::string(macros_.records[k].Script); }

    std::unique_ptr<ActivationTable> table_;
    std::unique_ptr<Settings> settings_;
    FakeHookLibrary hooks_;
    FakeMacros macros_{*table_, hooks_};
    FakeFiles files_;
    FakeWindows windows_;
    FakeClaim claim_;
    FakeClock clock_;
    // Declared last, so every fake it borrows is built before it; capture and spill files go under
    // C:\TW.
    CaptureRun run_{CaptureParts{*table_, *settings_, hooks_, macros_, files_, windows_, claim_, clock_, "C:\\TW"}};
};

// Browse mode and a table already at 500 macros are refused before any claim or library call.
TEST_F(CaptureRunTest, QuickCaptureRefusals) {
    run_.StartACapture(true);
    EXPECT_EQ(windows_.log.back(), "message Error: Capture not allowed in Browse Mode.");
    table_->Count = 500;
    run_.StartACapture(false);
    EXPECT_EQ(windows_.log.back(), "message Error: Maximum number of macros has been reached.  Capture not allowed.");
    EXPECT_TRUE(claim_.log.empty()) << "a refusal claims nothing";
    EXPECT_TRUE(hooks_.calls.empty());
}

// At 499 the capture is appended as the 500th macro, the highest number the refusal above allows.
TEST_F(CaptureRunTest, WithFourHundredNinetyNineMacrosTheCaptureBecomesMacro500) {
    table_->Count = 499;
    run_.StartACapture(false);
    EXPECT_EQ(table_->Count, 500);
    EXPECT_EQ(run_.CaptureIndex(), 500);
    EXPECT_TRUE(run_.Capturing());
}

// The start claims the shared file, appends a global TypeKey macro, points the table at it and
// sets Ctrl+Alt+C as the only stop key. It writes the speed token into an emptied capture file and
// calls the library in the order checked below.
TEST_F(CaptureRunTest, QuickCaptureStartsInItsOrder) {
    run_.StartACapture(false);
    EXPECT_EQ(claim_.log, std::vector<std::string>{"claim"});
    ASSERT_EQ(table_->Count, 2);
    const MacroRecord& added = macros_.records[2];
    EXPECT_EQ(ReadShortString(added.Nickname), "Capture");
    EXPECT_EQ(ReadShortString(added.TypeKeyText), "capture");
    EXPECT_EQ(HotKeyCodeOf(added), HK_TYPEKEY);
    EXPECT_EQ(KindOf(added), 1);
    EXPECT_EQ(added.Active, 1);
    EXPECT_EQ(added.TopMostOnly, 1);
    EXPECT_EQ(LoadLe16(table_->CaptureIndex), 2);
    EXPECT_EQ(LoadLe16(table_->StopVirtualKey), 'C');
    EXPECT_EQ(table_->StopCtrl, 1);
    EXPECT_EQ(table_->StopAlt, 1);
    EXPECT_EQ(table_->StopShift, 0);
    EXPECT_EQ(table_->HasSecondStopKey, 0);
    EXPECT_EQ(table_->CaptureState798, 1);
    EXPECT_EQ(table_->CaptureWindowSize, 0) << "window size only with the window reference";
    EXPECT_EQ(files_.files["C:\\TW\\TempCap.Txt"], "<SPEED:00001>");
    EXPECT_EQ(hooks_.calls, (std::vector<std::string>{"UpNumKeys", "UpCapture", "UpCaptureOn"}));
    // The notice comes before capturing is on, so its OK click is not recorded.
    const std::vector<std::string> expected{
        "changed", "notice Tapwright 99 macro capture will now start.\r\n\r\nUse Ctrl+Alt+C to stop the capture.",
        "icon on"};
    EXPECT_EQ(windows_.log, expected);

    // A start while a capture runs is refused.
    run_.StartACapture(false);
    EXPECT_EQ(windows_.log.back(), "message Error: A capture is currently in progress.  Capture not allowed.");
}

// Reference 2 is the window reference; with mouse and window size on, the table records window
// sizes.
TEST_F(CaptureRunTest, WindowSizeFollowsMouseAndTheWindowReference) {
    StoreLe32(settings_->Capture.RelativeToScreen, 2);
    run_.StartACapture(false);
    EXPECT_EQ(table_->CaptureWindowSize, 1);
    EXPECT_EQ(table_->CaptureWindowSize2, 1);
    EXPECT_EQ(table_->RelativeTo, 2);
}

// With the shared file in use the start stops before appending, so Count stays 1 and nothing is
// turned on.
TEST_F(CaptureRunTest, ARefusedClaimStopsWithoutChange) {
    claim_.inUse = true;
    run_.StartACapture(false);
    EXPECT_EQ(table_->Count, 1);
    EXPECT_FALSE(run_.Capturing());
    EXPECT_FALSE(run_.QuickCapture());
}

// Without timing the file gets no speed token. Without the prompt no notice is shown, so the icon
// is the last window action.
TEST_F(CaptureRunTest, WithoutTimingThereIsNoSpeedToken) {
    settings_->Capture.Time = 0;
    settings_->Capture.Prompt = 0;
    run_.StartACapture(false);
    Send("ab");
    EXPECT_EQ(files_.files["C:\\TW\\TempCap.Txt"], "ab");
    EXPECT_EQ(windows_.log.back(), "icon on");
}

// Speeds 1 and 2 are written as whole multipliers; 3 to 5 as 0.50, 0.25 and 0.10.
TEST_F(CaptureRunTest, SpeedTokens) {
    EXPECT_EQ(SpeedToken(1), "<SPEED:00001>");
    EXPECT_EQ(SpeedToken(2), "<SPEED:00002>");
    EXPECT_EQ(SpeedToken(3), "<SPEED:00.50>");
    EXPECT_EQ(SpeedToken(4), "<SPEED:00.25>");
    EXPECT_EQ(SpeedToken(5), "<SPEED:00.10>");
}

// The sent text has ten characters including a zero byte, which the end drops. The completion form
// renames the macro, the file is removed, the claim is released as changed, and showing the macro
// comes last.
TEST_F(CaptureRunTest, TheEndStoresTheTextAndAsksForTheActivation) {
    settings_->Capture.Time = 0;
    run_.StartACapture(false);
    Send(std::string("Hi\0<ENTER>", 10));
    windows_.complete = [](MacroRecord& record) { WriteShortString(record.Nickname, "Greeting"); };
    windows_.foreground = "WORDPAD.EXE";
    run_.OnCaptureEnd();
    EXPECT_EQ(ScriptOf(2), "Hi<ENTER>") << "a character 0 is dropped";
    EXPECT_EQ(ReadShortString(macros_.records[2].Nickname), "Greeting");
    EXPECT_FALSE(files_.Exists("C:\\TW\\TempCap.Txt"));
    EXPECT_FALSE(run_.Capturing());
    EXPECT_FALSE(run_.QuickCapture());
    EXPECT_EQ(claim_.log.back(), "release changed");
    EXPECT_NE(std::find(windows_.log.begin(), windows_.log.end(), "complete WORDPAD.EXE"), windows_.log.end());
    EXPECT_EQ(windows_.log.back(), "show 2");

    // Late characters and a second end change nothing.
    Send("zz");
    // After the end, further characters and a second end change nothing: the record was written
    // exactly once.
    run_.OnCaptureEnd();
    EXPECT_EQ(ScriptOf(2), "Hi<ENTER>");
    EXPECT_EQ(macros_.written.size(), 1u);
}

// The 13-character speed token plus 4987 characters is exactly 5000, which still fits in the
// record's script.
TEST_F(CaptureRunTest, FiveThousandCharactersStayInTheRecord) {
    run_.StartACapture(false);
    Send(std::string(5000 - 13, 'x'));
    run_.OnCaptureEnd();
    EXPECT_EQ(ScriptOf(2).size(), 5000u);
    EXPECT_TRUE(ScriptOf(2).starts_with("<SPEED:00001>xxx"));
}

// Text left in the library before the start is discarded. A zero character only wakes the run to
// drain the queue, three characters at a time here. The end drains what is still queued before
// storing, so both parts arrive in order.
TEST_F(CaptureRunTest, TextQueuedInTheLibraryIsTakenInOrderAndAllOfItBeforeTheEnd) {
    settings_->Capture.Time = 0;
    hooks_.captured = "left over";  // from an earlier capture: no part of this one
    run_.StartACapture(false);
    hooks_.capturedTakeMax = 3;  // taken in pieces
    hooks_.captured = "Hello";
    run_.OnCaptureChar(static_cast<std::uint32_t>(run_.CaptureIndex()), 0);  // the library's wake
    EXPECT_EQ("", hooks_.captured);
    hooks_.captured = " world<ENTER>";  // queued; its wake not handled yet when the end comes
    run_.OnCaptureEnd();
    EXPECT_EQ(ScriptOf(2), "Hello world<ENTER>");
    EXPECT_GE(files_.flushes, 1);
}

// A failed flush at the end writes no record, reports that the capture could not be stored and
// keeps the capture file.
TEST_F(CaptureRunTest, AFailedWriteOfTheCaptureFileKeepsItAndStoresNothing) {
    run_.StartACapture(false);
    Send("abc");
    files_.failFlush = true;
    run_.OnCaptureEnd();
    EXPECT_TRUE(macros_.written.empty());
    ASSERT_FALSE(windows_.log.empty());
    EXPECT_NE(windows_.log.back().find("could not be stored"), std::string::npos) << windows_.log.back();
    EXPECT_TRUE(files_.Exists("C:\\TW\\TempCap.Txt"));
}

// TW1.TXT is taken, so 13 + 4988 = 5001 characters go to TW0.TXT and the script becomes a
// <TFILE:...> reference. The next capture of 6013 characters finds 0 and 1 taken and uses TW2.TXT.
TEST_F(CaptureRunTest, LongerCapturesGoToTheFirstFreeSpillFile) {
    files_.files["C:\\TW\\TW1.TXT"] = "old";
    run_.StartACapture(false);
    Send(std::string(5000 - 12, 'x'));
    run_.OnCaptureEnd();
    EXPECT_EQ(ScriptOf(2), "<TFILE:C:\\TW\\TW0.TXT>") << "the gap at 0 is filled first";
    EXPECT_EQ(files_.files["C:\\TW\\TW0.TXT"].size(), 5001u);
    EXPECT_FALSE(files_.Exists("C:\\TW\\TempCap.Txt"));

    run_.StartACapture(false);
    Send(std::string(6000, 'y'));
    run_.OnCaptureEnd();
    EXPECT_EQ(ScriptOf(3), "<TFILE:C:\\TW\\TW2.TXT>");
}

// When the capture's record cannot be read, the file is kept, nothing is written and the release
// reports no change.
TEST_F(CaptureRunTest, AnUnreadableRecordKeepsTheCaptureFile) {
    run_.StartACapture(false);
    Send("abc");
    macros_.records.erase(2);
    run_.OnCaptureEnd();
    EXPECT_TRUE(files_.Exists("C:\\TW\\TempCap.Txt"));
    EXPECT_TRUE(macros_.written.empty());
    EXPECT_EQ(claim_.log.back(), "release unchanged");
    EXPECT_FALSE(run_.QuickCapture());
}

// A script's <MACDEL: (or the program) removed an earlier macro while the capture ran.
TEST_F(CaptureRunTest, AQuickCaptureWhoseMacroMovedKeepsTheCaptureFileAndTheOtherMacro) {
    MacroRecord other{};
    WriteShortString(other.Nickname, "Other");
    SetScript(other, "their text");
    // In both rounds the end writes nothing, keeps the file and releases unchanged; in the moved
    // round the other macro keeps its script. Each round clears the files and lowers Count, so the
    // next start gets the same number.
    for (const bool removed : {false, true}) {
        run_.StartACapture(false);
        const int k = run_.CaptureIndex();
        Send("abc");
        if (removed)
            macros_.records.erase(k);  // the last macro went: nothing is left at k
        else
            macros_.records[k] = other;  // another macro moved into k
        const std::size_t writes = macros_.written.size();
        run_.OnCaptureEnd();
        EXPECT_EQ(macros_.written.size(), writes) << removed;
        if (!removed) {
            EXPECT_EQ(ScriptOf(k), "their text");
        }
        EXPECT_TRUE(files_.Exists("C:\\TW\\TempCap.Txt")) << removed;
        EXPECT_EQ(claim_.log.back(), "release unchanged") << removed;
        EXPECT_FALSE(run_.QuickCapture()) << removed;
        files_.files.clear();
        --table_->Count;
    }
}

// Nothing is turned on, but the release reports a change because the macro was already appended.
TEST_F(CaptureRunTest, ACaptureFileThatCannotBeMadeTurnsNothingOn) {
    files_.failCreate = true;
    run_.StartACapture(false);
    EXPECT_FALSE(run_.Capturing());
    EXPECT_FALSE(run_.QuickCapture());
    EXPECT_EQ(claim_.log.back(), "release changed") << "the macro was appended already";
}

// The dialog capture of macro 1, hot key 290 (F3), adds 0x72 as a second stop key beside
// Ctrl+Alt+C. At the end the foreground program, cut to 30 characters, becomes the scope text with
// kind 3, and a report names the key.
TEST_F(CaptureRunTest, DialogCaptureOfAHotKeyMacroWithProgramScope) {
    MacroRecord record{};
    SetHotKeyCode(record, 290);  // F3
    macros_.records[1] = record;
    DialogCaptureRequest request;
    request.macro = 1;
    request.nickname = "Mine";
    request.timing = false;
    request.programScope = true;
    request.hotKeyCode = 290;
    request.speed = 4;
    ASSERT_TRUE(run_.BeginDialogCapture(request, record));
    // The record returned by the start is stored again as macro 1 before any characters arrive.
    macros_.records[1] = record;
    EXPECT_EQ(table_->HasSecondStopKey, 1);
    EXPECT_EQ(LoadLe16(table_->Stop2VirtualKey), 0x72);
    EXPECT_EQ(LoadLe16(table_->StopVirtualKey), 'C');
    Send("abc");
    windows_.foreground = "A_VERY_LONG_PROGRAM_NAME_OF_MORE_THAN_30.EXE";
    run_.OnCaptureEnd();
    const MacroRecord& stored = macros_.records[1];
    EXPECT_EQ(ScriptOf(1), "abc");
    EXPECT_EQ(KindOf(stored), 3);
    EXPECT_EQ(ReadShortString(stored.ScopeText), "A_VERY_LONG_PROGRAM_NAME_OF_MO");
    EXPECT_EQ(stored.TopMostOnly, 1);
    EXPECT_EQ(ReadShortString(stored.Nickname), "Mine");
    EXPECT_NE(
        std::find(windows_.log.begin(), windows_.log.end(), "report Capture: Tapwright 99 capture is complete for F3."),
        windows_.log.end());
    EXPECT_EQ(claim_.log, (std::vector<std::string>{"claim", "release changed"})) << "its own claim, to the end";
}

// With the claim refused, a new dialog macro is not counted and there is nothing to release.
TEST_F(CaptureRunTest, DialogCaptureRefusedTheClaimStartsNothing) {
    MacroRecord record{};
    SetHotKeyCode(record, 290);
    DialogCaptureRequest request;
    request.macro = 2;
    request.newMacro = true;
    request.hotKeyCode = 290;
    claim_.inUse = true;
    EXPECT_FALSE(run_.BeginDialogCapture(request, record));
    EXPECT_FALSE(run_.Capturing());
    EXPECT_EQ(table_->Count, 1) << "the new macro is not counted";
    EXPECT_EQ(claim_.log, std::vector<std::string>{"claim"}) << "nothing to release";
}

// A TypeKey macro gets no second stop key. A new macro is counted and set active at the start. The
// end keeps it global with kind 1 and reports its TypeKey name just before the final log line.
TEST_F(CaptureRunTest, DialogCaptureOfATypeKeyMacroHasOneStopKey) {
    MacroRecord record{};
    SetHotKeyCode(record, HK_TYPEKEY);
    WriteShortString(record.TypeKeyText, "sig");
    DialogCaptureRequest request;
    request.macro = 2;
    request.newMacro = true;
    request.hotKeyCode = HK_TYPEKEY;
    ASSERT_TRUE(run_.BeginDialogCapture(request, record));
    EXPECT_EQ(table_->Count, 2) << "a new macro is counted at the start";
    EXPECT_EQ(record.Active, 1);
    EXPECT_EQ(table_->HasSecondStopKey, 0);
    macros_.records[2] = record;  // the caller appends it when the dialog closes
    run_.OnCaptureEnd();
    EXPECT_EQ(KindOf(macros_.records[2]), 1);
    EXPECT_EQ(windows_.log[windows_.log.size() - 2],
              "report Capture: Tapwright 99 capture is complete for TypeKey: sig.");
}

// WithoutTrayClick drops a final right click, or a right down and up, together with the moves and
// delays just before it. A final left click, a trailing delay, text after the click token and
// empty text are left alone.
TEST(CaptureTrayClickTest, TheClickOnTheIconAndTheWayThereAreDropped) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"abc<MSD:0400><MMS:01000,00750><RCLK>", "abc"},
        {"abc<MMS:00010,00010><MSD:0200><MMS:01000,00750><MSD:0120><RDN><MMS:01001,00750><RUP>", "abc"},
        {"<LCLK><MMP:00005,-0010><RCLK>", "<LCLK>"},
        {"abc<RCLK>", "abc"},
        {"abc<LCLK>", "abc<LCLK>"},
        {"abc<MSD:0400>", "abc<MSD:0400>"},
        {"x<RCLK>>", "x<RCLK>>"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WithoutTrayClick(c.in), c.out) << c.in;
}

// Passing true to OnCaptureEnd applies that removal to the stored script.
TEST_F(CaptureRunTest, EndingAtTheTrayIconLeavesItsClickOut) {
    settings_->Capture.Time = 0;
    run_.StartACapture(false);
    Send("ok<MMS:01000,00750><RCLK>");
    run_.OnCaptureEnd(true);
    EXPECT_EQ(ScriptOf(2), "ok");
}

// Characters sent with index 1 still go to the capture's macro 2; only macro 2 is written.
TEST_F(CaptureRunTest, AStrayIndexCannotRedirectTheCapture) {
    settings_->Capture.Time = 0;
    macros_.records[1] = MacroRecord{};
    run_.StartACapture(false);
    for (char c : std::string("ab")) run_.OnCaptureChar(1, static_cast<unsigned char>(c));
    run_.OnCaptureEnd();
    EXPECT_EQ(ScriptOf(2), "ab");
    EXPECT_EQ(macros_.written, std::vector<int>{2}) << "the system macro 1 is untouched";
}

// A sweep capture uses index 1000 instead of a macro, records keys and clicks without timing, has
// no stop key and captures the given window. Ending it turns capture off and leaves the text in
// the capture file, with no macro added and no claim made.
TEST_F(CaptureRunTest, SweepCaptureGoesToTheWizardAndLeavesTheTextInTheFile) {
    ASSERT_TRUE(run_.BeginSweepCapture(0x4242));
    EXPECT_EQ(LoadLe16(table_->CaptureIndex), 1000);
    EXPECT_EQ(table_->CaptureKeys, 1);
    EXPECT_EQ(table_->CaptureMouse, 0);
    EXPECT_EQ(table_->ClicksOnly, 1);
    EXPECT_EQ(table_->RecordTiming, 0);
    EXPECT_EQ(table_->RelativeTo, 1);
    EXPECT_EQ(table_->DoubleAlt, 0);
    EXPECT_EQ(LoadLe16(table_->StopVirtualKey), 0) << "no stop key";
    EXPECT_EQ(LoadLe16(table_->Stop2VirtualKey), 1000);
    EXPECT_EQ(table_->HasSecondStopKey, 0);
    EXPECT_EQ(CaptureWindowOf(*table_), 0x4242u);
    EXPECT_EQ(table_->UseCaptureWindow, 1);
    EXPECT_EQ(table_->CaptureOn, 1);
    Send("win");
    run_.EndSweepCapture();
    EXPECT_EQ(files_.files["C:\\TW\\TempCap.Txt"], "win");
    EXPECT_EQ(table_->CaptureOn, 0);
    EXPECT_EQ(table_->UseCaptureWindow, 0);
    EXPECT_EQ(table_->Count, 1) << "no macro";
    EXPECT_TRUE(claim_.log.empty());
}

}  // namespace
