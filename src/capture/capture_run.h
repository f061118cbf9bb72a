#pragma once
// The capture run the main window owns: starting a capture (the quick capture of
// the Start/Stop Capture hot key, or the capture dialog's Start), the characters the
// hook library sends, and the end, which stores the text in the macro's record or,
// past the script's limit, in a spill file the script types.
//
// The run keeps a record buffer of its own: an editor may hold the program's.
#include <cstdint>
#include <optional>
#include <string>

#include "capture/capture_collaborators.h"
#include "core/clock.h"
#include "core/hook_library.h"
#include "core/settings.h"
#include "storage/activation_table.h"
#include "storage/macro_record.h"
#include "storage/opened_macro.h"
#include "storage/shared_file_claim.h"

struct CaptureParts {
    ActivationTable& table;
    Settings& settings;
    HookLibrary& hooks;
    CaptureMacros& macros;
    CaptureFiles& files;
    CaptureWindows& windows;
    SharedFileClaim& claim;
    Clock& clock;
    std::string dataDir;  // where the capture file and the spill files go; without a trailing backslash
};

// The options of a dialog capture, as its Start button hands them over.
struct DialogCaptureRequest {
    int macro = 0;          // record number (for a new macro, the one it will get)
    bool newMacro = false;  // Count is raised here; the caller appends the record
    std::string nickname;
    bool doubleAlt = true, keys = true, mouse = true, clicksOnly = true, timing = true, windowSize = false;
    std::uint8_t relativeTo = 1;  // 1 screen, 2 window, 3 position
    int speed = 1;                // 1 actual, 2 half, 3 double, 4 quadruple, 5 ten times
    bool programScope = false;
    std::uint16_t hotKeyCode = 30000;  // the macro's activation (a hot key also stops the capture)
    std::string targetTitle;           // the window to record in; empty: the last active one
};

class CaptureRun {
public:
    static constexpr const char* kCaptureFileName = "TempCap.Txt";

    explicit CaptureRun(CaptureParts parts) : p_(std::move(parts)) {}

    // The Start/Stop Capture hot key while no capture runs.
    void StartACapture(bool browseMode);
    // The capture dialog's Start, under the caller's claim on the macro file: the run
    // claims the file too and releases when the capture ends. `record` is the dialog's
    // record buffer, changed here as a start changes it. False when nothing started (the
    // claim refused, or the capture file could not be made).
    bool BeginDialogCapture(const DialogCaptureRequest& request, MacroRecord& record);

    // The dialog capture's macro as its starter stored it (after BeginDialogCapture): the end
    // stores the capture into that macro only.
    void StoresInto(int k, const MacroRecord& record) { target_ = OpenedAs(k, record); }

    void OnCaptureChar(std::uint32_t wParam, std::uint32_t lParam);
    // UM_CAPTURECHAR with lParam 0: the text waits in the library; takes all of it.
    void TakeCaptured();
    // `fromTrayIcon`: the recording icon's right click ended it, and the pointer's way to
    // the icon and that click are no part of what the user meant to record.
    void OnCaptureEnd(bool fromTrayIcon = false);

    // The sweepstakes wizard's capture: keys only, no stop key, both capture messages to
    // `wizard`, which hands each character to OnCaptureChar and ends with EndSweepCapture.
    // The text stays in the capture file; no macro is involved.
    bool BeginSweepCapture(WindowId wizard);
    void EndSweepCapture();
    static constexpr std::uint16_t kSweepIndex = 1000;

    bool QuickCapture() const { return quickCapture_; }
    bool Capturing() const { return p_.table.CaptureOn != 0; }
    int CaptureIndex() const { return captureIndex_; }
    std::string CaptureFilePath() const { return p_.dataDir + "\\" + kCaptureFileName; }
    std::string SpillFilePath(int n) const { return p_.dataDir + "\\TW" + std::to_string(n) + ".TXT"; }

private:
    bool OpenCaptureFile();
    // Writes what the file holds in memory; a failure spoils this capture.
    void FlushCaptureFile();
    void FillStopKey(std::uint16_t code, bool second);
    void PublishOptions(bool keys, bool mouse, bool clicksOnly, bool timing, bool windowSize, bool doubleAlt,
                        std::uint8_t relativeTo);
    void TurnOn();
    bool StoreCapturedText(MacroRecord& record, bool fromTrayIcon);
    void Finish(bool changed);

    CaptureParts p_;
    MacroRecord record_{};
    int captureIndex_ = 0;
    int captureSpeed_ = 1;
    bool quickCapture_ = false;
    bool captureEnded_ = true;  // nothing is written before a capture starts
    bool captureProgramScope_ = false;
    bool claimHeld_ = false;
    bool writeFailed_ = false;
    std::string topProgram_;
    // Record captureIndex_ as the start left it; none when its starter did not say.
    std::optional<OpenedMacro> target_;
};

inline const std::string kCaptureMovedText =
    "The macro this capture was for was changed or removed by another user or by a macro while the capture "
    "ran, so the capture was not stored there: that would have overwritten a different macro.  What was "
    "captured is kept in ";

// The text without its trailing right click and the moves and delays before it.
std::string WithoutTrayClick(std::string text);
// "<SPEED:...>" for a capture speed 1..5 (others as 1).
std::string SpeedToken(int captureSpeed);
// The Start/Stop Capture system macro's hot key (first in record order), if there is one.
int StartStopCaptureMacro(const ActivationTable& table);
