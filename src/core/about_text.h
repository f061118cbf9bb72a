#pragma once
// The About window's text: the program, its version, and where its files are.
#include <string>

#include "core/file_locations.h"

std::string AboutText(const FileLocations& places);
