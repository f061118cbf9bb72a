#pragma once
// The printers known to the printing system and the default printer entry of the system profile.
#include <string>
#include <vector>

struct PrinterEntry {
    std::string name, driver, port;
};

struct Printers {
    virtual ~Printers() = default;
    virtual std::vector<PrinterEntry> List() = 0;
    // The entry for `device` in the profile's "Devices" section: driver and port joined by ",".
    virtual std::string ProfileDevice(const std::string& device) = 0;
    // The value "device" of the profile's "windows" section.
    virtual bool WriteDefaultDevice(const std::string& value) = 0;
    // Tells every top-level window that the "windows" section changed (waiting at most 1000 ms).
    virtual void BroadcastWindowsChange() = 0;
};
