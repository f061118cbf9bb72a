#pragma once
// The icons of the macros: the program's two built-in icons and the icon files
// in the folder "Icons" under AppDir.
//
// Ownership: the built-in icons belong to the store and are never freed by a
// caller. An icon from LoadIconFile belongs to the caller until it hands it back
// through FreeIcon; MacroFile holds the ones it puts into Settings `Icons` and
// frees each when its entry is replaced, when a reload leaves the entry unused,
// and at the end. FreeIcon ignores 0, the built-ins and ids it never gave out,
// so a stale or zero entry can always be handed back safely.
#include <string>

#include "core/handles.h"

struct IconStore {
    virtual ~IconStore() = default;

    virtual IconId MainIcon() = 0;  // "MAIN": the program's icon
    virtual IconId MenuIcon() = 0;  // "MENU": the popup-menu icon
    // Whether "<AppDir>\Icons\<name>" is an existing file.
    virtual bool IconFileExists(const std::string& name) = 0;
    // Loads "<AppDir>\Icons\<name>"; 0 when it cannot be loaded.
    virtual IconId LoadIconFile(const std::string& name) = 0;
    virtual void FreeIcon(IconId icon) = 0;
};

// Stored names are plain file names; anything that could reach outside the
// icons folder is treated as a missing file.
bool IsPlainIconFileName(const std::string& name);
