#pragma once
// "<CHDIR:", "<MKDIR:", "<DELFILE:", "<COPYFILE:", "<RENFILE:".
#include <string>
#include <string_view>
#include <vector>

#include "player/file_operations.h"
#include "player/player.h"

class FileCommands : public TokenFamilyHandler {
public:
    explicit FileCommands(FileOperations& files) : files_(files) {}
    TokenOutcome Execute(Player& player, ScriptLevel& level, const Token& token) override;

private:
    // Whether the folder exists, tested as the folder commands test it: its short form can be
    // made the current folder (the previous current folder is put back).
    bool FolderExists(const std::string& path);
    // Creates `path` level by level; on failure the prefix that could not be created.
    bool MakeFolder(const std::string& path, std::string& failedPrefix);

    FileOperations& files_;
};

// The prefixes of `path` that MKDIR creates in turn: up to and including each "\" and finally
// the whole path. The root ("X:\", "\", "\\server\share\") is never among them: it cannot be made.
std::vector<std::string> FolderLevels(std::string_view path);
// Splits "a;b" at its first ";"; false when there is none.
bool SplitPathPair(std::string_view text, std::string& first, std::string& second);
