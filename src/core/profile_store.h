#pragma once
// The configuration file as the settings see it: a section/key/value store.
#include <string>

struct ProfileStore {
    virtual ~ProfileStore() = default;
    // The stored value, or `fallback` when the key is missing. Values come back whole;
    // the caller applies its own buffer limits.
    virtual std::string GetString(const std::string& section, const std::string& key, const std::string& fallback) = 0;
    virtual void WriteString(const std::string& section, const std::string& key, const std::string& value) = 0;
};
