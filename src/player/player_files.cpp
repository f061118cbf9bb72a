/*
 * Carries out a script's file commands: change folder, erase, copy, rename and make folder.
 * Execute takes the token's first text as the argument; copy and rename split it at the first ';'
 * into two paths and do nothing without one. MakeFolder walks the prefixes that FolderLevels
 * gives, from the root outwards, keeps those that FolderExists finds, makes the rest, and stops at
 * the first one that cannot be made so that Execute can name it in a message. FolderExists tests a
 * folder by entering it and then returns to the previous current directory.
 */
#include "player/file_commands.h"

#include "player/recogniser.h"

namespace {

// Length of the part of `path` that names a root: "X:\" or "X:", a leading "\", or "\\server\share\".
std::size_t RootLength(std::string_view path) {
    // "C:\a" has a root of 3 characters, while "C:a" has a root of 2.
    if (path.size() >= 2 && path[1] == ':') return path.size() >= 3 && path[2] == '\\' ? 3 : 2;
    if (path.starts_with("\\\\")) {
        // For "\\srv\share\x" the server ends at index 5 and the share at index 11, so the root is
        // 12 characters long.
        std::size_t pos = path.find('\\', 2);  // end of the server
        // A bare server name is all root, so it gives no folder levels.
        if (pos == std::string_view::npos) return path.size();
        pos = path.find('\\', pos + 1);  // end of the share
        return pos == std::string_view::npos ? path.size() : pos + 1;
    }
    if (path.starts_with('\\')) return 1;
    return 0;
}

}  // namespace

// For "C:\a\b" the root is 3 characters; the backslash at index 4 gives "C:\a\", and because the
// path does not end in "\" the whole path follows. The root itself is never a level.
std::vector<std::string> FolderLevels(std::string_view path) {
    std::vector<std::string> levels;
    const std::size_t root = RootLength(path);
    for (std::size_t pos = path.find('\\', root); pos != std::string_view::npos; pos = path.find('\\', pos + 1))
        levels.emplace_back(path.substr(0, pos + 1));
    if (path.size() > root && !path.ends_with('\\')) levels.emplace_back(path);
    return levels;
}

bool SplitPathPair(std::string_view text, std::string& first, std::string& second) {
    // The split is at the first ';', so the second path may still hold further ';'; without one
    // the outputs stay untouched.
    const std::size_t separator = text.find(';');
    if (separator == std::string_view::npos) return false;
    first = text.substr(0, separator);
    second = text.substr(separator + 1);
    return true;
}

bool FileCommands::FolderExists(const std::string& path) {
    std::string shortPath;
    // When no short name can be got, the folder counts as missing.
    if (!files_.ShortPathName(path, shortPath)) return false;
    // A drive root is tested as its drive ("X:"), as every other folder without its last "\".
    if (shortPath.size() > 1 && shortPath.ends_with('\\')) shortPath.pop_back();
    const std::string previous = files_.CurrentDirectory();
    if (!files_.ChangeDirectory(shortPath)) return false;
    files_.ChangeDirectory(previous);
    return true;
}

bool FileCommands::MakeFolder(const std::string& path, std::string& failedPrefix) {
    // A folder that already exists succeeds without walking its levels.
    if (FolderExists(path)) return true;
    for (const std::string& prefix : FolderLevels(path)) {
        if (FolderExists(prefix)) continue;
        if (files_.MakeDirectory(prefix)) continue;
        // failedPrefix is written only on failure, with the first level that could not be made;
        // later levels are not tried.
        failedPrefix = prefix;
        return false;
    }
    return true;
}

TokenOutcome FileCommands::Execute(Player& player, ScriptLevel&, const Token& token) {
    const std::string argument(PlayerText(token.texts[0]));
    std::string first, second;
    switch (token.id) {
        case TokenId::ChangeDir: files_.ChangeDirectory(argument); break;
        case TokenId::EraseFile: files_.EraseFile(argument); break;
        case TokenId::DuplicateFile:
            if (SplitPathPair(argument, first, second)) files_.CopyFileOver(first, second);
            break;
        case TokenId::RenameFile:
            if (SplitPathPair(argument, first, second)) files_.MoveFileTo(first, second);
            break;
        case TokenId::MakeDir: {
            std::string failed;
            // The message names the failed level, which may be a parent of the requested folder.
            if (!MakeFolder(argument, failed))
                player.Services().playbackWindows.DoAMessage("Create Folder Failed",
                                                             "Folder \"" + failed + "\" could not be created.");
            break;
        }
        default: break;
    }
    return TokenOutcome::Continue;
}
