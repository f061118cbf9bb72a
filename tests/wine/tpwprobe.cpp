// A small command-line probe for the Windows-side tests.
//   tpwprobe.exe wait <title> [timeout ms]      print the window's handle once it exists
//   tpwprobe.exe text <title>                   print the text of its edit control (WM_GETTEXT)
//   tpwprobe.exe foreground                     print the foreground window's handle and title
//   tpwprobe.exe front <title>                  bring the window to the front and wait until it is
//   tpwprobe.exe visible <title>                print 1 when the window is visible, else 0
//   tpwprobe.exe post <title> <msg> <wp> <lp>   post a message
//   tpwprobe.exe send <title> <msg> <wp> <lp>   send a message and print its result
//   tpwprobe.exe close <title>                  post WM_CLOSE
//   tpwprobe.exe rect <title>                   print left top right bottom zoomed iconic
//   tpwprobe.exe release <semaphore>            release a named semaphore once
//   tpwprobe.exe lock <file> <semaphore>        hold the file open without sharing (as another
//                                               program may) until the semaphore is released; prints
//                                               "locked" once it holds it (at most a minute)
//   tpwprobe.exe cliplen                        print the length of the clipboard's text
//   tpwprobe.exe clipbitmap                     print the clipboard's picture as a pasting program reads
//                                               it: "dib <bits> <table entries>", "dibpixels" and
//                                               "bitmappixels" <w>x<h> and each pixel as rrggbb (top row
//                                               first, through GetDIBits into 24 bits), "palette <n>" and
//                                               its colours; "<line name> none" for a missing format
//   tpwprobe.exe move <title> <x> <y> <w> <h>   move and size the window (screen coordinates)
//   tpwprobe.exe workarea <l> <t> <r> <b>       set the desktop's work area, as a taskbar would
//   tpwprobe.exe sendtext <file>                type the file's characters as one SendInput batch
//   tpwprobe.exe children <title> <class>       print left top right bottom handle of each visible
//                                               child of that window class, one line each, in Z order
//   tpwprobe.exe under <x> <y>                  print the handle and title of the top-level window
//                                               that a click at that screen point would reach
//   tpwprobe.exe tops <title>                   print handle, class, left top right bottom and title of
//                                               each visible top-level window of that window's process
//   tpwprobe.exe redraw <title>                 have the window and its children painted again, now
//   tpwprobe.exe controls <title>               print the window and each of its descendants: class,
//                                               id, text, rectangle from the window's corner, styles,
//                                               state, which has the focus and which is the default
// <title> is a window title, or '#' and a decimal window handle. Numbers may be
// decimal or 0x hexadecimal. Exit code 0 on success, 1 on failure, 2 on misuse.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "core/unique_handle_win32.h"

namespace {

constexpr DWORD kDefaultWaitMs = 10000;
constexpr DWORD kPollMs = 50;

HWND FindByTitle(const char* title) noexcept {
    if (title[0] == '#') return static_cast<HWND>(ULongToHandle(std::strtoul(title + 1, nullptr, 10)));
    return FindWindowA(nullptr, title);
}

unsigned long Number(const char* text) noexcept { return std::strtoul(text, nullptr, 0); }

int Wait(const char* title, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND window = FindByTitle(title); window && IsWindow(window)) {
            std::printf("%lu\n", HandleToULong(window));
            return 0;
        }
        if (GetTickCount() - start >= timeoutMs) return 1;
        Sleep(kPollMs);
    }
}

int Text(const char* title) {
    HWND window = FindByTitle(title);
    if (!window) return 1;
    HWND edit = FindWindowExA(window, nullptr, "Edit", nullptr);
    if (!edit) edit = window;
    static char text[65536];
    const LRESULT length = SendMessageA(edit, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));
    std::fwrite(text, 1, static_cast<std::size_t>(length), stdout);
    return 0;
}

// The texts of a window's static controls, one a line: what a message box says.
int StaticTexts(const char* title) {
    HWND window = FindByTitle(title);
    if (!window) return 1;
    for (HWND child = FindWindowExA(window, nullptr, "Static", nullptr); child;
         child = FindWindowExA(window, child, "Static", nullptr)) {
        static char text[4096];
        const LRESULT length = SendMessageA(child, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));
        if (length > 0) std::printf("%.*s\n", static_cast<int>(length), text);
    }
    return 0;
}

int Foreground() {
    HWND window = GetForegroundWindow();
    char title[512] = "";
    if (window) GetWindowTextA(window, title, sizeof(title));
    std::printf("%lu %s\n", HandleToULong(window), title);
    return 0;
}

int Front(const char* title) {
    HWND window = FindByTitle(title);
    if (!window) return 1;
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kDefaultWaitMs) {
        if (GetForegroundWindow() == window) return 0;
        SetForegroundWindow(window);
        Sleep(kPollMs);
    }
    return 1;
}

int Visible(const char* title) {
    HWND window = FindByTitle(title);
    if (!window) return 1;
    std::printf("%d\n", IsWindowVisible(window) ? 1 : 0);
    return 0;
}

int Message(bool send, const char* title, const char* msg, const char* wp, const char* lp) {
    HWND window = FindByTitle(title);
    if (!window) return 1;
    const UINT message = static_cast<UINT>(Number(msg));
    const WPARAM wParam = Number(wp);
    const LPARAM lParam = static_cast<LPARAM>(Number(lp));
    if (!send) return PostMessageA(window, message, wParam, lParam) ? 0 : 1;
    std::printf("%ld\n", static_cast<long>(SendMessageA(window, message, wParam, lParam)));
    return 0;
}

int WindowRect(const char* title) {
    HWND window = FindByTitle(title);
    RECT r;
    if (!window || !GetWindowRect(window, &r)) return 1;
    std::printf("%ld %ld %ld %ld %d %d\n", static_cast<long>(r.left), static_cast<long>(r.top),
                static_cast<long>(r.right), static_cast<long>(r.bottom), IsZoomed(window) ? 1 : 0,
                IsIconic(window) ? 1 : 0);
    return 0;
}

// The client size and the first child's size of a window, in the screen's pixels.
int ClientSize(const char* title) {
    HWND window = FindByTitle(title);
    RECT client, child{};
    if (!window || !GetClientRect(window, &client)) return 1;
    HWND first = GetWindow(window, GW_CHILD);
    if (first) GetWindowRect(first, &child);
    std::printf("%ld %ld %ld %ld\n", static_cast<long>(client.right), static_cast<long>(client.bottom),
                static_cast<long>(child.right - child.left), static_cast<long>(child.bottom - child.top));
    return 0;
}

int CursorPosition() {
    POINT p;
    if (!GetCursorPos(&p)) return 1;
    std::printf("%ld %ld\n", static_cast<long>(p.x), static_cast<long>(p.y));
    return 0;
}

int WindowUnder(const char* x, const char* y) {
    const POINT p{static_cast<LONG>(Number(x)), static_cast<LONG>(Number(y))};
    HWND window = WindowFromPoint(p);
    HWND top = window ? GetAncestor(window, GA_ROOT) : nullptr;
    if (!top) return 1;
    char title[256] = {};
    if (GetWindowTextA(top, title, sizeof title) <= 0) title[0] = 0;
    std::printf("%lu %s\n", HandleToULong(top), title);
    return 0;
}

int Release(const char* name) {
    const UniqueKernelHandle semaphore(OpenSemaphoreA(SEMAPHORE_MODIFY_STATE, FALSE, name));
    if (!semaphore) return 1;
    return ReleaseSemaphore(semaphore.get(), 1, nullptr) ? 0 : 1;
}

int Lock(const char* path, const char* name) {
    const UniqueKernelHandle semaphore(CreateSemaphoreA(nullptr, 0, 1, name));
    if (!semaphore) return 1;
    const UniqueFile file(CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) return 1;
    std::printf("locked\n");
    std::fflush(stdout);
    return WaitForSingleObject(semaphore.get(), 60000) == WAIT_OBJECT_0 ? 0 : 1;
}

int ClipboardLength() {
    if (!OpenClipboard(nullptr)) return 1;
    HANDLE data = GetClipboardData(CF_TEXT);
    const char* text = data ? static_cast<const char*>(GlobalLock(data)) : nullptr;
    const std::size_t length = text ? strnlen(text, GlobalSize(data)) : 0;
    if (text) GlobalUnlock(data);
    CloseClipboard();
    std::printf("%lu\n", static_cast<unsigned long>(length));
    return text ? 0 : 1;
}

//--- the clipboard's picture, read as a program that pastes it reads it

class ScreenDc {
public:
    ScreenDc() : dc_(GetDC(nullptr)) {}
    ~ScreenDc() {
        if (dc_) ReleaseDC(nullptr, dc_);
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

void PrintPixels(const char* name, HDC screen, HBITMAP bitmap) {
    BITMAP size{};
    if (!bitmap || !GetObjectA(bitmap, sizeof(size), &size)) {
        std::printf("%s none\n", name);
        return;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.bmWidth;
    info.bmiHeader.biHeight = -size.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    const int stride = (size.bmWidth * 3 + 3) / 4 * 4;
    std::vector<BYTE> bits(static_cast<std::size_t>(stride) * static_cast<std::size_t>(size.bmHeight));
    if (GetDIBits(screen, bitmap, 0, static_cast<UINT>(size.bmHeight), bits.data(), &info, DIB_RGB_COLORS) !=
        size.bmHeight) {
        std::printf("%s unreadable\n", name);
        return;
    }
    std::printf("%s %ldx%ld", name, static_cast<long>(size.bmWidth), static_cast<long>(size.bmHeight));
    for (int y = 0; y < size.bmHeight; ++y)
        for (int x = 0; x < size.bmWidth; ++x) {
            const BYTE* p = &bits[static_cast<std::size_t>(y * stride + x * 3)];
            std::printf(" %02x%02x%02x", p[2], p[1], p[0]);
        }
    std::printf("\n");
}

void PrintDib(HDC screen) {
    HANDLE data = GetClipboardData(CF_DIB);
    const auto* header = data ? static_cast<const BITMAPINFOHEADER*>(GlobalLock(data)) : nullptr;
    if (!header) {
        std::printf("dib none\ndibpixels none\n");
        return;
    }
    DWORD entries = header->biClrUsed;
    if (!entries && header->biBitCount <= 8) entries = 1u << header->biBitCount;
    const DWORD masks = header->biCompression == BI_BITFIELDS && header->biSize == sizeof(BITMAPINFOHEADER) ? 12 : 0;
    std::printf("dib %u %lu\n", static_cast<unsigned>(header->biBitCount), static_cast<unsigned long>(entries));
    const BYTE* bits = reinterpret_cast<const BYTE*>(header) + header->biSize + masks + entries * sizeof(RGBQUAD);
    const UniqueHbitmap bitmap(
        CreateDIBitmap(screen, header, CBM_INIT, bits, reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS));
    GlobalUnlock(data);
    PrintPixels("dibpixels", screen, bitmap.get());
}

void PrintPalette() {
    HPALETTE palette = static_cast<HPALETTE>(GetClipboardData(CF_PALETTE));
    const UINT count = palette ? GetPaletteEntries(palette, 0, 0, nullptr) : 0;
    if (!count) {
        std::printf("palette none\n");
        return;
    }
    std::vector<PALETTEENTRY> entries(count);
    if (GetPaletteEntries(palette, 0, count, entries.data()) != count) {
        std::printf("palette unreadable\n");
        return;
    }
    std::printf("palette %u", count);
    for (const PALETTEENTRY& e : entries) std::printf(" %02x%02x%02x", e.peRed, e.peGreen, e.peBlue);
    std::printf("\n");
}

int ClipboardBitmap() {
    const ScreenDc screen;
    if (!screen.get() || !OpenClipboard(nullptr)) return 1;
    PrintDib(screen.get());
    PrintPixels("bitmappixels", screen.get(), static_cast<HBITMAP>(GetClipboardData(CF_BITMAP)));
    PrintPalette();
    CloseClipboard();
    return 0;
}

int Move(char** argv) {
    HWND window = FindByTitle(argv[2]);
    if (!window) return 1;
    const auto n = [&](int i) { return static_cast<int>(std::strtol(argv[i], nullptr, 0)); };
    return MoveWindow(window, n(3), n(4), n(5), n(6), TRUE) ? 0 : 1;
}

// The system's own rate: every key of the text in a single SendInput call.
int SendText(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    static char text[65536];
    DWORD length = 0;
    const BOOL read = ReadFile(file, text, sizeof text, &length, nullptr);
    CloseHandle(file);
    if (!read) return 1;
    static INPUT inputs[2 * sizeof text];
    UINT count = 0;
    for (DWORD i = 0; i < length; ++i) {
        const SHORT key = VkKeyScanA(text[i]);
        if (key == -1) continue;
        for (const bool up : {false, true}) {
            INPUT& input = inputs[count++];
            input = INPUT{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = static_cast<WORD>(key & 0xFF);
            input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        }
    }
    return SendInput(count, inputs, sizeof(INPUT)) == count ? 0 : 1;
}

int WorkArea(char** argv) {
    const auto n = [&](int i) { return static_cast<LONG>(std::strtol(argv[i], nullptr, 0)); };
    RECT area{n(2), n(3), n(4), n(5)};
    return SystemParametersInfoA(SPI_SETWORKAREA, 0, &area, SPIF_SENDCHANGE) ? 0 : 1;
}

}  // namespace

struct ChildSearch {
    HWND parent;
    const char* className;
};

BOOL CALLBACK PrintChild(HWND child, LPARAM context) {
    const auto* search = reinterpret_cast<const ChildSearch*>(context);
    char name[64] = {};
    RECT r;
    if (GetParent(child) == search->parent && IsWindowVisible(child) && GetClassNameA(child, name, sizeof name) &&
        lstrcmpiA(name, search->className) == 0 && GetWindowRect(child, &r))
        std::printf("%ld %ld %ld %ld %lu\n", static_cast<long>(r.left), static_cast<long>(r.top),
                    static_cast<long>(r.right), static_cast<long>(r.bottom), HandleToULong(child));
    return TRUE;
}

int Children(const char* title, const char* className) {
    HWND window = FindByTitle(title);
    if (!window) return 1;
    ChildSearch search{window, className};
    EnumChildWindows(window, PrintChild, reinterpret_cast<LPARAM>(&search));
    return 0;
}

struct TopSearch {
    DWORD process;
};

BOOL CALLBACK PrintTop(HWND window, LPARAM context) {
    const auto* search = reinterpret_cast<const TopSearch*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search->process || !IsWindowVisible(window)) return TRUE;
    char name[128] = {};
    char title[512] = {};
    RECT r{};
    GetClassNameA(window, name, sizeof name);
    GetWindowTextA(window, title, sizeof title);
    GetWindowRect(window, &r);
    std::printf("%lu\t%s\t%ld %ld %ld %ld\t%s\n", HandleToULong(window), name, static_cast<long>(r.left),
                static_cast<long>(r.top), static_cast<long>(r.right), static_cast<long>(r.bottom), title);
    return TRUE;
}

int Tops(const char* title) {
    HWND window = FindByTitle(title);
    if (!window) return 1;
    TopSearch search{};
    if (!GetWindowThreadProcessId(window, &search.process)) return 1;
    EnumWindows(PrintTop, reinterpret_cast<LPARAM>(&search));
    return 0;
}

// Asked of another process's window: a hung one must not hang the probe.
LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 2000, &result)) return -1;
    return static_cast<LRESULT>(result);
}

// Line breaks and tabs made visible, so that one control stays one line.
void PrintText(HWND window) {
    static char text[8192];
    text[0] = 0;
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                             &length))
        length = 0;
    std::putchar('"');
    for (DWORD_PTR i = 0; i < length && text[i]; ++i) {
        if (text[i] == '\r')
            std::fputs("\\r", stdout);
        else if (text[i] == '\n')
            std::fputs("\\n", stdout);
        else if (text[i] == '\t')
            std::fputs("\\t", stdout);
        else
            std::putchar(text[i]);
    }
    std::putchar('"');
}

struct ControlDump {
    HWND top;
    RECT origin;
    HWND focus;
    int defaultId;
};

void PrintState(HWND window, const char* name) {
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    if (!lstrcmpiA(name, "Button")) {
        const LONG kind = style & BS_TYPEMASK;
        if (kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON && kind != BS_GROUPBOX && kind != BS_OWNERDRAW)
            std::printf(" check=%ld", static_cast<long>(Ask(window, BM_GETCHECK)));
    } else if (!lstrcmpiA(name, "ListBox")) {
        std::printf(" count=%ld sel=%ld top=%ld", static_cast<long>(Ask(window, LB_GETCOUNT)),
                    static_cast<long>(Ask(window, LB_GETCURSEL)), static_cast<long>(Ask(window, LB_GETTOPINDEX)));
    } else if (!lstrcmpiA(name, "ComboBox")) {
        std::printf(" count=%ld sel=%ld", static_cast<long>(Ask(window, CB_GETCOUNT)),
                    static_cast<long>(Ask(window, CB_GETCURSEL)));
    } else if (!lstrcmpiA(name, "SysListView32")) {
        std::printf(" count=%ld sel=%ld focused=%ld top=%ld", static_cast<long>(Ask(window, LVM_GETITEMCOUNT)),
                    static_cast<long>(Ask(window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)),
                    static_cast<long>(Ask(window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)),
                    static_cast<long>(Ask(window, LVM_GETTOPINDEX)));
    } else if (!lstrcmpiA(name, "SysTabControl32")) {
        std::printf(" count=%ld sel=%ld", static_cast<long>(Ask(window, TCM_GETITEMCOUNT)),
                    static_cast<long>(Ask(window, TCM_GETCURSEL)));
    } else if (!lstrcmpiA(name, "msctls_trackbar32")) {
        std::printf(" pos=%ld", static_cast<long>(Ask(window, TBM_GETPOS)));
    } else if (!lstrcmpiA(name, "msctls_updown32")) {
        std::printf(" pos=%ld", static_cast<long>(Ask(window, UDM_GETPOS32)));
    } else if (!lstrcmpiA(name, "Edit")) {
        const LRESULT sel = Ask(window, EM_GETSEL);
        std::printf(" sel=%u-%u limit=%ld", LOWORD(sel), HIWORD(sel), static_cast<long>(Ask(window, EM_GETLIMITTEXT)));
    }
}

void PrintControl(HWND window, const ControlDump& dump, int depth) {
    char name[128] = {};
    GetClassNameA(window, name, sizeof name);
    RECT r{};
    GetWindowRect(window, &r);
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    // A top-level window's id is its menu's handle, which changes from run to run.
    const long id = (style & WS_CHILD) ? static_cast<long>(GetDlgCtrlID(window)) : 0;
    std::printf("%*s%s id=%ld ", depth * 2, "", name, id);
    PrintText(window);
    std::printf(" rect=%ld,%ld,%ld,%ld style=%08lx ex=%08lx%s%s", static_cast<long>(r.left - dump.origin.left),
                static_cast<long>(r.top - dump.origin.top), static_cast<long>(r.right - r.left),
                static_cast<long>(r.bottom - r.top), static_cast<unsigned long>(style),
                static_cast<unsigned long>(GetWindowLongA(window, GWL_EXSTYLE)),
                IsWindowVisible(window) ? "" : " hidden", IsWindowEnabled(window) ? "" : " disabled");
    PrintState(window, name);
    if (window == dump.focus) std::printf(" FOCUS");
    if (dump.defaultId && GetDlgCtrlID(window) == dump.defaultId && GetParent(window) == dump.top)
        std::printf(" DEFAULT");
    std::printf("\n");
}

void PrintDescendants(HWND parent, const ControlDump& dump, int depth) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        PrintControl(child, dump, depth);
        PrintDescendants(child, dump, depth + 1);
    }
}

// A picture taken next shows the window as it paints itself, not what an earlier window left there.
int Redraw(const char* title) {
    HWND window = FindByTitle(title);
    if (!window) return 1;
    return RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN) ? 0 : 1;
}

int Controls(const char* title) {
    HWND window = FindByTitle(title);
    if (!window) return 1;
    ControlDump dump{window, {}, nullptr, 0};
    if (!GetWindowRect(window, &dump.origin)) return 1;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) dump.focus = info.hwndFocus;
    const LRESULT defaultId = Ask(window, DM_GETDEFID);
    if (HIWORD(defaultId) == DC_HASDEFID) dump.defaultId = LOWORD(defaultId);
    RECT client{};
    GetClientRect(window, &client);
    std::printf("default id=%d client=%ld,%ld active=%d\n", dump.defaultId, static_cast<long>(client.right),
                static_cast<long>(client.bottom), info.hwndActive == window ? 1 : 0);
    PrintControl(window, dump, 0);
    PrintDescendants(window, dump, 1);
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    // Sizes and positions of other windows are read unscaled, whatever the DPI.
    SetProcessDPIAware();
    const char* command = argv[1];
    int result = 2;
    if (!std::strcmp(command, "wait") && argc >= 3)
        result = Wait(argv[2], argc >= 4 ? static_cast<DWORD>(Number(argv[3])) : kDefaultWaitMs);
    else if (!std::strcmp(command, "text") && argc == 3)
        result = Text(argv[2]);
    else if (!std::strcmp(command, "foreground") && argc == 2)
        result = Foreground();
    else if (!std::strcmp(command, "front") && argc == 3)
        result = Front(argv[2]);
    else if (!std::strcmp(command, "visible") && argc == 3)
        result = Visible(argv[2]);
    else if (!std::strcmp(command, "post") && argc == 6)
        result = Message(false, argv[2], argv[3], argv[4], argv[5]);
    else if (!std::strcmp(command, "send") && argc == 6)
        result = Message(true, argv[2], argv[3], argv[4], argv[5]);
    else if (!std::strcmp(command, "rect") && argc == 3)
        result = WindowRect(argv[2]);
    else if (!std::strcmp(command, "client") && argc == 3)
        result = ClientSize(argv[2]);
    else if (!std::strcmp(command, "statics") && argc == 3)
        result = StaticTexts(argv[2]);
    else if (!std::strcmp(command, "cursor") && argc == 2)
        result = CursorPosition();
    else if (!std::strcmp(command, "under") && argc == 4)
        result = WindowUnder(argv[2], argv[3]);
    else if (!std::strcmp(command, "release") && argc == 3)
        result = Release(argv[2]);
    else if (!std::strcmp(command, "lock") && argc == 4)
        result = Lock(argv[2], argv[3]);
    else if (!std::strcmp(command, "cliplen") && argc == 2)
        result = ClipboardLength();
    else if (!std::strcmp(command, "clipbitmap") && argc == 2)
        result = ClipboardBitmap();
    else if (!std::strcmp(command, "move") && argc == 7)
        result = Move(argv);
    else if (!std::strcmp(command, "sendtext") && argc == 3)
        result = SendText(argv[2]);
    else if (!std::strcmp(command, "workarea") && argc == 6)
        result = WorkArea(argv);
    else if (!std::strcmp(command, "children") && argc == 4)
        result = Children(argv[2], argv[3]);
    else if (!std::strcmp(command, "tops") && argc == 3)
        result = Tops(argv[2]);
    else if (!std::strcmp(command, "redraw") && argc == 3)
        result = Redraw(argv[2]);
    else if (!std::strcmp(command, "controls") && argc == 3)
        result = Controls(argv[2]);
    else if (!std::strcmp(command, "close") && argc == 3)
        result = FindByTitle(argv[2]) && PostMessageA(FindByTitle(argv[2]), WM_CLOSE, 0, 0) ? 0 : 1;
    std::fflush(stdout);
    return result;
}
