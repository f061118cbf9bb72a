#pragma once
// Keyboard raw input held against the keyboard hook: which keys the system did not call
// the hook for, when to set the hooks again, and the chords those keys made.
//
// Raw input (registered with the input sink flag on the hook thread) reports every key,
// whether or not the low-level hooks are called: when another program that hooked after
// ours ends without unhooking, Wine skips our hook while raw input still arrives. For
// each event the system calls the hook first and queues the raw report after it (the
// hook's call is a sent message, served before anything posted), so a raw report whose
// hook event has not come by the time a check posted behind it runs is a key the hook
// missed. The first such key sets the hooks again at once; a key missed again soon after
// (Wine sometimes skips the first keys after a reinstall) sets them again after a pause
// that doubles each time, so a system that keeps skipping the hook causes no storm.
//
// The missed keys still count: their presses are handed back with the modifiers that the
// raw reports had down at that moment, so that the library claims a hot key whose keys
// the hook never saw. Plain code over a microsecond clock; one instance lives on the
// library's hook thread and nothing here allocates.
#include <array>
#include <cstdint>

#include "hook/input_filter.h"

namespace raw_keys {
constexpr std::uint32_t kShift = 0x10;
constexpr std::uint32_t kControl = 0x11;
constexpr std::uint32_t kMenu = 0x12;
// What a raw report's generic modifier key is, told apart by its scan code and E0 prefix
// (the hook reports the sided keys). Any other key is returned as it came.
std::uint32_t SidedKey(std::uint32_t virtualKey, std::uint32_t makeCode, bool extended) noexcept;
// The sided modifiers as one generic key, so that hook and raw reports compare.
std::uint32_t GenericKey(std::uint32_t virtualKey) noexcept;
}  // namespace raw_keys

// A key the hook missed, as the filter should have seen it.
struct MissedKey {
    std::uint8_t key = 0;  // sided virtual key
    bool down = false;
    ModifierState modifiers;  // down just before this key, by the raw reports
};

// What the filter decides for a key the hook missed: a press, judged with the modifiers the
// raw reports had down, may claim a hot key (its posts are sent; nothing can be swallowed any
// more). `replay` is a filter of its own, set anew for each key. Releases and modifiers post
// nothing the program needs: it waits for the modifiers' release by the system's key state.
FilterDecision JudgeMissedKey(InputFilter& replay, const MissedKey& key, bool capsLockOn) noexcept;

struct RawCheck {
    static constexpr int kCapacity = 16;
    int count = 0;
    MissedKey missed[kCapacity];
    // Set the hooks again now (then call Reinstalled).
    bool reinstall = false;
    // Otherwise, when not 0: check again after this many milliseconds (the pause between reinstalls).
    std::uint32_t retryAfterMs = 0;
};

class RawKeyWatch {
public:
    // A hook event waits this long for its raw report; older ones are forgotten.
    static constexpr std::uint64_t kSeenLifetimeUs = 2'000'000;
    // The pause after a reinstall before the next, doubled for each further one up to the longest.
    static constexpr std::uint64_t kFirstPauseUs = 40'000;
    static constexpr std::uint64_t kLongestPauseUs = 2'000'000;
    // A hook call this soon after its key was judged missed is that key's, come late.
    static constexpr std::uint64_t kLateCallUs = 100'000;
    // Reinstalls this far apart start again from the first pause.
    static constexpr std::uint64_t kCalmUs = 10'000'000;

    // The keys down when the watch starts (the system's key state), by sided virtual key.
    void Start(const std::array<bool, 256>& keysDown) noexcept;
    // The keyboard hook was called for this key (sided virtual key). True when the call came
    // late for a key already judged missed (a system that queues the raw report first and
    // served the check before the hook): the key was reported then and must not be again.
    bool HookSaw(std::uint32_t virtualKey, bool down, std::uint64_t nowUs) noexcept;
    // A raw report. True when it waits for a check: post one behind the messages already queued.
    bool OnRaw(std::uint32_t virtualKey, bool down, std::uint64_t nowUs) noexcept;
    // The reports still waiting have had their chance: which keys the hook missed, and what to do.
    RawCheck Check(std::uint64_t nowUs) noexcept;
    // The hooks were set again at `nowUs`.
    void Reinstalled(std::uint64_t nowUs) noexcept;

    // When the hook was called again after missing keys: microseconds from the first key it
    // missed to that call. 0 otherwise; reading it clears it.
    std::uint64_t TakeRecovery() noexcept;
    std::uint32_t MissedKeys() const noexcept { return missedKeys_; }
    std::uint32_t Reinstalls() const noexcept { return reinstalls_; }

private:
    struct Event {
        std::uint8_t key = 0;  // generic
        bool down = false;
        std::uint64_t at = 0;
    };
    struct Waiting {
        std::uint8_t key = 0;  // sided
        bool down = false;
        std::uint64_t at = 0;
        ModifierState modifiers;
    };
    static constexpr int kSeenCapacity = 64;
    static constexpr int kWaitingCapacity = RawCheck::kCapacity;

    bool TakeForgotten(std::uint64_t nowUs) noexcept;
    bool MatchSeen(std::uint8_t genericKey, bool down, std::uint64_t nowUs) noexcept;
    bool MatchJudged(std::uint8_t genericKey, bool down, std::uint64_t nowUs) noexcept;
    void NoteJudged(std::uint8_t genericKey, bool down, std::uint64_t nowUs) noexcept;
    ModifierState Modifiers() const noexcept;
    std::uint64_t Pause() const noexcept;

    std::array<bool, 256> down_{};  // by the raw reports
    // Hook events not yet matched by a raw report, oldest first (a ring).
    std::array<Event, kSeenCapacity> seen_{};
    int seenFirst_ = 0;
    int seenCount_ = 0;
    // Hook events let go from a full list before their reports came, and the newest one's time.
    std::uint32_t forgotten_ = 0;
    std::uint64_t forgottenAt_ = 0;
    // Keys judged missed lately, oldest first: a late hook call for one of them is no new key.
    std::array<Event, kWaitingCapacity> judged_{};
    int judgedCount_ = 0;
    std::array<Waiting, kWaitingCapacity> waiting_{};
    int waitingCount_ = 0;

    bool missing_ = false;  // keys were missed and the hook has not been called since
    bool missedSinceReinstall_ = false;
    std::uint64_t firstMissAt_ = 0;  // of this run of misses
    std::uint64_t recovery_ = 0;     // for TakeRecovery
    bool reinstalledOnce_ = false;
    std::uint64_t lastReinstall_ = 0;
    int pauseStep_ = 0;  // reinstalls in a row, each waiting longer before the next
    std::uint32_t missedKeys_ = 0;
    std::uint32_t reinstalls_ = 0;
};
