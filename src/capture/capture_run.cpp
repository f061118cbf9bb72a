/*
 * Runs a capture from start to end. StartACapture (quick capture), BeginDialogCapture and
 * BeginSweepCapture each publish their options into the activation table, open the capture file,
 * set the stop keys and then set CaptureOn through the hooks. Characters reach the file through
 * OnCaptureChar and TakeCaptured, which stop writing once captureEnded_ or writeFailed_ is set.
 * OnCaptureEnd drains and closes the file, checks that the target record is still the macro that
 * was opened, and stores the text into it. Finish releases the claim that a successful FileInUse
 * check marked in claimHeld_; the sweep capture takes no claim and leaves its text in the file.
 */
#include "capture/capture_run.h"

#include <algorithm>
#include <cstring>

#include "core/short_string.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

namespace {

// Caps both the macro count checked at a start and how far StartStopCaptureMacro scans the table.
constexpr int kMaxMacroCount = 500;
// StartStopCaptureMacro matches a record only when its kind equals kSystemKind and its scope text
// starts with kCaptureFunction.
constexpr std::uint16_t kSystemKind = 5;
constexpr char kCaptureFunction[] = "2";
// Spill files are numbered on; past this many the folder is not sensible any more.
constexpr int kMaxSpillFiles = 100000;

// The whole Script field is zeroed first, so a shorter script leaves none of the old bytes behind;
// text longer than kMaxScriptLength is cut at that length.
void SetScript(MacroRecord& record, const std::string& text) {
    std::memset(record.Script, 0, sizeof record.Script);
    std::memcpy(record.Script, text.data(), std::min(text.size(), kMaxScriptLength));
}

}  // namespace

// Any value outside 2..5, including 0, gives the default token; a speed of 3, for example, gives
// "<SPEED:00.50>".
std::string SpeedToken(int captureSpeed) {
    switch (captureSpeed) {
        case 2: return "<SPEED:00002>";
        case 3: return "<SPEED:00.50>";
        case 4: return "<SPEED:00.25>";
        case 5: return "<SPEED:00.10>";
        default: return "<SPEED:00001>";
    }
}

namespace {

// Whether `text` ends with a token "<" + name + (":" + fields) + ">"; removes it when so.
bool DropTrailing(std::string& text, std::string_view name, bool withFields) {
    // Only a token that ends the text counts, so a text ending in '>' but holding no '<' is left
    // alone.
    if (text.empty() || text.back() != '>') return false;
    const std::size_t open = text.rfind('<');
    if (open == std::string::npos) return false;
    // Worked example: for "abc<MMS:1,2>" (12 chars), open is 3 and the token is substr(4, 7),
    // which is "MMS:1,2"; it starts with "MMS:", so the text is cut to "abc".
    const std::string_view token = std::string_view(text).substr(open + 1, text.size() - open - 2);
    // Without fields the match must be exact, and with fields the colon is required, so a token
    // such as "MMSX:..." never matches "MMS".
    const bool matches = withFields ? token.starts_with(std::string(name) + ":") : token == name;
    if (!matches) return false;
    text.erase(open);
    return true;
}

}  // namespace

std::string WithoutTrayClick(std::string text) {
    // Text whose last token is neither RCLK nor RUP is returned unchanged.
    const bool click = DropTrailing(text, "RCLK", false) || DropTrailing(text, "RUP", false);
    if (!click) return text;
    bool pressSeen = false;
    // Strips tokens backwards from the end: at most one RDN, and any number of MSD, MMS, MMW, MMP
    // and WSIZE tokens, stopping at the first other token. For example, "x<MMS:5,5><RDN><RUP>"
    // becomes "x"; a second RDN stops the loop, so an earlier press is kept.
    for (;;) {
        if (!pressSeen && DropTrailing(text, "RDN", false)) {
            pressSeen = true;
            continue;
        }
        if (DropTrailing(text, "MSD", true)) continue;
        if (DropTrailing(text, "MMS", true) || DropTrailing(text, "MMW", true) || DropTrailing(text, "MMP", true))
            continue;
        if (DropTrailing(text, "WSIZE", true)) continue;
        return text;
    }
}

// Returns the 1-based record number, or 0 when there is no match; callers index HotKeys with k -
// 1.
int StartStopCaptureMacro(const ActivationTable& table) {
    for (int k = 1; k <= table.Count && k <= kMaxMacroCount; ++k)
        if (table.Kinds[k - 1] == kSystemKind && ScopeTextOf(table, k).starts_with(kCaptureFunction)) return k;
    return 0;
}

//--- start

void CaptureRun::StartACapture(bool browseMode) {
    if (browseMode) {
        p_.windows.DoAMessage("Error", "Capture not allowed in Browse Mode.");
        return;
    }
    if (quickCapture_) {
        p_.windows.DoAMessage("Error", "A capture is currently in progress.  Capture not allowed.");
        return;
    }
    if (p_.table.Count >= kMaxMacroCount) {
        p_.windows.DoAMessage("Error", "Maximum number of macros has been reached.  Capture not allowed.");
        return;
    }
    // When FileInUse reports true, the start ends here with nothing to release; otherwise
    // claimHeld_ tells Finish to release the claim.
    if (p_.claim.FileInUse()) return;
    claimHeld_ = true;

    // The macro is appended at once, so a capture that never ends still leaves it behind.
    record_ = MacroRecord{};
    WriteShortString(record_.Nickname, "Capture");
    WriteShortString(record_.TypeKeyText, "capture");
    SetHotKeyCode(record_, HK_TYPEKEY);
    SetKind(record_, MacroKind::Global);
    record_.Active = 1;
    record_.TopMostOnly = 1;
    // A failed append has changed nothing, so the claim is released as unchanged.
    if (!p_.macros.AppendRecord(record_)) {
        Finish(false);
        return;
    }
    p_.windows.MacroSetChanged();

    // Read after the append; the end reads and overwrites record captureIndex_, and target_ keeps
    // that record as it was appended so the end can tell whether the slot now holds a different
    // macro.
    captureIndex_ = p_.table.Count;
    target_ = OpenedAs(captureIndex_, record_);
    // Taken raw from the settings; SpeedToken turns any value outside 2..5 into the token for 1.
    captureSpeed_ = static_cast<int>(LoadLe32(p_.settings.Capture.Speed));
    topProgram_ = p_.windows.ForegroundProgram();
    captureProgramScope_ = false;
    const CaptureOptions& o = p_.settings.Capture;
    // PublishOptions replaces a reference outside 1..3 with 1.
    const auto reference = static_cast<std::uint8_t>(LoadLe32(o.RelativeToScreen));
    PublishOptions(o.Keys != 0, o.Mouse != 0, o.ClicksOnly != 0, o.Time != 0, o.WindowSize != 0, o.DoubleAlt != 0,
                   reference);
    if (!OpenCaptureFile()) {
        // The record is already appended at this point, so the claim is released as changed.
        Finish(true);
        return;
    }
    const int stopMacro = StartStopCaptureMacro(p_.table);
    // A quick capture has only one stop key, taken from the Start/Stop Capture macro; when there
    // is no such macro, HK_NONE leaves the capture with no stop key.
    const std::uint16_t stopCode = stopMacro > 0 ? p_.table.HotKeys[stopMacro - 1] : HK_NONE;
    FillStopKey(stopCode, false);
    p_.table.HasSecondStopKey = 0;
    p_.hooks.UpCapture(p_.table);
    // Set before the notice, so a second StartACapture is refused while the notice is open; the
    // hooks already know the stop key, but CaptureOn comes only from TurnOn.
    quickCapture_ = true;

    // Asked before capturing is on, so the click that closes it is not recorded.
    if (o.Prompt)
        p_.windows.StartNotice("Tapwright 99 macro capture will now start.\r\n\r\nUse " + HotKeyName(stopCode) +
                               " to stop the capture.");
    TurnOn();
}

bool CaptureRun::BeginDialogCapture(const DialogCaptureRequest& request, MacroRecord& record) {
    // Unlike the quick start, no record is appended here: for a new macro only Count is raised,
    // and the caller appends the record.
    if (p_.claim.FileInUse()) return false;
    claimHeld_ = true;
    captureSpeed_ = request.speed;
    captureProgramScope_ = request.programScope;
    captureIndex_ = request.macro;
    // The caller sets the target afterwards through StoresInto; if it does not, OnCaptureEnd skips
    // the check for a changed or removed macro.
    target_.reset();
    quickCapture_ = false;
    PublishOptions(request.keys, request.mouse, request.clicksOnly, request.timing, request.windowSize,
                   request.doubleAlt, request.relativeTo);
    if (!OpenCaptureFile()) {
        // Nothing has changed yet, so the claim is released as unchanged and Count stays as it
        // was.
        Finish(false);
        return false;
    }
    if (request.newMacro) {
        // Raised only after the capture file opened, so a failed start leaves the count untouched.
        ++p_.table.Count;
        p_.hooks.UpNumKeys(p_.table);
        record.Active = 1;
    }
    // The nickname is cut to 50 characters. The scope is cleared here, and program scope is
    // applied only at the end, from the program in the foreground when the capture stopped.
    WriteShortString(record.Nickname, request.nickname.substr(0, 50));
    SetKind(record, MacroKind::Global);
    WriteShortString(record.ScopeText, "");
    record.TopMostOnly = 0;

    const int stopMacro = StartStopCaptureMacro(p_.table);
    FillStopKey(stopMacro > 0 ? p_.table.HotKeys[stopMacro - 1] : HK_NONE, false);
    // A code above kLastHotKeyCode counts as no hot key: the second stop slot is cleared and
    // HasSecondStopKey is set to 0.
    const bool hotKey = request.hotKeyCode <= kLastHotKeyCode;
    FillStopKey(hotKey ? request.hotKeyCode : HK_NONE, true);
    p_.table.HasSecondStopKey = hotKey ? 1 : 0;
    p_.hooks.UpCapture(p_.table);
    p_.windows.BringTargetForward(request.targetTitle);
    TurnOn();
    return true;
}

bool CaptureRun::OpenCaptureFile() {
    // Anything left over from an earlier capture is no part of this one.
    captureEnded_ = true;
    TakeCaptured();
    writeFailed_ = false;
    // If Create fails, captureEnded_ stays true, so stray characters are dropped.
    if (!p_.files.Create(CaptureFilePath())) {
        p_.windows.DoAMessage("Error",
                              "The capture file " + CaptureFilePath() + " could not be created.  Capture not started.");
        return false;
    }
    captureEnded_ = false;
    // RecordTiming comes from PublishOptions, so every start publishes its options before it opens
    // the file; the sweep publishes timing off, so its file gets no speed token.
    if (p_.table.RecordTiming)
        for (char c : SpeedToken(captureSpeed_)) p_.files.Append(c);
    return true;
}

// Every caller sets captureIndex_ before this call, because the index is copied into the table as
// a 16-bit value; kSweepIndex, 1000, fits.
void CaptureRun::PublishOptions(bool keys, bool mouse, bool clicksOnly, bool timing, bool windowSize, bool doubleAlt,
                                std::uint8_t relativeTo) {
    ActivationTable& t = p_.table;
    t.CaptureKeys = keys;
    t.CaptureMouse = mouse;
    t.RecordTiming = timing;
    t.RelativeTo = relativeTo >= 1 && relativeTo <= 3 ? relativeTo : 1;
    t.ClicksOnly = clicksOnly;
    t.DoubleAlt = doubleAlt;
    // Window-size capture needs the mouse option, reference 2 and the window-size option all at
    // once, the same rule that WindowSizeEnabled applies in the options model.
    t.CaptureWindowSize = t.CaptureWindowSize2 = (mouse && t.RelativeTo == 2 && windowSize) ? 1 : 0;
    t.CaptureState771 = t.CaptureState781 = t.CaptureState741 = 0;
    t.CaptureState798 = 1;
    StoreLe16(t.CaptureIndex, static_cast<std::uint16_t>(captureIndex_));
}

// A code that is no hot key (none found) leaves the fields zero: no key stops the capture.
void CaptureRun::FillStopKey(std::uint16_t code, bool second) {
    // Writes the mouse button, the virtual key and the four modifier flags into either the first
    // or the second stop slot, as chosen by `second`.
    const DecipheredKey key = DecipherKey(code);
    ActivationTable& t = p_.table;
    StoreLe16(second ? t.Stop2MouseButton : t.StopMouseButton, static_cast<std::uint16_t>(key.mouseButton));
    StoreLe16(second ? t.Stop2VirtualKey : t.StopVirtualKey, key.virtualKey);
    (second ? t.Stop2Ctrl : t.StopCtrl) = key.ctrl;
    (second ? t.Stop2Alt : t.StopAlt) = key.alt;
    (second ? t.Stop2Shift : t.StopShift) = key.shift;
    (second ? t.Stop2Win : t.StopWin) = key.win;
}

// The icon comes first, then the flag, and only then are the hooks told, so the hooks start
// capturing last.
void CaptureRun::TurnOn() {
    p_.windows.ShowRecordingIcon(true);
    p_.table.CaptureOn = 1;
    p_.hooks.UpCaptureOn(p_.table);
}

bool CaptureRun::BeginSweepCapture(WindowId wizard) {
    // No claim is taken and Finish is never called; the options are keys only, clicks-only, no
    // timing and reference 1.
    captureIndex_ = kSweepIndex;
    target_.reset();
    quickCapture_ = false;
    captureProgramScope_ = false;
    PublishOptions(true, false, true, false, false, false, 1);
    ActivationTable& t = p_.table;
    FillStopKey(HK_NONE, false);
    FillStopKey(HK_NONE, true);
    StoreLe16(t.Stop2VirtualKey, kSweepIndex);
    t.HasSecondStopKey = 0;
    // On failure the options are already published, but CaptureOn and the capture window stay
    // untouched.
    if (!OpenCaptureFile()) return false;
    SetCaptureWindow(t, wizard);
    t.UseCaptureWindow = 1;
    p_.hooks.UpWindow2(t);
    p_.hooks.UpCapture(t);
    // TurnOn is not used here, so no recording icon is shown.
    t.CaptureOn = 1;
    p_.hooks.UpCaptureOn(t);
    return true;
}

void CaptureRun::EndSweepCapture() {
    // Drains and flushes while captureEnded_ is still false so that queued text still lands; the
    // file is then closed but not removed.
    TakeCaptured();
    FlushCaptureFile();
    captureEnded_ = true;
    ActivationTable& t = p_.table;
    t.CaptureOn = 0;
    p_.hooks.UpCaptureOn(t);
    t.UseCaptureWindow = 0;
    p_.hooks.UpWindow2(t);
    p_.files.Close();
}

//--- characters

void CaptureRun::OnCaptureChar(std::uint32_t, std::uint32_t lParam) {
    // The index stays the one this run started with: a stray message must not redirect the write.
    const auto c = static_cast<char>(lParam & 0xFF);
    // A zero low byte of lParam means the text is waiting in the library, so all of it is taken.
    if (c == 0) {
        TakeCaptured();
        return;
    }
    // After the end, or after the first failed append, characters are dropped, so a failed capture
    // does not keep writing past the failure.
    if (captureEnded_ || writeFailed_) return;
    if (!p_.files.Append(c)) writeFailed_ = true;
}

// Taken even when nothing is written any more (an ended or failed capture): the library's
// queue must hold only the next capture's text.
void CaptureRun::TakeCaptured() {
    char buffer[4096];
    // Takes the text in 4096-byte chunks until the library returns 0, and skips NUL bytes.
    for (std::size_t n; (n = p_.hooks.TakeCaptured(buffer, sizeof buffer)) > 0;) {
        for (std::size_t i = 0; i < n; ++i) {
            if (captureEnded_ || writeFailed_ || buffer[i] == 0) continue;
            if (!p_.files.Append(buffer[i])) writeFailed_ = true;
        }
    }
}

void CaptureRun::FlushCaptureFile() {
    // Skipped when a write has already failed, so the first failure is the one kept.
    if (!writeFailed_ && !p_.files.Flush()) writeFailed_ = true;
}

//--- end

void CaptureRun::OnCaptureEnd(bool fromTrayIcon) {
    // Ignores a repeated end message once the capture has ended.
    if (captureEnded_) return;
    // The library tells the end only after all text is queued: take it before the file closes.
    TakeCaptured();
    FlushCaptureFile();
    captureEnded_ = true;
    // The foreground program when the capture stops feeds both the quick-capture completion and
    // the program scope.
    topProgram_ = p_.windows.ForegroundProgram();
    p_.windows.ShowRecordingIcon(false);
    p_.table.CaptureOn = 0;
    p_.hooks.UpCaptureOn(p_.table);
    p_.files.Close();

    const int k = captureIndex_;
    // Reads the record into the run's own buffer. On a write failure or a read failure the capture
    // file is kept, and the claim is released as unchanged.
    if (writeFailed_ || !p_.macros.ReadRecord(k, record_)) {
        p_.windows.DoAMessage(
            "Error", "The capture could not be stored.  What was captured is kept in " + CaptureFilePath() + ".");
        Finish(false);
        return;
    }
    // A macro (<MACDEL:) or the program may have removed an earlier macro while the capture
    // ran: record k is then another macro, whose script the capture would replace.
    if (target_ && !IsOpenedMacro(*target_, record_)) {
        p_.windows.DoAMessage("Error", kCaptureMovedText + CaptureFilePath() + ".");
        p_.windows.MacroSetChanged();
        Finish(false);
        return;
    }
    // The modification time is set before the text is stored and before the single write of the
    // record.
    SetLastModified(record_, ToDateTime(p_.clock.Now()));
    if (!StoreCapturedText(record_, fromTrayIcon)) {
        Finish(false);
        return;
    }
    // A quick capture hands the record to CompleteQuickCapture before it is written; a dialog
    // capture with program scope becomes a Program macro scoped to the first 30 characters of the
    // top program's name.
    if (quickCapture_) {
        p_.windows.CompleteQuickCapture(record_, topProgram_);
    } else if (captureProgramScope_) {
        SetKind(record_, MacroKind::Program);
        WriteShortString(record_.ScopeText, topProgram_.substr(0, 30));
        record_.TopMostOnly = 1;
    }
    // The macro set is reported as changed whether or not the write succeeded, and the claim is
    // released as changed only after a successful write.
    const bool written = p_.macros.WriteRecord(k, record_);
    p_.windows.MacroSetChanged();
    Finish(written);
    if (!written) return;

    if (!quickCapture_) {
        // Only dialog captures get this report, which names the TypeKey text or the hot key.
        const std::uint16_t code = HotKeyCodeOf(record_);
        const std::string text =
            code == HK_TYPEKEY
                ? "Tapwright 99 capture is complete for TypeKey: " + ReadShortString(record_.TypeKeyText) + "."
                : "Tapwright 99 capture is complete for " + HotKeyName(code) + ".";
        p_.windows.Report("Capture", text);
    }
    // Cleared so that the next Start/Stop Capture press starts a new capture.
    quickCapture_ = false;
    p_.windows.ShowAfterCapture(k);
}

// Up to the script's limit the text is the script; past it the text goes to a spill file
// that the script types.
bool CaptureRun::StoreCapturedText(MacroRecord& record, bool fromTrayIcon) {
    std::optional<std::string> text = p_.files.ReadAll(CaptureFilePath());
    if (!text) {
        p_.windows.DoAMessage("Error", "The capture file " + CaptureFilePath() + " could not be read.");
        return false;
    }
    if (fromTrayIcon) {
        std::string kept = WithoutTrayClick(*text);
        // The file is rewritten only when the tray click was actually stripped, so a spill copy
        // holds the stripped text.
        if (kept.size() != text->size() && !p_.files.Replace(CaptureFilePath(), kept)) {
            p_.windows.DoAMessage("Error", "The capture file " + CaptureFilePath() + " could not be written.");
            return false;
        }
        text = std::move(kept);
    }
    if (text->size() <= kMaxScriptLength) {
        SetScript(record, *text);
        p_.files.Remove(CaptureFilePath());
        return true;
    }
    // Uses the first free TW<n>.TXT from n = 0 upward; if TW0 and TW1 exist, for example, TW2 is
    // used. A failed copy stops the search instead of trying the next number.
    for (int n = 0; n < kMaxSpillFiles; ++n) {
        const std::string spill = SpillFilePath(n);
        if (p_.files.Exists(spill)) continue;
        if (!p_.files.Copy(CaptureFilePath(), spill)) break;
        p_.files.Remove(CaptureFilePath());
        SetScript(record, "<TFILE:" + spill + ">");
        return true;
    }
    p_.windows.DoAMessage("Error",
                          "The capture could not be stored in a file beside the program.  What was "
                          "captured is kept in " +
                              CaptureFilePath() + ".");
    // On any failure the capture file stays where it is, as the message says.
    return false;
}

void CaptureRun::Finish(bool changed) {
    // Releases at most once per claim; a Finish without changes also clears quickCapture_, so a
    // failed quick capture does not block the next start.
    if (claimHeld_) p_.claim.ReleaseSyncFile(changed);
    claimHeld_ = false;
    if (!changed) quickCapture_ = false;
}
