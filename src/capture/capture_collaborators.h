#pragma once
// What a capture run needs from the rest of the program, so tests can hand fakes.
#include <optional>
#include <string>

#include "storage/macro_record.h"

// The open macro file.
struct CaptureMacros {
    virtual ~CaptureMacros() = default;
    virtual bool ReadRecord(int k, MacroRecord& record) = 0;
    virtual bool WriteRecord(int k, const MacroRecord& record) = 0;
    // Raises Count (published) and appends; false, nothing changed, when it fails.
    virtual bool AppendRecord(const MacroRecord& record) = 0;
};

// The capture file and the spill files, in the program folder.
struct CaptureFiles {
    virtual ~CaptureFiles() = default;
    // Creates the file empty (replacing one that exists) and keeps it open for writing.
    virtual bool Create(const std::string& path) = 0;
    // One character, kept in memory and written out with the others at least once a second.
    virtual bool Append(char c) = 0;
    // Everything appended so far goes to disk now.
    virtual bool Flush() = 0;
    virtual void Close() = 0;
    virtual std::optional<std::string> ReadAll(const std::string& path) = 0;
    // The file's whole content becomes `text` (the capture file is closed by then).
    virtual bool Replace(const std::string& path, const std::string& text) = 0;
    virtual bool Exists(const std::string& path) = 0;
    // Fails when `to` exists.
    virtual bool Copy(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
};

// The main window's part in a capture.
struct CaptureWindows {
    virtual ~CaptureWindows() = default;
    // Upper-case executable name of the foreground window's process.
    virtual std::string ForegroundProgram() = 0;
    virtual void DoAMessage(const std::string& title, const std::string& text) = 0;
    // The question-free notice before a quick capture starts ("Start Capture").
    virtual void StartNotice(const std::string& text) = 0;
    virtual void ShowRecordingIcon(bool recording) = 0;
    // A dialog capture starts in this window (empty title: the one active before the program).
    virtual void BringTargetForward(const std::string& title) = 0;
    // The capture-complete dialog, modal and on top, with the program's windows shown
    // around it; it may change the record's nickname, activation and scope.
    virtual void CompleteQuickCapture(MacroRecord& record, const std::string& topProgram) = 0;
    // A macro was added or changed: hot keys, schedules, tray menus and the list follow.
    virtual void MacroSetChanged() = 0;
    // The capture is over: the main window comes back with macro k selected.
    virtual void ShowAfterCapture(int k) = 0;
    // "Capture" completion notice of a dialog capture.
    virtual void Report(const std::string& title, const std::string& text) = 0;
};
