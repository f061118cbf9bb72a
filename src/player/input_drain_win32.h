#pragma once
// The wait behind InputSettle: a marker key pressed after the input, and the foreground
// thread's own key state read (through AttachThreadInput) until that thread has taken the press.
#include "player/input_settle.h"

class InputDrainWin32 : public InputDrain {
public:
    bool WaitUntilTaken(std::uint32_t timeoutMs) override;
};
