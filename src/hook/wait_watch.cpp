/*
 * Turns raw key, button and move events from the hooks into at most three messages per event, each
 * gated by a byte flag read from the shared activation table at a fixed field offset. Injected
 * input is dropped first. Physical input then refreshes the activity notice, and only a press can
 * add key, character or click messages. The only state kept between calls is whether, and when,
 * activity was last reported.
 */
#include "hook/wait_watch.h"

#include <cstddef>

#include "core/messages.h"

namespace {

constexpr std::size_t kIdleWatchOffset = offsetof(ActivationTable, IdleWatch);
constexpr std::size_t kMouseWaitOffset = offsetof(ActivationTable, MouseWait);
constexpr std::size_t kKeyWaitOffset = offsetof(ActivationTable, KeyWait);
constexpr std::size_t kTextWaitOffset = offsetof(ActivationTable, TextWait);
constexpr std::size_t kMouseSwappedOffset = offsetof(ActivationTable, MouseSwapped);
constexpr char kBackspace = 8;

// The key wait names Ctrl, Alt and Shift, not their left and right keys.
std::uint32_t WithoutSide(std::uint32_t virtualKey) noexcept {
    switch (virtualKey) {
        case vk::kLShift:
        case vk::kRShift: return vk::kShift;
        case vk::kLControl:
        case vk::kRControl: return vk::kControl;
        case vk::kLMenu:
        case vk::kRMenu: return vk::kMenu;
        default: return virtualKey;
    }
}

// Swaps 1 and 2 when the table marks the buttons as swapped, so a physical left press then reports
// 2; Middle stays 3 either way.
std::uint32_t ButtonNumber(MouseButton button, bool swapped) noexcept {
    switch (button) {
        case MouseButton::Left: return swapped ? 2 : 1;
        case MouseButton::Right: return swapped ? 1 : 2;
        case MouseButton::Middle: return 3;
    }
    return 0;
}

}  // namespace

bool WaitWatch::WantsCharacters() const noexcept { return table_.ReadByte(kTextWaitOffset) != 0; }

// The player's own keystrokes and clicks are not the user's answer to a wait.
WatchReport WaitWatch::OnKey(std::uint32_t virtualKey, bool down, bool injected, char character,
                             std::uint32_t tick) noexcept {
    WatchReport report;
    if (injected) return report;
    NoteActivity(tick, report);
    if (!down) return report;
    // Only the low byte of the key is used, then side keys fold together: a right Shift press
    // arrives as vk::kShift.
    if (table_.ReadByte(kKeyWaitOffset) != 0) report.Post({UM_KEYPRESS, WithoutSide(virtualKey & 0xFFu), 0});
    // Control characters other than Backspace are no typed text.
    const bool printable = static_cast<unsigned char>(character) >= 32 || character == kBackspace;
    if (WantsCharacters() && character != 0 && printable)
        report.Post({UM_TEXTCHAR, 0, static_cast<std::int32_t>(static_cast<unsigned char>(character))});
    return report;
}

WatchReport WaitWatch::OnMouseButton(MouseButton button, bool down, bool injected, std::uint32_t tick) noexcept {
    WatchReport report;
    if (injected) return report;
    NoteActivity(tick, report);
    if (!down || table_.ReadByte(kMouseWaitOffset) == 0) return report;
    report.Post({UM_MOUSECLICK, ButtonNumber(button, table_.ReadByte(kMouseSwappedOffset) != 0), 0});
    return report;
}

WatchReport WaitWatch::OnMouseMove(bool injected, std::uint32_t tick) noexcept {
    WatchReport report;
    // A move never posts a wait message; it can only count as activity.
    if (!injected) NoteActivity(tick, report);
    return report;
}

void WaitWatch::NoteActivity(std::uint32_t tick, WatchReport& report) noexcept {
    if (table_.ReadByte(kIdleWatchOffset) == 0) return;
    // Unsigned difference: right across the tick counter's wrap.
    if (activitySeen_ && tick - lastActivity_ < kActivityIntervalMs) return;
    // Reached on the first activity or once at least 1000 ms have passed; after a wrap, a last
    // tick of 0xFFFFFC00 and a tick of 0x100 differ by 0x500 = 1280 ms, so this posts.
    activitySeen_ = true;
    lastActivity_ = tick;
    report.Post({UM_ACTIVITY, 0, 0});
}
