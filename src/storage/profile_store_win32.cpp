#include "storage/profile_store_win32.h"

#include <windows.h>

#include <vector>

std::string PrivateProfileStore::GetString(const std::string& section, const std::string& key,
                                           const std::string& fallback) {
    // Larger than any value the settings keep, so the caller's own cut decides.
    std::vector<char> buffer(1024);
    const DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer.data(),
                                             static_cast<DWORD>(buffer.size()), fileName_.c_str());
    return std::string(buffer.data(), n);
}

void PrivateProfileStore::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    WriteAll({{section, key, value}});
}

// The file's other sections and keys are kept; a file that exists but cannot be read
// is left alone rather than replaced by our keys only.
bool PrivateProfileStore::WriteAll(const std::vector<ProfileValue>& values) {
    constexpr std::size_t kMaxSettingsFile = 1 << 20;
    std::vector<std::uint8_t> bytes;
    std::uint64_t size = 0;
    const FileStatus status = files_.ReadFile(fileName_, 0, kMaxSettingsFile, bytes, size);
    if (status != FileStatus::Ok && status != FileStatus::Missing) return false;
    if (size > kMaxSettingsFile) return false;
    const std::string text = MergeProfileText(std::string(bytes.begin(), bytes.end()), values);
    std::unique_ptr<FileReplacement> replacement = files_.BeginReplace(fileName_);
    if (!replacement) return false;
    const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
    return replacement->Write({p, text.size()}) && replacement->Commit();
}
