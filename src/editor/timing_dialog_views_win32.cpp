// The delay and remark dialogs' windows.
#include "editor/command_dialog_views_win32.h"
#include "editor/dialog_view_win32.h"

namespace {

constexpr int kIdSeconds = 201, kIdDelSecs = 202, kIdDelMilli = 203, kIdComments = 211;

class DelayDialogView : public DialogView {
public:
    explicit DelayDialogView(DelayDialogModel& model) : model_(model) {}

    bool Show(HWND owner) {
        if (!CreateFrame(owner, "Set Delay", SIZE{270, 110})) return false;
        // The edit's limit follows the current unit through MaxLength, and this edit is the
        // control handed to RunModal.
        HWND seconds = AddEdit(kIdSeconds, RECT{10, 10, 100, 32}, model_.MaxLength());
        AddControl("BUTTON", "Delay in Seconds", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, RECT{115, 8, 265, 28},
                   kIdDelSecs);
        AddControl("BUTTON", "Delay in Milliseconds", BS_AUTORADIOBUTTON, RECT{115, 32, 265, 52}, kIdDelMilli);
        AddButtons(10, 75, "Set Delay");
        // Ties the model's kSeconds field to the edit, so a refusal naming that field refers to
        // it.
        fieldControls_[DelayDialogModel::kSeconds] = kIdSeconds;
        // A new command leaves the edit blank; only an existing line shows its stored value.
        if (!model_.isNew) SetText(kIdSeconds, model_.seconds);
        Check(model_.milliseconds ? kIdDelMilli : kIdDelSecs, true);
        return RunModal(seconds);
    }

private:
    void OnCommand(int id, int notification) override {
        // Switching unit changes the edit's length limit at once: four digits for milliseconds,
        // five characters such as 60.00 for seconds. EM_LIMITTEXT does not cut text already typed,
        // so Ok still checks the value.
        if (id == kIdDelSecs || id == kIdDelMilli) {
            model_.milliseconds = id == kIdDelMilli;
            SendDlgItemMessageA(hwnd_, kIdSeconds, EM_LIMITTEXT, model_.MaxLength(), 0);
            return;
        }
        DialogView::OnCommand(id, notification);
    }

    void OnOk() override {
        // The unit is read from the radio again, then the text; a refusal keeps the dialog open
        // and only a passing Ok ends it with true.
        model_.milliseconds = Checked(kIdDelMilli);
        model_.seconds = Text(kIdSeconds);
        if (const auto refusal = model_.Ok()) return Refuse(*refusal);
        EndModal(true);
    }

    DelayDialogModel& model_;
};

class RemarkDialogView : public DialogView {
public:
    explicit RemarkDialogView(RemarkDialogModel& model) : model_(model) {}

    bool Show(HWND owner) {
        if (!CreateFrame(owner, "Remark", SIZE{400, 90})) return false;
        AddControl("STATIC", "Comment", SS_LEFT, RECT{10, 8, 200, 24}, -1);
        HWND comments = AddEdit(kIdComments, RECT{10, 26, 390, 48}, RemarkDialogModel::kMaxLength);
        AddButtons(10, 58, "Remark");
        fieldControls_[RemarkDialogModel::kComments] = kIdComments;
        // Unlike the delay edit, the remark text is shown for a new command too.
        SetText(kIdComments, model_.comments);
        return RunModal(comments);
    }

private:
    void OnOk() override {
        model_.comments = Text(kIdComments);
        if (const auto refusal = model_.Ok()) return Refuse(*refusal);
        EndModal(true);
    }

    RemarkDialogModel& model_;
};

}  // namespace

// Clears the model's old result before the view runs; the view's modal outcome is returned.
bool ShowDelayDialog(HWND owner, DelayDialogModel& model, MessageBoxes* boxes) {
    model.result.clear();
    DelayDialogView view(model);
    view.UseBoxes(boxes);
    return view.Show(owner);
}

bool ShowRemarkDialog(HWND owner, RemarkDialogModel& model, MessageBoxes* boxes) {
    model.result.clear();
    RemarkDialogView view(model);
    view.UseBoxes(boxes);
    return view.Show(owner);
}
