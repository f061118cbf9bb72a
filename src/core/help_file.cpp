/*
 * Builds what opening the help needs: a section anchor from a keyword, a file URL from a Windows
 * path, and a browser command line from the registered open command. It also keeps the list of
 * keywords the dialogs use and the text shown when the help file is missing.
 */
#include "core/help_file.h"

#include <cctype>

namespace {

// These characters go into the URL as they are; '/' and ':' are kept so the drive and separators
// stay readable.
bool Unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/' || c == ':';
}

}  // namespace

std::string HelpAnchor(std::string_view keyword) {
    std::string anchor;
    bool dash = false;
    for (unsigned char c : keyword) {
        // Only ASCII letters and digits are kept; every other byte, including those of 0x80 and
        // above, acts as a separator.
        if (std::isalnum(c) && c < 0x80) {
            // A dash goes only between kept characters, so separators at the ends add none and a
            // run adds one: "Dial-Up Networking" becomes "dial-up-networking".
            if (dash && !anchor.empty()) anchor += '-';
            anchor += static_cast<char>(std::tolower(c));
            dash = false;
        } else {
            dash = true;
        }
    }
    // A keyword without letters or digits, such as the empty one, maps to "contents".
    return anchor.empty() ? "contents" : anchor;
}

std::string FileUrl(std::string_view windowsPath) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string url = "file:///";
    for (unsigned char c : windowsPath) {
        // A backslash turns into '/' before the test below, so it is kept rather than escaped.
        if (c == '\\') c = '/';
        if (c < 0x80 && Unreserved(c)) {
            url += static_cast<char>(c);
            continue;
        }
        // Any other byte becomes %XX in upper-case hex, so a space (0x20) becomes "%20".
        url += '%';
        url += kHex[c >> 4];
        url += kHex[c & 15];
    }
    return url;
}

std::string BrowserCommandLine(std::string_view registeredCommand, std::string_view url) {
    std::string command;
    bool placed = false;
    for (std::size_t i = 0; i < registeredCommand.size(); ++i) {
        const char c = registeredCommand[i];
        const char next = i + 1 < registeredCommand.size() ? registeredCommand[i + 1] : '\0';
        // Each "%1", "%L" or "%l" is replaced by the URL as it stands, with no quotes added.
        if (c == '%' && (next == '1' || next == 'L' || next == 'l')) {
            command += url;
            placed = true;
            ++i;
        } else if (c == '%' && next == '*') {
            ++i;
        } else {
            command += c;
        }
    }
    while (!command.empty() && command.back() == ' ') command.pop_back();
    if (!placed) command += " \"" + std::string(url) + "\"";
    return command;
}

const std::vector<std::string_view>& HelpKeywords() {
    static const std::vector<std::string_view> keywords = {
        "",  // the contents
        "Activating Windows",
        "AVI Files",
        "Capture Complete",
        "Capture Defaults",
        "Capture Macro",
        "CDROM Commands",
        "Clipboard",
        "Command Wizard",
        "Connect Macro",
        "Copy Macro",
        "Date Format",
        "Default Printer",
        "Desktop Commands",
        "Dial-Up Networking",
        "Explorer",
        "Export Macros",
        "File Commands",
        "Import Macros",
        "Insert Text File",
        "Keyboard and Mouse Speed",
        "Keyboard Remapper",
        "Keys Up Or Down",
        "Macro Pause",
        "Modify Hot Key",
        "Mouse Commands",
        "Move Macro",
        "Network Connection",
        "Reboot",
        "Remark",
        "Repeat Options",
        "Screen Setting",
        "Scripting Editor",
        "Set Program Name",
        "Set Sound",
        "Set Window Title",
        "Size or Position",
        "Speaker Controls",
        "Swap Macro File",
        "System Commands",
        "System Controls",
        "Text Box",
        "Text Insertion",
        "Time Format",
        "Wait For Window",
        "Web FTP",
        "Web Site URL",
    };
    // The function-local static is built once, on the first call.
    return keywords;
}

std::string HelpFileMissingText(std::string_view path) {
    return "The help file \"" + std::string(path) +
           "\" could not be found.  Please reinstall Tapwright 99 or copy the file beside the program.";
}
