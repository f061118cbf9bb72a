// The shortcuts of the start menus, resolved to the programs they start.
#include <windows.h>
// shlobj.h and objidl.h need windows.h before them.
#include <objidl.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "core/unique_handle_win32.h"
#include "editor/command_dialog_views_win32.h"

namespace {

constexpr char kShellFolders[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// Reads one folder path from the Shell Folders key; any failure, including a value that is not a
// string type, gives an empty string, which Collect ignores.
std::string RegistryPath(HKEY root, const char* value) {
    UniqueHkey key;
    if (RegOpenKeyExA(root, kShellFolders, 0, KEY_READ, key.put()) != ERROR_SUCCESS) return {};
    char path[MAX_PATH] = {};
    DWORD size = sizeof path;
    DWORD type = 0;
    const LONG read = RegQueryValueExA(key.get(), value, nullptr, &type, reinterpret_cast<BYTE*>(path), &size);
    if (read != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return {};
    // strnlen bounds the copy because a registry string need not end with a zero inside the
    // buffer.
    return std::string(path, strnlen(path, sizeof path));
}

// Releases a COM interface at the end of its scope.
template <typename T>
struct ComPtr {
    T* p = nullptr;
    ~ComPtr() {
        if (p != nullptr) p->Release();
    }
};

// Loads the shortcut file through the shell link object and returns its target path; each failing
// step returns an empty string, and the ComPtr destructors release whatever was acquired.
std::string Resolve(const std::string& linkPath) {
    ComPtr<IShellLinkA> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link.p))))
        return {};
    ComPtr<IPersistFile> file;
    if (FAILED(link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p)))) return {};
    WCHAR wide[MAX_PATH] = {};
    // IPersistFile::Load takes a wide path, so the ANSI path is converted first.
    if (MultiByteToWideChar(CP_ACP, 0, linkPath.c_str(), -1, wide, MAX_PATH) == 0) return {};
    if (FAILED(file.p->Load(wide, STGM_READ))) return {};
    char target[MAX_PATH] = {};
    WIN32_FIND_DATAA data{};
    if (FAILED(link.p->GetPath(target, MAX_PATH, &data, 0))) return {};
    return std::string(target, strnlen(target, sizeof target));
}

void Collect(const std::string& folder, std::vector<InstalledProgram>& out, int depth) {
    constexpr int kMaxDepth = 16;
    // Recursion stops below 16 nested folder levels.
    if (folder.empty() || depth > kMaxDepth) return;
    WIN32_FIND_DATAA data{};
    const UniqueFind find(FindFirstFileA((folder + "\\*").c_str(), &data));
    if (!find) return;
    do {
        const std::string name = data.cFileName;
        if (name == "." || name == "..") continue;
        const std::string path = folder + "\\" + name;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            Collect(path, out, depth + 1);
            continue;
        }
        // Only files ending in .lnk, in any case, are resolved; the display name drops that
        // extension, e.g. "Notepad.lnk" gives "Notepad".
        if (name.size() < 4 || lstrcmpiA(name.c_str() + name.size() - 4, ".LNK") != 0) continue;
        const std::string target = Resolve(path);
        // A shortcut that cannot be resolved is left out.
        if (!target.empty()) out.push_back({name.substr(0, name.size() - 4), target});
    } while (FindNextFileA(find.get(), &data));
}

}  // namespace

std::vector<InstalledProgram> StartMenuShortcuts() {
    std::vector<InstalledProgram> found;
    // CoUninitialize runs only when CoInitialize succeeded, which includes the already-initialized
    // result, keeping the calls balanced.
    const HRESULT com = CoInitialize(nullptr);
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));  // IDC_WAIT
    // Per-user shortcuts come first, then the all-users ones; a program found in both appears
    // twice.
    Collect(RegistryPath(HKEY_CURRENT_USER, "Start Menu"), found, 0);
    Collect(RegistryPath(HKEY_LOCAL_MACHINE, "Common Start Menu"), found, 0);
    SetCursor(previous);
    if (SUCCEEDED(com)) CoUninitialize();
    return found;
}
