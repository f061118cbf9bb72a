#pragma once
#include "core/message_pump.h"

// Drains the thread's queue; a WM_QUIT met here is put back for the outer loop.
class ThreadMessagePump : public MessagePump {
public:
    void PumpPending() override;
    void PumpPendingWithin(std::uint32_t maxMs) override;
    bool QuitSeen() const { return quitSeen_; }

private:
    bool quitSeen_ = false;
};
