#pragma once
// A wait on the tick counter that keeps the application's messages handled and sleeps
// between them instead of spinning the processor.
#include <cstdint>

#include "core/clock.h"
#include "core/message_pump.h"

void WaitHandlingMessages(Clock& clock, MessagePump& pump, std::uint32_t milliseconds);
