/*
 * Implements WindowSystem with user32 calls for windows, the cursor and the caret. Processes are
 * read through functions looked up at run time: PSAPI enumeration plus an image-name query on NT,
 * and the tool-help snapshot otherwise. The constructor binds these pointers once. Each process
 * query tests its pointers for null and returns an empty result when one is missing. Window ids
 * become HWNDs through ToHwnd and FromHwnd at every call, and process names come back as
 * upper-cased file names so they compare with UpperCase text.
 */
#include "core/window_system_win32.h"

#include <cstring>
#include <new>

#include "core/text_case.h"

namespace {

// The process-id list of the NT path holds at most this many ids.
constexpr DWORD kMaxProcessIds = 500;

// Turns GetProcAddress's FARPROC into the typed pointer by copying its bytes; the static_assert
// keeps the two the same size. A null module or a missing export yields nullptr.
template <typename Fn>
Fn BindProc(HMODULE module, const char* name) {
    static_assert(sizeof(Fn) == sizeof(FARPROC));
    Fn fn = nullptr;
    if (module == nullptr) return fn;
    const FARPROC proc = ::GetProcAddress(module, name);
    std::memcpy(&fn, &proc, sizeof fn);
    return fn;
}

std::string Upper(const std::string& text) { return UpperCase(text); }

// Returns everything after the last backslash, and a path with none comes back whole. For example,
// "C:\\APP\\EDIT.EXE" gives "EDIT.EXE".
std::string FilePart(const char* path) {
    const char* slash = std::strrchr(path, '\\');
    return slash != nullptr ? slash + 1 : path;
}

// EnumWindows callback, where `param` is the result vector. An exception must not unwind through
// the system's callback, so it is caught here, and FALSE stops the enumeration with the windows
// gathered so far.
BOOL CALLBACK CollectTopLevelWindow(HWND window, LPARAM param) noexcept {
    try {
        reinterpret_cast<std::vector<WindowId>*>(param)->push_back(FromHwnd(window));
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

// Joins the input processing of two threads for the life of the guard.
class ScopedThreadAttach {
public:
    // Attaches only when both thread ids are known and they differ. `attached_` records whether
    // the call succeeded, so the destructor detaches only an attachment that was made.
    ScopedThreadAttach(DWORD from, DWORD to) noexcept
        : from_(from), to_(to), attached_(from != 0 && to != 0 && from != to && ::AttachThreadInput(from, to, TRUE)) {}
    ~ScopedThreadAttach() {
        if (attached_) ::AttachThreadInput(from_, to_, FALSE);
    }
    ScopedThreadAttach(const ScopedThreadAttach&) = delete;
    ScopedThreadAttach& operator=(const ScopedThreadAttach&) = delete;

private:
    DWORD from_, to_;
    bool attached_;
};

// Returns 0 for a null window, which ScopedThreadAttach treats as nothing to attach.
DWORD ThreadOf(HWND window) { return window != nullptr ? ::GetWindowThreadProcessId(window, nullptr) : 0; }

}  // namespace

// On NT the image-name query comes from KERNEL32 through GetModuleHandle, which takes no
// reference; it stays null where that export is absent.
WindowSystemWin32::WindowSystemWin32(bool isNT) : isNT_(isNT) {
    if (isNT_) {
        library_.reset(::LoadLibraryA("PSAPI.DLL"));
        enumProcesses_ = BindProc<EnumProcessesFn>(library_.get(), "EnumProcesses");
        enumProcessModules_ = BindProc<EnumProcessModulesFn>(library_.get(), "EnumProcessModules");
        getModuleBaseName_ = BindProc<GetModuleBaseNameFn>(library_.get(), "GetModuleBaseNameA");
        queryImageName_ = BindProc<QueryImageNameFn>(::GetModuleHandleA("KERNEL32.DLL"), "QueryFullProcessImageNameA");
        return;
    }
    // LoadLibrary adds a reference that library_ holds, so the bound snapshot functions stay valid
    // for the object's life.
    library_.reset(::LoadLibraryA("KERNEL32.DLL"));
    createSnapshot_ = BindProc<CreateSnapshotFn>(library_.get(), "CreateToolhelp32Snapshot");
    process32First_ = BindProc<Process32Fn>(library_.get(), "Process32First");
    process32Next_ = BindProc<Process32Fn>(library_.get(), "Process32Next");
}

//--- windows

WindowId WindowSystemWin32::Foreground() { return FromHwnd(::GetForegroundWindow()); }

// The buffer is sized from GetWindowTextLength plus one for the terminator, then cut to what
// GetWindowText actually copied, because the title can change between the two calls. A zero length
// or a failed copy gives an empty string.
std::string WindowSystemWin32::WindowTitle(WindowId window) {
    const HWND hwnd = ToHwnd(window);
    const int length = ::GetWindowTextLengthA(hwnd);
    if (length <= 0) return {};
    std::string title(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = ::GetWindowTextA(hwnd, title.data(), length + 1);
    title.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return title;
}

bool WindowSystemWin32::WindowRect(WindowId window, Rect& rect) {
    RECT r;
    if (!::GetWindowRect(ToHwnd(window), &r)) return false;
    rect = {r.left, r.top, r.right, r.bottom};
    return true;
}

// The vector fills in the order EnumWindows reports the windows, which is the Z order the
// interface promises.
std::vector<WindowId> WindowSystemWin32::TopLevelWindows() {
    std::vector<WindowId> windows;
    ::EnumWindows(CollectTopLevelWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

WindowId WindowSystemWin32::TopLevelOf(WindowId window) {
    if (window == 0) return 0;
    // GA_ROOT walks the parent chain up to the top-level window.
    return FromHwnd(::GetAncestor(ToHwnd(window), GA_ROOT));
}

bool WindowSystemWin32::IsWindowVisible(WindowId window) { return ::IsWindowVisible(ToHwnd(window)) != FALSE; }

bool WindowSystemWin32::IsIconic(WindowId window) { return ::IsIconic(ToHwnd(window)) != FALSE; }

void WindowSystemWin32::RestoreWindow(WindowId window) { ::ShowWindow(ToHwnd(window), SW_RESTORE); }

void WindowSystemWin32::SetForeground(WindowId window) { ::SetForegroundWindow(ToHwnd(window)); }

// Attaching is needed only on Windows 98/ME, where a background process may not
// take the foreground otherwise; elsewhere (and under Wine) it can leave no
// foreground window at all, so the plain call is used.
void WindowSystemWin32::FocusHandOver(WindowId window, bool attachInput) {
    const HWND target = ToHwnd(window);
    if (!attachInput) {
        ::SetForegroundWindow(target);
    } else {
        // Two attachments: this thread to the current foreground thread, and the target's thread
        // to this one, so SetFocus can reach another thread's window. Both guards detach at the
        // end of this block, before the wait.
        const DWORD own = ::GetCurrentThreadId();
        const ScopedThreadAttach toForeground(own, ThreadOf(::GetForegroundWindow()));
        const ScopedThreadAttach targetToOwn(ThreadOf(target), own);
        ::SetFocus(target);
        ::SetForegroundWindow(target);
    }
    // Both branches wait, so the caller's following keystrokes reach the target.
    WaitUntilForeground(target);
}

// The keystrokes that follow a hand-over go to whatever is in front when they arrive: give
// the switch (asynchronous under Wine) a moment to complete. A window that never comes to
// the front costs a quarter of a second, not the keystrokes.
void WindowSystemWin32::WaitUntilForeground(HWND target) {
    constexpr DWORD kLongestWaitMs = 250;
    // The loop compares against the target's root window, because a child is never the foreground
    // window itself, and it stops at once if the target is destroyed. The unsigned tick difference
    // stays right across the counter's wrap.
    const DWORD start = ::GetTickCount();
    while (::IsWindow(target) && ::GetForegroundWindow() != ::GetAncestor(target, GA_ROOT) &&
           ::GetTickCount() - start < kLongestWaitMs)
        ::Sleep(5);
}

//--- screen, cursor, caret

Point WindowSystemWin32::ScreenSize() { return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

Point WindowSystemWin32::CursorPos() {
    POINT p{0, 0};
    ::GetCursorPos(&p);
    return {p.x, p.y};
}

void WindowSystemWin32::SetCursorPos(Point p) { ::SetCursorPos(p.x, p.y); }

bool WindowSystemWin32::CaretScreenPos(Point& p) {
    GUITHREADINFO info;
    std::memset(&info, 0, sizeof info);
    // GetGUIThreadInfo requires cbSize to be set. The caret rectangle it returns is in the caret
    // window's client coordinates, which ClientToScreen then converts to screen coordinates.
    info.cbSize = sizeof info;
    const DWORD thread = ThreadOf(::GetForegroundWindow());
    if (thread == 0 || !::GetGUIThreadInfo(thread, &info) || info.hwndCaret == nullptr) return false;
    POINT caret{info.rcCaret.left, info.rcCaret.top};
    if (!::ClientToScreen(info.hwndCaret, &caret)) return false;
    p = {caret.x, caret.y};
    return true;
}

//--- processes

std::string WindowSystemWin32::ProgramOfWindow(WindowId window) {
    // On NT the name is read from the process itself. Otherwise the whole snapshot is walked to
    // find the matching id.
    const DWORD processId = ProcessIdOfWindow(window);
    if (processId == 0) return {};
    if (isNT_) return NtProcessName(processId);
    for (const ProcessEntry& process : SnapshotProcesses())
        if (process.id == processId) return process.name;
    return {};
}

std::vector<std::string> WindowSystemWin32::RunningPrograms() {
    std::vector<std::string> names;
    // Only the names are kept, so a program that runs twice appears twice.
    for (ProcessEntry& process : Processes()) names.push_back(std::move(process.name));
    return names;
}

WindowId WindowSystemWin32::FindTopLevelByTitle(const std::string& title) {
    return FromHwnd(::FindWindowA(nullptr, title.c_str()));
}

std::uint32_t WindowSystemWin32::ProcessIdOfWindow(WindowId window) {
    DWORD processId = 0;
    // GetWindowThreadProcessId returns 0 for an invalid window, and 0 is the "unknown" id that
    // ProgramOfWindow tests.
    if (window == 0 || ::GetWindowThreadProcessId(ToHwnd(window), &processId) == 0) return 0;
    return processId;
}

std::vector<ProcessEntry> WindowSystemWin32::Processes() { return isNT_ ? NtProcesses() : SnapshotProcesses(); }

// The base name of the process's first module, upper-cased; "" when the process
// cannot be opened for query and read access (system processes, other users).
std::string WindowSystemWin32::NtProcessName(DWORD processId) {
    // The module route is tried first; the image-name route runs only when it yields nothing.
    if (std::string name = ModuleProcessName(processId); !name.empty()) return name;
    return ImageProcessName(processId);
}

std::string WindowSystemWin32::ModuleProcessName(DWORD processId) {
    if (enumProcessModules_ == nullptr || getModuleBaseName_ == nullptr) return {};
    const UniqueKernelHandle process(::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    if (!process) return {};
    HMODULE firstModule = nullptr;
    DWORD needed = 0;
    // Asks for just one module, since the buffer holds a single HMODULE; the first module listed
    // is the executable's, and `needed` is ignored.
    if (!enumProcessModules_(process.get(), &firstModule, sizeof firstModule, &needed)) return {};
    char name[MAX_PATH];
    const DWORD length = getModuleBaseName_(process.get(), firstModule, name, MAX_PATH);
    // A length of MAX_PATH or more is taken as failure and gives an empty name; the 0 from a
    // failed call also gives an empty name.
    return Upper(std::string(name, length < MAX_PATH ? length : 0));
}

// Reading another process's module list fails for a 64-bit process seen from our 32-bit one,
// and now and then for a process whose loader is busy; the image name needs neither.
std::string WindowSystemWin32::ImageProcessName(DWORD processId) {
    if (queryImageName_ == nullptr) return {};
    // Asks only for limited query rights, which is less than the query-and-read access the module
    // route needs.
    const UniqueKernelHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!process) return {};
    char path[MAX_PATH];
    DWORD length = MAX_PATH;
    // `length` is in and out: the buffer size going in, the number of characters written coming
    // out.
    if (!queryImageName_(process.get(), 0, path, &length) || length >= MAX_PATH) return {};
    const std::string full(path, length);
    // When the path has no separator, find_last_of returns npos, and npos + 1 wraps to 0, so the
    // whole name is kept.
    return Upper(full.substr(full.find_last_of("\\/") + 1));
}

std::vector<ProcessEntry> WindowSystemWin32::NtProcesses() {
    std::vector<ProcessEntry> list;
    if (enumProcesses_ == nullptr) return list;
    // The fixed buffer caps what EnumProcesses reports at kMaxProcessIds ids.
    DWORD ids[kMaxProcessIds];
    DWORD bytes = 0;
    if (!enumProcesses_(ids, sizeof ids, &bytes)) return list;
    // EnumProcesses reports bytes rather than a count, so 40 bytes is 10 ids.
    const DWORD count = bytes / sizeof(DWORD);
    for (DWORD i = 0; i < count && i < kMaxProcessIds; ++i) {
        std::string name = NtProcessName(ids[i]);
        // Processes whose name cannot be read come back empty and are left out, as the interface
        // states.
        if (!name.empty()) list.push_back({ids[i], std::move(name)});
    }
    return list;
}

std::vector<ProcessEntry> WindowSystemWin32::SnapshotProcesses() {
    std::vector<ProcessEntry> list;
    if (createSnapshot_ == nullptr || process32First_ == nullptr || process32Next_ == nullptr) return list;
    // The snapshot fails as INVALID_HANDLE_VALUE, so it is held by UniqueFile, whose traits test
    // for that value.
    const UniqueFile snapshot(createSnapshot_(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return list;
    PROCESSENTRY32 entry;
    std::memset(&entry, 0, sizeof entry);
    // dwSize must be set before Process32First; it stays set for every following Process32Next
    // call.
    entry.dwSize = sizeof entry;
    for (BOOL more = process32First_(snapshot.get(), &entry); more; more = process32Next_(snapshot.get(), &entry)) {
        // Puts a terminator at the end of the buffer before FilePart searches the string.
        entry.szExeFile[MAX_PATH - 1] = '\0';
        // szExeFile may hold a path, so FilePart keeps only the file name.
        std::string name = Upper(FilePart(entry.szExeFile));
        if (!name.empty()) list.push_back({entry.th32ProcessID, std::move(name)});
    }
    return list;
}
