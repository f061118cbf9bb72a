#pragma once
// Lets the application handle its pending window messages (tray clicks, hook
// messages, timers) while the player runs on the main thread.
struct MessagePump {
    virtual ~MessagePump() = default;
    virtual void PumpPending() = 0;
};
