#pragma once
// The configuration file as the settings see it: a section/key/value store.
#include <string>
#include <vector>

#include "core/ini_text.h"

struct ProfileStore {
    virtual ~ProfileStore() = default;
    // The stored value, or `fallback` when the key is missing. Values come back whole;
    // the caller applies its own buffer limits.
    virtual std::string GetString(const std::string& section, const std::string& key, const std::string& fallback) = 0;
    virtual void WriteString(const std::string& section, const std::string& key, const std::string& value) = 0;
    // Sets many values at once; the file store writes them in one replacement of the file.
    virtual bool WriteAll(const std::vector<ProfileValue>& values) {
        for (const ProfileValue& v : values) WriteString(v.section, v.key, v.value);
        return true;
    }
};
