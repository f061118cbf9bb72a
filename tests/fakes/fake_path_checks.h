#pragma once
// Files and folders that "exist", with the short form each one gets; a short form names its
// file as well.
#include <map>
#include <string>

#include "editor/dialog_support.h"

class FakePathChecks : public PathChecks {
public:
    std::map<std::string, std::string> files, folders;

    std::optional<std::string> ShortFilePath(std::string_view path) const override { return Find(files, path); }
    std::optional<std::string> ShortFolderPath(std::string_view path) const override { return Find(folders, path); }

private:
    static std::optional<std::string> Find(const std::map<std::string, std::string>& in, std::string_view path) {
        for (const auto& [longName, shortName] : in)
            if (path == longName || path == shortName) return shortName;
        return std::nullopt;
    }
};
