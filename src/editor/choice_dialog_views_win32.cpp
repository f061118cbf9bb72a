// The option-only dialogs' window: one radio button per option, in columns.
#include "editor/audio_device_report.h"
#include "editor/command_dialog_views_win32.h"
#include "editor/dialog_view_win32.h"
#include "player/sound_platform_win32.h"

namespace {

// Option i gets control ID 401 + i, so OnOk can map checked buttons back to options.
constexpr int kIdFirstOption = 401;
constexpr int kIdSoundTest = 399;
// Options fill a column of up to 12 rows before starting the next column.
constexpr int kRowsPerColumn = 12;
constexpr int kColumnWidth = 250, kRowHeight = 22;

class ChoiceDialogView : public DialogView {
public:
    explicit ChoiceDialogView(ChoiceDialogModel& model) : model_(model) {}

    bool Show(HWND owner, const char* helpKeyword) {
        const int count = static_cast<int>(model_.options.size());
        // Example: the speaker dialog's 20 options give 12 rows and 2 columns, width 510, testTop
        // 10+264+10 = 284, buttons at 319 and height 354.
        const int rows = count < kRowsPerColumn ? count : kRowsPerColumn;
        const int columns = (count + kRowsPerColumn - 1) / kRowsPerColumn;
        const int width = 10 + columns * kColumnWidth;
        const int testTop = 10 + rows * kRowHeight + 10;
        const int buttonsTop = model_.offersSoundTest ? testTop + 35 : testTop;
        // The frame is at least 270 wide, so a single column still fits the buttons.
        if (!CreateFrame(owner, std::string(model_.caption), SIZE{width < 270 ? 270 : width, buttonsTop + 35}))
            return false;
        HWND first = nullptr;
        for (int i = 0; i < count; ++i) {
            const int left = 10 + (i / kRowsPerColumn) * kColumnWidth, top = 10 + (i % kRowsPerColumn) * kRowHeight;
            // WS_GROUP on the first button makes all options one radio group. Only the first is a
            // tab stop, and the arrow keys move within the group.
            const DWORD style = BS_AUTORADIOBUTTON | (i == 0 ? WS_TABSTOP | WS_GROUP : 0);
            HWND button =
                AddControl("BUTTON", std::string(model_.options[static_cast<std::size_t>(i)].caption), style,
                           RECT{left, top, left + kColumnWidth - 10, top + kRowHeight - 2}, kIdFirstOption + i);
            // The button of the current choice gets the first focus. When choice is out of range,
            // first stays null.
            if (i == model_.choice) first = button;
        }
        if (model_.choice >= 0 && model_.choice < count) Check(kIdFirstOption + model_.choice, true);
        if (model_.offersSoundTest)
            AddControl("BUTTON", "Click Here To Test Your Computer's Capabilities", BS_PUSHBUTTON | WS_TABSTOP,
                       RECT{10, testTop, 330, testTop + 25}, kIdSoundTest);
        AddButtons(10, buttonsTop, helpKeyword);
        return RunModal(first);
    }

private:
    void OnCommand(int id, int notification) override {
        // Only a click on the test button runs the test; every other command goes to the base
        // dialog.
        if (id == kIdSoundTest && notification == BN_CLICKED) return TestSound();
        DialogView::OnCommand(id, notification);
    }

    // A mixer of its own for the one question, so the player's stays as it is.
    void TestSound() {
        // Opens a mixer object just for this report, independent of the one the player uses.
        TMidiMixer mixer;
        const std::string text = AudioDeviceReport(&mixer);
        MessageBoxA(hwnd_, text.c_str(), std::string(kAudioDeviceTitle).c_str(), MB_OK | MB_ICONINFORMATION);
    }

    void OnOk() override {
        // Takes the index of the last checked button. When none is checked, choice keeps its
        // earlier value.
        for (std::size_t i = 0; i < model_.options.size(); ++i)
            if (Checked(kIdFirstOption + static_cast<int>(i))) model_.choice = static_cast<int>(i);
        // A refusal from the model keeps the dialog open.
        if (const auto refusal = model_.Ok()) return Refuse(*refusal);
        EndModal(true);
    }

    ChoiceDialogModel& model_;
};

}  // namespace

bool ShowChoiceDialog(HWND owner, ChoiceDialogModel& model, const char* helpKeyword, MessageBoxes* boxes) {
    // Cleared first so that a cancelled dialog leaves result empty, which callers read as Cancel.
    model.result.clear();
    ChoiceDialogView view(model);
    view.UseBoxes(boxes);
    return view.Show(owner, helpKeyword);
}
