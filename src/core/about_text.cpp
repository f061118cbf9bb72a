/*
 * Builds the About text: the program name, a version line, a blank line, then the file locations.
 */
#include "core/about_text.h"

#include "core/version.h"

std::string AboutText(const FileLocations& places) {
    return std::string("Tapwright 99\r\nVersion ") + TPW_VERSION_TEXT + "\r\n\r\n" + FileLocationsText(places);
}
