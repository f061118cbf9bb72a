/*
 * Backs the profile store with the system's private-profile calls on the file named at
 * construction: each read copies into a fixed buffer, and each write goes to the file one key at a
 * time.
 */
#include "core/profile_store_win32.h"

#include <windows.h>

#include <vector>

std::string PrivateProfileStore::GetString(const std::string& section, const std::string& key,
                                           const std::string& fallback) {
    // Larger than any value the settings keep, so the caller's own cut decides.
    std::vector<char> buffer(1024);
    const DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer.data(),
                                             static_cast<DWORD>(buffer.size()), fileName_.c_str());
    // n counts the copied characters without the terminating zero, so a longer value comes back
    // cut to 1023.
    return std::string(buffer.data(), n);
}

void PrivateProfileStore::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), fileName_.c_str());
}
