#include "core/timed_wait.h"

namespace {

// The longest a poll sleeps before it looks at the time again.
constexpr std::uint32_t kPollMs = 10;

}  // namespace

void WaitHandlingMessages(Clock& clock, MessagePump& pump, std::uint32_t milliseconds) {
    const std::uint32_t start = clock.TickCount();
    for (;;) {
        // Unsigned difference: right across the tick counter's wrap.
        const std::uint32_t elapsed = clock.TickCount() - start;
        if (elapsed >= milliseconds) return;
        const std::uint32_t remaining = milliseconds - elapsed;
        pump.PumpPendingWithin(remaining < kPollMs ? remaining : kPollMs);
    }
}
