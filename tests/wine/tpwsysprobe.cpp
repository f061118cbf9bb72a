// A probe of system state for the Windows-side tests of the system commands.
//   tpwsysprobe.exe rect <title>       print the window's rectangle: left top right bottom
//   tpwsysprobe.exe spi <action>       print the UINT a SystemParametersInfo get action returns
//   tpwsysprobe.exe statics <title>    print the text of each Static child, one per line
//   tpwsysprobe.exe class <class>      print the visibility (1/0) and rectangle of a top-level window of a class
// <title> is a window title, or '#' and a decimal window handle.
// Exit code 0 on success, 1 on failure, 2 on misuse.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A window title, or '#' and a decimal window handle.
HWND FindByTitle(const char* title) {
    if (title[0] == '#') return static_cast<HWND>(ULongToHandle(std::strtoul(title + 1, nullptr, 10)));
    return FindWindowA(nullptr, title);
}

int Rect(const char* title) {
    HWND window = FindByTitle(title);
    RECT r{};
    if (!window || !GetWindowRect(window, &r)) return 1;
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
    return 0;
}

int Parameter(const char* action) {
    UINT value = 0;
    if (!SystemParametersInfoA(static_cast<UINT>(std::strtoul(action, nullptr, 0)), 0, &value, 0)) return 1;
    std::printf("%u\n", value);
    return 0;
}

BOOL CALLBACK PrintStatic(HWND child, LPARAM) noexcept {
    char className[64] = "";
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, "Static") != 0) return TRUE;
    char text[1024] = "";
    GetWindowTextA(child, text, sizeof text);
    if (text[0]) std::printf("%s\n", text);
    return TRUE;
}

int Statics(const char* title) {
    HWND window = FindByTitle(title);
    if (!window) return 1;
    EnumChildWindows(window, &PrintStatic, 0);
    return 0;
}

int OfClass(const char* className) {
    HWND window = FindWindowA(className, nullptr);
    RECT r{};
    if (!window || !GetWindowRect(window, &r)) return 1;
    std::printf("%d %ld %ld %ld %ld\n", IsWindowVisible(window) ? 1 : 0, r.left, r.top, r.right, r.bottom);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    int result = 2;
    if (!std::strcmp(argv[1], "rect"))
        result = Rect(argv[2]);
    else if (!std::strcmp(argv[1], "spi"))
        result = Parameter(argv[2]);
    else if (!std::strcmp(argv[1], "statics"))
        result = Statics(argv[2]);
    else if (!std::strcmp(argv[1], "class"))
        result = OfClass(argv[2]);
    std::fflush(stdout);
    return result;
}
