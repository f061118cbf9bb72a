#pragma once
// Network drive connections (the system's WNet functions); results are the system's error numbers.
#include <cstdint>
#include <string>
#include <vector>

struct NetworkDrives {
    virtual ~NetworkDrives() = default;
    virtual std::uint32_t Connect(const std::string& localName, const std::string& remoteName,
                                  const std::string& password, const std::string& user, bool persistent) = 0;
    virtual std::uint32_t Disconnect(const std::string& localName, bool persistent, bool force) = 0;
    // Local names of the connected disk resources ("F:" ...).
    virtual std::vector<std::string> ConnectedDrives() = 0;
};
