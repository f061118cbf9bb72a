/*
 * Builds a real Player on fakes that record what it does, so tests play a script through
 * PlayerRig::Play and then read the fakes' logs. PlayerServices hands the player references to
 * every fake, so the fakes must be constructed first and outlive it. The window fakes hold the
 * answers the tests choose: prompt counts, whether a pause resumes, and whether the application
 * was minimised. Compact turns FakeInput's event strings into the short notation the tests compare
 * against.
 */
#pragma once
// A player wired to fakes, and the compact notation the tests compare key events in:
// "41" a press and release of virtual key 41, "+10" / "-10" a lone press / release,
// mouse, wheel and move events as FakeInput writes them.
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_input.h"
#include "fakes/fake_message_pump.h"
#include "fakes/fake_window_system.h"
#include "player/application_windows.h"
#include "player/playback_windows.h"
#include "player/player.h"
#include "player/tray_indicator.h"

// FakeInput that also notes the tick count of every event.
class TimedInput : public FakeInput {
public:
    // Holds a reference: the clock must outlive this object, which PlayerRig ensures by declaring
    // clock first.
    explicit TimedInput(FakeClock& clock) : clock_(clock) {}
    void KeyEvent(std::uint8_t vk, std::uint8_t scan, bool up) override {
        FakeInput::KeyEvent(vk, scan, up);
        ticks.push_back(clock_.ticks);
        scans.push_back(scan);
    }
    // Both vectors run parallel to key events only, so their indexes do not match FakeInput's full
    // event list.
    std::vector<std::uint32_t> ticks;  // of key events only
    std::vector<std::uint8_t> scans;

private:
    FakeClock& clock_;
};

class FakePlaybackWindows : public PlaybackWindows {
public:
    std::vector<std::string> shown;  // "message Title: text", "text Header: body", "prompt", "pause Caption"
    std::deque<std::uint16_t> promptAnswers;
    bool pauseResumes = true;
    std::vector<PauseWindowModel> pauses;
    std::function<void()> whileShowing;  // runs inside every window, as the modal loop would

    void DoAMessage(const std::string& title, const std::string& text) override {
        // A message requested while one is already open is dropped, so a message raised from
        // whileShowing adds no second entry. The flag is cleared once the window's work is done.
        if (flags.messageOpen) return;
        flags.messageOpen = true;
        shown.push_back("message " + title + ": " + text);
        if (whileShowing) whileShowing();
        flags.messageOpen = false;
    }
    // Unlike DoAMessage, this has no open-window guard, so every call is recorded.
    void MyMessage(const std::string& header, const std::string& text) override {
        shown.push_back("text " + header + ": " + text);
        if (whileShowing) whileShowing();
    }
    std::uint16_t DoRepPrompt() override {
        shown.push_back("prompt");
        if (whileShowing) whileShowing();
        // An exhausted answer list answers 0, which skips the repeat.
        if (promptAnswers.empty()) return 0;
        const std::uint16_t answer = promptAnswers.front();
        promptAnswers.pop_front();
        return answer;
    }
    bool ShowPause(const PauseWindowModel& model) override {
        shown.push_back("pause " + model.caption);
        pauses.push_back(model);
        if (whileShowing) whileShowing();
        // False stands for the user aborting from the pause window.
        return pauseResumes;
    }
    void ResumePause() override {}
    const PlaybackWindowFlags& Flags() const override { return flags; }

    PlaybackWindowFlags flags;
};

class FakeTray : public TrayIndicator {
public:
    std::vector<std::string> log;
    void ShowRunningIcon(std::string_view tip) override { log.push_back("running: " + std::string(tip)); }
    void ShowIdleIcon(std::string_view tip) override { log.push_back("idle: " + std::string(tip)); }
};

class FakeApplicationWindows : public ApplicationWindows {
public:
    std::vector<std::string> log;
    bool minimized = false;

    void ShowTaskbarWindow() override { log.push_back("show taskbar"); }
    void HideTaskbarWindow() override { log.push_back("hide taskbar"); }
    bool RestoreApplication() override {
        log.push_back("restore");
        // Returns whether the application had been minimised, so the caller can minimise it again
        // afterwards.
        const bool was = minimized;
        minimized = false;
        return was;
    }
    void MinimizeApplication() override {
        log.push_back("minimize");
        minimized = true;
    }
    void ShowMainWindow() override { log.push_back("show main"); }
    void HideMainWindow() override { log.push_back("hide main"); }
};

// Members are built in declaration order, so clock comes before input and pump, and every fake
// before player, which takes references to them all.
struct PlayerRig {
    FakeClock clock;
    TimedInput input{clock};
    FakeUsLayout layout;
    FakeMessagePump pump{clock};
    FakeWindowSystem windows;
    Settings settings{};
    FakePlaybackWindows playbackWindows;
    FakeTray tray;
    FakeApplicationWindows application;
    Player player{
        PlayerServices{input, layout, clock, pump, windows, settings, playbackWindows, tray, application, false}};

    // Plays synchronously: when Play returns, the playback has ended.
    void Play(std::string_view script, const MacroInHand& macro = {}) { player.IntoProgram(script, macro); }

    // The key and mouse events so far in the compact notation.
    std::string Events() const { return Compact(input.events); }

    // For example, "v41 down" followed by "v41 up" becomes "41", while "v10 down" with no matching
    // up becomes "+10". Events that do not start with 'v', such as moves, are copied as they are.
    static std::string Compact(const std::vector<std::string>& events) {
        std::string out;
        for (std::size_t i = 0; i < events.size(); ++i) {
            std::string item = events[i];
            const bool key = item.size() > 3 && item[0] == 'v';
            if (key) {
                const std::string vk = item.substr(1, 2);
                const bool down = item.ends_with("down");
                // Merging needs the very next event to be the same key's release; a down followed
                // by anything else is written as a lone press.
                if (down && i + 1 < events.size() && events[i + 1] == "v" + vk + " up") {
                    item = vk;
                    // Skips the up event that was just merged into the pair.
                    ++i;
                } else {
                    item = (down ? "+" : "-") + vk;
                }
            }
            if (!out.empty()) out += ' ';
            out += item;
        }
        return out;
    }
};
