#pragma once
// The open macro file's key remapping: its tables live in the shared remapping area
// (where the library's remap hook reads them), its file beside the macro file, and
// the remap hook is installed exactly while some table byte differs from the identity.
#include <cstdint>
#include <string>

#include "core/hook_library.h"
#include "core/message_box.h"
#include "storage/file_access.h"
#include "storage/remap_layout.h"

class KeyRemapping {
public:
    // `area` is the shared remapping area (hook handle at 4, tables at 8).
    KeyRemapping(std::uint8_t* area, FileAccess& files, HookLibrary& hooks, MessageBoxes& boxes);

    // The macro file `macroFile` was opened (or reloaded): its tables come in, and the
    // hook follows them.
    void Open(const std::string& macroFile);
    // After the remapper closed: its changes are saved and the hook follows the tables.
    void AfterRemapper(bool changed);
    // "Restore Keyboard Hooks": the remap hook set once more when it is in use.
    void Rehook();
    // Shutdown.
    void Release();

    bool RemapInUse() const { return remapInUse_; }
    const std::string& SwapFileName() const { return swapFileName_; }
    std::uint8_t* Tables() { return area_ + kRemapTablesOffset; }
    RemapTables Copy() const;

private:
    void FollowTables();
    HookId HookHandle() const;
    void SetHookHandle(HookId hook);

    std::uint8_t* area_;
    FileAccess& files_;
    HookLibrary& hooks_;
    MessageBoxes& boxes_;
    std::string swapFileName_;
    bool remapInUse_ = false;
};
