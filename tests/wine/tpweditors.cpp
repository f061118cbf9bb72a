// Opens one macro of a macro file in the script editor or the keystroke editor over a small host
// window, as the main window does, and stores it when saved; for the Windows-side tests.
//   tpweditors.exe <log file> <macro file> <record number> script|keys [typekey <name>]
// Record number 0 opens a new macro. Log lines: "shown", "box <title>: <text>" for every message,
// then "saved <0|1> written <0|1>" and "host enabled=<0|1>".
#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/clock_win32.h"
#include "core/display_scale_win32.h"
#include "core/settings.h"
#include "core/short_string.h"
#include "core/window_system_win32.h"
#include "editor/dialog_view_win32.h"
#include "editor/editors.h"
#include "fakes/fake_hook_library.h"
#include "line_log.h"
#include "storage/icon_store_win32.h"
#include "storage/macro_file.h"
#include "storage/macro_record_fields.h"
#include "storage/std_file_access.h"

namespace {

// This forwards each message to the log before showing it. It holds the log by reference, so the
// log must outlive it.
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

// It uses its own class name, and like CreateHost it returns null if registration fails.
HWND CreateHost() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = "TpwEditorHost";
    if (RegisterClassA(&wc) == 0) return nullptr;
    HWND host = CreateWindowExA(0, "TpwEditorHost", "TPW Editor Host", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr,
                                nullptr, wc.hInstance, nullptr);
    if (host != nullptr) ShowWindow(host, SW_SHOW);
    return host;
}

// For example, "C:\tpw\tpweditors.exe" gives "C:\tpw". A path that fills the whole buffer may be
// truncated, so it is treated as empty, and an empty path comes back empty because find_last_of
// returns npos.
std::string ProgramFolder() {
    char module[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, module, MAX_PATH);
    std::string path(module, length < MAX_PATH ? length : 0);
    return path.substr(0, path.find_last_of('\\'));
}

}  // namespace

// There must be at least four arguments. typekey takes effect only with its name as the sixth;
// with "typekey" alone the request keeps its default type.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (__argc < 5) return 2;
    LineLog log(__argv[1]);
    const std::string path = __argv[2];
    // atoi gives 0 for text that is not a number, and any value of 0 or less opens a new macro.
    const int k = std::atoi(__argv[3]);
    const std::string which = __argv[4];
    EditRequest request;
    request.existing = k > 0;
    request.hotKeyName = "Ctrl+Alt+Shift+R";
    if (__argc >= 7 && std::string(__argv[5]) == "typekey") {
        request.type = ActivationType::TypeKey;
    }
    const HWND host = CreateHost();
    if (host == nullptr) {
        log.Line("failed host window");
        return 1;
    }
    auto table = std::make_unique<ActivationTable>();
    auto settings = std::make_unique<Settings>();
    WriteShortString(settings->CurrentFile, path);
    FakeHookLibrary hooks;
    LoggedBoxes boxes(log);
    SystemClock clock;
    const std::string folder = ProgramFolder();
    Win32IconStore icons(folder);
    StdFileAccess files;
    MacroFile file(*table, *settings, hooks, clock, icons, files);
    // A load failure exits with 1 before "shown" is logged, so the test can tell it apart from a
    // cancelled editor.
    if (file.LoadMacroFile(path) != LoadStatus::Loaded) {
        log.Line("failed load");
        return 1;
    }
    WindowSystemWin32 windows(true);
    PathChecksWin32 paths;
    EditorServices services;
    services.paths = &paths;
    services.boxes = &boxes;
    services.settings = settings.get();
    services.windows = &windows;
    services.clock = &clock;
    services.programFolder = folder;
    services.scale = ScreenDisplayScale();
    // The editors report turning their keyboard hook on and off through this callback, and the
    // test reads those reports from the log.
    services.keyboardHook = [&log](bool on) { log.Line("keyboard hook %s", on ? "on" : "off"); };
    LocalFileClaim claim;
    MacroRecord record{};
    SetHotKeyCode(record, request.type == ActivationType::TypeKey ? 20000 : 30000);
    // For a new TypeKey macro, the name given on the command line goes straight into the blank
    // record.
    if (request.type == ActivationType::TypeKey) WriteShortString(record.TypeKeyText, __argv[6]);
    log.Line("shown");
    EditOutcome outcome;
    // An existing TypeKey macro is read first and its TypeKeyText replaced. The editor is then
    // shown directly, with storing done by request.store, so written simply mirrors saved here.
    if (request.type == ActivationType::TypeKey && k > 0) {
        // The stored macro with the TypeKey given here, as a caller hands it over.
        if (!file.ReadRecord(k, record)) {
            log.Line("failed read");
            return 1;
        }
        WriteShortString(record.TypeKeyText, __argv[6]);
        const OpenedMacro opened = OpenedAs(k, record);
        // Everything is captured by reference. file, claim, opened and boxes all live until
        // WinMain returns, which outlasts the modal editor call.
        request.store = [&](MacroRecord& edited) { return StoreEditedMacro(file, claim, opened, edited, boxes); };
        outcome.saved = which == "keys" ? ShowKeystrokeEditor(host, services, request, record)
                                        : ShowScriptEditor(host, services, request, record);
        outcome.written = outcome.saved;
    } else {
        // Record number -1 tells these calls to create a new macro; otherwise they load and store
        // record k themselves.
        outcome = which == "keys" ? EditInKeystrokeEditor(host, services, file, claim, k > 0 ? k : -1, request, record)
                                  : EditInScriptEditor(host, services, file, claim, k > 0 ? k : -1, request, record);
    }
    log.Line("saved %d written %d", outcome.saved ? 1 : 0, outcome.written ? 1 : 0);
    // This checks that the editor gave its owner window back enabled.
    log.Line("host enabled=%d", IsWindowEnabled(host) ? 1 : 0);
    DestroyWindow(host);
    return 0;
}
