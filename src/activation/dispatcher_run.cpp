// Starting macros: the MacroInUse handshake, popup menus, runs by nickname and
// the Window Title macros.
#include <utility>

#include "activation/dispatcher.h"
#include "activation/text_compare.h"
#include "core/messages.h"
#include "core/virtual_keys.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

MacroInHand MacroInHandOf(const ActivationTable& table, const Settings& settings, int k) {
    MacroInHand macro;
    if (k <= 0 || k > table.Count) return macro;
    macro.nickname = Nickname(settings, k);
    macro.hotKeyCode = table.HotKeys[k - 1];
    return macro;
}

Dispatcher::Dispatcher(const DispatcherParts& parts, DispatcherOptions options)
    : parts_(parts), options_(std::move(options)), finder_(parts.windows, options_.needsAttachInput) {}

void Dispatcher::RunMacro() {
    // A chosen popup-menu item is started like a hot key: another menu opens or it plays.
    while (macroInHand_ > 0) {
        if (parts_.player.MacroRunning()) return;
        // An unreadable file would leave runRecord holding the previous macro: play nothing.
        if (!parts_.records.ReadRecord(macroInHand_, runRecord_)) return;
        if (!IsKind(runRecord_, MacroKind::PopupMenu)) {
            PlayWithHandshake();
            return;
        }
        const int chosen = ShowPopupMenu();
        if (chosen <= 0) return;
        macroInHand_ = chosen;
    }
}

void Dispatcher::PlayWithHandshake() {
    // The previous macro's time-out must not end this macro's handshake half-way.
    parts_.timers.Stop(DispatchTimer::Clear);
    parts_.table.MacroInUse = 1;
    parts_.hooks.UpInUse(parts_.table);
    IntoProgram();
    // Tells the library that the macro's input has ended.
    PressAndRelease(kExecuteKey);
    parts_.timers.Start(DispatchTimer::Clear);
}

void Dispatcher::IntoProgram() {
    if (parts_.player.MacroRunning()) return;
    parts_.player.IntoProgram({macroInHand_, ScriptOf(runRecord_), targetWindow_, capsLockWasOn_,
                               MacroInHandOf(parts_.table, parts_.settings, macroInHand_)});
}

int Dispatcher::ShowPopupMenu() {
    const SteppedAside aside = StepAside(parts_.ui, InTrayOrHidden(parts_.settings));
    parts_.flags.popupShowing = true;
    const int chosen = parts_.ui.ShowPopupMenu(runRecord_, fromTrayIcon_);
    parts_.flags.popupShowing = false;
    StepBack(parts_.ui, aside, true);
    // In the tray or hidden too: with no window of ours left to take the activation, the
    // system may give it to no window at all, and the chosen macro would type into nothing.
    targetWindow_ = parts_.windows.TopLevelOf(targetWindow_);
    if (targetWindow_ != 0) {
        parts_.windows.FocusHandOver(targetWindow_, options_.needsAttachInput);
        ReleaseModifiersTheMenuTook();
    }
    return chosen;
}

// The window in front saw the hot key's Ctrl, Alt and Shift go down, but the menu took their
// release: the window may still take them for held, and then the first key played or typed
// into it makes no character. Their release is told again. Win changes no character and its
// lone release could open the Start menu: it is left alone, as is a key the user still holds.
void Dispatcher::ReleaseModifiersTheMenuTook() {
    for (std::uint8_t key : {kVkShift, kVkControl, kVkAlt})
        if (!parts_.layout.KeyHeld(key)) KeyUp(key);
}

// Runs by nickname and from tray icons carry no Caps Lock bit: take the state the
// library last reported, under the same rule as a hot key.
void Dispatcher::TakeCapsLockFromLastReport() {
    if (parts_.table.MacroInUse == 0) capsLockWasOn_ = capsLockOn_;
}

void Dispatcher::RunFromTrayIcon(int k) {
    fromTrayIcon_ = true;
    OnHotKey(static_cast<std::uint32_t>(k) | kHotKeyRecordBit, 0);
}

void Dispatcher::OnRunNickname(std::string& forwardBuffer) {
    const std::string wanted = std::move(forwardBuffer);
    forwardBuffer.clear();
    // An empty name would pick the first macro that has no nickname.
    if (wanted.empty()) return;
    // Another user's change moves record numbers: look the name up in the fresh index.
    if (parts_.settings.NetworkMode && parts_.network.ChangeCounterMoved()) parts_.network.ReloadSharedFile();

    int match = 0;
    const int count = MacroCount();
    for (int k = 1; k <= count && match == 0; ++k)
        if (UpperCase(Nickname(parts_.settings, k)) == wanted) match = k;
    if (match == 0) return;

    if (RefusedByPopupOrCapture(parts_)) return;
    if (parts_.player.MacroRunning()) return;
    fromTrayIcon_ = false;
    macroInHand_ = match;
    TakeCapsLockFromLastReport();
    RunMacro();
}

void Dispatcher::CheckForWindowMacros(const std::string& title, WindowId window) {
    const std::string upperTitle = UpperCase(title);
    // Count is read on every pass: a macro that just played may have changed the file.
    for (int k = 1; k <= MacroCount(); ++k) {
        if (parts_.table.Actives[k - 1] != 1 || parts_.table.HotKeys[k - 1] != HK_WINDOWTITLE) continue;
        if (!Contains(upperTitle, UpperCase(ScopeTextOf(parts_.table, k)))) continue;
        if (parts_.player.MacroRunning()) continue;
        if (!parts_.records.ReadRecord(k, runRecord_)) continue;
        macroInHand_ = k;
        targetWindow_ = window;
        // No Caps Lock bit came with a window change; a stale flag would turn Caps Lock
        // on at the end of the macro without turning it off first.
        capsLockWasOn_ = false;
        // Through the handshake like a hot key: the library must let the macro's keys pass
        // and the user's Ctrl+Break must reach it.
        PlayWithHandshake();
    }
}
