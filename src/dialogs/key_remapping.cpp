#include "dialogs/key_remapping.h"

#include <cstring>

#include "core/settings.h"
#include "storage/remap_file.h"

KeyRemapping::KeyRemapping(std::uint8_t* area, FileAccess& files, HookLibrary& hooks, MessageBoxes& boxes)
    : area_(area), files_(files), hooks_(hooks), boxes_(boxes) {}

RemapTables KeyRemapping::Copy() const {
    RemapTables tables;
    std::memcpy(tables.data(), area_ + kRemapTablesOffset, kRemapTablesSize);
    return tables;
}

void KeyRemapping::Open(const std::string& macroFile) {
    swapFileName_ = RemapFileNameFor(macroFile);
    RemapTables tables = Copy();
    if (GetSwapFile(files_, macroFile, tables) == RemapLoad::NotRemapFile)
        boxes_.Show("Error", swapFileName_ + kNotRemapFileText);
    std::memcpy(area_ + kRemapTablesOffset, tables.data(), kRemapTablesSize);
    // Another file's tables: the hook is brought in line as at start.
    FollowTables();
}

void KeyRemapping::AfterRemapper(bool changed) {
    if (changed && !SaveSwapKeys(files_, swapFileName_, Copy()))
        boxes_.Show("Error", "The key remapping file " + swapFileName_ + " could not be written.");
    FollowTables();
}

// Installed on the change to "some remapping", released on the change back; a hook
// already installed simply reads the new tables.
void KeyRemapping::FollowTables() {
    const bool wasInUse = remapInUse_;
    remapInUse_ = SwapsInUse(Copy());
    if (wasInUse && !remapInUse_) {
        hooks_.UnHook(HookHandle());
        SetHookHandle(0);
    } else if (!wasInUse && remapInUse_) {
        const HookId hook = hooks_.HookSwap();
        SetHookHandle(hook);
        if (hook == 0) {
            remapInUse_ = false;
            boxes_.Show("Error", "The key remapping hook could not be installed: keys are not remapped.");
        }
    }
}

void KeyRemapping::Rehook() {
    if (!remapInUse_) return;
    // Removed first: a second remap hook beside the old one would be a leak, and the system
    // calls a hook set again in front of the others only when the old one is gone.
    hooks_.UnHook(HookHandle());
    const HookId hook = hooks_.HookSwap();
    SetHookHandle(hook);
}

void KeyRemapping::Release() {
    if (remapInUse_) hooks_.UnHook(HookHandle());
    remapInUse_ = false;
    SetHookHandle(0);
}

HookId KeyRemapping::HookHandle() const { return LoadLe32(area_ + kRemapHookOffset); }
void KeyRemapping::SetHookHandle(HookId hook) { StoreLe32(area_ + kRemapHookOffset, hook); }
