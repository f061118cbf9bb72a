/*
 * Checks that a stored icon name is a bare file name.
 */
#include "storage/icon_store.h"

bool IsPlainIconFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("\\/:") == std::string::npos;
}
