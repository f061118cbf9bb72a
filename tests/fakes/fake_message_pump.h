#pragma once
// Each pump advances the fake clock by `stepMs` and runs an optional hook, so
// polling waits finish and tests can inject "messages" (an abort, a click) at a given pump.
#include <cstdint>
#include <functional>

#include "core/message_pump.h"
#include "fakes/fake_clock.h"

class FakeMessagePump : public MessagePump {
public:
    explicit FakeMessagePump(FakeClock& clock, std::uint32_t stepMs = 1) : clock_(clock), stepMs(stepMs) {}

    void PumpPending() override {
        ++pumps;
        clock_.Advance(stepMs);
        if (onPump) onPump(pumps);
    }

    std::uint64_t pumps = 0;
    std::function<void(std::uint64_t)> onPump;

private:
    FakeClock& clock_;

public:
    std::uint32_t stepMs;
};
