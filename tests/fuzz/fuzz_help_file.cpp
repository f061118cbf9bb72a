// The browser's registered command (another program's registry entry), a help path and a
// keyword from arbitrary bytes: the command line built from them always holds the URL whole,
// the URL never holds a blank or a control character, and a section id is plain.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/help_file.h"

namespace {

std::string NextPiece(const std::string& text, std::size_t& position) {
    if (position >= text.size()) return {};
    const std::size_t end = text.find('\0', position);
    const std::string piece = text.substr(position, end == std::string::npos ? std::string::npos : end - position);
    position = end == std::string::npos ? text.size() : end + 1;
    return piece;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t position = 0;
    const std::string command = NextPiece(text, position);
    const std::string path = NextPiece(text, position);
    const std::string keyword = NextPiece(text, position);

    const std::string anchor = HelpAnchor(keyword);
    if (anchor.empty() || anchor.front() == '-' || anchor.back() == '-') std::abort();
    for (char c : anchor)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) std::abort();

    const std::string url = FileUrl(path) + "#" + anchor;
    for (unsigned char c : url)
        if (c <= ' ' || c >= 0x7F || c == '"') std::abort();

    const std::string line = BrowserCommandLine(command, url);
    if (line.find(url) == std::string::npos) std::abort();
    return 0;
}
