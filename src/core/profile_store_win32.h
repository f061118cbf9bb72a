#pragma once
#include <string>

#include "core/profile_store.h"

// The private-profile file addressed by its plain name, as the system resolves it.
class PrivateProfileStore : public ProfileStore {
public:
    explicit PrivateProfileStore(std::string fileName) : fileName_(std::move(fileName)) {}
    std::string GetString(const std::string& section, const std::string& key, const std::string& fallback) override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;

private:
    std::string fileName_;
};
