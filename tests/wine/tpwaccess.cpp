// Reads windows as a screen reader does: through AccessibleObjectFromWindow, from another
// process than the one that drew them.
//   tpwaccess.exe list <title> <class>    the first descendant of that window class (<class>:n the
//                                         n-th): its role,
//                                         name, child count, then one line per child
//                                         ("child<TAB>id<TAB>role<TAB>state<TAB>name<TAB>description"),
//                                         the selection and the focus
//   tpwaccess.exe names <title> <class>   each descendant of that class:
//                                         "control id<TAB>role<TAB>name<TAB>handle"
//   tpwaccess.exe hold <title> <class>    keeps the first descendant's object: prints "count<TAB>n",
//                                         waits (30 s at most) until that window is gone, then asks
//                                         again and prints "after<TAB>hr of the count<TAB>hr of a name"
//   tpwaccess.exe events <title> <class> <ms>  prints "ready", then for <ms> milliseconds each focus
//                                         and selection event of that window's list:
//                                         "event<TAB>focus|selection<TAB>child id"
// <title> is a window title, or '#' and a decimal window handle. Texts are printed in the
// ANSI code page; a missing text prints as "-". Exit code 0 on success, 1 on failure, 2 on misuse.
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

HWND FindByTitle(const char* title) {
    if (title[0] == '#') return static_cast<HWND>(ULongToHandle(std::strtoul(title + 1, nullptr, 10)));
    return FindWindowA(nullptr, title);
}

struct ClassSearch {
    const char* className;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectByClass(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<ClassSearch*>(param);
    char name[256] = {};
    if (GetClassNameA(hwnd, name, sizeof name) && lstrcmpiA(name, search->className) == 0)
        search->found.push_back(hwnd);
    return TRUE;
}

std::vector<HWND> Descendants(HWND top, const char* className) {
    ClassSearch search{className, {}};
    EnumChildWindows(top, CollectByClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

VARIANT Id(LONG id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

std::string Text(HRESULT hr, BSTR text) {
    std::string out = "-";
    if (hr == S_OK && text) {
        const int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
        if (length > 0) {
            out.assign(static_cast<std::size_t>(length), '\0');
            WideCharToMultiByte(CP_ACP, 0, text, -1, out.data(), length, nullptr, nullptr);
            out.resize(static_cast<std::size_t>(length - 1));
        }
    }
    if (text) SysFreeString(text);
    return out;
}

std::string Name(IAccessible* object, LONG id) {
    BSTR text = nullptr;
    const HRESULT hr = object->get_accName(Id(id), &text);
    return Text(hr, text);
}

std::string Description(IAccessible* object, LONG id) {
    BSTR text = nullptr;
    const HRESULT hr = object->get_accDescription(Id(id), &text);
    return Text(hr, text);
}

LONG LongOf(HRESULT hr, VARIANT& v) {
    const LONG value = SUCCEEDED(hr) && v.vt == VT_I4 ? v.lVal : -1;
    VariantClear(&v);
    return value;
}

LONG Role(IAccessible* object, LONG id) {
    VARIANT v;
    VariantInit(&v);
    return LongOf(object->get_accRole(Id(id), &v), v);
}

LONG State(IAccessible* object, LONG id) {
    VARIANT v;
    VariantInit(&v);
    return LongOf(object->get_accState(Id(id), &v), v);
}

IAccessible* ObjectOf(HWND hwnd) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}

int List(HWND top, const char* classAndNumber) {
    // "ListBox:2": the second of that class.
    std::string className = classAndNumber;
    std::size_t number = 1;
    if (const auto colon = className.find(':'); colon != std::string::npos) {
        number = std::strtoul(className.c_str() + colon + 1, nullptr, 10);
        className.resize(colon);
    }
    const std::vector<HWND> found = Descendants(top, className.c_str());
    if (number < 1 || found.size() < number) return 1;
    IAccessible* list = ObjectOf(found[number - 1]);
    if (!list) return 1;
    LONG count = -1;
    if (FAILED(list->get_accChildCount(&count))) count = -1;
    std::printf("role\t%ld\nname\t%s\ncount\t%ld\n", Role(list, CHILDID_SELF), Name(list, CHILDID_SELF).c_str(), count);
    for (LONG id = 1; id <= count; ++id) {
        std::printf("child\t%ld\t%ld\t0x%lx\t%s\t%s\n", id, Role(list, id), State(list, id), Name(list, id).c_str(),
                    Description(list, id).c_str());
        LONG left = 0, topEdge = 0, width = 0, height = 0;
        if (SUCCEEDED(list->accLocation(&left, &topEdge, &width, &height, Id(id))))
            std::printf("location\t%ld\t%ld\t%ld\t%ld\t%ld\n", id, left, topEdge, width, height);
    }
    VARIANT v;
    VariantInit(&v);
    std::printf("selection\t%ld\n", LongOf(list->get_accSelection(&v), v));
    VariantInit(&v);
    std::printf("focus\t%ld\n", LongOf(list->get_accFocus(&v), v));
    list->Release();
    return 0;
}

int Names(HWND top, const char* className) {
    const std::vector<HWND> found = Descendants(top, className);
    if (found.empty()) return 1;
    for (HWND hwnd : found) {
        IAccessible* object = ObjectOf(hwnd);
        if (!object) {
            std::printf("%d\t-1\t-\t%lu\n", GetDlgCtrlID(hwnd), HandleToULong(hwnd));
            continue;
        }
        std::printf("%d\t%ld\t%s\t%lu\n", GetDlgCtrlID(hwnd), Role(object, CHILDID_SELF),
                    Name(object, CHILDID_SELF).c_str(), HandleToULong(hwnd));
        object->Release();
    }
    return 0;
}

// A screen reader may keep an object after its window is gone; asking it then must fail
// cleanly in the program that made it.
int Hold(HWND top, const char* className) {
    const std::vector<HWND> found = Descendants(top, className);
    if (found.empty()) return 1;
    IAccessible* list = ObjectOf(found.front());
    if (!list) return 1;
    LONG count = -1;
    if (FAILED(list->get_accChildCount(&count))) count = -1;
    std::printf("count\t%ld\n", count);
    std::fflush(stdout);
    for (int i = 0; i < 600 && IsWindow(found.front()); ++i) Sleep(50);
    const HRESULT counted = list->get_accChildCount(&count);
    BSTR name = nullptr;
    const HRESULT named = list->get_accName(Id(1), &name);
    if (name) SysFreeString(name);
    std::printf("after\t0x%08lx\t0x%08lx\n", static_cast<unsigned long>(counted), static_cast<unsigned long>(named));
    list->Release();
    return 0;
}

HWND watched = nullptr;

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    if (hwnd != watched || object != OBJID_CLIENT) return;
    std::printf("event\t%s\t%ld\n", event == EVENT_OBJECT_FOCUS ? "focus" : "selection", child);
    std::fflush(stdout);
}

// The events a screen reader hears, out of the list's process.
int Events(HWND top, const char* className, DWORD ms) {
    const std::vector<HWND> found = Descendants(top, className);
    if (found.empty()) return 1;
    watched = found.front();
    DWORD process = 0;
    GetWindowThreadProcessId(watched, &process);
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_SELECTION, nullptr, OnEvent, process, 0,
                                         WINEVENT_OUTOFCONTEXT);
    if (!hook) return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    UnhookWinEvent(hook);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) return 2;
    if (FAILED(CoInitialize(nullptr))) return 1;
    HWND top = FindByTitle(argv[2]);
    int result = 2;
    if (!top)
        result = 1;
    else if (std::string(argv[1]) == "list")
        result = List(top, argv[3]);
    else if (std::string(argv[1]) == "names")
        result = Names(top, argv[3]);
    else if (std::string(argv[1]) == "hold")
        result = Hold(top, argv[3]);
    else if (std::string(argv[1]) == "events" && argc == 5)
        result = Events(top, argv[3], static_cast<DWORD>(std::strtoul(argv[4], nullptr, 0)));
    std::fflush(stdout);
    CoUninitialize();
    return result;
}
