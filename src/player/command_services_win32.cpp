#include "player/command_services_win32.h"

#include <cstring>
#include <vector>

#include "core/unique_handle_win32.h"

namespace {

constexpr int kOpenTries = 10;
constexpr DWORD kOpenRetryMs = 20;

WPARAM SysCommandOf(SystemCommand command) {
    switch (command) {
        case SystemCommand::Maximize: return SC_MAXIMIZE;
        case SystemCommand::Minimize: return SC_MINIMIZE;
        case SystemCommand::Restore: return SC_RESTORE;
        case SystemCommand::Close: return SC_CLOSE;
    }
    return SC_RESTORE;
}

// Another program may hold the clipboard for a moment.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) {
        for (int i = 0; i < kOpenTries && !open_; ++i) {
            open_ = OpenClipboard(owner) != FALSE;
            if (!open_) Sleep(kOpenRetryMs);
        }
    }
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    explicit operator bool() const { return open_; }

private:
    bool open_ = false;
};

// Global memory handed to the clipboard belongs to it once SetClipboardData succeeds.
class GlobalBlock {
public:
    explicit GlobalBlock(std::size_t size) : memory_(GlobalAlloc(GMEM_MOVEABLE, size)) {}
    ~GlobalBlock() {
        if (memory_) GlobalFree(memory_);
    }
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;
    HGLOBAL get() const { return memory_; }
    HGLOBAL release() {
        HGLOBAL memory = memory_;
        memory_ = nullptr;
        return memory;
    }

private:
    HGLOBAL memory_;
};

// Made with one entry and then sized, which spares building a variable-length LOGPALETTE.
UniqueHpalette PaletteOf(const std::vector<PaletteColour>& colours) {
    std::vector<PALETTEENTRY> entries;
    entries.reserve(colours.size());
    for (const PaletteColour& c : colours) entries.push_back(PALETTEENTRY{c.red, c.green, c.blue, 0});
    LOGPALETTE first{0x300, 1, {entries.front()}};
    UniqueHpalette palette(CreatePalette(&first));
    const auto count = static_cast<UINT>(entries.size());
    if (!palette || !ResizePalette(palette.get(), count)) return {};
    if (SetPaletteEntries(palette.get(), 0, count, entries.data()) != count) return {};
    return palette;
}

}  // namespace

void WindowControlWin32::SendSystemCommand(WindowId window, SystemCommand command, std::uint32_t timeoutMs) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(ToHwnd(window), WM_SYSCOMMAND, SysCommandOf(command), 0, SMTO_ABORTIFHUNG, timeoutMs, &result);
}

void WindowControlWin32::ShowWindow(WindowId window, bool visible) {
    ::ShowWindow(ToHwnd(window), visible ? SW_SHOW : SW_HIDE);
}

void WindowControlWin32::PostQuit(WindowId window) { PostMessageA(ToHwnd(window), WM_QUIT, 0, 0); }

void WindowControlWin32::SetSize(WindowId window, std::int32_t width, std::int32_t height) {
    SetWindowPos(ToHwnd(window), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowControlWin32::SetPosition(WindowId window, std::int32_t left, std::int32_t top) {
    SetWindowPos(ToHwnd(window), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::uint32_t ShellWin32::Execute(std::string_view verb, const std::string& target, const std::string& parameters) {
    const std::string verbText(verb);
    const HINSTANCE result = ShellExecuteA(owner_, verbText.empty() ? nullptr : verbText.c_str(), target.c_str(),
                                           parameters.empty() ? nullptr : parameters.c_str(), "", SW_SHOWNORMAL);
    return static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(result));
}

bool ClipboardWin32::SetText(const std::string& text) {
    GlobalBlock block(text.size() + 1);
    if (!block.get()) return false;
    void* bytes = GlobalLock(block.get());
    if (!bytes) return false;
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(block.get());
    const OpenedClipboard clipboard(owner_);
    if (!clipboard || !EmptyClipboard()) return false;
    if (!SetClipboardData(CF_TEXT, block.get())) return false;
    block.release();
    return true;
}

std::string ClipboardWin32::GetText() {
    const OpenedClipboard clipboard(owner_);
    if (!clipboard) return {};
    HANDLE data = GetClipboardData(CF_TEXT);
    if (!data) return {};
    const auto* bytes = static_cast<const char*>(GlobalLock(data));
    if (!bytes) return {};
    // The block may be larger than its text, and need not hold a terminating zero.
    const std::size_t size = GlobalSize(data);
    const void* zero = std::memchr(bytes, 0, size);
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - bytes) : size;
    std::string text(bytes, length);
    GlobalUnlock(data);
    return text;
}

// A palette goes beside the bitmap so that a program pasting on a display of 256 colours or
// fewer draws the picture in its own colours; the system makes the other bitmap formats from the DIB.
bool ClipboardWin32::SetBitmap(const ClipboardBitmap& bitmap) {
    GlobalBlock block(bitmap.dib.size());
    if (!block.get()) return false;
    void* bytes = GlobalLock(block.get());
    if (!bytes) return false;
    std::memcpy(bytes, bitmap.dib.data(), bitmap.dib.size());
    GlobalUnlock(block.get());
    UniqueHpalette palette;
    if (!bitmap.palette.empty()) {
        palette = PaletteOf(bitmap.palette);
        if (!palette) return false;
    }
    const OpenedClipboard clipboard(owner_);
    if (!clipboard || !EmptyClipboard()) return false;
    if (!SetClipboardData(CF_DIB, block.get())) return false;
    block.release();
    if (palette && !SetClipboardData(CF_PALETTE, palette.get())) return false;
    palette.release();
    return true;
}

void TimedSemaphoreWin32::Wait(const std::string& name, std::uint32_t milliseconds) {
    constexpr LONG kMaximumCount = 10;
    UniqueKernelHandle semaphore(CreateSemaphoreA(nullptr, 0, kMaximumCount, name.c_str()));
    if (!semaphore) {
        Sleep(milliseconds);
        return;
    }
    WaitForSingleObject(semaphore.get(), milliseconds);
}
