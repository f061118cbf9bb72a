/*
 * Turns the program's command line into settings changes and actions. SplitArguments breaks the
 * raw line into arguments. ScanStartSwitches reads the two switches needed before the main window
 * exists, and ProcessParam then handles each argument, changing settings directly or returning a
 * ParamAction for the window to carry out. A command line forwarded by a second start is collected
 * in a ForwardBuffer, and its Finish keeps only the nickname that NicknameAfterRunSwitch finds
 * after "/A".
 */
#include "core/command_line.h"

#include <cctype>

#include "core/short_string.h"
#include "core/text_case.h"

namespace {

std::string Upper(const std::string& text) { return UpperCase(text); }

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::vector<std::string> SplitArguments(const std::string& commandLine) {
    std::vector<std::string> args;
    std::string current;
    bool inQuotes = false;
    bool haveArg = false;
    for (char c : commandLine) {
        // A quote toggles grouping and counts as an argument by itself, so `prog "" x` yields {"",
        // "x"} once the program word is removed.
        if (c == '"') {
            inQuotes = !inQuotes;
            haveArg = true;
            continue;
        }
        if ((c == ' ' || c == '\t') && !inQuotes) {
            if (haveArg) args.push_back(current);
            current.clear();
            haveArg = false;
            continue;
        }
        current += c;
        haveArg = true;
    }
    if (haveArg) args.push_back(current);
    // The first word is always the program's path, quoted or not.
    if (!args.empty()) args.erase(args.begin());  // the program itself
    return args;
}

void ScanStartSwitches(const std::vector<std::string>& args, Settings& settings) {
    for (const std::string& arg : args) {
        if (arg == "/S") settings.UseTray = 1;
        if (arg == "/H") settings.UseHide = 1;
    }
}

ParamAction ProcessParam(const std::string& argument, Settings& settings) {
    using Kind = ParamAction::Kind;
    // Every switch is matched upper-cased, so "/hide" and "/Hide" both match.
    const std::string arg = Upper(argument);
    if (arg == "/HIDE") return {Kind::HideOnFirstPaint, {}};
    if (arg == "/B") return {Kind::BrowseMode, {}};
    if (arg == "/C") {
        settings.UseClose = 1;
        return {};
    }
    // Here "/S" sets AutoSync; ScanStartSwitches reads the same exact "/S" as UseTray, so both
    // apply.
    if (arg == "/S") {
        settings.AutoSync = 1;
        return {};
    }
    if (arg == "/BA") return {Kind::StrictBrowseMode, {}};
    // The file name keeps its case: only the switch is compared upper-cased.
    if (StartsWith(arg, "/F")) return {Kind::OpenFile, argument.substr(2)};
    if (StartsWith(arg, "/A")) return {Kind::StartNickname, arg.substr(2)};
    if (arg == "/N") {
        settings.NetworkMode = 1;
        return {Kind::NetworkMode, {}};
    }
    // Exact "/S" was tested above, so only longer arguments reach this prefix test.
    if (StartsWith(arg, "/SM")) {
        const std::string rest = arg.substr(3);
        // Only a plain number counts; "/SM10X" or "/SM" alone change nothing.
        if (rest.empty() || rest.size() > 5) return {};
        for (char c : rest)
            if (!std::isdigit(static_cast<unsigned char>(c))) return {};
        const int minutes = std::stoi(rest);
        if (minutes > 0 && minutes < 99) settings.SyncMinutes = static_cast<std::uint16_t>(minutes);
        return {};
    }
    return {};
}

namespace {

// Where the arguments begin: after the program's path, its first word.
std::size_t ArgumentsStart(const std::string& line) {
    // A line of blanks only has no arguments, so the search starts at its end.
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return line.size();
    bool inQuotes = false;
    // Inside quotes a blank belongs to the path, so "C:\My Progs\x.exe" stays one word.
    for (; i < line.size(); ++i) {
        if (line[i] == '"')
            inQuotes = !inQuotes;
        else if ((line[i] == ' ' || line[i] == '\t') && !inQuotes)
            break;
    }
    return i;
}

}  // namespace

std::optional<std::string> NicknameAfterRunSwitch(const std::string& text) {
    for (std::size_t at = text.find("/A", ArgumentsStart(text)); at != std::string::npos;
         at = text.find("/A", at + 1)) {
        const char before = text[at - 1];  // the path's word ends before at, so at > 0
        // An opening quote also begins an argument, so `"/AX"` counts.
        if (before != ' ' && before != '\t' && before != '"') continue;
        const std::string rest = text.substr(at + 2);
        // For example, `PROG.EXE /AMYMAC /S` gives the rest "MYMAC /S", which is cut at "/" and
        // trimmed to "MYMAC".
        return Trim(rest.substr(0, rest.find('/')));
    }
    return std::nullopt;
}

void ForwardBuffer::Append(char c) {
    // Characters past kMaxLength are dropped without notice, so a long forward is cut short.
    if (text_.size() < kMaxLength) text_ += c;
}

bool ForwardBuffer::Finish() {
    // Upper-casing first lets a lowercase "/a" match, and the nickname comes back upper-cased.
    text_ = Upper(text_);
    const auto nickname = NicknameAfterRunSwitch(text_);
    // Without "/A", the buffer keeps the whole upper-cased text.
    if (!nickname) return false;
    text_ = *nickname;
    return true;
}
