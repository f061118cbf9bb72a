#pragma once
// The wait behind InputSettle: a marker key sent after the input, and the foreground
// thread's own key state read until the marker has gone through it.
#include "player/input_settle.h"

class InputDrainWin32 : public InputDrain {
public:
    bool WaitUntilTaken(std::uint32_t timeoutMs) override;
};
