#pragma once
// Logging off and shutting down, with the shutdown privilege of the Windows NT family.
#include <cstdint>

// The system's own flag values (EWX_*).
enum class ExitMode : std::uint32_t { LogOff = 0, ShutDown = 1, Reboot = 2, PowerOff = 8 };

struct PowerControl {
    virtual ~PowerControl() = default;
    // True only when the privilege is really held afterwards (not merely asked for).
    virtual bool EnableShutdownPrivilege() = 0;
    virtual void DisableShutdownPrivilege() = 0;
    virtual bool EndSession(ExitMode mode) = 0;
};
