#pragma once
// Dial-up networking through the library loaded at start-up; results are its error numbers.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using DialConnection = std::uint32_t;

struct DialUp {
    virtual ~DialUp() = default;
    // False when the library or one of its functions could not be loaded.
    virtual bool Available() = 0;
    // Dials synchronously; `connection` is set (non-zero) whenever the system handed one out.
    virtual std::uint32_t Dial(const std::string& entry, const std::string& user, const std::string& password,
                               DialConnection& connection) = 0;
    virtual std::uint32_t HangUp(DialConnection connection) = 0;
    // The active connections; nothing when the listing failed.
    virtual std::optional<std::vector<DialConnection>> Connections() = 0;
    // The hourglass cursor while a dial runs.
    virtual void ShowBusyCursor(bool busy) = 0;
};
