/*
 * Keeps folders in a set and files in a path-to-contents map, starting with only the "C:" folder,
 * which is also current. Each mkdir, delete, copy and move is logged before it is tried, so failed
 * attempts show in log too.
 */
#pragma once
// An in-memory file system of folders and files; paths compared as written, a folder's
// trailing "\" ignored. Every change is logged.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "player/file_operations.h"

class FakeFileOperations : public FileOperations {
public:
    std::set<std::string> folders{"C:"};
    std::map<std::string, std::string> files;  // path -> contents
    std::set<std::string> refusedFolders;      // MakeDirectory fails for these
    std::string current = "C:";
    std::vector<std::string> log;  // "mkdir C:\a\", "copy a b", "cd C:\a" ...

    // Drops one trailing backslash, except on a one-character path, so "C:\a\" and "C:\a" name the
    // same folder.
    static std::string Folder(std::string path) {
        if (path.size() > 1 && path.back() == '\\') path.pop_back();
        return path;
    }

    // The normalized form is stored, so CurrentDirectory returns no trailing backslash except for
    // a one-character path.
    bool ChangeDirectory(const std::string& path) override {
        if (!folders.count(Folder(path))) return false;
        current = Folder(path);
        return true;
    }
    std::string CurrentDirectory() override { return current; }
    bool ShortPathName(const std::string& path, std::string& shortPath) override {
        if (!folders.count(Folder(path)) && !files.count(path)) return false;
        shortPath = path;
        return true;
    }
    bool MakeDirectory(const std::string& path) override {
        log.push_back("mkdir " + path);
        // refusedFolders is matched on the path as given, not its Folder form; a folder that
        // already exists also returns false.
        if (refusedFolders.count(path) || folders.count(Folder(path))) return false;
        folders.insert(Folder(path));
        return true;
    }
    bool EraseFile(const std::string& path) override {
        log.push_back("delete " + path);
        return files.erase(path) > 0;
    }
    bool CopyFileOver(const std::string& source, const std::string& destination) override {
        log.push_back("copy " + source + " " + destination);
        const auto it = files.find(source);
        if (it == files.end()) return false;
        files[destination] = it->second;
        return true;
    }
    bool MoveFileTo(const std::string& from, const std::string& to) override {
        log.push_back("move " + from + " " + to);
        const auto it = files.find(from);
        // Unlike CopyFileOver, which overwrites, a move fails without any change when the
        // destination already exists.
        if (it == files.end() || files.count(to)) return false;
        files[to] = it->second;
        files.erase(from);
        return true;
    }
};
