/*
 * Provides a test fixture that builds a real Dispatcher over recording fakes. Each fake either
 * logs the calls it receives or serves canned answers, so a test can drive the dispatcher and then
 * compare those logs. The fixture owns the activation table and settings and passes them, with
 * every fake, to the dispatcher through Context(). The dispatcher is declared last, so it is
 * destroyed before the fakes it uses. AddMacro writes each macro both into the table and into the
 * reader's record map under the same 1-based index, so the table scan and the later record read
 * agree.
 */
#pragma once
// A dispatcher wired to fakes: a desktop, the hook library, input, the macro file,
// the player and the main window's side, with helpers that add macros to the table.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activation/dispatcher.h"
#include "core/short_string.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_hook_library.h"
#include "fakes/fake_input.h"
#include "fakes/fake_message_pump.h"
#include "fakes/fake_window_system.h"
#include "storage/macro_record_fields.h"

// Serves records by 1-based index from `records` and logs each requested index in `reads`, even
// when the read fails. Setting `readable` to false makes every read fail, and an index with no
// entry fails as well.
class FakeMacroReader : public MacroReader {
public:
    std::map<int, MacroRecord> records;
    bool readable = true;
    std::vector<int> reads;

    bool ReadRecord(int k, MacroRecord& record) override {
        reads.push_back(k);
        if (!readable) return false;
        auto it = records.find(k);
        if (it == records.end()) return false;
        record = it->second;
        return true;
    }
};

// Stands in for playback. IntoProgram records the request and runs `duringPlay` synchronously with
// `running` set, so a test can inject the messages the dispatcher would receive mid-playback. A
// call that arrives while `running` is already true, whether set by the test or made from inside
// `duringPlay`, is only counted in `callsWhileRunning` and is not recorded.
class FakePlayer : public MacroPlayer {
public:
    bool running = false;
    bool abortRequested = false;
    int callsWhileRunning = 0;
    std::vector<PlaybackRequest> played;
    // Runs "during" the playback, while `running` is set.
    std::function<void(const PlaybackRequest&)> duringPlay;

    bool MacroRunning() const override { return running; }
    void RequestAbort() override { abortRequested = true; }
    void IntoProgram(const PlaybackRequest& request) override {
        if (running) {
            ++callsWhileRunning;
            return;
        }
        // Each new playback clears an earlier abort request, so `abortRequested` seen inside
        // `duringPlay` reflects only aborts made during this playback.
        abortRequested = false;
        running = true;
        played.push_back(request);
        if (duringPlay) duringPlay(request);
        // Cleared only after the callback returns, so the dispatcher's next request is played
        // rather than counted.
        running = false;
    }
    // Returns the macroInHand of each recorded playback in play order, to compare with the indices
    // AddMacro returned.
    std::vector<int> PlayedRecords() const {
        std::vector<int> ks;
        for (auto& p : played) ks.push_back(p.macroInHand);
        return ks;
    }
};

// Collects each on-top message as one string, with the title and text joined by ": ".
class FakeOnTopMessage : public OnTopMessage {
public:
    std::vector<std::string> shown;
    void DoAMessage(const std::string& title, const std::string& text) override {
        shown.push_back(title + ": " + text);
    }
};

// Records each main-window call by name in `log`. ShowPopupMenu also appends the menu's nickname,
// plus " tray" when opened from the tray icon, and then returns the next queued choice.
class FakeDispatchUi : public DispatchUi {
public:
    std::vector<std::string> log;
    std::deque<int> popupChoices;  // -1 when empty
    bool minimized = false;
    bool popupShowingSeen = false;
    // The fixture points this at its own RunFlags. ShowPopupMenu then copies `popupShowing` into
    // `popupShowingSeen`, so a test can check whether the flag was raised while the menu was open.
    RunFlags* flags = nullptr;

    void ActivateMe() override { log.push_back("ActivateMe"); }
    void StartACapture() override { log.push_back("StartACapture"); }
    void ResumePause() override { log.push_back("ResumePause"); }
    int ShowPopupMenu(const MacroRecord& menu, bool fromTrayIcon) override {
        log.push_back("ShowPopupMenu " + ReadShortString(menu.Nickname) + (fromTrayIcon ? " tray" : ""));
        if (flags) popupShowingSeen = flags->popupShowing;
        if (popupChoices.empty()) return -1;
        const int choice = popupChoices.front();
        popupChoices.pop_front();
        return choice;
    }
    void ShowTaskbarWindow() override { log.push_back("ShowTaskbarWindow"); }
    void HideTaskbarWindow() override { log.push_back("HideTaskbarWindow"); }
    // Reports whether the application was minimized before this call and then marks it restored,
    // so a second call in a row returns false.
    bool RestoreApplication() override {
        log.push_back("RestoreApplication");
        const bool was = minimized;
        minimized = false;
        return was;
    }
    void MinimizeApplication() override {
        log.push_back("MinimizeApplication");
        minimized = true;
    }
    void ShowMainWindow() override { log.push_back("ShowMainWindow"); }
    void HideMainWindow() override { log.push_back("HideMainWindow"); }
};

// Logs "start" or "stop" plus the timer's name for each call, so tests can check the exact order
// of starts and stops.
class FakeDispatchTimers : public DispatchTimers {
public:
    std::vector<std::string> log;
    void Start(DispatchTimer t) override { log.push_back("start " + Name(t)); }
    void Stop(DispatchTimer t) override { log.push_back("stop " + Name(t)); }
    static std::string Name(DispatchTimer t) {
        switch (t) {
            case DispatchTimer::Clear: return "Clear";
            case DispatchTimer::ClearWait: return "ClearWait";
            case DispatchTimer::WaitElapse: return "WaitElapse";
        }
        // Reached only for a value outside the three named enumerators.
        return "?";
    }
};

class FakeScheduler : public SchedulerHook {
public:
    int resets = 0;
    void ResetIdleMinutes() override { ++resets; }
};

// ChangeCounterMoved reports `moved` once and then clears it. ReloadSharedFile counts the call and
// runs `onReload`, so a test can change the table as if new data had arrived.
class FakeNetwork : public NetworkSync {
public:
    bool moved = false;
    int reloads = 0;
    std::function<void()> onReload;  // what the reload brings in from the shared file
    bool ChangeCounterMoved() override {
        const bool was = moved;
        moved = false;
        return was;
    }
    void ReloadSharedFile() override {
        ++reloads;
        if (onReload) onReload();
    }
};

class DispatchTest : public ::testing::Test {
protected:
    // Every member is already constructed when the body runs, so Context() can hand them all to
    // the dispatcher. The UI fake is pointed at `flags` first.
    DispatchTest() {
        ui.flags = &flags;
        MakeDispatcher({false, "unused-trace"});
    }

    // Builds a fresh Dispatcher over the same fakes, table and settings. Tests that need other
    // options call this again, and the fakes keep their logs and state.
    void MakeDispatcher(DispatcherOptions options) {
        dispatcher =
            std::make_unique<Dispatcher>(DispatcherParts{Context(), ui, scheduler, network}, std::move(options));
    }
    // Gathers the table, settings and every fake for the dispatcher. Tests add macros and windows
    // after the dispatcher is built and expect it to see them.
    ActivationContext Context() {
        return {*table, *settings, hooks, desk, input, layout, clock, pump, reader, player, messages, timers, flags};
    }

    int AddMacro(MacroKind kind, std::uint16_t code, const std::string& scope = "", bool active = true,
                 bool topMost = false, const std::string& nickname = "") {
        // Macros take 1-based indices. The count is bumped first, and index k is stored in slot
        // k-1 of each table array, so the first macro gets k = 1 and fills slot 0.
        const int k = ++table->Count;
        table->Kinds[k - 1] = static_cast<std::uint16_t>(kind);
        WriteShortString(table->ScopeTexts[k - 1], scope);
        table->Actives[k - 1] = active ? 1 : 0;
        table->HotKeys[k - 1] = code;
        table->TopMost[k - 1] = topMost ? 1 : 0;
        // The nickname is kept in settings as well as in the record, both under index k.
        SetNickname(*settings, k, nickname);

        // The record served by the reader mirrors the table entry and gets the script "script k",
        // so each record is distinct.
        MacroRecord record{};
        WriteShortString(record.Nickname, nickname);
        WriteShortString(record.ScopeText, scope);
        SetHotKeyCode(record, code);
        SetKind(record, kind);
        record.Active = active ? 1 : 0;
        record.TopMostOnly = topMost ? 1 : 0;
        SetScript(record, "script " + std::to_string(k));
        reader.records[k] = record;
        return k;
    }
    // A system macro keeps its digit in the scope text slot.
    int AddSystemMacro(const std::string& digit, std::uint16_t code, bool active = true) {
        return AddMacro(MacroKind::System, code, digit, active);
    }
    // Overwrites the running count and the first names.size() entries. Entries left over from a
    // longer earlier call stay in place but fall outside the count.
    void SetRunningPrograms(const std::vector<std::string>& names) {
        SetRunningCount(*table, static_cast<std::int32_t>(names.size()));
        for (std::size_t i = 0; i < names.size(); ++i) WriteShortString(table->RunningPrograms[i], names[i]);
    }
    WindowId OpenWindow(const std::string& title, const std::string& program) { return desk.AddWindow(title, program); }

    std::unique_ptr<ActivationTable> table = std::make_unique<ActivationTable>();
    std::unique_ptr<Settings> settings = std::make_unique<Settings>();
    FakeHookLibrary hooks;
    FakeWindowSystem desk;
    FakeInput input;
    FakeUsLayout layout;
    FakeClock clock;
    FakeMessagePump pump{clock, 10};
    FakeMacroReader reader;
    FakePlayer player;
    FakeOnTopMessage messages;
    FakeDispatchUi ui;
    FakeDispatchTimers timers;
    FakeScheduler scheduler;
    FakeNetwork network;
    RunFlags flags;
    std::unique_ptr<Dispatcher> dispatcher;
};

// Warning texts for refusing a macro while a popup menu is open, while a recording is in progress,
// or while playback is paused.
inline const std::string kPopupWarning =
    "Warning: A current Popup Menu macro is being displayed. Another macro cannot be executed until either a "
    "choice is made from the Popup Menu or it is cancelled.";
inline const std::string kCaptureWarning =
    "Warning: A macro is currently being recorded. Another macro cannot be executed until the recording is "
    "completed.";
inline const std::string kPauseWarning =
    "Warning: A current playback macro is in the middle of a PAUSE. Another macro cannot be executed until the "
    "PAUSE is either cancelled or resumed.";
