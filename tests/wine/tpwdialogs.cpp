// Shows one of the command dialogs or pickers on its own, for the Windows-side tests, and logs
// what it offers and what it gives back.
//   tpwdialogs.exe <log file> delay|remark|settitle|setprogram|desktop|wait|repeat|date|screen|symbol
// Log lines: "list <item>" for a chooser's items, then "shown", "box <title>: <text>" for every
// refusal or question (then shown as usual), and "result <token or choice>" or "cancel".
#include <windows.h>

#include <cstring>
#include <string>

#include "core/window_system_win32.h"
#include "editor/command_dialog_views_win32.h"
#include "line_log.h"

namespace {

// Logs each box, then shows it as the dialog would.
class LoggedBoxes : public MessageBoxes {
public:
    explicit LoggedBoxes(LineLog& log) : log_(log) {}
    void Show(const std::string& title, const std::string& text) override {
        log_.Line("box %s: %s", title.c_str(), text.c_str());
        MessageBoxA(GetActiveWindow(), text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
    }
    bool AskYesNo(const std::string& title, const std::string& text) override {
        log_.Line("box %s: %s", title.c_str(), text.c_str());
        return MessageBoxA(GetActiveWindow(), text.c_str(), title.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
    }

private:
    LineLog& log_;
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (__argc < 3) return 2;
    LineLog log(__argv[1]);
    const std::string which = __argv[2];
    LoggedBoxes boxes(log);
    bool ok = false;
    std::string result;
    if (which == "delay") {
        DelayDialogModel model;
        log.Line("shown");
        ok = ShowDelayDialog(nullptr, model, &boxes);
        result = model.result;
    } else if (which == "remark") {
        RemarkDialogModel model;
        log.Line("shown");
        ok = ShowRemarkDialog(nullptr, model, &boxes);
        result = model.result;
    } else if (which == "wait") {
        WaitDialogModel model;
        log.Line("shown");
        ok = ShowWaitDialog(nullptr, model, &boxes);
        result = model.result;
    } else if (which == "repeat") {
        RepeatDialogModel model;
        log.Line("shown");
        ok = ShowRepeatDialog(nullptr, model, &boxes);
        result = model.result;
    } else if (which == "date") {
        DateTimeDialogModel model;
        log.Line("shown");
        ok = ShowDateTimeDialog(nullptr, model, &boxes);
        result = model.result;
    } else if (which == "screen") {
        ScreenDialogModel model;
        model.modes = DisplayModes();
        model.Preset();
        for (const DisplayMode& mode : model.modes) log.Line("list %s", ScreenDialogModel::ModeText(mode).c_str());
        log.Line("shown");
        ok = ShowScreenDialog(nullptr, model, &boxes);
        result = model.result;
    } else if (which == "symbol") {
        SymbolModel model;
        log.Line("shown");
        ok = ShowSymbolDialog(nullptr, model, &boxes);
        result = model.chosenCode ? "code " + std::to_string(*model.chosenCode) : "token " + model.chosenToken;
    } else if (which == "desktop") {
        ChoiceDialogModel model = DesktopDialog();
        log.Line("shown");
        ok = ShowChoiceDialog(nullptr, model, "Desktop Commands", &boxes);
        result = model.result;
    } else if (which == "settitle" || which == "setprogram") {
        WindowSystemWin32 windows(true);
        SpecWindModel model;
        model.programMode = which == "setprogram";
        model.Fill(windows);
        for (const std::string& item : model.list) log.Line("list %s", item.c_str());
        log.Line("shown");
        ok = ShowSpecWind(nullptr, model, windows, &boxes);
        result = model.chosen + (model.onTop ? " (on top)" : " (running)");
    } else {
        return 2;
    }
    if (ok) log.Line("result %s", result.c_str());
    else log.Line("cancel");
    return 0;
}
