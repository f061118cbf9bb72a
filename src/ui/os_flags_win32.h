#pragma once
// What the running system supports, computed once at window creation.
struct OsFlags {
    bool hooksSupported = true;
    bool isNT = true;
    bool needsAttachInput = false;
};

OsFlags QueryOsFlags();
