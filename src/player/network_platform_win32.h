/*
 * Declares the Win32 network drive and dial-up objects. The dial-up object holds the loaded RAS
 * library and three function pointers into it, and remembers the cursor it replaced while busy.
 */
#pragma once
// The Win32 side of the network and dial-up commands.
#include <windows.h>

#include "core/unique_handle_win32.h"
#include "player/dial_up.h"
#include "player/network_drives.h"

class NetworkDrivesWin32 : public NetworkDrives {
public:
    std::uint32_t Connect(const std::string& localName, const std::string& remoteName, const std::string& password,
                          const std::string& user, bool persistent) override;
    std::uint32_t Disconnect(const std::string& localName, bool persistent, bool force) override;
    std::vector<std::string> ConnectedDrives() override;
};

// Loads "rasapi32.dll" when made and frees it when destroyed.
class DialUpWin32 : public DialUp {
public:
    // The functions found in the library are only usable when Available returns true.
    DialUpWin32();
    bool Available() override;
    std::uint32_t Dial(const std::string& entry, const std::string& user, const std::string& password,
                       DialConnection& connection) override;
    std::uint32_t HangUp(DialConnection connection) override;
    std::optional<std::vector<DialConnection>> Connections() override;
    void ShowBusyCursor(bool busy) override;

private:
    using DialFunction = DWORD(WINAPI*)(void*, const char*, void*, DWORD, void*, void**);
    using HangUpFunction = DWORD(WINAPI*)(void*);
    using EnumFunction = DWORD(WINAPI*)(void*, DWORD*, DWORD*);

    // Owns the module; the function pointers below point into it and are valid only while it stays
    // loaded.
    UniqueHmodule library_;
    DialFunction dial_ = nullptr;
    HangUpFunction hangUp_ = nullptr;
    EnumFunction enumConnections_ = nullptr;
    // Set by ShowBusyCursor(true) and put back by ShowBusyCursor(false).
    HCURSOR previousCursor_ = nullptr;
};
