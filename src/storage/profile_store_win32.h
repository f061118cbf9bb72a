#pragma once
#include <string>

#include "core/profile_store.h"
#include "storage/file_access.h"

// The private-profile file addressed by its plain name, as the system resolves it.
// Values are read by the system's profile calls; every write replaces the whole file
// through `files`, so a crash or a second writer never leaves half a file.
class PrivateProfileStore : public ProfileStore {
public:
    PrivateProfileStore(std::string fileName, FileAccess& files) : fileName_(std::move(fileName)), files_(files) {}
    std::string GetString(const std::string& section, const std::string& key, const std::string& fallback) override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;
    bool WriteAll(const std::vector<ProfileValue>& values) override;

private:
    std::string fileName_;
    FileAccess& files_;
};
