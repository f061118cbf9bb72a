/*
 * Gives each kind of Win32 handle one owner that releases it when the owner is reset or destroyed.
 * UniqueHandle holds the raw value and asks its Traits for two things: which value means "nothing
 * held", and how to release a held one. Copying is deleted, so ownership passes only through the
 * move operations, release and put. The aliases pair the template with each set of traits, and
 * ToHwnd and FromHwnd convert between window handles and the 32-bit window ids used elsewhere.
 */
#pragma once
// Move-only owners of Win32 handles, one alias per kind of handle.
#include <windows.h>

#include <cstdint>
#include <utility>

template <typename Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() noexcept = default;
    explicit UniqueHandle(Handle h) noexcept : h_(h) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    // Takes the handle and leaves `other` holding the invalid value, so the destructor of `other`
    // closes nothing.
    UniqueHandle(UniqueHandle&& other) noexcept : h_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        // Closes whatever this object held, then takes over the handle released by `other`.
        if (this != &other) reset(other.release());
        return *this;
    }
    ~UniqueHandle() { reset(); }

    Handle get() const noexcept { return h_; }
    // True only while a handle is held. The test compares against the traits' invalid value, which
    // is INVALID_HANDLE_VALUE rather than null for files and find handles.
    explicit operator bool() const noexcept { return h_ != Traits::Invalid(); }
    Handle release() noexcept { return std::exchange(h_, Traits::Invalid()); }
    // Close runs only when a handle is held, so resetting an empty owner, or resetting twice,
    // never passes the invalid value to Close.
    void reset(Handle h = Traits::Invalid()) noexcept {
        if (h_ != Traits::Invalid()) Traits::Close(h_);
        h_ = h;
    }
    // For APIs that fill in a handle.
    Handle* put() noexcept {
        // Any held handle is closed first so the API's write cannot leak it. The returned pointer
        // stays usable only while this object lives.
        reset();
        return &h_;
    }

private:
    Handle h_ = Traits::Invalid();
};

struct KernelHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::CloseHandle(h); }
};
// CreateFile and the tool-help snapshot report failure as INVALID_HANDLE_VALUE rather than null,
// so this kind needs traits separate from KernelHandleTraits over the same HANDLE type.
struct FileHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() noexcept { return INVALID_HANDLE_VALUE; }
    static void Close(Handle h) noexcept { ::CloseHandle(h); }
};
struct ModuleTraits {
    using Handle = HMODULE;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::FreeLibrary(h); }
};
struct HiconTraits {
    using Handle = HICON;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::DestroyIcon(h); }
};
// Fonts, bitmaps and palettes are all GDI objects, so each of them is released through
// DeleteObject.
struct HfontTraits {
    using Handle = HFONT;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::DeleteObject(h); }
};
struct HbitmapTraits {
    using Handle = HBITMAP;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::DeleteObject(h); }
};
struct HpaletteTraits {
    using Handle = HPALETTE;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::DeleteObject(h); }
};
struct HmenuTraits {
    using Handle = HMENU;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::DestroyMenu(h); }
};
struct HhookTraits {
    using Handle = HHOOK;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::UnhookWindowsHookEx(h); }
};
struct HwinEventHookTraits {
    using Handle = HWINEVENTHOOK;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::UnhookWinEvent(h); }
};

struct HglobalTraits {
    using Handle = HGLOBAL;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::GlobalFree(h); }
};
struct HkeyTraits {
    using Handle = HKEY;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::RegCloseKey(h); }
};
// FindFirstFile handles also fail as INVALID_HANDLE_VALUE, and they must be closed with FindClose
// rather than CloseHandle.
struct FindTraits {
    using Handle = HANDLE;
    static Handle Invalid() noexcept { return INVALID_HANDLE_VALUE; }
    static void Close(Handle h) noexcept { ::FindClose(h); }
};

// Holds the base address returned by MapViewOfFile rather than a handle; closing it unmaps the
// view.
struct MapViewTraits {
    using Handle = void*;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::UnmapViewOfFile(h); }
};

using UniqueKernelHandle = UniqueHandle<KernelHandleTraits>;
using UniqueFile = UniqueHandle<FileHandleTraits>;
using UniqueHmodule = UniqueHandle<ModuleTraits>;
using UniqueHicon = UniqueHandle<HiconTraits>;
using UniqueHfont = UniqueHandle<HfontTraits>;
using UniqueHmenu = UniqueHandle<HmenuTraits>;
using UniqueHbitmap = UniqueHandle<HbitmapTraits>;
using UniqueHpalette = UniqueHandle<HpaletteTraits>;
using UniqueHhook = UniqueHandle<HhookTraits>;
using UniqueHwinEventHook = UniqueHandle<HwinEventHookTraits>;
using UniqueMapView = UniqueHandle<MapViewTraits>;
using UniqueHglobal = UniqueHandle<HglobalTraits>;
using UniqueHkey = UniqueHandle<HkeyTraits>;
using UniqueFind = UniqueHandle<FindTraits>;

// The id is the handle's numeric value. ToHwnd widens it through UINT_PTR, FromHwnd narrows it
// back to 32 bits, and id 0 corresponds to a null window.
inline HWND ToHwnd(std::uint32_t id) noexcept { return reinterpret_cast<HWND>(static_cast<UINT_PTR>(id)); }
inline std::uint32_t FromHwnd(HWND h) noexcept { return static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(h)); }
