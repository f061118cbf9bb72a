// Shows one of the command dialogs or pickers over a small host window (as the editors will), for
// the Windows-side tests, and logs what it offers and what it gives back.
//   tpwdialogs.exe <log file> delay|remark|settitle|setprogram|desktop|wait|repeat|date|screen|symbol
// Log lines: "list <item>" for a chooser's items, then "shown", "box <title>: <text>" for every
// refusal or question (then shown as usual), "result <token or choice>" or "cancel", and last
// "host enabled=<0|1>" (a modal dialog gives its owner back enabled).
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
    // Keeps only a reference, so the LineLog must outlive this object; in WinMain the log is
    // declared before the boxes, so it does.
    explicit LoggedBoxes(LineLog& log) : log_(log) {}
    // The line is written before the box appears, because MessageBoxA blocks until it is answered
    // and the unbuffered log lets a test script see the text while the box is still open.
    void Show(const std::string& title, const std::string& text) override {
        log_.Line("box %s: %s", title.c_str(), text.c_str());
        MessageBoxA(GetActiveWindow(), text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
    }
    // Only a Yes answer gives true; No gives false.
    bool AskYesNo(const std::string& title, const std::string& text) override {
        log_.Line("box %s: %s", title.c_str(), text.c_str());
        return MessageBoxA(GetActiveWindow(), text.c_str(), title.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
    }

private:
    LineLog& log_;
};

}  // namespace

// The class uses DefWindowProcA, so the window has no behaviour of its own and serves only as the
// dialogs' owner; it returns null if the class cannot be registered, and a second call in the same
// process fails that way.
HWND CreateHost() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = "TpwDialogHost";
    if (RegisterClassA(&wc) == 0) return nullptr;
    HWND host = CreateWindowExA(0, "TpwDialogHost", "TPW Dialog Host", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr,
                                nullptr, wc.hInstance, nullptr);
    if (host != nullptr) ShowWindow(host, SW_SHOW);
    return host;
}

// Exit code 2 means misuse: fewer than two arguments, or an unknown dialog name. Exit code 1 means
// the host window failed. Exit code 0 covers both accept and cancel, since the outcome is only in
// the log.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (__argc < 3) return 2;
    // An empty or missing path leaves the log closed, and every Line call is then dropped.
    LineLog log(__argv[1]);
    const HWND host = CreateHost();
    if (host == nullptr) {
        log.Line("failed host window");
        return 1;
    }
    const std::string which = __argv[2];
    LoggedBoxes boxes(log);
    bool ok = false;
    std::string result;
    if (which == "delay") {
        DelayDialogModel model;
        // "shown" must be logged before the call, because each Show function runs the dialog
        // modally and returns only when it closes.
        log.Line("shown");
        ok = ShowDelayDialog(host, model, &boxes);
        result = model.result;
    } else if (which == "remark") {
        RemarkDialogModel model;
        log.Line("shown");
        ok = ShowRemarkDialog(host, model, &boxes);
        result = model.result;
    } else if (which == "wait") {
        WaitDialogModel model;
        log.Line("shown");
        ok = ShowWaitDialog(host, model, &boxes);
        result = model.result;
    } else if (which == "repeat") {
        RepeatDialogModel model;
        log.Line("shown");
        ok = ShowRepeatDialog(host, model, &boxes);
        result = model.result;
    } else if (which == "date") {
        DateTimeDialogModel model;
        log.Line("shown");
        ok = ShowDateTimeDialog(host, model, &boxes);
        result = model.result;
    } else if (which == "screen") {
        ScreenDialogModel model;
        // The display modes are gathered before Preset and logged as "list" lines before "shown",
        // so the test knows what the chooser offers.
        model.modes = DisplayModes();
        model.Preset();
        for (const DisplayMode& mode : model.modes) log.Line("list %s", ScreenDialogModel::ModeText(mode).c_str());
        log.Line("shown");
        ok = ShowScreenDialog(host, model, &boxes);
        result = model.result;
    } else if (which == "symbol") {
        SymbolModel model;
        log.Line("shown");
        ok = ShowSymbolDialog(host, model, &boxes);
        // A symbol result is either a numeric code, when chosenCode holds one, or a token; the
        // prefix tells the test which.
        result = model.chosenCode ? "code " + std::to_string(*model.chosenCode) : "token " + model.chosenToken;
    } else if (which == "desktop") {
        ChoiceDialogModel model = DesktopDialog();
        log.Line("shown");
        ok = ShowChoiceDialog(host, model, "Desktop Commands", &boxes);
        result = model.result;
    } else if (which == "settitle" || which == "setprogram") {
        WindowSystemWin32 windows(true);
        SpecWindModel model;
        // The same model lists either window titles or programs, and Fill reads the open windows
        // through the window system.
        model.programMode = which == "setprogram";
        model.Fill(windows);
        for (const std::string& item : model.list) log.Line("list %s", item.c_str());
        const std::vector<InstalledProgram> installed = StartMenuShortcuts();
        log.Line("installed %u", static_cast<unsigned>(installed.size()));
        log.Line("shown");
        ok = ShowSpecWind(host, model, windows, &boxes, &installed);
        result = model.chosen + (model.onTop ? " (on top)" : " (running)");
    } else {
        // An unknown name ends here with no result line.
        return 2;
    }
    // The result is logged only on acceptance, because the model's result is not read back after a
    // cancel.
    if (ok)
        log.Line("result %s", result.c_str());
    else
        log.Line("cancel");
    // This checks that the modal dialog gave its owner back enabled.
    log.Line("host enabled=%d", IsWindowEnabled(host) ? 1 : 0);
    DestroyWindow(host);
    return 0;
}
