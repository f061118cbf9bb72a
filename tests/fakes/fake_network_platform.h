/*
 * Answers network-drive and dial-up calls from fields a test sets beforehand and appends a line
 * for each connect, disconnect, dial, hang-up and cursor change to one shared log, so the order
 * across both interfaces can be checked.
 */
#pragma once
// Network drives and dial-up in memory: scripted results, every call logged.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "player/dial_up.h"
#include "player/network_drives.h"

class FakeNetworkPlatform : public NetworkDrives, public DialUp {
public:
    std::vector<std::string> log;
    std::vector<std::string> connected;  // local names as the system reports them
    std::uint32_t connectResult = 0;
    std::uint32_t disconnectResult = 0;
    bool libraryLoaded = true;
    std::uint32_t dialResult = 0;
    DialConnection dialHandle = 0;
    std::uint32_t hangUpResult = 0;
    // Starts as an empty list; when set to std::nullopt, Connections returns no list at all.
    std::optional<std::vector<DialConnection>> connections = std::vector<DialConnection>{};

    std::uint32_t Connect(const std::string& localName, const std::string& remoteName, const std::string& password,
                          const std::string& user, bool persistent) override {
        // The log line carries the password and user as passed, and " persistent" only when that
        // flag is set.
        log.push_back("connect " + localName + " " + remoteName + " password=" + password + " user=" + user +
                      (persistent ? " persistent" : ""));
        return connectResult;
    }
    std::uint32_t Disconnect(const std::string& localName, bool persistent, bool force) override {
        log.push_back("disconnect " + localName + (persistent ? " persistent" : "") + (force ? " force" : ""));
        return disconnectResult;
    }
    std::vector<std::string> ConnectedDrives() override { return connected; }

    // libraryLoaded alone decides Available; Dial and HangUp do not check it.
    bool Available() override { return libraryLoaded; }
    std::uint32_t Dial(const std::string& entry, const std::string& user, const std::string& password,
                       DialConnection& connection) override {
        log.push_back("dial " + entry + " user=" + user + " password=" + password);
        // connection is set to dialHandle even when dialResult is nonzero.
        connection = dialHandle;
        return dialResult;
    }
    std::uint32_t HangUp(DialConnection connection) override {
        log.push_back("hang up " + std::to_string(connection));
        return hangUpResult;
    }
    std::optional<std::vector<DialConnection>> Connections() override { return connections; }
    void ShowBusyCursor(bool busy) override { log.push_back(busy ? "busy cursor" : "normal cursor"); }
};
