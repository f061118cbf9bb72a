/*
 * Holds one Win32 handle in a move-only owner that gives it back through a traits type when the
 * owner is reset, reassigned or destroyed. Each traits struct supplies the handle type, the value
 * meaning "none" and the release call, so kernel objects, files, hooks, win-event hooks and
 * windows share one template. Moving hands the handle over and leaves the source holding its none
 * value, so only the destination releases it. Copying is deleted, so no two owners can hold the
 * handle through copies.
 */
#pragma once
// Move-only owners of the Win32 handles the library creates.
#include <windows.h>

#include <utility>

template <typename Traits>
class UniqueHandleOf {
public:
    using Handle = typename Traits::Handle;

    UniqueHandleOf() noexcept = default;
    explicit UniqueHandleOf(Handle handle) noexcept : handle_(handle) {}
    UniqueHandleOf(UniqueHandleOf&& other) noexcept : handle_(other.release()) {}
    UniqueHandleOf& operator=(UniqueHandleOf&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueHandleOf(const UniqueHandleOf&) = delete;
    UniqueHandleOf& operator=(const UniqueHandleOf&) = delete;
    ~UniqueHandleOf() { reset(); }

    Handle get() const noexcept { return handle_; }
    // The test goes through Invalid() rather than against null because each traits type decides
    // what empty means.
    explicit operator bool() const noexcept { return handle_ != Traits::Invalid(); }
    Handle release() noexcept { return std::exchange(handle_, Traits::Invalid()); }
    // The old handle is released before the new one is stored; with no argument the owner ends up
    // empty, which is what the destructor relies on.
    void reset(Handle handle = Traits::Invalid()) noexcept {
        if (handle_ != Traits::Invalid()) Traits::Close(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = Traits::Invalid();
};

struct KernelHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { CloseHandle(h); }
};

struct FileHandleTraits {
    using Handle = HANDLE;
    // CreateFile reports failure as INVALID_HANDLE_VALUE, not null, so file handles need their own
    // none value.
    static Handle Invalid() noexcept { return INVALID_HANDLE_VALUE; }
    static void Close(Handle h) noexcept { CloseHandle(h); }
};

struct HhookTraits {
    using Handle = HHOOK;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { UnhookWindowsHookEx(h); }
};

struct HwinEventHookTraits {
    using Handle = HWINEVENTHOOK;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { UnhookWinEvent(h); }
};

struct HwndTraits {
    using Handle = HWND;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { DestroyWindow(h); }
};

using UniqueHandle = UniqueHandleOf<KernelHandleTraits>;
using UniqueFile = UniqueHandleOf<FileHandleTraits>;
using UniqueHhook = UniqueHandleOf<HhookTraits>;
using UniqueHwinEventHook = UniqueHandleOf<HwinEventHookTraits>;
using UniqueHwnd = UniqueHandleOf<HwndTraits>;
