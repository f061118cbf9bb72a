/*
 * Declares the Win32 WindowSystem. A flag given at construction picks one of two process back
 * ends, and from then on Processes and ProgramOfWindow branch on it. On NT, names come from
 * NtProcessName, which tries the module-list route and then the image-name route; otherwise they
 * come from the tool-help snapshot. The function-pointer types let the program call exports it
 * does not link against.
 */
#pragma once
// The desktop through user32 and the process list through PSAPI (Windows NT) or the
// tool-help snapshot (Windows 95/98), both bound at run time.
#include <windows.h>
#include <tlhelp32.h>

#include <string>
#include <vector>

#include "core/unique_handle_win32.h"
#include "core/window_system.h"

class WindowSystemWin32 : public WindowSystem {
public:
    // Loads "PSAPI.DLL" on NT, else takes the snapshot functions of "KERNEL32.DLL";
    // the library stays loaded for the object's life.
    explicit WindowSystemWin32(bool isNT);

    WindowId Foreground() override;
    std::string WindowTitle(WindowId window) override;
    bool WindowRect(WindowId window, Rect& rect) override;
    std::vector<WindowId> TopLevelWindows() override;
    WindowId TopLevelOf(WindowId window) override;
    bool IsWindowVisible(WindowId window) override;
    bool IsIconic(WindowId window) override;
    void RestoreWindow(WindowId window) override;
    void SetForeground(WindowId window) override;
    void FocusHandOver(WindowId window, bool attachInput) override;

    Point ScreenSize() override;
    Point CursorPos() override;
    void SetCursorPos(Point p) override;
    bool CaretScreenPos(Point& p) override;

    std::string ProgramOfWindow(WindowId window) override;
    std::vector<std::string> RunningPrograms() override;
    WindowId FindTopLevelByTitle(const std::string& title) override;
    std::uint32_t ProcessIdOfWindow(WindowId window) override;
    std::vector<ProcessEntry> Processes() override;

private:
    using EnumProcessesFn = BOOL(WINAPI*)(DWORD*, DWORD, DWORD*);
    using EnumProcessModulesFn = BOOL(WINAPI*)(HANDLE, HMODULE*, DWORD, DWORD*);
    using GetModuleBaseNameFn = DWORD(WINAPI*)(HANDLE, HMODULE, LPSTR, DWORD);
    using QueryImageNameFn = BOOL(WINAPI*)(HANDLE, DWORD, LPSTR, PDWORD);
    using CreateSnapshotFn = HANDLE(WINAPI*)(DWORD, DWORD);
    using Process32Fn = BOOL(WINAPI*)(HANDLE, PROCESSENTRY32*);

    // Private helpers used only by the overrides. Each one returns an empty result when a function
    // pointer it needs is null.
    void WaitUntilForeground(HWND target);
    std::string NtProcessName(DWORD processId);
    std::string ModuleProcessName(DWORD processId);
    std::string ImageProcessName(DWORD processId);
    std::vector<ProcessEntry> NtProcesses();
    std::vector<ProcessEntry> SnapshotProcesses();

    // Fixed at construction; it picks the route taken by Processes and ProgramOfWindow.
    bool isNT_;
    // Holds PSAPI on NT, or an extra KERNEL32 reference otherwise. The bound pointers point into
    // this library, so it must stay loaded while they are in use.
    UniqueHmodule library_;
    EnumProcessesFn enumProcesses_ = nullptr;
    EnumProcessModulesFn enumProcessModules_ = nullptr;
    GetModuleBaseNameFn getModuleBaseName_ = nullptr;
    QueryImageNameFn queryImageName_ = nullptr;  // Vista and later
    CreateSnapshotFn createSnapshot_ = nullptr;
    Process32Fn process32First_ = nullptr;
    Process32Fn process32Next_ = nullptr;
};
