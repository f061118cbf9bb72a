// Where the editors and the capture take a macro on from the main window: "Add Macro"'s
// "&Scripting Editor", "&Enter Directly" and "&Capture Macro", and the Scripting Editor and
// Modify Directly commands on the selected macro. Recapture has its own command
// (main_window_capture.cpp). A capture holds a claim of its own until it ends.
#include "core/clock.h"
#include "core/display_scale_win32.h"
#include "core/short_string.h"
#include "dialogs/hot_key_list.h"
#include "editor/dialog_view_win32.h"
#include "editor/editors.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"
#include "ui/main_window.h"
#include "ui/main_window_capture.h"
#include "ui/dialog_open_mark.h"
#include "ui/program_services.h"
#include "ui/resource_ids.h"
#include "activation/set_schedule_window_win32.h"

namespace {

ActivationType ActivationTypeOf(std::uint16_t code) {
    switch (code) {
        case HK_TIMED: return ActivationType::Schedule;
        case HK_TYPEKEY: return ActivationType::TypeKey;
        case HK_WINDOWTITLE: return ActivationType::WindowTitle;
        case HK_NONE: return ActivationType::None;
        default: return ActivationType::HotKey;
    }
}

// Another macro's Global, popup-menu or system use of the same key keeps this one off Global.
bool GlobalTakenByAnother(const ActivationTable& t, int k, std::uint16_t code) {
    return code <= kLastHotKeyCode && CountHotKeyUsage(t, {.except = k}).globalInUse[code];
}

EditRequest EditRequestFor(const MacroRecord& record, bool existing) {
    EditRequest request;
    const std::uint16_t code = HotKeyCodeOf(record);
    request.type = ActivationTypeOf(code);
    request.existing = existing;
    request.hotKeyName = HotKeyName(code);
    return request;
}

}  // namespace

// What the editors use of the program while they are open: the keyboard hook is off while
// keystrokes are typed into the keystroke editor, so no hot key fires from the memo.
EditorServices MainWindow::EditorServicesFor(const PathChecks& paths) {
    EditorServices editor;
    editor.paths = &paths;
    editor.boxes = &services_->Boxes();
    editor.settings = app_.settings.get();
    editor.windows = &services_->Windows();
    editor.clock = &services_->SystemTime();
    editor.scale = ScreenDisplayScale();
    editor.programFolder = app_.appDir;
    for (int k = 1; k <= app_.table->Count && k <= kMaxMacros; ++k)
        editor.nicknames.push_back(ReadShortString(app_.settings->Nicknames[k - 1]));
    editor.editSchedule = [this](HWND owner, MacroRecord& record) {
        ShowSetSchedule(owner, services_->Windows(), record, services_->SystemTime().Now());
    };
    editor.keyboardHook = [this](bool on) {
        HookLibrary& hooks = services_->Hooks();
        ActivationTable& t = *app_.table;
        if (!on) {
            hooks.UnHook(KeyboardHookOf(t));
            SetKeyboardHook(t, 0);
        } else {
            SetKeyboardHook(t, hooks.HookKeyboard());
            if (KeyboardHookOf(t) == 0)
                services_->Boxes().Show("Error", "The keyboard hook could not be installed again.");
        }
        hooks.UpKeyHook(t);
    };
    return editor;
}

AddMacroRequest::HandOver MainWindow::NewMacroHandOver(HandOverTo to) {
    if (to == HandOverTo::Capture) {
        return [this](AddMacroModel::Choice, MacroRecord& record, const std::string&, bool forceSpecific) {
            AddMacroResult result;
            // Inside "Add Macro"'s claim: the macro stored here counts as that claim's change.
            ClaimGuard claim(services_->Claim());
            if (!claim.Held()) return result;
            ActivationTable& t = *app_.table;
            const int k = t.Count + 1;
            t.HotKeys[k - 1] = HotKeyCodeOf(record);
            services_->Hooks().UpItem(t, static_cast<std::uint16_t>(k));
            const NewCaptureResult capture = services_->Capture().CaptureForNewMacro(k, forceSpecific, record);
            result.done = capture.captureStarted;
            if (!capture.macroAdded) return result;
            SetLastModified(record, ToDateTime(services_->SystemTime().Now()));
            // The capture counted the macro already: the record goes to that place.
            if (services_->Saved(services_->File().WriteRecord(t.Count, record))) {
                claim.Changed();
                services_->Capture().Run().StoresInto(t.Count, record);
                AfterChange(t.Count, false, true);
                return result;
            }
            // Not stored: the capture's end finds no record to fill and says so; no phantom entry.
            t.Count -= 1;
            services_->Hooks().UpNumKeys(t);
            return result;
        };
    }
    const bool keystrokes = to == HandOverTo::KeystrokeEditor;
    return
        [this, keystrokes](AddMacroModel::Choice, MacroRecord& record, const std::string& keyName, bool forceSpecific) {
            PathChecksWin32 paths;
            EditorServices editor = EditorServicesFor(paths);
            EditRequest request = EditRequestFor(record, false);
            if (!keyName.empty()) request.hotKeyName = keyName;
            request.forceSpecific = forceSpecific;
            AddMacroResult result;
            result.saved = keystrokes ? ShowKeystrokeEditor(hwnd_, editor, request, record)
                                      : ShowScriptEditor(hwnd_, editor, request, record);
            result.done = result.saved;
            return result;
        };
}

MainWindow::ExistingHandOver MainWindow::ExistingMacroHandOver(HandOverTo to) {
    if (to == HandOverTo::Capture) return {};
    const bool keystrokes = to == HandOverTo::KeystrokeEditor;
    return [this, keystrokes](int k, MacroRecord& record) {
        PathChecksWin32 paths;
        EditorServices editor = EditorServicesFor(paths);
        EditRequest request = EditRequestFor(record, true);
        request.forceSpecific =
            !IsKind(record, MacroKind::Global) && GlobalTakenByAnother(*app_.table, k, HotKeyCodeOf(record));
        // Stored before the editor closes, and only over the macro that was opened: when
        // it moved meanwhile the editor stays open with the user's work.
        const OpenedMacro opened = OpenedAs(k, record);
        request.store = [this, opened](MacroRecord& edited) {
            return services_->Saved(services_->File().WriteOpenedRecord(opened, edited));
        };
        return keystrokes ? ShowKeystrokeEditor(hwnd_, editor, request, record)
                          : ShowScriptEditor(hwnd_, editor, request, record);
    };
}

// Modify, Scripting Editor and Recapture: the common checks, the claim, the record read
// into the buffer, and after a save the record written and the list brought up to date.
void MainWindow::DoEditExisting(HandOverTo to) {
    const ExistingHandOver handOver = ExistingMacroHandOver(to);
    if (!handOver) return;
    const auto k = CheckedSelection();
    if (!k) return;
    ClaimGuard claim(services_->Claim());
    if (!claim.Held()) return;
    MacroRecord record{};
    if (!ReadMacro(*k, record)) return;
    const std::uint16_t oldCode = HotKeyCodeOf(record);
    const DialogOpenMark open(dialogOpen_);
    if (!handOver(*k, record)) return;  // a save was stored by the editor itself
    claim.Changed();
    AfterChange(*k, oldCode == HK_TIMED || HotKeyCodeOf(record) == HK_TIMED, true);
    services_->RebuildMenuTrayIcons();
}
