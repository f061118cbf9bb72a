// The option-only dialogs' window: one radio button per option, in columns.
#include "editor/command_dialog_views_win32.h"
#include "editor/dialog_view_win32.h"

namespace {

constexpr int kIdFirstOption = 401;
constexpr int kRowsPerColumn = 12;
constexpr int kColumnWidth = 250, kRowHeight = 22;

class ChoiceDialogView : public DialogView {
public:
    explicit ChoiceDialogView(ChoiceDialogModel& model) : model_(model) {}

    bool Show(HWND owner, const char* helpKeyword) {
        const int count = static_cast<int>(model_.options.size());
        const int rows = count < kRowsPerColumn ? count : kRowsPerColumn;
        const int columns = (count + kRowsPerColumn - 1) / kRowsPerColumn;
        const int width = 10 + columns * kColumnWidth;
        const int buttonsTop = 10 + rows * kRowHeight + 10;
        if (!CreateFrame(owner, std::string(model_.caption), SIZE{width < 270 ? 270 : width, buttonsTop + 35}))
            return false;
        HWND first = nullptr;
        for (int i = 0; i < count; ++i) {
            const int left = 10 + (i / kRowsPerColumn) * kColumnWidth, top = 10 + (i % kRowsPerColumn) * kRowHeight;
            const DWORD style = BS_AUTORADIOBUTTON | (i == 0 ? WS_TABSTOP | WS_GROUP : 0);
            HWND button = AddControl("BUTTON", std::string(model_.options[static_cast<std::size_t>(i)].caption), style,
                                     RECT{left, top, left + kColumnWidth - 10, top + kRowHeight - 2},
                                     kIdFirstOption + i);
            if (i == model_.choice) first = button;
        }
        if (model_.choice >= 0 && model_.choice < count) Check(kIdFirstOption + model_.choice, true);
        AddButtons(10, buttonsTop, helpKeyword);
        return RunModal(first);
    }

private:
    void OnOk() override {
        for (std::size_t i = 0; i < model_.options.size(); ++i)
            if (Checked(kIdFirstOption + static_cast<int>(i))) model_.choice = static_cast<int>(i);
        if (const auto refusal = model_.Ok()) return Refuse(*refusal);
        EndModal(true);
    }

    ChoiceDialogModel& model_;
};

}  // namespace

bool ShowChoiceDialog(HWND owner, ChoiceDialogModel& model, const char* helpKeyword, MessageBoxes* boxes) {
    model.result.clear();
    ChoiceDialogView view(model);
    view.UseBoxes(boxes);
    return view.Show(owner, helpKeyword);
}
