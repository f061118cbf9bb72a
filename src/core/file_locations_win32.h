#pragma once
#include "core/file_locations.h"

// The folders of this machine and user, with a real write probe of the program folder.
FolderFacts SystemFolderFacts(const std::string& programDir);

// Chooses the places, creates the data folder when it is not beside the program, and moves an
// older settings file from the Windows directory there once. False when the data folder could
// not be created (the program then keeps its files beside itself and says so).
bool PrepareFileLocations(const FolderFacts& facts, FileLocations& places);

// Copies the old macro file into the data folder once; returns the name to use as current file.
std::string MigrateMacroFile(const FileLocations& places, const FolderFacts& facts, const std::string& currentFile);
