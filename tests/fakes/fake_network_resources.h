#pragma once
// A network as a tree in memory: what each container holds, by its name ("" for the top).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "editor/share_browser.h"

class FakeNetworkResources : public NetworkResources {
public:
    std::map<std::string, std::vector<NetworkResource>> holds;
    std::set<std::string> failing;   // containers whose enumeration fails
    std::vector<std::string> asked;  // "name|provider" of each enumeration, "" for the top

    std::optional<std::vector<NetworkResource>> Children(const NetworkResource* parent) override {
        const std::string name = parent ? parent->remoteName : "";
        asked.push_back(parent ? name + "|" + parent->provider : "");
        if (failing.count(name) != 0) return std::nullopt;
        const auto found = holds.find(name);
        if (found == holds.end()) return std::vector<NetworkResource>{};
        return found->second;
    }

    static NetworkResource Container(std::string name) { return {std::move(name), "Lan", true, false}; }
    static NetworkResource Share(std::string name) { return {std::move(name), "Lan", false, true}; }
};
