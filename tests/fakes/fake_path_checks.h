#pragma once
// Files and folders that "exist", with the short form each one gets.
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
        const auto it = in.find(std::string(path));
        if (it == in.end()) return std::nullopt;
        return it->second;
    }
};
