/*
 * Keeps values in a map keyed by section and key and records each WriteString as "Section/Key" in
 * writeOrder; WriteAll counts the call, then defers to the base class.
 */
#pragma once
// An in-memory configuration file; remembers the order keys were written in.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/profile_store.h"

class FakeProfileStore : public ProfileStore {
public:
    std::map<std::pair<std::string, std::string>, std::string> values;
    std::vector<std::string> writeOrder;  // "Section/Key"
    int writeAllCalls = 0;                // each one a whole replacement of the real file

    std::string GetString(const std::string& section, const std::string& key, const std::string& fallback) override {
        auto it = values.find({section, key});
        return it == values.end() ? fallback : it->second;
    }
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override {
        values[{section, key}] = value;
        writeOrder.push_back(section + "/" + key);
    }
    bool WriteAll(const std::vector<ProfileValue>& all) override {
        ++writeAllCalls;
        return ProfileStore::WriteAll(all);
    }
    // Set bypasses writeOrder, so it seeds values without showing as a write.
    void Set(const std::string& section, const std::string& key, const std::string& value) {
        values[{section, key}] = value;
    }
    // Unlike GetString, Get inserts an empty value when the key is missing.
    std::string Get(const std::string& section, const std::string& key) { return values[{section, key}]; }
};
