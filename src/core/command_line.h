#pragma once
// Command-line switches and the forwarded command line of a second start.
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"

// Splits a command line the way the program's arguments are counted: blanks
// separate, double quotes group and are removed. The program path is not included.
std::vector<std::string> SplitArguments(const std::string& commandLine);

// "/S" and "/H", exact and case-sensitive, read before the main window exists.
void ScanStartSwitches(const std::vector<std::string>& args, Settings& settings);

// What ProcessParam decided that the main window must still carry out.
struct ParamAction {
    enum class Kind { None, HideOnFirstPaint, BrowseMode, StrictBrowseMode, OpenFile, StartNickname, NetworkMode };
    Kind kind = Kind::None;
    std::string text;  // the file for OpenFile, the (upper-cased) rest for StartNickname
};

// One argument: upper-cased, tested in the program's order, first match wins;
// settings switches change `settings` directly.
ParamAction ProcessParam(const std::string& argument, Settings& settings);

// The text after the first "/A" up to, not including, the next "/", trimmed of
// blanks; nullopt when there is no "/A". `text` is a whole command line, expected
// upper case: the program's own path (its first word, quoted or not) is skipped, and
// "/A" counts only where an argument begins, so a folder "C:/APPS" runs nothing.
std::optional<std::string> NicknameAfterRunSwitch(const std::string& text);

// The longest macro file name the settings keep; a longer "/F" name is refused.
inline constexpr std::size_t kMaxMacroFileName = 255;
inline constexpr char kFileNameTooLongText[] =
    "The macro file name is longer than 255 characters and cannot be opened: ";

// Collects a command line forwarded one character per message.
class ForwardBuffer {
public:
    static constexpr std::size_t kMaxLength = 255;

    // A new forward begins: anything left by one that was cut short is dropped.
    void Begin() { text_.clear(); }
    void Append(char c);
    // The terminating message: upper-cases the collected text. Returns true when it
    // holds "/A", in which case the buffer now holds just the nickname.
    bool Finish();
    const std::string& Text() const { return text_; }
    void Clear() { text_.clear(); }

private:
    std::string text_;
};
