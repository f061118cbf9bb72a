#pragma once
// Whether a path names something on disk, read from its attributes: nothing is opened, so
// a file another program holds open still counts.
#include <string>

// A file; a folder of that name does not count.
bool FileExists(const std::string& path);
// A folder; a file of that name does not count.
bool FolderExists(const std::string& path);
// A file or a folder: the name is taken.
bool PathExists(const std::string& path);
