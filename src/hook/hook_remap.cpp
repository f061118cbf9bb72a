// The remap hook: a key the user presses that types a character of the remapping
// tables types the table's character instead (byte 0: nothing). The tables are read
// from the program's remapping area at each key, so a change in the remapper is
// live at once. Keys injected by any program pass: playback types what it means.
#include <cstddef>

#include "hook/hook_service.h"
#include "storage/remap_layout.h"

namespace {

constexpr char kRemapAreaName[] = "TWTT1KGR";
constexpr std::size_t kRemapAreaSize = 104;

std::uint64_t Ticks() noexcept {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<std::uint64_t>(counter.QuadPart);
}

}  // namespace

bool HookService::OpenRemapArea() noexcept {
    if (remapArea_) return true;
    remapMapping_.reset(OpenFileMappingA(FILE_MAP_READ, FALSE, kRemapAreaName));
    if (!remapMapping_) return false;
    remapArea_.reset(MapViewOfFile(remapMapping_.get(), FILE_MAP_READ, 0, 0, kRemapAreaSize));
    if (!remapArea_) remapMapping_.reset();
    return static_cast<bool>(remapArea_);
}

LRESULT HookService::OnSwap(int code, WPARAM wParam, LPARAM lParam) noexcept {
    const std::uint64_t start = timing_ ? Ticks() : 0;
    const auto& event = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    const bool down = wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN;
    const std::size_t key = event.vkCode & 0xFF;
    // A key swallowed here never reaches the keyboard hook: the watchdog must still count it.
    watchdog_.SawEvent(GetTickCount());
    bool swallow = false;
    if ((event.flags & LLKHF_INJECTED) == 0 && remapArea_) {
        // With Ctrl or Alt held the key is a command, not typing.
        const ModifierState& modifiers = filter_.Modifiers();
        if (down && !modifiers.Ctrl() && !modifiers.Alt()) {
            const int typed = CharacterOf(event);
            const auto* tables = static_cast<const volatile std::uint8_t*>(remapArea_.get()) + kRemapTablesOffset;
            const int index = TableIndexOf(typed);
            if (typed > 0 && index >= 0) {
                const int instead = tables[index];
                if (instead != typed) {
                    swallow = true;
                    remappedDown_[key] = true;
                    if (instead != 0) TypeInstead(static_cast<std::uint8_t>(instead));
                } else {
                    remappedDown_[key] = false;
                }
            }
        } else if (remappedDown_[key]) {
            remappedDown_[key] = false;
            swallow = true;
        }
    }
    // Nor does it reach the keyboard hook's note for the raw-input check.
    if (swallow) NoteHookCalled(event.vkCode, down);
    if (timing_) {
        const std::uint64_t own = Ticks() - start;
        timings_.swapOwnTicks += own;
        if (own > timings_.swapOwnMaxTicks) timings_.swapOwnMaxTicks = own;
    }
    const LRESULT result = swallow ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
    if (timing_) {
        const std::uint64_t ticks = Ticks() - start;
        ++timings_.swapEvents;
        timings_.swapTicks += ticks;
        if (ticks > timings_.swapMaxTicks) timings_.swapMaxTicks = ticks;
    }
    return result;
}

// As a character packet: no key of the layout need type it, and no modifier held
// by the user changes it.
void HookService::TypeInstead(std::uint8_t character) noexcept {
    const char ansi = static_cast<char>(character);
    wchar_t wide = 0;
    if (MultiByteToWideChar(CP_ACP, 0, &ansi, 1, &wide, 1) != 1) return;
    INPUT inputs[2]{};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wScan = wide;
    inputs[0].ki.dwFlags = KEYEVENTF_UNICODE;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}
