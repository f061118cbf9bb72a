#pragma once
// The main window's side of the hook library's messages: which macro a hot key
// starts, the refusals, the MacroInUse handshake, Window Title macros, and the
// bookkeeping of the foreground and running programs that the scope checks read.
#include <cstdint>
#include <string>

#include "activation/activation_context.h"
#include "activation/window_finder.h"
#include "core/handles.h"
#include "player/wait_results.h"
#include "storage/macro_record.h"

struct DispatcherParts : ActivationContext {
    DispatchUi& ui;
    SchedulerHook& scheduler;
    NetworkSync& network;
};

struct DispatcherOptions {
    bool needsAttachInput = false;
    std::string tracePath = "c:\\test";
};

class Dispatcher {
public:
    Dispatcher(const DispatcherParts& parts, DispatcherOptions options);

    //--- messages of the hook library (and UM_RUNNICKNAME from the program itself)

    // Routes UM_HOTKEY .. UM_MODIFIERSUP except UM_RUNNICKNAME; false for any other message.
    bool HandleMessage(std::uint32_t message, std::uint32_t wParam, std::int32_t lParam);

    void OnHotKey(std::uint32_t wParam, WindowId foreground);
    void OnAbort();
    void OnForeground(WindowId window);
    void OnTrace(std::uint32_t wParam, std::int32_t lParam);
    void OnCapsLock(std::uint32_t wParam);
    // Runs the macro nicknamed `forwardBuffer` (already upper case); empties it.
    void OnRunNickname(std::string& forwardBuffer);
    void OnActivity();
    void OnNotInUse();
    void OnPrograms();
    void OnMouseClick(std::uint32_t button);
    void OnKeyPress(std::uint32_t key);
    void OnTextChar(std::uint32_t wParam, std::int32_t lParam);
    void OnWaitDone();
    void OnModifiersUp();

    // A one-shot timer fired.
    void OnTimer(DispatchTimer timer);

    // Right click on the tray icon of popup-menu macro k.
    void RunFromTrayIcon(int k);

    //--- operations

    // The record to start for hot key `code`, or 0. May bring a scoped window to the front.
    int GetMacro(std::uint16_t code);
    // Starts `macroInHand` through the MacroInUse handshake (or shows its popup menu).
    void RunMacro();
    // Hands runRecord's script to the player; nothing while a macro runs.
    void IntoProgram();
    // Plays, one after the other, the Window Title macros matching `title` of `window`,
    // which has just come to the front.
    void CheckForWindowMacros(const std::string& title, WindowId window);
    void SetRunningProgs();
    // `MenuTopWindow`: the menu of the window and program macros matching the window in front.
    void MenuTopWindow();
    // Closing the main window: foreground and program reports are ignored from now on.
    void MarkClosing() { closing_ = true; }

    //--- state shared with the player, capture, TypeKeys and the scheduler

    int MacroInHand() const { return macroInHand_; }
    void SetMacroInHand(int k) { macroInHand_ = k; }
    MacroRecord& RunRecord() { return runRecord_; }
    WindowId TargetWindow() const { return targetWindow_; }
    void SetTargetWindow(WindowId window) { targetWindow_ = window; }
    bool CapsLockWasOn() const { return capsLockWasOn_; }
    void SetCapsLockWasOn(bool on) { capsLockWasOn_ = on; }
    bool CapsLockOn() const { return capsLockOn_; }
    void SetCapsLockOn(bool on) { capsLockOn_ = on; }
    WindowId LastForeground() const { return lastForeground_; }
    WindowId LastOtherForeground() const { return lastOtherForeground_; }
    // At window creation both are the main window.
    void SetLastForegrounds(WindowId window) { lastForeground_ = lastOtherForeground_ = window; }
    bool FromTrayIcon() const { return fromTrayIcon_; }
    WaitResults& Waits() { return waits_; }
    WindowFinder& Finder() { return finder_; }

private:
    // Plays runRecord through the MacroInUse handshake, whatever started it.
    void PlayWithHandshake();
    void HandlePauseKey(std::uint32_t wParam);
    int MacroCount() const;
    int ActiveSystemMacro(std::uint16_t code) const;
    void RunSystemMacro(int k);
    void ReplayHotKey(std::uint16_t code);
    void PressAndRelease(std::uint8_t virtualKey);
    void KeyDown(std::uint8_t virtualKey);
    void KeyUp(std::uint8_t virtualKey);
    int OnTopMatch(std::uint16_t code);
    int RunningMatch(std::uint16_t code, int& candidate);
    int ShowPopupMenu();
    void ReleaseModifiersTheMenuTook();
    void TakeCapsLockFromLastReport();

    DispatcherParts parts_;
    DispatcherOptions options_;
    WindowFinder finder_;

    int macroInHand_ = 0;
    MacroRecord runRecord_{};
    WindowId targetWindow_ = 0;
    bool capsLockWasOn_ = false;
    bool capsLockOn_ = false;
    WindowId lastForeground_ = 0;
    WindowId lastOtherForeground_ = 0;
    bool closing_ = false;
    bool fromTrayIcon_ = false;
    WaitResults waits_;
};
