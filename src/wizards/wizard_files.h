#pragma once
// What the wizards ask of the file system: whether a file or folder is there, and a
// path's short (8.3) form.
#include <optional>
#include <string>

struct WizardFiles {
    virtual ~WizardFiles() = default;
    virtual bool FolderExists(const std::string& path) = 0;
    // The short form of an existing file or folder; nothing when it cannot be had.
    virtual std::optional<std::string> ShortPath(const std::string& path) = 0;
};
