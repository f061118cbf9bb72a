// Speed, delays and the polling waits: every poll lets the application handle its messages.
#include "player/player.h"

#include "core/timed_wait.h"

namespace {

constexpr double kSecondsPerDay = 86400.0;

// Guards the truncation against values such as 0.29 * 1000 = 289.99999999999997.
constexpr double kRoundingSlack = 1e-9;

// The longest a poll waits for a message before it looks at the time again.
constexpr std::uint32_t kPollMs = 10;

std::uint32_t PollSpan(double remainingMs) {
    if (remainingMs >= kPollMs) return kPollMs;
    return remainingMs < 1 ? 1 : static_cast<std::uint32_t>(remainingMs);
}

}  // namespace

void Player::WaitMilliseconds(std::uint32_t milliseconds) {
    if (state_.playbackSpeed == 0) return;
    const double scaled = milliseconds * state_.playbackSpeed + kRoundingSlack;
    if (scaled < 1) return;
    WaitHandlingMessages(services_.clock, services_.pump, static_cast<std::uint32_t>(scaled));
}

void Player::PauseFor(double seconds) {
    if (state_.playbackSpeed == 0) return;
    PauseForNoSpeed(seconds * state_.playbackSpeed);
}

// Clock time since midnight. The elapsed time is counted across midnight however long the
// wait, so a wait that starts late in the evening still ends. Only a large step back is
// midnight: a clock read a little behind the start (the system clock's own jitter, or a
// correction) means no time has passed yet, not a whole day.
void Player::PauseForNoSpeed(double seconds) {
    constexpr double kMidnightStep = kSecondsPerDay / 2;
    const double start = SecondsSinceMidnight(services_.clock.Now());
    for (;;) {
        double elapsed = SecondsSinceMidnight(services_.clock.Now()) - start;
        if (elapsed < -kMidnightStep) elapsed += kSecondsPerDay;
        if (elapsed < 0) elapsed = 0;
        if (elapsed > seconds) return;
        services_.pump.PumpPendingWithin(PollSpan((seconds - elapsed) * 1000));
    }
}

void Player::ExecuteSpeed(const Token& token) {
    switch (token.id) {
        case TokenId::Speed:
            if (token.decimal) state_.playbackSpeed = *token.decimal;
            break;
        case TokenId::KeyDelay:
            state_.keyDelay = static_cast<std::uint16_t>(token.numbers[0]);
            state_.keyDelayOn = token.numbers[0] != 0;
            break;
        case TokenId::MouseDelay:
            state_.mouseDelay = static_cast<std::uint16_t>(token.numbers[0]);
            state_.mouseDelayOn = token.numbers[0] != 0;
            break;
        case TokenId::Delay:
            if (token.decimal) PauseFor(*token.decimal);
            break;
        case TokenId::MillisecondDelay: WaitMilliseconds(static_cast<std::uint32_t>(token.numbers[0])); break;
        default: break;
    }
}
