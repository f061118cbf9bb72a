/*
 * Records what script commands ask of window actions, the shell, the clipboard, the timed
 * semaphore, the wait host, the macro catalog and file reads. Each class appends the calls it
 * receives to public vectors or counters, so a test can compare them with expected strings, and
 * exposes public fields a test sets beforehand to choose results. FinderLookup is the exception:
 * it passes lookups through to a real WindowFinder over the given WindowSystem.
 */
#pragma once
// In-memory stand-ins for what the script commands reach: window commands, the shell,
// the clipboard, the timed semaphore, the waits' host, the macro set and text files.
#include <cstdint>
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "player/wait_results.h"
#include "activation/window_finder.h"
#include "player/command_services.h"
#include "storage/activation_table.h"
#include "storage/file_access.h"

class FakeWindowControl : public WindowControl {
public:
    std::vector<std::string> log;  // "max 101 5000", "show 101", "size 101 300x200", ...

    // The command's name is looked up in kNames by its underlying value, so this table depends on
    // SystemCommand being ordered max, min, restore, close.
    void SendSystemCommand(WindowId w, SystemCommand c, std::uint32_t timeoutMs) override {
        static const char* kNames[] = {"max", "min", "restore", "close"};
        log.push_back(std::string(kNames[static_cast<int>(c)]) + " " + std::to_string(w) + " " +
                      std::to_string(timeoutMs));
    }
    void ShowWindow(WindowId w, bool visible) override {
        log.push_back(std::string(visible ? "show " : "hide ") + std::to_string(w));
    }
    void PostQuit(WindowId w) override { log.push_back("quit " + std::to_string(w)); }
    void SetSize(WindowId w, std::int32_t width, std::int32_t height) override {
        log.push_back("size " + std::to_string(w) + " " + std::to_string(width) + "x" + std::to_string(height));
    }
    void SetPosition(WindowId w, std::int32_t left, std::int32_t top) override {
        log.push_back("pos " + std::to_string(w) + " " + std::to_string(left) + "," + std::to_string(top));
    }
};

// The dispatch's own finder behind the commands' lookup interface.
class FinderLookup : public WindowLookup {
public:
    explicit FinderLookup(WindowSystem& windows) : finder_(windows, false) {}
    WindowId GetWinHandle(std::string_view fragment) override { return finder_.GetWinHandle(fragment); }
    bool ActivateIt(std::string_view fragment, WindowId& target) override {
        return finder_.ActivateIt(fragment, target);
    }

private:
    WindowFinder finder_;
};

class FakeShell : public Shell {
public:
    std::vector<std::string> log;  // "open|path|params"
    std::uint32_t result = 42;
    std::function<void()> onExecute;  // a launched program shows its window

    std::uint32_t Execute(std::string_view verb, const std::string& target, const std::string& params) override {
        log.push_back(std::string(verb) + "|" + target + "|" + params);
        // The hook runs after the call is logged and before result is returned, so whatever it
        // changes is already in place when Execute returns.
        if (onExecute) onExecute();
        return result;
    }
};

class FakeClipboard : public Clipboard {
public:
    std::string text;
    std::vector<ClipboardBitmap> bitmaps;
    // Set to false to make SetBitmap fail and store nothing; SetText always succeeds.
    bool bitmapTaken = true;

    bool SetText(const std::string& t) override {
        text = t;
        return true;
    }
    std::string GetText() override { return text; }
    bool SetBitmap(const ClipboardBitmap& bitmap) override {
        if (!bitmapTaken) return false;
        bitmaps.push_back(bitmap);
        return true;
    }
};

class FakeSemaphore : public TimedSemaphore {
public:
    std::vector<std::string> waits;  // "name ms"
    void Wait(const std::string& name, std::uint32_t ms) override { waits.push_back(name + " " + std::to_string(ms)); }
};

class FakeWaitHost : public WaitHost {
public:
    // The host owns the table, which starts as ActivationTable{}, so every wait flag begins at its
    // default value.
    FakeWaitHost() : table(std::make_unique<ActivationTable>()) { *table = ActivationTable{}; }
    WaitResults results;
    std::unique_ptr<ActivationTable> table;
    // The four flags as they were at each publication: "mouse key text playback", e.g. "0100".
    std::vector<std::string> published;
    int clearWaitTimers = 0;

    WaitResults& Results() override { return results; }
    ActivationTable& Table() override { return *table; }
    // Each call appends the four flags as decimal text in a fixed order; each flag fills one
    // character only while it stays a single digit.
    void PublishWaits() override {
        published.push_back(std::to_string(table->MouseWait) + std::to_string(table->KeyWait) +
                            std::to_string(table->TextWait) + std::to_string(table->PlaybackWait));
    }
    // Counts the requests instead of starting any timer.
    void StartClearWaitTimer() override { ++clearWaitTimers; }
    // Records the table's MacroInUse value at each call.
    void PublishInUse() override { inUsePublished.push_back(table->MacroInUse); }
    std::vector<int> inUsePublished;
};

class FakeMacroCatalog : public MacroCatalog {
public:
    struct Macro {
        std::string nickname;
        std::string script;
        bool active = true;
    };
    std::vector<Macro> macros;
    bool inUse = false;
    std::vector<std::string> log;  // "delete 2", "active 3 0", "swap path"

    int Count() override { return static_cast<int>(macros.size()); }
    // Macro numbers k are 1-based, so k maps to macros[k - 1], and at() throws std::out_of_range
    // for a number outside 1 to Count().
    std::string Nickname(int k) override { return macros.at(k - 1).nickname; }
    bool IsActive(int k) override { return macros.at(k - 1).active; }
    bool ReadScript(int k, std::string& script) override {
        script = macros.at(k - 1).script;
        return true;
    }
    bool FileInUseByOtherUser() override { return inUse; }
    void DeleteMacro(int k) override {
        log.push_back("delete " + std::to_string(k));
        // Erasing the entry shifts every later macro down by one number.
        macros.erase(macros.begin() + (k - 1));
    }
    void SetMacroActive(int k, bool active) override {
        log.push_back("active " + std::to_string(k) + (active ? " 1" : " 0"));
        macros.at(k - 1).active = active;
    }
    void SwapMacroFile(const std::string& path) override { log.push_back("swap " + path); }
};

// Whole files by name; anything else is missing.
class FakeTextFiles : public FileAccess {
public:
    std::map<std::string, std::string> files;

    // Reads up to maxBytes from offset in a stored file: for a 10-byte file, offset 8 with
    // maxBytes 5 gives 2 bytes. An offset at or past the end gives no bytes but still returns Ok
    // with fileSize set, and an unknown path returns Missing without touching bytes or fileSize.
    FileStatus ReadFile(const std::string& path, std::uint64_t offset, std::size_t maxBytes,
                        std::vector<std::uint8_t>& bytes, std::uint64_t& fileSize) override {
        auto it = files.find(path);
        if (it == files.end()) return FileStatus::Missing;
        const std::string& content = it->second;
        fileSize = content.size();
        bytes.clear();
        if (offset < content.size()) {
            const std::size_t n = std::min<std::size_t>(maxBytes, content.size() - offset);
            bytes.assign(content.begin() + static_cast<std::ptrdiff_t>(offset),
                         content.begin() + static_cast<std::ptrdiff_t>(offset + n));
        }
        return FileStatus::Ok;
    }
    // Writing never succeeds: creation and the writability check report Unavailable, and
    // replacement and locking return null.
    FileStatus CreateNew(const std::string&) override { return FileStatus::Unavailable; }
    FileStatus CheckWritable(const std::string&) override { return FileStatus::Unavailable; }
    std::unique_ptr<FileReplacement> BeginReplace(const std::string&) override { return nullptr; }
    std::unique_ptr<LockedFile> LockForUpdate(const std::string&, LockStatus& status) override {
        status = LockStatus::Unavailable;
        return nullptr;
    }
};
