#pragma once
// Scoped GDI state: owned memory DCs and brushes, an object put into a DC for one scope,
// the screen's DC.
#include <windows.h>

#include "core/unique_handle_win32.h"

struct MemoryDcTraits {
    using Handle = HDC;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::DeleteDC(h); }
};
using UniqueMemoryDc = UniqueHandle<MemoryDcTraits>;
// A printer's DC or information context (CreateDC, CreateIC) goes the same way.
using UniquePrinterDc = UniqueHandle<MemoryDcTraits>;

struct HbrushTraits {
    using Handle = HBRUSH;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::DeleteObject(h); }
};
using UniqueHbrush = UniqueHandle<HbrushTraits>;

class ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), old_(object ? SelectObject(dc, object) : nullptr) {}
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;
    ~ScopedSelect() {
        if (old_) SelectObject(dc_, old_);
    }

private:
    HDC dc_;
    HGDIOBJ old_;
};

// The screen's DC for one scope.
class ScopedScreenDc {
public:
    ScopedScreenDc() : dc_(GetDC(nullptr)) {}
    ScopedScreenDc(const ScopedScreenDc&) = delete;
    ScopedScreenDc& operator=(const ScopedScreenDc&) = delete;
    ~ScopedScreenDc() {
        if (dc_) ReleaseDC(nullptr, dc_);
    }
    HDC get() const { return dc_; }

private:
    HDC dc_;
};
