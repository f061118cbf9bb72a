/*
 * Carries out the network and dial-up commands through the system. Drive connections go straight
 * to the WNet functions and return their error numbers. Dial-up calls go through functions looked
 * up in rasapi32.dll when the object is made, and RAS connection handles are passed back and forth
 * as 32-bit numbers. ShowBusyCursor keeps the cursor it replaced, so it can restore it.
 */
#include "player/network_platform_win32.h"

#include <ras.h>
#include <winnetwk.h>

#include <cstring>

std::uint32_t NetworkDrivesWin32::Connect(const std::string& localName, const std::string& remoteName,
                                          const std::string& password, const std::string& user, bool persistent) {
    NETRESOURCEA resource{};
    resource.dwType = RESOURCETYPE_DISK;
    // NETRESOURCEA takes non-const char pointers, so the names are copied into strings that live
    // until the call returns.
    std::string local = localName, remote = remoteName;
    resource.lpLocalName = local.data();
    resource.lpRemoteName = remote.data();
    // An empty user name is passed as null, which makes the system use the default user;
    // CONNECT_UPDATE_PROFILE keeps the connection after logoff.
    return WNetAddConnection2A(&resource, password.c_str(), user.empty() ? nullptr : user.c_str(),
                               persistent ? CONNECT_UPDATE_PROFILE : 0);
}

std::uint32_t NetworkDrivesWin32::Disconnect(const std::string& localName, bool persistent, bool force) {
    // With force set the connection is cancelled even while files on it are open.
    return WNetCancelConnection2A(localName.c_str(), persistent ? CONNECT_UPDATE_PROFILE : 0, force ? TRUE : FALSE);
}

std::vector<std::string> NetworkDrivesWin32::ConnectedDrives() {
    std::vector<std::string> drives;
    HANDLE raw = nullptr;
    if (WNetOpenEnumA(RESOURCE_CONNECTED, RESOURCETYPE_DISK, 0, nullptr, &raw) != NO_ERROR) return drives;
    // One enumeration of at most 16384 bytes of results.
    std::vector<NETRESOURCEA> resources(16384 / sizeof(NETRESOURCEA));
    // A count of 0xFFFFFFFF asks for as many entries as fit; the strings share the buffer, so
    // fewer entries may come back.
    DWORD count = 0xFFFFFFFF, size = static_cast<DWORD>(resources.size() * sizeof(NETRESOURCEA));
    // Any other result, including more data than fit, yields an empty list; entries with no local
    // name (connections without a drive letter) are skipped.
    if (WNetEnumResourceA(raw, &count, resources.data(), &size) == NO_ERROR) {
        for (DWORD i = 0; i < count; ++i)
            if (resources[i].lpLocalName) drives.emplace_back(resources[i].lpLocalName);
    }
    WNetCloseEnum(raw);
    return drives;
}

DialUpWin32::DialUpWin32() : library_(LoadLibraryA("rasapi32.dll")) {
    if (!library_) return;
    // Each export is looked up on its own; any that is missing stays null, and Available then
    // reports false.
    dial_ = reinterpret_cast<DialFunction>(reinterpret_cast<void*>(GetProcAddress(library_.get(), "RasDialA")));
    hangUp_ = reinterpret_cast<HangUpFunction>(reinterpret_cast<void*>(GetProcAddress(library_.get(), "RasHangUpA")));
    enumConnections_ =
        reinterpret_cast<EnumFunction>(reinterpret_cast<void*>(GetProcAddress(library_.get(), "RasEnumConnectionsA")));
}

bool DialUpWin32::Available() { return dial_ && hangUp_ && enumConnections_; }

std::uint32_t DialUpWin32::Dial(const std::string& entry, const std::string& user, const std::string& password,
                                DialConnection& connection) {
    RASDIALPARAMSA params{};
    params.dwSize = sizeof params;
    std::strncpy(params.szEntryName, entry.c_str(), RAS_MaxEntryName);
    std::strncpy(params.szUserName, user.c_str(), UNLEN);
    std::strncpy(params.szPassword, password.c_str(), PWLEN);
    HRASCONN handle = nullptr;
    // With a null notifier the call waits until dialling ends; the handle is returned even when
    // dialling fails.
    const DWORD result = dial_(nullptr, nullptr, &params, 0, nullptr, reinterpret_cast<void**>(&handle));
    connection = HandleToULong(handle);
    return result;
}

std::uint32_t DialUpWin32::HangUp(DialConnection connection) { return hangUp_(ULongToHandle(connection)); }

std::optional<std::vector<DialConnection>> DialUpWin32::Connections() {
    constexpr DWORD kRoom = 100;
    std::vector<RASCONNA> connections(kRoom);
    // Only the first element's dwSize is set, as the enumeration checks the first element of the
    // buffer.
    connections[0].dwSize = sizeof(RASCONNA);
    DWORD size = static_cast<DWORD>(connections.size() * sizeof(RASCONNA)), count = 0;
    // Any nonzero result, such as more than 100 connections, gives nullopt rather than a partial
    // list.
    if (enumConnections_(connections.data(), &size, &count) != 0) return std::nullopt;
    std::vector<DialConnection> handles;
    for (DWORD i = 0; i < count && i < kRoom; ++i) handles.push_back(HandleToULong(connections[i].hrasconn));
    return handles;
}

void DialUpWin32::ShowBusyCursor(bool busy) {
    if (busy)
        previousCursor_ = SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
    else
        SetCursor(previousCursor_ ? previousCursor_ : LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
}
