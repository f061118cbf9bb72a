#include "ui/main_window.h"

#include <commctrl.h>
#include <ole2.h>

#include <cstring>

#include "core/display_scale_win32.h"
#include "core/file_exists_win32.h"
#include "core/hook_library.h"
#include "core/settings_file.h"
#include "core/short_string.h"
#include "core/text_case.h"
#include "core/unique_handle_win32.h"
#include "core/work_area.h"
#include "dialogs/key_remapping.h"
#include "dialogs/macro_command_texts.h"
#include "ui/named_objects_win32.h"
#include "ui/program_services.h"
#include "ui/resource_ids.h"
#include "ui/startup_failure_win32.h"
#include "win32/modal_loop.h"
#include "win32/window_proc.h"

namespace {


void StoreLe32At(void* area, std::size_t offset, std::uint32_t value) {
    std::uint8_t bytes[4];
    StoreLe32(bytes, value);
    std::memcpy(static_cast<std::uint8_t*>(area) + offset, bytes, 4);
}

std::string CurrentDirectoryWithoutSlash() {
    char dir[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, dir);
    std::string s(dir);
    if (s.size() > 1 && (s.back() == '\\' || s.back() == '/')) s.pop_back();
    return s;
}

bool BrowserIsModern() {
    UniqueHkey key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Internet Explorer", 0, KEY_READ, key.put()) !=
        ERROR_SUCCESS)
        return false;
    char version[64] = {};
    DWORD size = sizeof version - 1;
    const bool read = RegQueryValueExA(key.get(), "Version", nullptr, nullptr, reinterpret_cast<BYTE*>(version),
                                       &size) == ERROR_SUCCESS;
    return read && std::atoi(version) > 3;
}

}  // namespace

MainWindow::MainWindow(AppState& app, ProfileStore& profile) : app_(app), profile_(profile) {}

MainWindow::~MainWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
}

namespace {

// A place in workspace coordinates (as GetWindowPlacement gives it) moved onto the work
// area of the monitor nearest to it: the screen it was saved on may be gone or smaller.
RECT VisiblePlace(const RECT& workspacePlace) {
    MONITORINFO primary{};
    primary.cbSize = sizeof primary;
    const HMONITOR primaryMonitor = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    if (primaryMonitor == nullptr || !GetMonitorInfoA(primaryMonitor, &primary)) return workspacePlace;
    // Workspace coordinates start at the primary work area's corner.
    const LONG dx = primary.rcWork.left - primary.rcMonitor.left, dy = primary.rcWork.top - primary.rcMonitor.top;
    RECT screen = workspacePlace;
    OffsetRect(&screen, dx, dy);
    MONITORINFO nearest{};
    nearest.cbSize = sizeof nearest;
    const HMONITOR monitor = MonitorFromRect(&screen, MONITOR_DEFAULTTONEAREST);
    if (monitor == nullptr || !GetMonitorInfoA(monitor, &nearest)) return workspacePlace;
    const Rect work{nearest.rcWork.left, nearest.rcWork.top, nearest.rcWork.right, nearest.rcWork.bottom};
    const Rect placed = KeepOnWorkArea(Rect{screen.left, screen.top, screen.right, screen.bottom}, work);
    RECT result{placed.left, placed.top, placed.right, placed.bottom};
    OffsetRect(&result, -dx, -dy);
    return result;
}

}  // namespace

bool MainWindow::Create() {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProcOf<MainWindow>;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hIcon = LoadIconA(wc.hInstance, "MAINICON");
    wc.hIconSm = wc.hIcon;
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kMainWindowClassName;
    if (!RegisterWindowClassOnce(wc)) return false;

    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);

    const Settings& s = *app_.settings;
    // The size is kept in 96-DPI units, the place in screen pixels.
    const DisplayScale scale = ScreenDisplayScale();
    const int width = scale.Px(s.MainWidth), height = scale.Px(s.MainHeight);
    HWND hwnd =
        CreateWindowExA(WS_EX_APPWINDOW, kMainWindowClassName, kProgramTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                        s.MainLeft, s.MainTop, width, height, nullptr, nullptr, wc.hInstance, this);
    if (!hwnd) return false;
    // The place was saved from GetWindowPlacement, in workspace coordinates: give it back
    // the same way, or the window creeps when the taskbar is at the top or the left.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    placement.showCmd = SW_HIDE;
    placement.rcNormalPosition = VisiblePlace(RECT{s.MainLeft, s.MainTop, s.MainLeft + width, s.MainTop + height});
    SetWindowPlacement(hwnd, &placement);

    if (!InTrayOrHiddenMode()) ShowWindow(hwnd_, initialShowCmd_);
    return true;
}

int MainWindow::RunMessageLoop() {
    RunProgramLoop([this](MSG& msg) { return OnPageKey(msg); });
    return 0;
}

bool MainWindow::InTrayOrHiddenMode() const { return InTrayOrHidden(*app_.settings); }

// Window creation, in the order the shared objects and the hook library expect.
bool MainWindow::FormCreate() {
    Settings& settings = *app_.settings;
    // The system's flags are needed by the collaborators built first; they are only acted on below.
    os_ = QueryOsFlags();
    services_ = std::make_unique<ProgramServices>(app_, *this, os_);

    // Before anything below can handle messages: a second start may already be talking.
    forwardMessage_ = RegisterWindowMessageA(kForwardMessageName);
    taskbarCreatedMessage_ = RegisterWindowMessageA("TaskbarCreated");
    if (!SetWindowSubclass(hwnd_, ForwardReceiverProc, 1, reinterpret_cast<DWORD_PTR>(this)))
        FailStartup(kForwardingFailed);

    LoadCurrentMacroFile();

    if (!os_.hooksSupported) settings.UseTray = 0;
    CreateMainMenu();

    if (!CreateHookAreas()) return false;
    StartNetworkAndRemap();

    services_->Dispatch().SetLastForegrounds(FromHwnd(hwnd_));
    PublishInitialTable();

    initialShowCmd_ = InitialShowCommand();
    startDir_ = CurrentDirectoryWithoutSlash();

    hideOnFirstPaint_ = browseMode_ = strictBrowseMode_ = startNicknameGiven_ = false;
    startNickname_.clear();
    ProcessArguments();
    StartAutoSync();  // "/N" and "/S" may have switched it on

    // After the initial publication, which clears the library's idle watch.
    services_->StartScheduler();
    services_->StartStartupTimer(startNicknameGiven_ ? startNickname_ : std::string());

    trayIcon_ = std::make_unique<TrayIcon>(hwnd_, kIdleTrayIconId, kTrayCallbackMessage);
    programIcon_ = LoadIconA(GetModuleHandleA(nullptr), "MAINICON");
    runningIcon_ = LoadIconA(GetModuleHandleA(nullptr), "RUNICON");
    trayIcon_->Set(programIcon_, kProgramTitle);
    CheckMenuItem(GetMenu(hwnd_), IDM_SHOW_DATE, settings.ShowDate ? MF_CHECKED : MF_UNCHECKED);
    CheckMenuItem(GetMenu(hwnd_), IDM_DISABLE_SCREEN_SAVER, settings.DisableScreenSaver ? MF_CHECKED : MF_UNCHECKED);
    if (settings.UseTray) trayIcon_->Show();
    // Popup-menu tray icons are made with the macro file's load.

    CreateMacroList();
    // Browse modes are applied by the list's command states; network sync started above.

    // Hidden in the tray, the window is still found by its caption.
    DoCaption();
    // Process enumeration was bound when the window system was built.
    oleInitialized_ = SUCCEEDED(OleInitialize(nullptr));
    if (!oleInitialized_)
        MessageBoxA(hwnd_, "OLE could not be initialised: commands that use the shell's objects will not work.",
                    "Error", MB_OK | MB_ICONWARNING);
    modernBrowser_ = BrowserIsModern();
    created_ = true;
    // A second start that spoke while this window was still being made is answered now.
    if (forwardPending_) PostMessageA(hwnd_, kForwardDoneMessage, 0, 0);
    return true;
}

// "TWTT1KGR" for key remapping and "TWKR1KGR" for the window hook: the library reads both.
bool MainWindow::CreateHookAreas() {
    const std::uint32_t self = FromHwnd(hwnd_);
    remapMapping_.reset(
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kRemapAreaSize, kRemapAreaName));
    if (!remapMapping_) FailStartup(kMapCreateFailed);
    remapArea_.reset(MapViewOfFile(remapMapping_.get(), FILE_MAP_WRITE, 0, 0, 0));
    if (!remapArea_) FailStartup(kMapViewFailed);
    StoreLe32At(remapArea_.get(), 0, self);
    static_cast<std::uint8_t*>(remapArea_.get())[103] = 0;

    hookWindowMapping_.reset(
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kHookWindowAreaSize, kHookWindowAreaName));
    if (!hookWindowMapping_) FailStartup(kMapCreateFailed);
    hookWindowArea_.reset(MapViewOfFile(hookWindowMapping_.get(), FILE_MAP_WRITE, 0, 0, 0));
    if (!hookWindowArea_) FailStartup(kMapViewFailed);
    StoreLe32At(hookWindowArea_.get(), 0, self);
    StoreLe32At(hookWindowArea_.get(), 8, self);
    StoreLe32At(hookWindowArea_.get(), 12, self);
    const HookId windowHook = services_->Hooks().HookCBT();
    if (windowHook == 0) FailStartup(kWindowHookFailed);
    StoreLe32At(hookWindowArea_.get(), 4, windowHook);
    static_cast<std::uint8_t*>(hookWindowArea_.get())[16] = os_.isNT ? 1 : 0;
    return true;
}

void MainWindow::PublishInitialTable() {
    ActivationTable& t = *app_.table;
    HookLibrary& hooks = services_->Hooks();
    const WindowId self = FromHwnd(hwnd_);

    t.IsNT = os_.isNT ? 1 : 0;
    t.MouseSwapped = GetSystemMetrics(SM_SWAPBUTTON) ? 1 : 0;
    t.CaptureState741 = t.CaptureState771 = t.CaptureState781 = t.CaptureState798 = 0;
    hooks.UpCapture(t);
    hooks.UpInit(t);
    t.IdleWatch = 0;
    hooks.UpIdle(t);
    t.MainWindow = self;
    hooks.UpWindow(t);
    SetSecondWindow(t, self);
    SetCaptureWindow(t, self);
    t.UseSecondWindow = t.UseCaptureWindow = 0;
    hooks.UpWindow2(t);
    SetTopProgram(t, "");
    hooks.UpProg(t);
    t.CaptureOn = 0;
    hooks.UpCaptureOn(t);
    t.MouseWait = t.KeyWait = t.TextWait = t.PlaybackWait = 0;
    hooks.UpWaits(t);
    std::memset(t.RunningPrograms, 0, sizeof t.RunningPrograms);
    SetRunningCount(t, 0);
    hooks.UpProgs(t);
    services_->SetHotKeys();
    const HookId keyboard = hooks.HookKeyboard();
    if (keyboard == 0) FailStartup(kKeyboardHookFailed);
    const HookId mouse = hooks.HookMouse();
    if (mouse == 0) FailStartup(kMouseHookFailed);
    SetKeyboardHook(t, keyboard);
    SetMouseHook(t, mouse);
    hooks.UpKeyHook(t);
    hooks.UpMouseHook(t);
}

void MainWindow::ProcessArguments() {
    for (const std::string& arg : app_.args) {
        const ParamAction action = ProcessParam(arg, *app_.settings);
        switch (action.kind) {
            case ParamAction::Kind::HideOnFirstPaint: hideOnFirstPaint_ = true; break;
            case ParamAction::Kind::BrowseMode: browseMode_ = true; break;
            case ParamAction::Kind::StrictBrowseMode: strictBrowseMode_ = true; break;
            case ParamAction::Kind::OpenFile: OpenMacroFile(action.text); break;
            case ParamAction::Kind::StartNickname:
                startNicknameGiven_ = true;
                startNickname_ = action.text;
                break;
            case ParamAction::Kind::NetworkMode:
                ShowRefusal(services_->Boxes(),
                            services_->Network().AttachSyncFile(ReadShortString(app_.settings->CurrentFile)));
                break;
            case ParamAction::Kind::None: break;
        }
    }
    // The whole line, so that a nickname with blanks survives the splitting into arguments.
    if (startNicknameGiven_) {
        // The same upper case as a forwarded command line gets, so both find the same macro.
        const std::string upper = UpperCase(app_.commandLine);
        startNickname_ = NicknameAfterRunSwitch(upper).value_or("");
        if (startNickname_.size() > 50) startNickname_.resize(50);
    }
}

void MainWindow::OpenMacroFile(const std::string& path) {
    // Cut to what the settings keep, it would name another file, made empty at the load.
    if (path.size() > kMaxMacroFileName) {
        services_->Boxes().Show("Error", kFileNameTooLongText + path);
        return;
    }
    if (!FileExists(path)) return;
    LoadAndShow(LoadOrigin::CommandLine, path);
}

// A script removed, switched on or off or added a macro: later record numbers may have
// moved, so the schedule is armed again and the tray menus are rebuilt from the new list.
void MainWindow::MacroSetChanged() {
    FillList();
    services_->RebuildTimers();
    services_->RebuildMenuTrayIcons();
    DoCaption();
}

// A missing file is created, as the file commands do; the file joins the recent files.
void MainWindow::SwapMacroFile(const std::string& path) { ChangeFile(path, true); }

int MainWindow::InitialShowCommand() const {
    int cmd = app_.showCmd;
    if (cmd == SW_SHOWDEFAULT) {
        STARTUPINFOA info{};
        info.cb = sizeof info;
        GetStartupInfoA(&info);
        if (info.dwFlags & STARTF_USESHOWWINDOW) cmd = info.wShowWindow;
    }
    if (cmd == SW_SHOWMINIMIZED || cmd == SW_MINIMIZE || cmd == SW_SHOWMINNOACTIVE) cmd = SW_MINIMIZE;
    if (cmd == SW_SHOWDEFAULT) cmd = SW_SHOWNORMAL;
    return cmd;
}

void MainWindow::DoCaption() {
    std::string caption = std::string(kProgramTitle) + " (" + captionFileName_ + ")";
    // An empty list must not pass for an empty file: nothing can be changed until it loads.
    if (services_ && !services_->File().Loaded()) caption += "    (File Not Loaded)";
    if (app_.settings->ShowDate) {
        char date[64] = {}, time[64] = {};
        GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, sizeof date);
        GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, time, sizeof time);
        caption += std::string("     ") + date + "  " + time;
    }
    if (strictBrowseMode_)
        caption += "    (Browse All Mode)";
    else if (browseMode_)
        caption += "    (Browse Mode)";
    SetWindowTextA(hwnd_, caption.c_str());
}

// The first time the window becomes visible.
void MainWindow::FormShow() {
    if (firstShowDone_) return;
    firstShowDone_ = true;
    DoCaption();
    FillList();
    services_->Dispatch().SetCapsLockOn((GetKeyState(VK_CAPITAL) & 1) != 0);
    // A first start greets the user with the setup, once the window is up.
    if (app_.settings->FirstUse) PostMessageA(hwnd_, WM_COMMAND, IDM_FIRST_TIME_SETUP, 0);
}

// Shutdown, in the order the hook library and the shared areas need.
void MainWindow::FormClose() {
    // Logging off sends WM_ENDSESSION and may still send WM_CLOSE: the second call finds
    // everything already released.
    if (closing_) return;
    closing_ = true;
    services_->Dispatch().MarkClosing();

    HookLibrary& hooks = services_->Hooks();
    ActivationTable& t = *app_.table;
    hooks.UnHook(KeyboardHookOf(t));
    hooks.UnHook(MouseHookOf(t));
    ReleaseNetworkAndRemap();
    hooks.UnHook(LoadLe32(static_cast<const std::uint8_t*>(hookWindowArea_.get()) + 4));

    hookWindowArea_.reset();
    hookWindowMapping_.reset();
    remapArea_.reset();
    remapMapping_.reset();

    Settings& s = *app_.settings;
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(hwnd_, &placement);
    const RECT& r = placement.rcNormalPosition;
    const DisplayScale scale = ScreenDisplayScale();
    s.MainWidth = scale.Unscaled(r.right - r.left);
    s.MainHeight = scale.Unscaled(r.bottom - r.top);
    s.MainLeft = r.left;
    s.MainTop = r.top;
    SaveSettings(profile_, s, app_.fonts);

    trayIcon_.reset();
    services_->ReleaseIcons();
    if (oleInitialized_) OleUninitialize();
    oleInitialized_ = false;
}
