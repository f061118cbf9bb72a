/*
 * Windows file work behind choosing a macro's icon. IconFilesWin32 gives PickIcon its existence
 * checks, copies and short names. ChooseIconFile runs the open-file dialog in the Icons folder,
 * passes the chosen file through PickIcon and shows any message, either through the caller's
 * callback or in a message box. LoadMacroIcon turns an icon name into a picture, falling back to
 * the executable's built-in icons.
 */
#include "activation/icon_files_win32.h"

#include <commdlg.h>

#include "core/file_exists_win32.h"
#include "storage/icon_store.h"
#include "win32/common_dialogs.h"

bool IconFilesWin32::Exists(const std::string& path) { return FileExists(path); }

bool IconFilesWin32::Copy(const std::string& from, const std::string& to) {
    // TRUE means an existing target is not overwritten; the copy then fails and reports false.
    return CopyFileA(from.c_str(), to.c_str(), TRUE) != FALSE;
}

std::string IconFilesWin32::ShortName(const std::string& path) {
    char shortPath[MAX_PATH] = {};
    const DWORD length = GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
    // When GetShortPathNameA fails (0) or needs more than the buffer, the full path is used. Only
    // the part after the last slash or backslash is kept; with no separator, npos + 1 wraps to 0
    // and the whole name is returned.
    const std::string name = length > 0 && length < MAX_PATH ? shortPath : path;
    return name.substr(name.find_last_of("\\/") + 1);
}

std::optional<std::string> ChooseIconFile(HWND owner, const std::string& iconsFolder, const IconMessage& show) {
    FileDialogSpec spec(owner, "Icons (*.ico)\0*.ICO\0", "Load in Icon", nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR);
    spec.initialFolder = iconsFolder.c_str();
    const std::optional<std::string> file = AskOpenFileName(spec);
    if (!file) return std::nullopt;
    IconFilesWin32 files;
    const IconPick pick = PickIcon(*file, iconsFolder, files);
    const char* title = pick.isError ? "Error" : "Warning";
    // The message is shown whether it is a warning or an error; after an error no name is
    // returned.
    if (!pick.message.empty() && show)
        show(title, pick.message);
    else if (!pick.message.empty())
        MessageBoxA(owner, pick.message.c_str(), title, MB_OK | (pick.isError ? MB_ICONERROR : MB_ICONWARNING));
    if (pick.isError) return std::nullopt;
    return pick.iconName;
}

UniqueHicon LoadMacroIcon(const std::string& iconsFolder, const std::string& name, int size) {
    UniqueHicon icon;
    // "MAIN", "MENU" and names that IsPlainIconFileName rejects never read a file from the folder.
    if (name != "MAIN" && name != "MENU" && IsPlainIconFileName(name)) {
        const std::string path = iconsFolder + "\\" + name;
        icon.reset(static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE)));
    }
    if (!icon) {
        const char* resource = name == "MENU" ? "MENUICON" : "MAINICON";
        icon.reset(static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), resource, IMAGE_ICON, size, size, 0)));
    }
    return icon;
}
