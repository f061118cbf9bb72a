// Writing editor lines back to script text.
#include <cstdint>
#include <cstdlib>

#include "editor/line_conversion.h"
#include "editor/line_numbers.h"
#include "player/date_time_formats.h"

namespace {

// Written in place of the title when currentWindow is set, quotes included, so the token carries
// "CURRENT" in double quotes.
constexpr std::string_view kCurrentWindow = "\"CURRENT\"";

// Only the flag decides; when it is set, whatever is stored in text is not written.
std::string Title(const LineRecord& r) { return r.currentWindow ? std::string(kCurrentWindow) : r.text; }

std::string LaunchPart(const LineRecord& r) {
    // Program path, then "<PARAM>" and the parameters only when there are any, then the closing
    // ">"; callers put "<LAUNCH:" in front. Example: text2 "a.exe", text3 "-x" gives
    // "a.exe<PARAM>-x>"; with text3 empty it gives "a.exe>".
    return r.text2 + (r.text3.empty() ? std::string() : "<PARAM>" + r.text3) + ">";
}

// format is 1-based; a value outside the table gives an empty name, so the token becomes "<{...}>"
// rather than indexing out of range.
std::string_view DateName(int format) {
    return format >= 1 && format <= static_cast<int>(kDateFormatNames.size())
               ? kDateFormatNames[static_cast<std::size_t>(format - 1)]
               : std::string_view();
}
std::string_view TimeName(int format) {
    return format >= 1 && format <= static_cast<int>(kTimeFormatNames.size())
               ? kTimeFormatNames[static_cast<std::size_t>(format - 1)]
               : std::string_view();
}

std::string Head(const LineRecord& r) { return std::string(r.head); }

}  // namespace

// Zero-pads the magnitude so sign plus digits fill width; longer values are never cut. Example:
// (-7, 3) gives "-07"; (12345, 4) gives "12345". The magnitude is taken as long long so INT32_MIN
// does not overflow.
std::string Padded(std::int32_t value, std::size_t width) {
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    const std::string sign = value < 0 ? "-" : "";
    const std::size_t used = sign.size() + digits.size();
    return sign + std::string(used < width ? width - used : 0, '0') + digits;
}

std::string HundredthsText(std::int32_t hundredths) {
    // Negating INT32_MIN would overflow, so it is written from INT32_MAX, one hundredth smaller in
    // magnitude.
    if (hundredths < 0) return "-" + HundredthsText(hundredths == INT32_MIN ? INT32_MAX : -hundredths);
    const std::string whole = std::to_string(hundredths / 100);
    const std::string fraction = Padded(hundredths % 100, 2);
    std::string out = whole + "." + fraction;
    // A one-digit whole part gets a leading zero: 250 gives "2.50" and then "02.50", 5 gives
    // "00.05", and 12345 gives "123.45".
    return out.size() == 4 ? "0" + out : out;
}

std::string WriteLineToken(const LineRecord& r) {
    switch (r.kind) {
        case 1: return r.text;
        case 2:
            // Y when leading zeros are kept, P for past and F for future, then the day count in
            // three digits, e.g. "{YF005}".
            return "<" + std::string(DateName(r.format)) + "{" + (r.leadingZeros ? "Y" : "N") + (r.past ? "P" : "F") +
                   Padded(r.a, 3) + "}>";
        case 3: return "<" + std::string(TimeName(r.format)) + "{" + (r.leadingZeros ? "Y" : "N") + "}>";
        case 4:
            // Any other head under this kind is written in the delay form, so a record read from
            // another spelling comes back as "<DELAY:" plus hundredths.
            if (r.head == "<MSD:") return Head(r) + Padded(r.a, 4) + ">";
            return "<DELAY:" + HundredthsText(r.a) + ">";
        case 5:
            if (r.head == "<PAUSE>") return Head(r);
            // Two three-digit numbers, then any trailing text placed just before the closing ">".
            return "<PAUSE:" + Padded(r.a, 3) + "," + Padded(r.b, 3) + r.text + ">";
        case 6: return "<REP:" + Padded(r.a, 4) + ":" + Padded(r.b, 6) + ":" + Padded(r.c, 6) + ">";
        // A run of 1 to 4 'I's, clamped: a of 0 gives "<I>", and 9 gives "<IIII>".
        case 32: return "<" + std::string(static_cast<std::size_t>(r.a < 1 ? 1 : r.a > 4 ? 4 : r.a), 'I') + ">";
        case 8:
        case 9: return Head(r) + Padded(r.a, 4) + ">";
        case 50: return "<SPEED:" + HundredthsText(r.a) + ">";
        case 11: return "<LAUNCH:" + LaunchPart(r);
        case 33:
        case 34: return Head(r) + Padded(r.a, 2) + r.text + "<LAUNCH:" + LaunchPart(r);
        case 16: return Head(r) + Padded(r.a, 4) + "," + Padded(r.b, 4) + Title(r) + ">";
        // This kind always writes "<WPOS2:" with five digits, whatever head it was read with.
        case 17: return "<WPOS2:" + Padded(r.a, 5) + "," + Padded(r.b, 5) + Title(r) + ">";
        case 18:
        case 19:
        case 20:
        case 21:
        case 22:
        case 23:
        case 38: return Head(r) + Title(r) + ">";
        case 24:
            if (r.head == "<MMC>") return Head(r);
            return Head(r) + Padded(r.a, 5) + "," + Padded(r.b, 5) + ">";
        case 28:
        case 61:
        case 62:
        case 63:
        case 73:
        case 103:
        case 104:
        case 105:
        case 78:
        case 79:
        case 80:
        case 82: {
            // A head that already ends in ">" is a complete token that has no number.
            if (r.head.back() == '>') return Head(r);
            // Kinds 28, 73 and 103 to 105 (the only ones at 103 or above in this group) take three
            // digits, kind 80 takes one, and the rest take two.
            const std::size_t width = r.kind == 28 || r.kind == 73 || r.kind >= 103 ? 3 : r.kind == 80 ? 1 : 2;
            return Head(r) + Padded(r.a, width) + ">";
        }
        case 48:
        case 49: return Head(r) + r.text + ";" + r.text2 + ">";
        case 52:
        case 83:
            // Each flag letter appears only when it is set, in the order P then S. The password in
            // text3 is written as it is stored.
            return Head(r) + (r.persistent ? "P" : "") + (r.showResult ? "S" : "") + ":<NAME:" + r.text2 +
                   "><PASS:" + r.text3 + ">" + r.text + ">";
        case 53:
            return Head(r) + (r.persistent ? "P" : "") + (r.force ? "F" : "") + (r.showResult ? "S" : "") + ":" +
                   r.text + ">";
        case 94:
            if (r.head == "<HANG>") return Head(r);
            return "<DIAL:<NAME:" + r.text2 + "><PASS:" + r.text3 + ">" + r.text + ">";
        case 54: return "<TBOX:<HEAD:" + r.text + ">" + r.text2 + ">";
        case 81:
            if (r.head == "<WALLP:") return Head(r) + Padded(r.a, 4) + "," + Padded(r.b, 4) + r.text + ">";
            return Head(r) + r.text + ">";
        case 93:
        case 99:
        case 100:
        case 101:
        case 102: return Head(r) + Padded(r.a, 3) + ":" + r.text + ">";
        case 111: return Head(r) + Padded(r.a, 8) + ">";
        default: break;
    }
    // The rest: a token made of its own text, or the head followed by one text.
    if (!r.head.empty() && r.head.back() == '>') return Head(r);
    // Text-like tokens without their own case get the head, one text and ">"; the text is not
    // escaped.
    return Head(r) + r.text + ">";
}

// Tokens are joined with nothing between them, since each token carries its own delimiters.
std::string WriteScriptLines(const std::vector<ScriptLine>& lines) {
    std::string out;
    for (const ScriptLine& line : lines) out += WriteLineToken(line.record);
    return out;
}
