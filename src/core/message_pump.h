#pragma once
// Lets the application handle its pending window messages (tray clicks, hook
// messages, timers) while the player runs on the main thread.
#include <cstdint>

struct MessagePump {
    virtual ~MessagePump() = default;
    virtual void PumpPending() = 0;
    // One poll of a timed wait: waits at most `maxMs` for a message to arrive (returning as
    // soon as one does), then handles what is pending, so a wait need not spin the processor.
    // The default only handles what is pending.
    virtual void PumpPendingWithin(std::uint32_t maxMs) {
        static_cast<void>(maxMs);
        PumpPending();
    }
};
