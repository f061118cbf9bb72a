/*
 * Supplies the two resource icons and loads icon files from the Icons folder, keeping each loaded
 * icon in owned_ under its id until FreeIcon erases it. Names are checked with IsPlainIconFileName
 * before any path is built, so a rejected name reads as a missing file.
 */
#include "storage/icon_store_win32.h"

#include "core/file_exists_win32.h"

namespace {

// The id is the handle's value, which is how FreeIcon finds the loaded icon again.
IconId IdOf(HICON icon) { return HandleToULong(icon); }

// Resource icons are shared by the system; if the executable lacks one, the
// stock application icon keeps the list drawable.
IconId ResourceIcon(const char* name) {
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), name);
    if (icon == nullptr) icon = LoadIconA(nullptr, IDI_APPLICATION);
    return IdOf(icon);
}

}  // namespace

Win32IconStore::Win32IconStore(const std::string& appDir)
    : iconsFolder_(appDir + "\\Icons\\"), main_(ResourceIcon("MAINICON")), menu_(ResourceIcon("MENUICON")) {}

std::string Win32IconStore::PathOf(const std::string& name) const { return iconsFolder_ + name; }

bool Win32IconStore::IconFileExists(const std::string& name) {
    if (!IsPlainIconFileName(name)) return false;
    return FileExists(PathOf(name));
}

IconId Win32IconStore::LoadIconFile(const std::string& name) {
    if (!IsPlainIconFileName(name)) return 0;
    HANDLE image = LoadImageA(nullptr, PathOf(name).c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE);
    if (image == nullptr) return 0;
    UniqueHicon icon(static_cast<HICON>(image));
    const IconId id = IdOf(icon.get());
    // Keyed by id so FreeIcon can erase it; erasing an id not held here, such as 0 or a built-in,
    // changes nothing.
    owned_[id] = std::move(icon);
    return id;
}

void Win32IconStore::FreeIcon(IconId icon) { owned_.erase(icon); }
