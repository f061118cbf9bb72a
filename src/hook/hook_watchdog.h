#pragma once
// Notices that the system stopped calling the library's input hooks.
//
// A low-level hook can drop out of the system's chain without a word: when another
// program that hooked after it ends without unhooking (seen under Wine), or when one
// call once took longer than the system's hook time-out (Windows 7 and later). Input
// still flows, but no hot key is seen again. The system's own time of the last input
// (which mouse moves advance too) runs ahead of the last event the hooks saw only
// when they were skipped: then both hooks are set again. While the hooks live, every
// key and every mouse move reaches them, so moving the mouse causes no reinstalls.
//
// Plain code over tick counts (milliseconds, wrapping every 49.7 days).
#include <cstdint>

class HookWatchdog {
public:
    // Input younger than this may still be on its way to the hooks (their thread may be
    // busy with this very check).
    static constexpr std::uint32_t kSettleMs = 250;
    // The system's input time and the hooks' own clock reading may differ by this much.
    static constexpr std::uint32_t kSlackMs = 100;
    // Two reinstalls are at least this far apart, whatever the system reports.
    static constexpr std::uint32_t kMinReinstallGapMs = 1000;

    // The hooks were (re)installed at `now`.
    void Installed(std::uint32_t now) noexcept;
    // A hook callback ran at `now`.
    void SawEvent(std::uint32_t now) noexcept { lastSeen_ = now; }
    // True when input arrived at `lastInput` that no hook saw: reinstall, then call Reinstalled.
    bool HooksMissedInput(std::uint32_t lastInput, std::uint32_t now) const noexcept;
    void Reinstalled(std::uint32_t now) noexcept;

    std::uint32_t Reinstalls() const noexcept { return reinstalls_; }

private:
    static bool Before(std::uint32_t a, std::uint32_t b) noexcept { return static_cast<std::int32_t>(a - b) < 0; }

    std::uint32_t lastSeen_ = 0;
    std::uint32_t lastInstall_ = 0;
    std::uint32_t reinstalls_ = 0;
};
