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

// A window's DC (the screen's for none) for one scope.
class ScopedGetDc {
public:
    explicit ScopedGetDc(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
    ScopedGetDc(const ScopedGetDc&) = delete;
    ScopedGetDc& operator=(const ScopedGetDc&) = delete;
    ~ScopedGetDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};
using ScopedScreenDc = ScopedGetDc;
