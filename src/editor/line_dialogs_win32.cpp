/*
 * Opens the dialog for a command kind and turns its answer into a LineDialogOutcome. RunLineDialog
 * looks up the kind's family, builds that family's model, and sets the flags and lists the kind or
 * the context calls for. It then hands the model to Run, which loads an existing line or
 * preselects the option for a new one, shows the dialog, and copies out the line and token on
 * acceptance. Text lines go to the keystroke editor with the keyboard hook switched off. The
 * text-file family uses a built form whose script-editor button closes it and returns the file to
 * edit instead of a line. The three choice families and the Desktop family go through RunChoice.
 */
#include "editor/line_dialogs_win32.h"

#include <shellapi.h>

#include "core/unique_handle_win32.h"
#include "editor/command_dialog_views_win32.h"
#include "editor/dialog_view_win32.h"
#include "editor/form_view_win32.h"
#include "editor/line_dialog_family.h"
#include "editor/text_insert_dialog.h"
#include "win32/layout.h"
#include "win32/common_dialogs.h"

namespace {

// A new command starts on the option of the kind it was asked for; the rest of the fields keep
// the dialog's own presets.
template <typename Model>
void Preselect(Model& model, CommandKind kind) {
    // The requires-expression compiles this branch only for models that have an `option` member.
    // Other models skip preselection entirely and keep their presets.
    if constexpr (requires { model.option; }) {
        // A separate default-constructed probe reads the kind, so only `option` is carried over.
        // Every other field of the real model keeps the dialog's own presets.
        Model probe;
        LineRecord record;
        record.kind = kind;
        probe.Load(record);
        model.option = probe.option;
    }
}

template <typename Model, typename Show>
LineDialogOutcome Run(Model& model, CommandKind kind, const LineRecord* existing, Show show) {
    // isNew is set before loading so that the model and its dialog can tell a new command from an
    // edit.
    model.isNew = existing == nullptr;
    if (existing != nullptr)
        model.Load(*existing);
    else
        Preselect(model, kind);
    LineDialogOutcome out;
    // Cancel, or an accepted dialog that left `result` empty, gives the default outcome: no line,
    // an empty token and no editTextFile.
    if (!show(model) || model.result.empty()) return out;
    out.line = model.line;
    out.token = model.result;
    return out;
}

LineDialogOutcome RunChoice(const LineDialogContext& c, ChoiceDialogModel model, const char* help,
                            const LineRecord* existing) {
    // Choice dialogs are run with kind 0, so the requested kind plays no part in them. An existing
    // line still fills the model through Load.
    return Run(model, 0, existing, [&](ChoiceDialogModel& m) { return ShowChoiceDialog(c.owner, m, help, c.boxes); });
}

class TextInsertForm {
public:
    // Both the context and the model are held by reference, so each must outlive Run.
    // RunLineDialog keeps both on its own stack for the call.
    TextInsertForm(const LineDialogContext& c, TextInsertDialogModel& model) : c_(c), model_(model) {}

    LineDialogOutcome Run(const LineRecord* existing) {
        model_.isNew = existing == nullptr;
        if (existing != nullptr) model_.Load(*existing);
        // The script-editor offer is copied from the context after Load, so it is set whether or
        // not a line was loaded.
        model_.offerScriptEditor = c_.offerScriptEditor;
        FormSpec spec{"Load Text from a Text File", SIZE{450, 140}, "Insert Text File", {}, 106};
        spec.items.push_back(FormLabel("Insert Text File", At(10, 4, 200)));
        spec.items.push_back(FormLabel("File Path/Name", At(10, 22, 200)));
        spec.items.push_back(
            FormEdit(model_.progPath, At(10, 40, 340, 22), MAX_PATH, TextInsertDialogModel::kProgPath));
        spec.items.push_back(FormBrowse(model_.progPath, At(360, 39, 80, 24), "Text Files",
                                        "Text Files (*TXT)|*.TXT|Any Files (*.*)|*.*"));
        spec.items.push_back(
            FormButton("&Edit In Notepad", At(10, 70, 150, 24), [this](HWND dialog) { Notepad(dialog); }));
        // The second button is added only when the context offers the script editor. Otherwise the
        // form shows just the Notepad button.
        if (model_.offerScriptEditor)
            spec.items.push_back(FormButton("Edit In &Scripting Editor", At(170, 70, 170, 24),
                                            [this](HWND dialog) { ScriptEditor(dialog); }));
        LineDialogOutcome out;
        // The OK check prefers the caller's message boxes when the context has them, and otherwise
        // uses the boxes the form passes in. The model's Ok decides whether the form may close.
        const bool ok = ShowForm(
            c_.owner, std::move(spec),
            [this](MessageBoxes& boxes) { return model_.Ok(*c_.paths, c_.boxes != nullptr ? *c_.boxes : boxes); },
            c_.boxes);
        // A script-editor request is checked before `ok`. The form was closed through a posted
        // IDCANCEL, so `ok` is false then, yet the outcome must carry the file to edit and no
        // line.
        if (editPath_) {
            out.editTextFile = editPath_;
            return out;
        }
        if (!ok || model_.result.empty()) return out;
        out.line = model_.line;
        out.token = model_.result;
        return out;
    }

private:
    // ForEditing either refuses, with a message, or gives a short path. Only the second case lets
    // the caller go on. A refusal is shown through the context's boxes when present, and otherwise
    // as an error message box owned by the dialog.
    bool Usable(HWND dialog, TextInsertDialogModel::Editable& editable) {
        editable = model_.ForEditing(*c_.paths);
        if (!editable.refusal) return true;
        if (c_.boxes != nullptr)
            c_.boxes->Show("Error", editable.refusal->message);
        else
            MessageBoxA(dialog, editable.refusal->message.c_str(), "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    void Notepad(HWND dialog) {
        TextInsertDialogModel::Editable editable;
        if (!Usable(dialog, editable)) return;
        // A text editor that cannot be started is not reported.
        ShellExecuteA(dialog, "open", "notepad.exe", editable.shortPath->c_str(), nullptr, SW_SHOWNORMAL);
    }
    void ScriptEditor(HWND dialog) {
        TextInsertDialogModel::Editable editable;
        if (!Usable(dialog, editable)) return;
        // The pair holds the short path for opening the file and the path as the user typed it.
        editPath_ = std::make_pair(*editable.shortPath, model_.progPath);
        // Posting IDCANCEL closes the form through its cancel path once the button handler
        // returns. ShowForm then returns, and Run finds editPath_ set.
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    }

    const LineDialogContext& c_;
    TextInsertDialogModel& model_;
    std::optional<std::pair<std::string, std::string>> editPath_;
};

// The outcome holds a record with only the kind and the text set, and the text also serves as the
// token. Cancel gives an empty outcome.
LineDialogOutcome RunTextLine(const LineDialogContext& c, const LineRecord* existing) {
    LineDialogOutcome out;
    // No hot key or TypeKey may fire while keystrokes are typed into the editor.
    if (c.keyboardHook) c.keyboardHook(false);
    const std::optional<std::string> text = ShowTextEditor(c.owner, existing ? existing->text : std::string(), c.boxes);
    // The hook is switched back on whether the editor was accepted or cancelled.
    if (c.keyboardHook) c.keyboardHook(true);
    if (!text) return out;
    LineRecord record;
    record.kind = kTextKind;
    record.text = *text;
    out.line = record;
    out.token = *text;
    return out;
}

}  // namespace

// Returns at once when the dial-up library is present. Otherwise it warns through the given boxes
// and reports false, and does not open any dialog.
bool DialUpAvailable(MessageBoxes& boxes) {
    if (DialUpLibraryPresent()) return true;
    boxes.Show("Warning",
               "Dial-Up Connections cannot be performed on this computer. The necessary Windows files have not been "
               "installed.  Missing RASAPI32.DLL");
    return false;
}

// Returns an empty string on Cancel, and also when the chooser gave neither a token nor a code.
std::string ChooseSymbol(HWND owner, MessageBoxes* boxes) {
    SymbolModel model;
    if (!ShowSymbolDialog(owner, model, boxes)) return {};
    // A chosen token takes precedence over a chosen character code.
    if (!model.chosenToken.empty()) return model.chosenToken;
    // The code becomes a one-character string through a cast to char.
    if (model.chosenCode) return std::string(1, static_cast<char>(*model.chosenCode));
    return {};
}

LineDialogOutcome RunLineDialog(const LineDialogContext& context, CommandKind kind, const LineRecord* existing) {
    // Files are checked through the system when the caller hands no checks of its own.
    PathChecksWin32 systemPaths;
    // The context is copied so that filling in `paths` never changes the caller's context.
    LineDialogContext c = context;
    if (c.paths == nullptr) c.paths = &systemPaths;
    const HWND owner = c.owner;
    MessageBoxes* boxes = c.boxes;
    const PathChecks& paths = *c.paths;
    using F = DialogFamily;
    const DialogFamily family = DialogFamilyOf(kind);
    if (family == F::Text) return RunTextLine(c, existing);
    if (family == F::DateTime) {
        DateTimeDialogModel model;
        // Kind 2 opens the dialog for a date and kind 3 for a time. These are the kinds that the
        // reader gives to the date and time tokens.
        model.date = kind == 2;
        // Stored format settings are applied only to a new command. An existing line's own values
        // come from Load inside Run.
        if (c.settings != nullptr && existing == nullptr) model.Preset(*c.settings);
        LineDialogOutcome out =
            Run(model, kind, existing, [&](auto& m) { return ShowDateTimeDialog(owner, m, boxes); });
        // The chosen format is remembered only when the dialog produced a line, so Cancel leaves
        // the settings as they were.
        if (out.line && c.settings != nullptr) model.Remember(*c.settings);
        return out;
    }
    if (family == F::Delay) {
        DelayDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowDelayDialog(owner, m, boxes); });
    }
    if (family == F::Pause) {
        PauseDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowPauseDialog(owner, m, boxes); });
    }
    if (family == F::Repeat) {
        RepeatDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowRepeatDialog(owner, m, boxes); });
    }
    if (family == F::Speed) {
        SpeedDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowSpeedDialog(owner, m, boxes); });
    }
    if (family == F::Activate) {
        ActivateDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowActivateDialog(owner, m, paths, boxes); });
    }
    if (family == F::Sound) {
        SoundDialogModel model;
        // Kind 13 is the wave-file command. Kind 12, the other Sound kind, leaves waveFile false.
        model.waveFile = kind == 13;
        return Run(model, kind, existing, [&](auto& m) { return ShowSoundDialog(owner, m, paths, boxes); });
    }
    if (family == F::Swap) {
        SwapDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowSwapDialog(owner, m, paths, boxes); });
    }
    if (family == F::TextFile) {
        TextInsertDialogModel model;
        return TextInsertForm(c, model).Run(existing);
    }
    if (family == F::Size) {
        SizeDialogModel model;
        // Kind 17 edits a window position and kind 16 a window size, both in the one Size dialog.
        model.position = kind == 17;
        return Run(model, kind, existing, [&](auto& m) { return ShowSizeDialog(owner, m, boxes); });
    }
    if (family == F::WindowControl) {
        WindowControlDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowWindowControlDialog(owner, m, boxes); });
    }
    if (family == F::Mouse) {
        MouseDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowMouseDialog(owner, m, boxes); });
    }
    if (family == F::Remark) {
        RemarkDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowRemarkDialog(owner, m, boxes); });
    }
    if (family == F::Clipboard) {
        ClipboardDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowClipboardDialog(owner, m, paths, boxes); });
    }
    if (family == F::KeysUpOrDown) return RunChoice(c, KeysUpOrDownDialog(), "Keys Up Or Down", existing);
    if (family == F::Web) {
        WebDialogModel model;
        // Kind 44 opens the FTP form of the web dialog and kind 43 the HTTP form. The preset that
        // follows applies only to new commands.
        model.ftp = kind == 44;
        if (existing == nullptr) model.Preset();
        return Run(model, kind, existing, [&](auto& m) { return ShowWebDialog(owner, m, boxes); });
    }
    if (family == F::Files) {
        FileDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowFileDialog(owner, m, paths, boxes); });
    }
    if (family == F::MacroCommand) {
        MacroCommandDialogModel model;
        // The macro dialogs offer the open file's nicknames, which are copied from the context on
        // each call.
        model.nickList = c.nicknames;
        return Run(model, kind, existing, [&](auto& m) { return ShowMacroCommandDialog(owner, m, boxes); });
    }
    if (family == F::Network) {
        NetworkDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowNetworkDialog(owner, m, boxes); });
    }
    if (family == F::TextBox) {
        TextBoxDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowTextBoxDialog(owner, m, boxes); });
    }
    if (family == F::Video) {
        VideoDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowVideoDialog(owner, m, paths, boxes); });
    }
    if (family == F::Cd) {
        CdDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowCdDialog(owner, m, boxes); });
    }
    if (family == F::Explore) {
        ExploreDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowExploreDialog(owner, m, paths, boxes); });
    }
    if (family == F::Desktop) return RunChoice(c, DesktopDialog(), "Desktop Commands", existing);
    if (family == F::Printer) {
        PrinterDialogModel model;
        // Installed printers are listed again each time the dialog opens.
        model.printers = InstalledPrinters();
        return Run(model, kind, existing, [&](auto& m) { return ShowPrinterDialog(owner, m, boxes); });
    }
    if (family == F::Screen) {
        ScreenDialogModel model;
        // Display modes are listed again each time the dialog opens. Screen presets are applied
        // only when no line is being changed.
        model.modes = DisplayModes();
        if (existing == nullptr) model.Preset();
        return Run(model, kind, existing, [&](auto& m) { return ShowScreenDialog(owner, m, boxes); });
    }
    if (family == F::Reboot) return RunChoice(c, RebootDialog(), "Reboot", existing);
    if (family == F::SystemControls) {
        SystemControlsDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowSystemControlsDialog(owner, m, paths, boxes); });
    }
    if (family == F::Speaker) return RunChoice(c, SpeakerDialog(), "Speaker Controls", existing);
    if (family == F::Wait) {
        WaitDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowWaitDialog(owner, m, boxes); });
    }
    if (family == F::DialUp) {
        DialUpDialogModel model;
        // The dial-up entries are read again each time the dialog opens.
        model.phoneList = DialUpEntries();
        return Run(model, kind, existing, [&](auto& m) { return ShowDialUpDialog(owner, m, boxes); });
    }
    // Family None, meaning a kind with no dialog, gives the default outcome with no line and no
    // token.
    return {};
}
