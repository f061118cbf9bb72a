#include "editor/line_dialogs_win32.h"

#include <shellapi.h>

#include "editor/command_dialog_views_win32.h"
#include "editor/form_view_win32.h"
#include "editor/text_insert_dialog.h"

namespace {

RECT At(int left, int top, int width, int height = 20) { return RECT{left, top, left + width, top + height}; }

// A new command starts on the option of the kind it was asked for; the rest of the fields keep
// the dialog's own presets.
template <typename Model>
void Preselect(Model& model, CommandKind kind) {
    if constexpr (requires { model.option; }) {
        Model probe;
        LineRecord record;
        record.kind = kind;
        probe.Load(record);
        model.option = probe.option;
    }
}

template <typename Model, typename Show>
LineDialogOutcome Run(Model& model, CommandKind kind, const LineRecord* existing, Show show) {
    model.isNew = existing == nullptr;
    if (existing != nullptr) model.Load(*existing);
    else Preselect(model, kind);
    LineDialogOutcome out;
    if (!show(model) || model.result.empty()) return out;
    out.line = model.line;
    out.token = model.result;
    return out;
}

LineDialogOutcome RunChoice(const LineDialogContext& c, ChoiceDialogModel model, const char* help,
                            const LineRecord* existing) {
    return Run(model, 0, existing,
               [&](ChoiceDialogModel& m) { return ShowChoiceDialog(c.owner, m, help, c.boxes); });
}

bool InRange(CommandKind kind, CommandKind first, CommandKind last) { return kind >= first && kind <= last; }

class TextInsertForm {
public:
    TextInsertForm(const LineDialogContext& c, TextInsertDialogModel& model) : c_(c), model_(model) {}

    LineDialogOutcome Run(const LineRecord* existing) {
        model_.isNew = existing == nullptr;
        if (existing != nullptr) model_.Load(*existing);
        model_.offerScriptEditor = c_.offerScriptEditor;
        FormSpec spec{"Load Text from a Text File", SIZE{450, 140}, "Insert Text File", {}, 106};
        spec.items.push_back(FormLabel("Insert Text File", At(10, 4, 200)));
        spec.items.push_back(FormLabel("File Path/Name", At(10, 22, 200)));
        spec.items.push_back(FormEdit(model_.progPath, At(10, 40, 340, 22), MAX_PATH, TextInsertDialogModel::kProgPath));
        spec.items.push_back(FormBrowse(model_.progPath, At(360, 39, 80, 24), "Text Files",
                                        "Text Files (*TXT)|*.TXT|Any Files (*.*)|*.*"));
        spec.items.push_back(FormButton("&Edit In Notepad", At(10, 70, 150, 24), [this](HWND dialog) { Notepad(dialog); }));
        if (model_.offerScriptEditor)
            spec.items.push_back(FormButton("Edit In &Scripting Editor", At(170, 70, 170, 24),
                                            [this](HWND dialog) { ScriptEditor(dialog); }));
        LineDialogOutcome out;
        const bool ok = ShowForm(
            c_.owner, std::move(spec),
            [this](MessageBoxes& boxes) { return model_.Ok(*c_.paths, c_.boxes != nullptr ? *c_.boxes : boxes); },
            c_.boxes);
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
    bool Usable(HWND dialog, TextInsertDialogModel::Editable& editable) {
        editable = model_.ForEditing(*c_.paths);
        if (!editable.refusal) return true;
        if (c_.boxes != nullptr) c_.boxes->Show("Error", editable.refusal->message);
        else MessageBoxA(dialog, editable.refusal->message.c_str(), "Error", MB_OK | MB_ICONERROR);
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
        editPath_ = std::make_pair(*editable.shortPath, model_.progPath);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    }

    const LineDialogContext& c_;
    TextInsertDialogModel& model_;
    std::optional<std::pair<std::string, std::string>> editPath_;
};

LineDialogOutcome RunTextLine(const LineDialogContext& c, const LineRecord* existing) {
    LineDialogOutcome out;
    // No hot key or TypeKey may fire while keystrokes are typed into the editor.
    if (c.keyboardHook) c.keyboardHook(false);
    const std::optional<std::string> text = ShowTextEditor(c.owner, existing ? existing->text : std::string(), c.boxes);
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

bool DialUpAvailable(MessageBoxes& boxes) {
    HMODULE library = LoadLibraryA("rasapi32.dll");
    if (library != nullptr) {
        FreeLibrary(library);
        return true;
    }
    boxes.Show("Warning",
               "Dial-Up Connections cannot be performed on this computer. The necessary Windows files have not been "
               "installed.  Missing RASAPI32.DLL");
    return false;
}

std::string ChooseSymbol(HWND owner, MessageBoxes* boxes) {
    SymbolModel model;
    if (!ShowSymbolDialog(owner, model, boxes)) return {};
    if (!model.chosenToken.empty()) return model.chosenToken;
    if (model.chosenCode) return std::string(1, static_cast<char>(*model.chosenCode));
    return {};
}

LineDialogOutcome RunLineDialog(const LineDialogContext& c, CommandKind kind, const LineRecord* existing) {
    const HWND owner = c.owner;
    MessageBoxes* boxes = c.boxes;
    const PathChecks& paths = *c.paths;
    if (kind == kTextKind) return RunTextLine(c, existing);
    if (kind == 2 || kind == 3) {
        DateTimeDialogModel model;
        model.date = kind == 2;
        if (c.settings != nullptr && existing == nullptr) model.Preset(*c.settings);
        LineDialogOutcome out = Run(model, kind, existing, [&](auto& m) { return ShowDateTimeDialog(owner, m, boxes); });
        if (out.line && c.settings != nullptr) model.Remember(*c.settings);
        return out;
    }
    if (kind == 4) {
        DelayDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowDelayDialog(owner, m, boxes); });
    }
    if (kind == 5) {
        PauseDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowPauseDialog(owner, m, boxes); });
    }
    if (kind == 6 || kind == 7 || kind == 32 || kind == 45) {
        RepeatDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowRepeatDialog(owner, m, boxes); });
    }
    if (kind == 8 || kind == 9 || kind == 50) {
        SpeedDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowSpeedDialog(owner, m, boxes); });
    }
    if (kind == 10 || kind == 11 || kind == 33 || kind == 34) {
        ActivateDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowActivateDialog(owner, m, paths, boxes); });
    }
    if (kind == 12 || kind == 13) {
        SoundDialogModel model;
        model.waveFile = kind == 13;
        return Run(model, kind, existing, [&](auto& m) { return ShowSoundDialog(owner, m, paths, boxes); });
    }
    if (kind == 14) {
        SwapDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowSwapDialog(owner, m, paths, boxes); });
    }
    if (kind == 15) {
        TextInsertDialogModel model;
        return TextInsertForm(c, model).Run(existing);
    }
    if (kind == 16 || kind == 17) {
        SizeDialogModel model;
        model.position = kind == 17;
        return Run(model, kind, existing, [&](auto& m) { return ShowSizeDialog(owner, m, boxes); });
    }
    if (InRange(kind, 18, 23) || kind == 38) {
        WindowControlDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowWindowControlDialog(owner, m, boxes); });
    }
    if (InRange(kind, 24, 28)) {
        MouseDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowMouseDialog(owner, m, boxes); });
    }
    if (kind == 29) {
        RemarkDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowRemarkDialog(owner, m, boxes); });
    }
    if (kind == 30 || kind == 31 || InRange(kind, 35, 37) || kind == 71 || kind == 84) {
        ClipboardDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowClipboardDialog(owner, m, paths, boxes); });
    }
    if (InRange(kind, 39, 42)) return RunChoice(c, KeysUpOrDownDialog(), "Keys Up Or Down", existing);
    if (kind == 43 || kind == 44) {
        WebDialogModel model;
        model.ftp = kind == 44;
        if (existing == nullptr) model.Preset();
        return Run(model, kind, existing, [&](auto& m) { return ShowWebDialog(owner, m, boxes); });
    }
    if (InRange(kind, 46, 49) || kind == 98) {
        FileDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowFileDialog(owner, m, paths, boxes); });
    }
    if (kind == 51 || InRange(kind, 95, 97)) {
        MacroCommandDialogModel model;
        model.nickList = c.nicknames;
        return Run(model, kind, existing, [&](auto& m) { return ShowMacroCommandDialog(owner, m, boxes); });
    }
    if (kind == 52 || kind == 53 || kind == 83) {
        NetworkDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowNetworkDialog(owner, m, boxes); });
    }
    if (kind == 54) {
        TextBoxDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowTextBoxDialog(owner, m, boxes); });
    }
    if (kind == 55) {
        VideoDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowVideoDialog(owner, m, paths, boxes); });
    }
    if (InRange(kind, 56, 65)) {
        CdDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowCdDialog(owner, m, boxes); });
    }
    if (kind == 66) {
        ExploreDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowExploreDialog(owner, m, paths, boxes); });
    }
    if (InRange(kind, 67, 70) || InRange(kind, 106, 109)) return RunChoice(c, DesktopDialog(), "Desktop Commands", existing);
    if (kind == 72) {
        PrinterDialogModel model;
        model.printers = InstalledPrinters();
        return Run(model, kind, existing, [&](auto& m) { return ShowPrinterDialog(owner, m, boxes); });
    }
    if (kind == 73) {
        ScreenDialogModel model;
        model.modes = DisplayModes();
        if (existing == nullptr) model.Preset();
        return Run(model, kind, existing, [&](auto& m) { return ShowScreenDialog(owner, m, boxes); });
    }
    if (InRange(kind, 74, 77)) return RunChoice(c, RebootDialog(), "Reboot", existing);
    if (InRange(kind, 78, 82)) {
        SystemControlsDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowSystemControlsDialog(owner, m, paths, boxes); });
    }
    if (InRange(kind, 85, 92)) return RunChoice(c, SpeakerDialog(), "Speaker Controls", existing);
    if (kind == 93 || InRange(kind, 99, 105) || kind == 110 || kind == 111) {
        WaitDialogModel model;
        return Run(model, kind, existing, [&](auto& m) { return ShowWaitDialog(owner, m, boxes); });
    }
    if (kind == 94) {
        DialUpDialogModel model;
        model.phoneList = DialUpEntries();
        return Run(model, kind, existing, [&](auto& m) { return ShowDialUpDialog(owner, m, boxes); });
    }
    return {};
}
