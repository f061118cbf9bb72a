// The windows of the activate-or-launch and wait dialogs.
#include <windows.h>
// commdlg.h needs windows.h before it.
#include <commdlg.h>

#include "core/file_exists_win32.h"
#include "editor/command_dialog_views_win32.h"
#include "editor/dialog_view_win32.h"
#include "win32/common_dialogs.h"
#include "win32/controls.h"

namespace {

// Both dialogs number their option radios from this base, so radio i stands for option i, and each
// enum's order must follow its kOptions list: the activate dialog uses 501 to 504, the wait dialog
// 501 to 510.
constexpr int kIdOptionBase = 501;  // radio buttons: kIdOptionBase + option
constexpr int kIdWinTitle = 520, kIdProgPath = 521, kIdParams = 522, kIdDelaySecs = 523, kIdBrowse = 524;
constexpr int kIdWaitIndef = 530, kIdWaitMax = 531, kIdWaitMin = 532, kIdProgName = 533, kIdTheText = 534,
              kIdCaseSense = 535, kIdTheKey = 536, kIdMinutes = 537, kIdSeconds = 538, kIdListPrograms = 539;

// The first radio button of a group carries WS_GROUP and the tab stop.
DWORD RadioStyle(bool first) { return BS_AUTORADIOBUTTON | (first ? WS_TABSTOP | WS_GROUP : 0); }

class ActivateDialogView : public DialogView {
public:
    ActivateDialogView(ActivateDialogModel& model, const PathChecks& paths) : model_(model), paths_(paths) {}

    bool Show(HWND owner) {
        if (!CreateFrame(owner, "Activate/Launch Program", SIZE{460, 330})) return false;
        static constexpr const char* kOptions[] = {
            "&Activate Window Only", "&Launch Program Only", "La&unch Program and Activate Window",
            "Activate &Window if Running Otherwise Launch Program and Activate Window"};
        // Only the first radio starts the group and takes the tab stop, so arrow keys move among
        // all four and a click on one unchecks the rest.
        for (int i = 0; i < 4; ++i)
            AddControl("BUTTON", kOptions[i], RadioStyle(i == 0), RECT{10, 8 + 22 * i, 450, 28 + 22 * i},
                       kIdOptionBase + i);
        AddControl("STATIC", "Window Title (May be partial title)", SS_LEFT, RECT{10, 100, 440, 116}, -1);
        // The title edit is handed to RunModal as the control to start on.
        HWND title = AddEdit(kIdWinTitle, RECT{10, 118, 450, 140}, 100);
        AddControl("STATIC", "Program", SS_LEFT, RECT{10, 146, 200, 162}, -1);
        // Sized for a full Windows path; Browse fills the same edit.
        AddEdit(kIdProgPath, RECT{10, 164, 360, 186}, MAX_PATH);
        AddControl("BUTTON", "&Browse", BS_PUSHBUTTON | WS_TABSTOP, RECT{370, 163, 450, 187}, kIdBrowse);
        AddControl("STATIC", "Parameters", SS_LEFT, RECT{10, 192, 200, 208}, -1);
        AddEdit(kIdParams, RECT{10, 210, 450, 232}, 255);
        AddControl("STATIC", "Delay (in seconds)", SS_LEFT, RECT{10, 240, 130, 256}, -1);
        // Two characters allow delays of up to 99 seconds; the model's Ok judges the value.
        AddEdit(kIdDelaySecs, RECT{135, 238, 175, 260}, 2);
        AddControl("STATIC", "Set a default folder with a Change Directory/Folder command placed before this one.",
                   SS_LEFT, RECT{185, 238, 450, 268}, -1);
        AddButtons(10, 292, "Activating Windows");
        // Assigning the whole map ties each model field that can be refused to its edit; the
        // option radios have no entry.
        fieldControls_ = {{ActivateDialogModel::kWinTitle, kIdWinTitle},
                          {ActivateDialogModel::kProgPath, kIdProgPath},
                          {ActivateDialogModel::kParams, kIdParams},
                          {ActivateDialogModel::kDelaySecs, kIdDelaySecs}};
        // Checks the radio whose ID is the base plus the stored option, which relies on the option
        // lying in 0 to 3.
        Check(kIdOptionBase + model_.option, true);
        SetText(kIdWinTitle, model_.winTitle);
        SetText(kIdProgPath, model_.progPath);
        SetText(kIdParams, model_.params);
        SetText(kIdDelaySecs, model_.delaySecs);
        return RunModal(title);
    }

private:
    void OnCommand(int id, int notification) override {
        if (id == kIdBrowse) return Browse();
        DialogView::OnCommand(id, notification);
    }

    void Browse() {
        // The filter is pairs of label and pattern split by NUL characters, and the literal's own
        // terminator adds the second NUL that ends the list. The file must exist to be accepted.
        FileDialogSpec spec(hwnd_, "Executable (*.EXE)\0*.EXE\0Help Files (*.HLP)\0*.HLP\0All Files (*.*)\0*.*\0",
                            nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
        // A cancelled file dialog leaves the typed program path as it was.
        if (const auto file = AskOpenFileName(spec)) SetText(kIdProgPath, *file);
    }

    void OnOk() override {
        // Copies the checked radio into option; with an auto-radio group at most one is checked,
        // and if none is, the option keeps its earlier value.
        for (int i = 0; i < 4; ++i)
            if (Checked(kIdOptionBase + i)) model_.option = static_cast<ActivateDialogModel::Option>(i);
        model_.winTitle = Text(kIdWinTitle);
        model_.progPath = Text(kIdProgPath);
        model_.params = Text(kIdParams);
        model_.delaySecs = Text(kIdDelaySecs);
        // A refusal goes to Refuse and the dialog stays open; only when Ok passes does it end with
        // true.
        if (const auto refusal = model_.Ok(paths_)) return Refuse(*refusal);
        EndModal(true);
    }

    ActivateDialogModel& model_;
    const PathChecks& paths_;
};

class WaitDialogView : public DialogView {
public:
    // A null installed list means no Li&st Programs button is made.
    WaitDialogView(WaitDialogModel& model, const std::vector<InstalledProgram>* installed)
        : model_(model), installed_(installed) {}

    bool Show(HWND owner) {
        if (!CreateFrame(owner, "Wait For", SIZE{560, 300})) return false;
        static constexpr const char* kOptions[] = {"Wait For &Window Title To Appear",
                                                   "Wait For W&indow Title To Lose Focus",
                                                   "Wait For &Program To Terminate",
                                                   "Wait For &Key Press",
                                                   "Wait For &Text",
                                                   "Wait For Left Mouse Click",
                                                   "Wait For Right Mouse Click",
                                                   "Wait For Middle Mouse Click",
                                                   "Wait For Text To Play &Back",
                                                   "Wait For Time To &Elapse"};
        for (int i = 0; i < 10; ++i)
            AddControl("BUTTON", kOptions[i], RadioStyle(i == 0), RECT{10, 8 + 22 * i, 250, 28 + 22 * i},
                       kIdOptionBase + i);
        // WS_GROUP here starts a second radio group, so choosing a wait limit does not uncheck the
        // chosen wait option.
        AddControl("BUTTON", "Wait Indefinitely", RadioStyle(true), RECT{265, 8, 400, 28}, kIdWaitIndef);
        AddControl("BUTTON", "Wait a maximum of", RadioStyle(false), RECT{265, 30, 400, 50}, kIdWaitMax);
        // Up to three digits of minutes for the maximum wait.
        AddEdit(kIdWaitMin, RECT{405, 29, 445, 51}, 3);
        AddControl("STATIC", "minutes", SS_LEFT, RECT{450, 32, 550, 48}, -1);
        AddControl("STATIC", "Window Title", SS_LEFT, RECT{265, 60, 400, 76}, -1);
        AddEdit(kIdWinTitle, RECT{265, 78, 550, 100}, 50);
        AddControl("STATIC", "Program Name", SS_LEFT, RECT{265, 104, 400, 120}, -1);
        AddEdit(kIdProgName, RECT{265, 122, 450, 144}, 255);
        if (installed_ != nullptr)
            AddControl("BUTTON", "Li&st Programs", BS_PUSHBUTTON | WS_TABSTOP, RECT{455, 121, 550, 145},
                       kIdListPrograms);
        AddControl("STATIC", "Text", SS_LEFT, RECT{265, 148, 300, 164}, -1);
        AddEdit(kIdTheText, RECT{265, 166, 450, 188}, 255);
        AddControl("BUTTON", "Case Sensiti&ve", BS_AUTOCHECKBOX | WS_TABSTOP, RECT{455, 167, 555, 187}, kIdCaseSense);
        AddControl("STATIC", "Key", SS_LEFT, RECT{265, 196, 300, 212}, -1);
        // The tall rectangle gives the dropped list its room, since a combo box's window height
        // includes its opened list.
        HWND keys =
            AddControl("COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, RECT{305, 193, 400, 400}, kIdTheKey);
        // Keys are listed in KeyNames order, so theKey is an index into that list.
        for (const std::string& key : WaitDialogModel::KeyNames()) ComboBoxAdd(keys, key);
        AddControl("STATIC", "Minutes", SS_LEFT, RECT{265, 226, 320, 242}, -1);
        AddEdit(kIdMinutes, RECT{325, 223, 375, 245}, 4);
        AddControl("STATIC", "Seconds", SS_LEFT, RECT{385, 226, 440, 242}, -1);
        AddEdit(kIdSeconds, RECT{445, 223, 480, 245}, 2);
        AddButtons(10, 262, "Wait For Window");
        fieldControls_ = {{WaitDialogModel::kWaitMin, kIdWaitMin},   {WaitDialogModel::kWinTitle, kIdWinTitle},
                          {WaitDialogModel::kProgName, kIdProgName}, {WaitDialogModel::kTheText, kIdTheText},
                          {WaitDialogModel::kTheKey, kIdTheKey},     {WaitDialogModel::kMinutes, kIdMinutes},
                          {WaitDialogModel::kSeconds, kIdSeconds}};
        Check(kIdOptionBase + model_.option, true);
        Check(model_.waitIndefinitely ? kIdWaitIndef : kIdWaitMax, true);
        SetText(kIdWaitMin, model_.waitMin);
        SetText(kIdWinTitle, model_.winTitle);
        SetText(kIdProgName, model_.progName);
        SetText(kIdTheText, model_.theText);
        Check(kIdCaseSense, model_.caseSensitive);
        // theKey is passed as the index to select; -1 cast to WPARAM clears the selection, as
        // CB_SETCURSEL does for -1.
        SendMessageA(keys, CB_SETCURSEL, static_cast<WPARAM>(model_.theKey), 0);
        SetText(kIdMinutes, model_.minutes);
        SetText(kIdSeconds, model_.seconds);
        // Starts on the radio of the stored option rather than on an edit.
        return RunModal(GetDlgItem(hwnd_, kIdOptionBase + model_.option));
    }

private:
    void OnCommand(int id, int notification) override {
        // Acts only when an installed list was given, the same condition under which the button
        // was created.
        if (id == kIdListPrograms && installed_ != nullptr) {
            AllProgsModel programs;
            // Fills the picker from the installed programs, passing FileExists to Fill.
            programs.Fill(*installed_, FileExists);
            if (ShowAllProgs(hwnd_, programs, boxes_) && !programs.chosen.empty()) {
                // Only the file name after the last backslash goes into Program Name: a chosen
                // C:\Apps\tool.exe gives tool.exe, and a name with no backslash is kept whole.
                const std::size_t slash = programs.chosen.find_last_of('\\');
                SetText(kIdProgName, programs.chosen.substr(slash == std::string::npos ? 0 : slash + 1));
            }
            // The pick is handled here and never reaches the default command handling.
            return;
        }
        DialogView::OnCommand(id, notification);
    }

    void OnOk() override {
        for (int i = 0; i < 10; ++i)
            if (Checked(kIdOptionBase + i)) model_.option = static_cast<WaitDialogModel::Option>(i);
        model_.waitIndefinitely = Checked(kIdWaitIndef);
        model_.waitMin = Text(kIdWaitMin);
        model_.winTitle = Text(kIdWinTitle);
        model_.progName = Text(kIdProgName);
        model_.theText = Text(kIdTheText);
        model_.caseSensitive = Checked(kIdCaseSense);
        // With no key selected the combo box reports CB_ERR, stored as -1 so the model can tell it
        // from the first key.
        const LRESULT key = ComboBoxSelection(GetDlgItem(hwnd_, kIdTheKey));
        model_.theKey = key == CB_ERR ? -1 : static_cast<int>(key);
        model_.minutes = Text(kIdMinutes);
        model_.seconds = Text(kIdSeconds);
        if (const auto refusal = model_.Ok()) return Refuse(*refusal);
        EndModal(true);
    }

    WaitDialogModel& model_;
    const std::vector<InstalledProgram>* installed_;
};

}  // namespace

// Clears the result left by any earlier use of the model before the view is shown; the view's
// modal outcome is returned.
bool ShowActivateDialog(HWND owner, ActivateDialogModel& model, const PathChecks& paths, MessageBoxes* boxes) {
    model.result.clear();
    ActivateDialogView view(model, paths);
    view.UseBoxes(boxes);
    return view.Show(owner);
}

// installed may be null, which leaves the program list out of the dialog.
bool ShowWaitDialog(HWND owner, WaitDialogModel& model, MessageBoxes* boxes,
                    const std::vector<InstalledProgram>* installed) {
    model.result.clear();
    WaitDialogView view(model, installed);
    view.UseBoxes(boxes);
    return view.Show(owner);
}
