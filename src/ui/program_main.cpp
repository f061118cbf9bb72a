// The process: one instance, its named objects, the settings, the main window's life.
#include <windows.h>

#include <memory>
#include <string>

#include "core/command_line.h"
#include "core/file_exists_win32.h"
#include "core/file_locations_win32.h"
#include "storage/profile_store_win32.h"
#include "core/settings_file.h"
#include "core/short_string.h"
#include "core/unique_handle_win32.h"
#include "storage/std_file_access.h"
#include "ui/app_state.h"
#include "ui/forwarding_win32.h"
#include "ui/main_window.h"
#include "ui/named_objects_win32.h"
#include "ui/startup_failure_win32.h"

namespace {

UniqueKernelHandle CreatePageFileMapping(const char* name, DWORD size) {
    return UniqueKernelHandle(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name));
}

std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    const auto slash = folder.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
}

// The marker is created once and its "already exists" answer decides: two starts in quick
// succession cannot both find it missing and both become the first instance.
UniqueKernelHandle CreateInstanceMarker(bool& alreadyRunning) {
    UniqueKernelHandle marker = CreatePageFileMapping(kInstanceMarkerName, kInstanceMarkerSize);
    alreadyRunning = marker && GetLastError() == ERROR_ALREADY_EXISTS;
    if (marker && !alreadyRunning) {
        UniqueMapView view(MapViewOfFile(marker.get(), FILE_MAP_WRITE, 0, 0, 0));
    }
    return marker;
}

// The first instance may still be starting: its main window must exist to hear us.
void WaitForFirstInstanceWindow() {
    constexpr DWORD kLongestWaitMs = 15000;
    const DWORD start = GetTickCount();
    while (!FindWindowA(kMainWindowClassName, nullptr) && GetTickCount() - start < kLongestWaitMs) Sleep(50);
}

int RunProgram(int showCmd) {
    AppState app;
    app.appDir = ProgramFolder();
    app.commandLine = GetCommandLineA();
    app.args = SplitArguments(app.commandLine);
    app.showCmd = showCmd;

    UniqueKernelHandle tableMapping = CreatePageFileMapping(kTableMappingName, sizeof(ActivationTable));
    if (!tableMapping) FailStartup(kMapCreateFailed);
    app.table = std::make_unique<ActivationTable>();

    UniqueKernelHandle mutexes[3];
    for (int i = 0; i < 3; ++i) {
        mutexes[i].reset(CreateMutexA(nullptr, FALSE, kMutexNames[i]));
        if (!mutexes[i]) FailStartup(kMutexFailed);
    }

    app.settings = std::make_unique<Settings>();
    const FolderFacts folders = SystemFolderFacts(app.appDir);
    if (!PrepareFileLocations(folders, app.places))
        MessageBoxA(nullptr,
                    ("The folder \"" + ChooseFileLocations(folders).dataDir +
                     "\" could not be created.  Settings and macros are kept beside the program.")
                        .c_str(),
                    "Warning", MB_OK | MB_ICONWARNING);
    // "Load in Icon" copies a chosen icon into this folder; without it every choice fails. A
    // folder that cannot be made (a read-only program folder) only costs the icons.
    const std::string iconsFolder = app.appDir + "\\Icons";
    if (!CreateDirectoryA(iconsFolder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        OutputDebugStringA(("Tapwright: the folder " + iconsFolder + " could not be created\n").c_str());
    StdFileAccess settingsFiles;
    PrivateProfileStore profile(app.places.settingsFile, settingsFiles);
    LoadSettings(profile, SettingsLoadContext{app.places.dataDir, FileExists}, *app.settings, app.fonts);
    const std::string currentFile = ReadShortString(app.settings->CurrentFile);
    WriteShortString(app.settings->CurrentFile, MigrateMacroFile(app.places, folders, currentFile));
    // Network mode's sync file is attached when the main window has its services.
    ScanStartSwitches(app.args, *app.settings);

    MainWindow mainWindow(app, profile);
    if (!mainWindow.Create()) return 1;
    return mainWindow.RunMessageLoop();
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCmd) {
    bool alreadyRunning = false;
    UniqueKernelHandle instanceMarker = CreateInstanceMarker(alreadyRunning);
    if (alreadyRunning) {
        WaitForFirstInstanceWindow();
        ForwardCommandLine(GetCommandLineA());
        return 0;
    }
    return RunProgram(showCmd);
}
