// Stands in for the program in the Windows-side tests of TPWHOOK.DLL: it imports
// the library as the program does, owns an ActivationTable, and logs every
// message the library posts to its main window or its second window.
//   tpwhost.exe <log file> [window title]
// Commands arrive on standard input, one per line; each is acknowledged in the
// log with "ok <command>" once done (see RunCommand for the list).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "activation/type_key_index.h"
#include "core/messages.h"
#include "empty_hook.h"
#include "hook/hook_library_win32.h"
#include "hook/tpwhook.h"
#include "line_log.h"
#include "storage/activation_table.h"
#include "storage/remap_layout.h"

namespace {

constexpr char kMainClass[] = "TpwHostWindow";
constexpr char kSecondClass[] = "TpwHostSecond";
constexpr char kDefaultTitle[] = "TPW Host";
// Private message that carries one command line to the window thread. Its lParam points at a
// std::string on the reader thread's stack, which stays valid only because the reader delivers it
// with SendMessageA and waits for RunCommand to return.
constexpr UINT kCommandMessage = WM_APP + 1;  // lParam const std::string*

// Maps a library message to its log name by its offset from UM_HOTKEYENTRY, so the table must list
// one name per value, in order, from UM_HOTKEYENTRY through UM_MODIFIERSUP. Anything outside that
// range gives nullptr, and the caller then treats it as an ordinary window message.
const char* MessageName(UINT message) noexcept {
    static const char* const kNames[] = {
        "UM_HOTKEYENTRY", "UM_HOTKEY",     "UM_CAPTURECHAR", "UM_CAPTUREEND",  "UM_ABORT",    "UM_TYPEKEYCHAR",
        "UM_FOREGROUND",  "UM_TRACE",      "UM_CAPSLOCK",    "UM_RUNNICKNAME", "UM_ACTIVITY", "UM_NOTINUSE",
        "UM_PROGRAMS",    "UM_MOUSECLICK", "UM_KEYPRESS",    "UM_TEXTCHAR",    "UM_WAITDONE", "UM_MODIFIERSUP"};
    if (message < UM_HOTKEYENTRY || message > UM_MODIFIERSUP) return nullptr;
    return kNames[message - UM_HOTKEYENTRY];
}

// Raw performance-counter ticks; divide a difference by Frequency() to get seconds, which is why
// every timing line in the log also reports freq.
std::uint64_t Now() noexcept {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<std::uint64_t>(counter.QuadPart);
}

std::uint64_t Frequency() noexcept {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<std::uint64_t>(frequency.QuadPart);
}

// Writes the value low byte first into a four-byte table field; for example 0x00010203 becomes
// {0x03, 0x02, 0x01, 0x00}.
void StoreHandle(std::uint8_t (&field)[4], std::uint32_t value) noexcept {
    for (int i = 0; i < 4; ++i) field[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// One per process: receives the library's messages on its main and second windows, runs the
// commands the reader thread sends, and keeps the ActivationTable that the up commands publish.
class Host {
public:
    // The table is heap-allocated here and zeroed in Create before any field is set.
    explicit Host(const char* logPath) : log_(logPath), table_(std::make_unique<ActivationTable>()) {}

    LineLog& Log() noexcept { return log_; }

    bool Create(HINSTANCE instance, const char* title) noexcept;
    LRESULT HandleMain(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT HandleSecond(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    HWND MainWindow() const noexcept { return main_; }

private:
    void RunCommand(const std::string& line) noexcept;
    bool Publish(const char* what, unsigned long k) noexcept;
    HookId* HandleSlot(const char* kind) noexcept;
    // `asProgram`: with the program's tag, as its playback sends keys; without, as another program's.
    void InjectKey(WORD virtualKey, bool up, bool asProgram = true) noexcept;
    void BenchInject(unsigned long count, WORD virtualKey) noexcept;

    LineLog log_;
    std::unique_ptr<ActivationTable> table_;
    HookLibraryWin32 library_;
    EmptyHook emptyHook_;
    // The program's key-remapping area, for the remap hook.
    UniqueKernelHandle remapMapping_;
    UniqueMapView remapView_;
    HWND main_ = nullptr;
    HWND second_ = nullptr;
    // Ids returned by the library's hook calls, one per hook kind; 0 means not hooked, and a hook
    // command that yields 0 is logged as failed.
    HookId keyboard_ = 0, mouse_ = 0, window_ = 0, swap_ = 0;
};

// The Host pointer passed to CreateWindowExA arrives in WM_NCCREATE and is kept in GWLP_USERDATA.
// Any message that comes before it finds no pointer and goes to DefWindowProcA.
LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    auto* host = reinterpret_cast<Host*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!host) return DefWindowProcA(window, message, wParam, lParam);
    return host->HandleMain(window, message, wParam, lParam);
}

LRESULT CALLBACK SecondProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    auto* host = reinterpret_cast<Host*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!host) return DefWindowProcA(window, message, wParam, lParam);
    return host->HandleSecond(window, message, wParam, lParam);
}

// Both classes are registered from the same structure, with only the procedure and the name
// changed. The second window is never shown, and the main window is shown without taking
// activation.
bool Host::Create(HINSTANCE instance, const char* title) noexcept {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &MainProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kMainClass;
    if (!RegisterClassExA(&windowClass)) return false;
    windowClass.lpfnWndProc = &SecondProc;
    windowClass.lpszClassName = kSecondClass;
    if (!RegisterClassExA(&windowClass)) return false;

    main_ =
        CreateWindowExA(0, kMainClass, title, WS_OVERLAPPEDWINDOW, 20, 20, 260, 120, nullptr, nullptr, instance, this);
    second_ = CreateWindowExA(0, kSecondClass, "TPW Host Second", WS_OVERLAPPED, 20, 160, 200, 80, nullptr, nullptr,
                              instance, this);
    if (!main_ || !second_) return false;
    ShowWindow(main_, SW_SHOWNOACTIVATE);

    // The table as the program starts it: nothing in use, both windows ours.
    std::memset(table_.get(), 0, sizeof(ActivationTable));
    table_->MainWindow = HandleToULong(main_);
    StoreHandle(table_->SecondWindow, HandleToULong(second_));
    StoreHandle(table_->CaptureWindow, HandleToULong(main_));
    // The "ready" line gives the tests both window handles as decimal numbers.
    log_.Line("ready hwnd=%lu second=%lu", HandleToULong(main_), HandleToULong(second_));
    return true;
}

// The two queued cases must be checked before MessageName. Otherwise the notice itself would be
// logged as one UM_TYPEKEYCHAR or UM_CAPTURECHAR line, and the queued entries would never be read.
LRESULT Host::HandleMain(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    // What the library queued is logged as the single messages it stands for.
    if (message == UM_TYPEKEYCHAR && wParam == kTypedEventsWaiting) {
        std::uint32_t w = 0;
        std::int32_t l = 0;
        // Drains the library's queue, writing one log line per entry, until TakeTypedEvent reports
        // that nothing is left.
        while (library_.TakeTypedEvent(w, l))
            log_.Line("msg UM_TYPEKEYCHAR wparam=%lu lparam=%lu", static_cast<unsigned long>(w),
                      static_cast<unsigned long>(l));
        return 0;
    }
    if (message == UM_CAPTURECHAR && lParam == 0) {
        char buffer[256];
        // Reads up to 256 characters per call until TakeCaptured returns 0. Each byte becomes its
        // own line with the notice's wParam, cast through unsigned char so that 0xE9 logs as 233
        // rather than a negative number.
        for (std::size_t n; (n = library_.TakeCaptured(buffer, sizeof buffer)) > 0;)
            for (std::size_t i = 0; i < n; ++i)
                log_.Line("msg UM_CAPTURECHAR wparam=%lu lparam=%lu", static_cast<unsigned long>(wParam),
                          static_cast<unsigned long>(static_cast<unsigned char>(buffer[i])));
        return 0;
    }
    if (const char* name = MessageName(message)) {
        log_.Line("msg %s wparam=%lu lparam=%lu", name, static_cast<unsigned long>(wParam),
                  static_cast<unsigned long>(lParam));
        return 0;
    }
    switch (message) {
        // Runs on the window thread while the reader thread waits in SendMessageA, so commands run
        // strictly one at a time.
        case kCommandMessage: RunCommand(*reinterpret_cast<const std::string*>(lParam)); return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

// The same logging as the main window, with the prefix "second" so the tests can tell which window
// received the message.
LRESULT Host::HandleSecond(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (const char* name = MessageName(message)) {
        log_.Line("second %s wparam=%lu lparam=%lu", name, static_cast<unsigned long>(wParam),
                  static_cast<unsigned long>(lParam));
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Names the command word uses for each hook slot; "cbt" selects window_. Any other name gives
// nullptr, which the callers report as failed.
HookId* Host::HandleSlot(const char* kind) noexcept {
    if (!std::strcmp(kind, "keyboard")) return &keyboard_;
    if (!std::strcmp(kind, "mouse")) return &mouse_;
    if (!std::strcmp(kind, "cbt")) return &window_;
    if (!std::strcmp(kind, "swap")) return &swap_;
    return nullptr;
}

// Each name makes exactly one library Up call with the whole table. Only "item" uses k, truncated
// to 16 bits (65537 becomes 1). An unknown name returns false and the command is logged as failed.
bool Host::Publish(const char* what, unsigned long k) noexcept {
    ActivationTable& t = *table_;
    if (!std::strcmp(what, "init"))
        library_.UpInit(t);
    else if (!std::strcmp(what, "keys"))
        library_.UpKeys(t);
    else if (!std::strcmp(what, "numkeys"))
        library_.UpNumKeys(t);
    else if (!std::strcmp(what, "item"))
        library_.UpItem(t, static_cast<std::uint16_t>(k));
    else if (!std::strcmp(what, "window"))
        library_.UpWindow(t);
    else if (!std::strcmp(what, "window2"))
        library_.UpWindow2(t);
    else if (!std::strcmp(what, "prog"))
        library_.UpProg(t);
    else if (!std::strcmp(what, "progs"))
        library_.UpProgs(t);
    else if (!std::strcmp(what, "inuse"))
        library_.UpInUse(t);
    else if (!std::strcmp(what, "capture"))
        library_.UpCapture(t);
    else if (!std::strcmp(what, "captureon"))
        library_.UpCaptureOn(t);
    else if (!std::strcmp(what, "idle"))
        library_.UpIdle(t);
    else if (!std::strcmp(what, "waits"))
        library_.UpWaits(t);
    else if (!std::strcmp(what, "keyhook"))
        library_.UpKeyHook(t);
    else if (!std::strcmp(what, "mousehook"))
        library_.UpMouseHook(t);
    else
        return false;
    return true;
}

// A single key event; wScan stays 0. dwExtraInfo carries kOwnInputTag when asProgram is set, and 0
// otherwise.
void Host::InjectKey(WORD virtualKey, bool up, bool asProgram) noexcept {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    input.ki.dwExtraInfo = asProgram ? kOwnInputTag : 0;
    SendInput(1, &input, sizeof(INPUT));
}

// The time SendInput takes per key event: under Wine the sender waits while
// every low-level hook handles the event, so this is the round trip the hooks cost.
void Host::BenchInject(unsigned long count, WORD virtualKey) noexcept {
    // Each of count iterations times a press and a release separately, so the log reports count *
    // 2 events with the total and the slowest time in counter ticks. A count of 0 logs zeros.
    std::uint64_t total = 0, maximum = 0;
    for (unsigned long i = 0; i < count; ++i) {
        for (bool up : {false, true}) {
            const std::uint64_t start = Now();
            InjectKey(virtualKey, up);
            const std::uint64_t ticks = Now() - start;
            total += ticks;
            if (ticks > maximum) maximum = ticks;
        }
    }
    log_.Line("bench-inject events=%lu ticks=%llu max=%llu freq=%llu", count * 2,
              static_cast<unsigned long long>(total), static_cast<unsigned long long>(maximum),
              static_cast<unsigned long long>(Frequency()));
}

// Commands:
//   keyinuse <code> <0|1>   macroinuse <0|1>   usesecond <0|1>   mouseswapped <0|1>
//   count <n>   typekeys <0|1>                                                     (table only)
//   typekeyindex <n>    publishes a TypeKey index of n abbreviations ("zq0001"...); 0 publishes none usable
//   up <init|keys|numkeys|item k|window|window2|prog|progs|inuse|capture|captureon|idle|waits|keyhook|mousehook>
//   hook <keyboard|mouse|cbt|swap>   unhook <keyboard|mouse|cbt|swap>
//   sleep <ms>          blocks this, the program's, thread
//   inject <vk>         presses and releases a key through SendInput, tagged as the program's own
//   foreign <vk>        the same without the tag, as another program would inject it
//   timing <on|off|read>            the library's own timing of its callbacks
//   emptyhook <on|off>              the baseline hook of the benchmark; off logs its timing
//   bench-inject <count> <vk>       times SendInput of count presses and releases
//   quit
void Host::RunCommand(const std::string& line) noexcept {
    // At most three words of up to 31 characters each; missing words stay empty. strtoul with base
    // 0 reads them as 0 when empty, hexadecimal after 0x, and octal after a leading 0. For
    // example, "keyinuse 5 1" gives x=5 and y=1.
    char verb[32] = "", a[32] = "", b[32] = "";
    std::sscanf(line.c_str(), "%31s %31s %31s", verb, a, b);
    const unsigned long x = std::strtoul(a, nullptr, 0);
    const unsigned long y = std::strtoul(b, nullptr, 0);
    ActivationTable& t = *table_;
    bool ok = true;
    // A code of kHotKeyCount or more fails this test, matches no later verb, reaches the final
    // else, and is logged as failed. A count above kMaxMacros fails the same way.
    if (!std::strcmp(verb, "keyinuse") && x < kHotKeyCount) {
        t.KeyInUse[x] = static_cast<std::uint8_t>(y);
    } else if (!std::strcmp(verb, "macroinuse")) {
        t.MacroInUse = static_cast<std::uint8_t>(x);
    } else if (!std::strcmp(verb, "usesecond")) {
        t.UseSecondWindow = static_cast<std::uint8_t>(x);
    } else if (!std::strcmp(verb, "mouseswapped")) {
        t.MouseSwapped = static_cast<std::uint8_t>(x);
    } else if (!std::strcmp(verb, "count") && x <= static_cast<unsigned long>(kMaxMacros)) {
        t.Count = static_cast<std::int32_t>(x);
    } else if (!std::strcmp(verb, "typekeys")) {
        t.HasTypeKeys = static_cast<std::uint8_t>(x);
    } else if (!std::strcmp(verb, "typekeyindex")) {
        std::vector<std::string> endings;
        // Abbreviations numbered from 1 up to the smaller of x and kMaxMacros. "%04lu" pads the
        // number, so i=12 gives "zq0012".
        for (unsigned long i = 1; i <= x && i <= static_cast<unsigned long>(kMaxMacros); ++i) {
            char text[16];
            std::snprintf(text, sizeof text, "zq%04lu", i);
            endings.push_back(text);
        }
        TypeKeyIndex index = BuildTypeKeyIndex(endings, false, true);
        if (x == 0) index.Version = 0;  // as before any index: every key wakes the program
        library_.UpTypeKeys(index);
    } else if (!std::strcmp(verb, "up")) {
        // The optional third word becomes k, which only "item" uses.
        ok = Publish(a, std::strtoul(b, nullptr, 0));
    } else if (!std::strcmp(verb, "hook")) {
        HookId* slot = HandleSlot(a);
        if (!slot) {
            ok = false;
        } else {
            // HandleSlot has already rejected unknown names, so the final else handles only
            // "swap". The id is logged before the ok or failed line.
            if (!std::strcmp(a, "keyboard"))
                *slot = library_.HookKeyboard();
            else if (!std::strcmp(a, "mouse"))
                *slot = library_.HookMouse();
            else if (!std::strcmp(a, "cbt"))
                *slot = library_.HookCBT();
            else
                *slot = library_.HookSwap();
            log_.Line("hook %s %lu", a, static_cast<unsigned long>(*slot));
            ok = *slot != 0;
        }
    } else if (!std::strcmp(verb, "unhook")) {
        HookId* slot = HandleSlot(a);
        ok = slot != nullptr;
        if (slot) {
            // The slot is cleared after UnHook, so a later hook command starts from 0.
            library_.UnHook(*slot);
            *slot = 0;
        }
    } else if (!std::strcmp(verb, "sleep")) {
        // Blocks the window thread, so whatever the library posts meanwhile waits in the queue and
        // is logged only after the sleep ends.
        Sleep(static_cast<DWORD>(x));
    } else if (!std::strcmp(verb, "inject")) {
        // A press followed by a release. The down and up variants send one half each, so a key can
        // be held across other commands.
        InjectKey(static_cast<WORD>(x), false);
        InjectKey(static_cast<WORD>(x), true);
    } else if (!std::strcmp(verb, "injectdown")) {
        InjectKey(static_cast<WORD>(x), false);
    } else if (!std::strcmp(verb, "injectup")) {
        InjectKey(static_cast<WORD>(x), true);
    } else if (!std::strcmp(verb, "foreign")) {
        InjectKey(static_cast<WORD>(x), false, false);
        InjectKey(static_cast<WORD>(x), true, false);
    } else if (!std::strcmp(verb, "foreigndown")) {
        InjectKey(static_cast<WORD>(x), false, false);
    } else if (!std::strcmp(verb, "foreignup")) {
        InjectKey(static_cast<WORD>(x), true, false);
    } else if (!std::strcmp(verb, "timing")) {
        if (!std::strcmp(a, "read")) {
            TpwHookTimings timings{};
            // The line is logged even when the read fails; the value-initialized structure then
            // shows zeros.
            ok = TpwTimingRead(&timings) != 0;
            log_.Line(
                "timing keys=%lu keyticks=%llu keymax=%llu keyown=%llu keyownmax=%llu mice=%lu mouseticks=%llu "
                "mousemax=%llu freq=%llu swaps=%lu swapticks=%llu swapmax=%llu swapown=%llu swapownmax=%llu",
                static_cast<unsigned long>(timings.keyEvents), static_cast<unsigned long long>(timings.keyTicks),
                static_cast<unsigned long long>(timings.keyMaxTicks),
                static_cast<unsigned long long>(timings.keyOwnTicks),
                static_cast<unsigned long long>(timings.keyOwnMaxTicks),
                static_cast<unsigned long>(timings.mouseEvents), static_cast<unsigned long long>(timings.mouseTicks),
                static_cast<unsigned long long>(timings.mouseMaxTicks),
                static_cast<unsigned long long>(timings.frequency), static_cast<unsigned long>(timings.swapEvents),
                static_cast<unsigned long long>(timings.swapTicks),
                static_cast<unsigned long long>(timings.swapMaxTicks),
                static_cast<unsigned long long>(timings.swapOwnTicks),
                static_cast<unsigned long long>(timings.swapOwnMaxTicks));
        } else {
            // Any word other than "on", including a missing one, switches the timing off.
            ok = TpwTimingControl(!std::strcmp(a, "on") ? 1 : 0) != 0;
        }
    } else if (!std::strcmp(verb, "remaparea")) {
        // remaparea FROM TO: identity tables with the one character FROM typing TO.
        if (!remapMapping_)
            remapMapping_.reset(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 104, "TWTT1KGR"));
        // The mapping and its view are created only once and reused by later remaparea commands.
        // Each command rewrites the identity tables, so only the latest FROM-to-TO pair is in
        // effect.
        if (remapMapping_ && !remapView_) remapView_.reset(MapViewOfFile(remapMapping_.get(), FILE_MAP_WRITE, 0, 0, 0));
        ok = static_cast<bool>(remapView_);
        if (ok) {
            auto* tables = static_cast<std::uint8_t*>(remapView_.get()) + kRemapTablesOffset;
            const RemapTables identity = IdentityTables();
            std::memcpy(tables, identity.data(), identity.size());
            const int index = TableIndexOf(static_cast<unsigned char>(a[0]));
            // Only a character that TableIndexOf places in the tables is changed; a negative index
            // leaves the identity tables as they are.
            if (index >= 0) tables[index] = static_cast<std::uint8_t>(b[0]);
        }
    } else if (!std::strcmp(verb, "emptyhook")) {
        // Any word other than "on" stops the baseline hook and logs what it measured.
        if (!std::strcmp(a, "on")) {
            ok = emptyHook_.Start();
        } else {
            const EmptyHookTimings timings = emptyHook_.Stop();
            log_.Line("emptyhook events=%lu ticks=%llu max=%llu freq=%llu", static_cast<unsigned long>(timings.events),
                      static_cast<unsigned long long>(timings.ticks), static_cast<unsigned long long>(timings.maxTicks),
                      static_cast<unsigned long long>(Frequency()));
        }
    } else if (!std::strcmp(verb, "bench-inject")) {
        BenchInject(x, static_cast<WORD>(y));
    } else if (!std::strcmp(verb, "quit")) {
        // Logged before DestroyWindow, because WM_DESTROY posts the quit that ends the message
        // loop. The return skips the common acknowledgment line.
        log_.Line("ok %s", line.c_str());
        DestroyWindow(main_);
        return;
    } else {
        ok = false;
    }
    // Every other command, whether recognized or not, ends with exactly one line that echoes it
    // after "ok" or "failed".
    log_.Line("%s %s", ok ? "ok" : "failed", line.c_str());
}

// Points the reader thread at the main window; it lives on WinMain's stack for as long as the
// message loop runs.
struct ReaderStart {
    HWND window;
};

// Reads commands from standard input and hands each to the window's thread;
// the end of input closes the host.
DWORD WINAPI CommandReader(void* parameter) noexcept {
    // Input comes in chunks that are appended to pending, then split at each '\n'. Trailing '\r'
    // and spaces are stripped, and blank lines are skipped. For example, "up init\r\nsleep 5"
    // sends "up init" at once and keeps "sleep 5" until its newline arrives.
    const HWND window = static_cast<ReaderStart*>(parameter)->window;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::string pending;
    char buffer[512];
    DWORD read = 0;
    while (ReadFile(input, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
        pending.append(buffer, read);
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            // SendMessageA returns only after the command has run, which keeps &line valid and
            // preserves the order of commands.
            if (!line.empty()) SendMessageA(window, kCommandMessage, 0, reinterpret_cast<LPARAM>(&line));
        }
    }
    // Sent at the end of input or on a read error. DefWindowProcA destroys the main window, and
    // WM_DESTROY then ends the message loop.
    PostMessageA(window, WM_CLOSE, 0, 0);
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // The log path is the first argument and the title the second, falling back to kDefaultTitle.
    Host host(__argc > 1 ? __argv[1] : nullptr);
    if (!host.Create(instance, __argc > 2 ? __argv[2] : kDefaultTitle)) return 1;

    ReaderStart readerStart{host.MainWindow()};
    // The handle is closed when WinMain returns; the thread is never waited on.
    UniqueKernelHandle reader(CreateThread(nullptr, 0, &CommandReader, &readerStart, 0, nullptr));

    MSG message;
    // The loop stops on WM_QUIT, which GetMessageA reports as 0, and also on its error value of
    // -1.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // The reader may still be blocked on standard input; the process ends regardless.
    return 0;
}
