#include "hook/hook_watchdog.h"

void HookWatchdog::Installed(std::uint32_t now) noexcept {
    lastSeen_ = now;
    lastInstall_ = now;
}

bool HookWatchdog::HooksMissedInput(std::uint32_t lastInput, std::uint32_t now) const noexcept {
    // 1. Nothing arrived since a hook last saw an event, or since the hooks were set.
    if (!Before(lastSeen_ + kSlackMs, lastInput)) return false;
    // 2. The input may still be waiting for this thread to call the hook.
    if (Before(now - kSettleMs, lastInput)) return false;
    // 3. No storm of reinstalls when the system keeps skipping them (a secure desktop).
    return !Before(now - kMinReinstallGapMs, lastInstall_);
}

void HookWatchdog::Reinstalled(std::uint32_t now) noexcept {
    Installed(now);
    ++reinstalls_;
}
