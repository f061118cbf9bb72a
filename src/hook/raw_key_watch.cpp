#include "hook/raw_key_watch.h"

namespace raw_keys {

std::uint32_t SidedKey(std::uint32_t virtualKey, std::uint32_t makeCode, bool extended) noexcept {
    constexpr std::uint32_t kRightShiftScanCode = 0x36;
    switch (virtualKey) {
        case kShift: return makeCode == kRightShiftScanCode ? vk::kRShift : vk::kLShift;
        case kControl: return extended ? vk::kRControl : vk::kLControl;
        case kMenu: return extended ? vk::kRMenu : vk::kLMenu;
        default: return virtualKey & 0xFFu;
    }
}

std::uint32_t GenericKey(std::uint32_t virtualKey) noexcept {
    switch (virtualKey & 0xFFu) {
        case vk::kLShift:
        case vk::kRShift: return kShift;
        case vk::kLControl:
        case vk::kRControl: return kControl;
        case vk::kLMenu:
        case vk::kRMenu: return kMenu;
        default: return virtualKey & 0xFFu;
    }
}

}  // namespace raw_keys

FilterDecision JudgeMissedKey(InputFilter& replay, const MissedKey& key, bool capsLockOn) noexcept {
    if (!key.down || key.key == vk::kCapital) return {};
    replay.Reset(key.modifiers, capsLockOn);
    FilterDecision decision = replay.OnKey(key.key, true, InputSource::User);
    // The key has reached its window already: nothing was swallowed, and no press is left to mask.
    decision.swallow = false;
    decision.maskModifierRelease = false;
    return decision;
}

void RawKeyWatch::Start(const std::array<bool, 256>& keysDown) noexcept {
    down_ = keysDown;
    seenCount_ = 0;
    forgotten_ = 0;
    waitingCount_ = 0;
    judgedCount_ = 0;
    missing_ = false;
    missedSinceReinstall_ = false;
}

bool RawKeyWatch::HookSaw(std::uint32_t virtualKey, bool down, std::uint64_t nowUs) noexcept {
    const auto key = static_cast<std::uint8_t>(raw_keys::GenericKey(virtualKey));
    // Its raw report was used up when the key was judged missed: nothing to keep for it.
    if (MatchJudged(key, down, nowUs)) return true;
    if (missing_) {
        missing_ = false;
        recovery_ = nowUs - firstMissAt_;
    }
    if (seenCount_ == kSeenCapacity) {
        // The reports are that far behind: the oldest event's report is still to come, and
        // must not be taken for a key the hook missed when it does.
        ++forgotten_;
        forgottenAt_ = seen_[seenFirst_].at;
        seenFirst_ = (seenFirst_ + 1) % kSeenCapacity;
        --seenCount_;
    }
    Event& event = seen_[(seenFirst_ + seenCount_) % kSeenCapacity];
    event.key = key;
    event.down = down;
    event.at = nowUs;
    ++seenCount_;
    return false;
}

bool RawKeyWatch::OnRaw(std::uint32_t virtualKey, bool down, std::uint64_t nowUs) noexcept {
    const auto key = static_cast<std::uint8_t>(virtualKey & 0xFFu);
    const ModifierState before = Modifiers();
    down_[key] = down;
    // Reports come in the order of the hook's calls: the oldest ones belong to the events let go.
    if (TakeForgotten(nowUs)) return false;
    // The usual case: the hook was called for this key just before its report came.
    if (MatchSeen(static_cast<std::uint8_t>(raw_keys::GenericKey(key)), down, nowUs)) return false;
    // A full list already has its check on the way: the key still counts in the key state.
    if (waitingCount_ == kWaitingCapacity) return true;
    waiting_[waitingCount_++] = Waiting{key, down, nowUs, before};
    return true;
}

RawCheck RawKeyWatch::Check(std::uint64_t nowUs) noexcept {
    RawCheck result;
    for (int i = 0; i < waitingCount_; ++i) {
        const Waiting& key = waiting_[i];
        if (MatchSeen(static_cast<std::uint8_t>(raw_keys::GenericKey(key.key)), key.down, nowUs)) continue;
        result.missed[result.count++] = MissedKey{key.key, key.down, key.modifiers};
        NoteJudged(static_cast<std::uint8_t>(raw_keys::GenericKey(key.key)), key.down, nowUs);
        ++missedKeys_;
        missedSinceReinstall_ = true;
        if (!missing_) {
            missing_ = true;
            firstMissAt_ = key.at;
        }
    }
    waitingCount_ = 0;
    // Only a key missed since the last reinstall asks for another: an idle keyboard causes none.
    if (!missedSinceReinstall_) return result;
    const std::uint64_t due = reinstalledOnce_ ? lastReinstall_ + Pause() : 0;
    if (nowUs >= due) {
        result.reinstall = true;
    } else {
        result.retryAfterMs = static_cast<std::uint32_t>((due - nowUs + 999) / 1000);
    }
    return result;
}

void RawKeyWatch::Reinstalled(std::uint64_t nowUs) noexcept {
    if (reinstalledOnce_ && nowUs - lastReinstall_ >= kCalmUs) pauseStep_ = 0;
    if (pauseStep_ < 31) ++pauseStep_;
    reinstalledOnce_ = true;
    lastReinstall_ = nowUs;
    missedSinceReinstall_ = false;
    ++reinstalls_;
}

std::uint64_t RawKeyWatch::TakeRecovery() noexcept {
    const std::uint64_t recovery = recovery_;
    recovery_ = 0;
    return recovery;
}

bool RawKeyWatch::MatchSeen(std::uint8_t genericKey, bool down, std::uint64_t nowUs) noexcept {
    while (seenCount_ > 0 && seen_[seenFirst_].at + kSeenLifetimeUs < nowUs) {
        seenFirst_ = (seenFirst_ + 1) % kSeenCapacity;
        --seenCount_;
    }
    for (int i = 0; i < seenCount_; ++i) {
        const Event& event = seen_[(seenFirst_ + i) % kSeenCapacity];
        if (event.key != genericKey || event.down != down) continue;
        // Older hook events without a report of their own (none is expected) go with it.
        seenFirst_ = (seenFirst_ + i + 1) % kSeenCapacity;
        seenCount_ -= i + 1;
        return true;
    }
    return false;
}

bool RawKeyWatch::TakeForgotten(std::uint64_t nowUs) noexcept {
    if (forgotten_ == 0) return false;
    // Events that never get a report (none is expected) are not kept waiting for long.
    if (forgottenAt_ + kSeenLifetimeUs < nowUs) {
        forgotten_ = 0;
        return false;
    }
    --forgotten_;
    return true;
}

bool RawKeyWatch::MatchJudged(std::uint8_t genericKey, bool down, std::uint64_t nowUs) noexcept {
    for (int i = 0; i < judgedCount_; ++i) {
        const Event& event = judged_[i];
        if (event.key != genericKey || event.down != down || event.at + kLateCallUs < nowUs) continue;
        // Judged keys are reported in order: the ones before it will not come late any more.
        for (int j = i + 1; j < judgedCount_; ++j) judged_[j - i - 1] = judged_[j];
        judgedCount_ -= i + 1;
        return true;
    }
    return false;
}

void RawKeyWatch::NoteJudged(std::uint8_t genericKey, bool down, std::uint64_t nowUs) noexcept {
    if (judgedCount_ == kWaitingCapacity) {
        for (int j = 1; j < judgedCount_; ++j) judged_[j - 1] = judged_[j];
        --judgedCount_;
    }
    judged_[judgedCount_++] = Event{genericKey, down, nowUs};
}

ModifierState RawKeyWatch::Modifiers() const noexcept {
    ModifierState modifiers;
    modifiers.leftCtrl = down_[vk::kLControl];
    modifiers.rightCtrl = down_[vk::kRControl];
    modifiers.leftAlt = down_[vk::kLMenu];
    modifiers.rightAlt = down_[vk::kRMenu];
    modifiers.leftShift = down_[vk::kLShift];
    modifiers.rightShift = down_[vk::kRShift];
    modifiers.leftWin = down_[vk::kLWin];
    modifiers.rightWin = down_[vk::kRWin];
    return modifiers;
}

std::uint64_t RawKeyWatch::Pause() const noexcept {
    if (pauseStep_ <= 0) return 0;
    std::uint64_t pause = kFirstPauseUs;
    for (int step = 1; step < pauseStep_ && pause < kLongestPauseUs; ++step) pause *= 2;
    return pause < kLongestPauseUs ? pause : kLongestPauseUs;
}
