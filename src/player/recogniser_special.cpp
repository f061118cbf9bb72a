// The tokens whose shape is not "fixed fields, then one text".
#include <cctype>

#include "player/password_transform.h"
#include "player/recogniser_detail.h"

namespace recogniser_detail {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The program part of a launch starting at `from`: a path, optionally "<PARAM>" and parameters.
// The ">" that closes "<PARAM>" does not end the token. Returns the token length.
std::size_t ReadLaunchPart(std::string_view rest, std::size_t from, std::string_view& path, std::string_view& params) {
    const std::size_t firstEnd = TextEnd(rest, from);
    const std::string_view part = rest.substr(from, firstEnd - from);
    const std::size_t param = part.find("<PARAM");
    if (param == npos || firstEnd == rest.size()) {
        path = part.substr(0, param);
        params = {};
        return TokenEndAfterText(rest, firstEnd);
    }
    path = part.substr(0, param);
    const std::size_t secondEnd = TextEnd(rest, firstEnd + 1);
    params = rest.substr(firstEnd + 1, secondEnd - firstEnd - 1);
    return TokenEndAfterText(rest, secondEnd);
}

bool RecogniseLaunch(std::string_view rest, const TokenSpec& spec, Token& t) {
    t.length = ReadLaunchPart(rest, spec.prefix.size(), t.texts[0], t.texts[1]);
    return true;
}

// Seconds, a title up to the next "<", then "<LAUNCH:" and its program part.
bool RecogniseLaunchWait(std::string_view rest, const TokenSpec& spec, Token& t) {
    const FieldSpec& seconds = spec.fields[0];
    const std::size_t titleStart = spec.fields[1].offset;
    if (titleStart > rest.size()) return false;
    const auto value = ParseDigits(rest.substr(seconds.offset, seconds.width));
    if (!value) return false;
    const std::size_t titleEnd = rest.find_first_of("<>", titleStart);
    if (titleEnd == npos || rest[titleEnd] != '<') return false;
    constexpr std::string_view kLaunch = "<LAUNCH:";
    if (rest.substr(titleEnd, kLaunch.size()) != kLaunch) return false;
    t.numbers[0] = *value;
    t.texts[0] = rest.substr(titleStart, titleEnd - titleStart);
    t.length = ReadLaunchPart(rest, titleEnd + kLaunch.size(), t.texts[1], t.texts[2]);
    return true;
}

bool Expect(std::string_view rest, std::size_t& i, std::string_view text) {
    if (rest.substr(i, text.size()) != text) return false;
    i += text.size();
    return true;
}

bool Flag(std::string_view rest, std::size_t& i, char flag) {
    if (i >= rest.size() || rest[i] != flag) return false;
    ++i;
    return true;
}

bool IsDriveStart(std::string_view rest, std::size_t at) {
    return at + 1 < rest.size() && std::isalpha(static_cast<unsigned char>(rest[at])) && rest[at + 1] == ':';
}

// A dial-up entry name: some text up to the token's ">", never running into the next tag.
bool IsEntryStart(std::string_view rest, std::size_t at) {
    const std::size_t close = rest.find('>', at);
    return close != npos && close > at && rest.find('<', at) > close;
}

// The password field ends at its first single ">" (a doubled one is a ">" of the scrambled
// password) when the token's last part follows it: a drive letter and ":", or an entry name.
// Otherwise the token was written before passwords were escaped and reads as it always did:
// network tokens hold a lone ">" for each "W" and end the field at the first ">" followed
// by a drive; dial-up tokens end it at the first ">".
std::size_t PasswordEnd(std::string_view rest, std::size_t from, bool driveFollows) {
    const std::size_t end = PasswordFieldEnd(rest, from);
    if (!driveFollows) return end != npos && IsEntryStart(rest, end + 1) ? end : rest.find('>', from);
    if (end == npos || IsDriveStart(rest, end + 1)) return end;
    constexpr int kCandidates = 8;
    std::size_t gt = rest.find('>', from);
    for (int n = 0; n < kCandidates && gt != npos; ++n, gt = rest.find('>', gt + 1))
        if (IsDriveStart(rest, gt + 1)) return gt;
    return end;
}

// "<NAME:" user "><PASS:" password ">" then the last text; `i` is just after the "<NAME:".
bool ReadCredentials(std::string_view rest, std::size_t i, bool driveFollows, Token& t) {
    const std::size_t userEnd = rest.find('>', i);
    if (userEnd == npos) return false;
    t.texts[0] = rest.substr(i, userEnd - i);
    i = userEnd + 1;
    if (!Expect(rest, i, "<PASS:")) return false;
    const std::size_t passEnd = PasswordEnd(rest, i, driveFollows);
    if (passEnd == npos) return false;
    t.texts[1] = rest.substr(i, passEnd - i);
    const std::size_t lastEnd = TextEnd(rest, passEnd + 1);
    t.texts[2] = rest.substr(passEnd + 1, lastEnd - passEnd - 1);
    t.length = TokenEndAfterText(rest, lastEnd);
    return true;
}

// "<NWC" or "<NWT", flags P and S, ":<NAME:", user, "><PASS:", password, ">", drive and path, ">".
bool RecogniseNetwork(std::string_view rest, Token& t) {
    std::size_t i = 4;
    t.persistent = Flag(rest, i, 'P');
    t.showResult = Flag(rest, i, 'S');
    if (!Expect(rest, i, ":<NAME:")) return false;
    return ReadCredentials(rest, i, true, t);
}

// "<NWD", flags P, F and S, ":", drive, ">".
bool RecogniseNetworkDisconnect(std::string_view rest, Token& t) {
    std::size_t i = 4;
    t.persistent = Flag(rest, i, 'P');
    t.force = Flag(rest, i, 'F');
    t.showResult = Flag(rest, i, 'S');
    if (!Expect(rest, i, ":")) return false;
    const std::size_t end = TextEnd(rest, i);
    t.texts[0] = rest.substr(i, end - i);
    t.length = TokenEndAfterText(rest, end);
    return true;
}

bool RecogniseDial(std::string_view rest, const TokenSpec& spec, Token& t) {
    return ReadCredentials(rest, spec.prefix.size(), false, t);
}

// Header up to the first ">", then the body up to the next ">".
bool RecogniseTextBox(std::string_view rest, const TokenSpec& spec, Token& t) {
    const std::size_t from = spec.prefix.size();
    const std::size_t headerEnd = TextEnd(rest, from);
    t.texts[0] = rest.substr(from, headerEnd - from);
    if (headerEnd == rest.size()) {
        t.length = rest.size();
        return true;
    }
    const std::size_t bodyEnd = TextEnd(rest, headerEnd + 1);
    t.texts[1] = rest.substr(headerEnd + 1, bodyEnd - headerEnd - 1);
    t.length = TokenEndAfterText(rest, bodyEnd);
    return true;
}

// The text up to the first "<ENDCLIP>"; without one, the rest of the script.
bool RecogniseClipText(std::string_view rest, const TokenSpec& spec, Token& t) {
    constexpr std::string_view kEnd = "<ENDCLIP>";
    const std::size_t from = spec.prefix.size();
    const std::size_t end = rest.find(kEnd, from);
    if (end == npos) {
        t.texts[0] = rest.substr(from);
        t.length = rest.size();
        return true;
    }
    t.texts[0] = rest.substr(from, end - from);
    t.length = end + kEnd.size();
    return true;
}

}  // namespace

bool RecogniseSpecial(std::string_view rest, const TokenSpec& spec, Token& t) {
    switch (spec.shape) {
        case SpecialShape::Launch: return RecogniseLaunch(rest, spec, t);
        case SpecialShape::LaunchWait: return RecogniseLaunchWait(rest, spec, t);
        case SpecialShape::Network: return RecogniseNetwork(rest, t);
        case SpecialShape::NetworkDisconnect: return RecogniseNetworkDisconnect(rest, t);
        case SpecialShape::Dial: return RecogniseDial(rest, spec, t);
        case SpecialShape::TextBox: return RecogniseTextBox(rest, spec, t);
        case SpecialShape::ClipText: return RecogniseClipText(rest, spec, t);
        case SpecialShape::None: break;
    }
    return false;
}

std::optional<std::int32_t> ParseDigits(std::string_view field) {
    if (field.empty()) return std::nullopt;
    std::int32_t value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<std::int32_t> ParseCoordinate(std::string_view field) {
    if (!field.empty() && field[0] == '-') {
        const auto magnitude = ParseDigits(field.substr(1));
        if (!magnitude) return std::nullopt;
        return -*magnitude;
    }
    return ParseDigits(field);
}

std::optional<double> ParseDecimal(std::string_view field) {
    // Whole digits over a power of ten, so 00.29 is the double nearest 0.29.
    std::int64_t digits = 0;
    std::int64_t divisor = 1;
    bool point = false;
    bool anyDigit = false;
    for (char c : field) {
        if (c == '.') {
            if (point) return std::nullopt;
            point = true;
        } else if (c >= '0' && c <= '9') {
            anyDigit = true;
            digits = digits * 10 + (c - '0');
            if (point) divisor *= 10;
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit) return std::nullopt;
    return static_cast<double>(digits) / static_cast<double>(divisor);
}

std::size_t TextEnd(std::string_view text, std::size_t from) {
    const std::size_t gt = text.find('>', from);
    return gt == npos ? text.size() : gt;
}

std::size_t TokenEndAfterText(std::string_view rest, std::size_t textEnd) {
    return textEnd < rest.size() ? textEnd + 1 : rest.size();
}

}  // namespace recogniser_detail
