#pragma once
// In-memory files for the wizards: a set of existing files with their short forms, and folders.
#include <map>
#include <optional>
#include <set>
#include <string>

#include "wizards/wizard_files.h"

class FakeWizardFiles : public WizardFiles {
public:
    std::map<std::string, std::string> shortForms;  // existing file -> short form
    std::set<std::string> folders;

    bool FolderExists(const std::string& path) override { return folders.count(path) != 0; }
    std::optional<std::string> ShortPath(const std::string& path) override {
        auto it = shortForms.find(path);
        if (it == shortForms.end()) return std::nullopt;
        return it->second;
    }
};

inline LocalTime TestToday() {
    LocalTime t;
    t.year = 2026;
    t.month = 12;
    t.day = 13;
    t.hour = 6;
    t.dayOfWeek = 0;
    return t;
}
