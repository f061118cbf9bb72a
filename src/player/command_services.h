#pragma once
// What the window, wait, macro-control and clipboard commands reach the system and
// the rest of the program through. The program hands Win32 implementations and its
// own bridges; tests hand fakes.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/handles.h"
#include "player/bitmap_file.h"

struct ActivationTable;
struct WaitResults;

enum class SystemCommand : std::uint8_t { Maximize, Minimize, Restore, Close };

struct WindowControl {
    virtual ~WindowControl() = default;
    // The window system command, sent and waited for at most `timeoutMs`: a window that
    // answers with a modal prompt (or hangs) must not hold the player.
    virtual void SendSystemCommand(WindowId window, SystemCommand command, std::uint32_t timeoutMs) = 0;
    virtual void ShowWindow(WindowId window, bool visible) = 0;
    virtual void PostQuit(WindowId window) = 0;
    virtual void SetSize(WindowId window, std::int32_t width, std::int32_t height) = 0;
    virtual void SetPosition(WindowId window, std::int32_t left, std::int32_t top) = 0;
};

// The lookups of the window commands (the dispatch's window finder).
struct WindowLookup {
    virtual ~WindowLookup() = default;
    virtual WindowId GetWinHandle(std::string_view fragment) = 0;
    // Restores and brings the window to the front; `targetWindow` becomes it.
    virtual bool ActivateIt(std::string_view fragment, WindowId& targetWindow) = 0;
};

struct Shell {
    virtual ~Shell() = default;
    // The shell's verb ("" for its default) on a file, folder or address, normal window
    // state. The system's result: above 32 success, else the error number.
    virtual std::uint32_t Execute(std::string_view verb, const std::string& target, const std::string& parameters) = 0;
};

struct Clipboard {
    virtual ~Clipboard() = default;
    virtual bool SetText(const std::string& text) = 0;
    // "" when the clipboard holds no text.
    virtual std::string GetText() = 0;
    // The picture as a device-independent bitmap, with its palette when it has one.
    virtual bool SetBitmap(const ClipboardBitmap& bitmap) = 0;
};

// The elapsed-time wait: blocks the thread on a named semaphore that another
// program may release to end it early.
struct TimedSemaphore {
    virtual ~TimedSemaphore() = default;
    virtual void Wait(const std::string& name, std::uint32_t milliseconds) = 0;
};

// The program's side of the waits: the wait results its message handlers fill, the
// table whose wait flags the hook library reads, and the clear-wait timer.
struct WaitHost {
    virtual ~WaitHost() = default;
    virtual WaitResults& Results() = 0;
    virtual ActivationTable& Table() = 0;
    // TpwUpWaits: the four wait flags to the hook library.
    virtual void PublishWaits() = 0;
    virtual void StartClearWaitTimer() = 0;
    // TpwUpInUse: MacroInUse to the hook library.
    virtual void PublishInUse() = 0;
};

// The open macro file's macros as the macro-control commands see and change them.
// Changes go through the same path the main window's own commands take: file,
// table, hook library, hot keys, list.
struct MacroCatalog {
    virtual ~MacroCatalog() = default;
    virtual int Count() = 0;
    virtual std::string Nickname(int k) = 0;
    virtual bool IsActive(int k) = 0;
    // False, with `script` unchanged, when the record cannot be read.
    virtual bool ReadScript(int k, std::string& script) = 0;
    // Network mode: another user holds the shared file.
    virtual bool FileInUseByOtherUser() = 0;
    virtual void DeleteMacro(int k) = 0;
    virtual void SetMacroActive(int k, bool active) = 0;
    virtual void SwapMacroFile(const std::string& path) = 0;
};
