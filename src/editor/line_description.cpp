// The display text of each line kind.
#include <array>

#include "editor/date_time_examples.h"
#include "editor/line_conversion.h"
#include "editor/line_numbers.h"
#include "player/date_time_formats.h"

namespace {

// CommandName gives the kind's base name, which every description starts with.
std::string Name(const LineRecord& r) { return std::string(CommandName(r.kind)); }

std::string FileName(std::string_view path) {
    // Only backslashes count as separators; a path without one is returned whole.
    const std::size_t slash = path.rfind('\\');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The first `shown` characters, and "..." when the text is longer than `limit`.
std::string Cut(std::string_view text, std::size_t shown, std::size_t limit) {
    // E.g. Cut(text, 50, 53) keeps a text of up to 53 characters whole and shows a 54-character
    // text as its first 50 plus "...", again 53 characters.
    return text.size() > limit ? std::string(text.substr(0, shown)) + "..." : std::string(text);
}

// Two decimals with ".00" dropped, and the trailing "0" of a single decimal.
std::string ShortDecimal(std::int32_t hundredths) {
    // E.g. 250 gives "2", then "2.50", then "2.5"; 125 stays "1.25"; 300 stops at "3".
    std::string out = std::to_string(hundredths / 100);
    const std::int32_t fraction = hundredths % 100;
    if (fraction == 0) return out;
    out += "." + Padded(fraction, 2);
    if (out.back() == '0') out.pop_back();
    return out;
}

std::string PlaybackSpeed(std::int32_t factor) {
    // 100 is normal; larger values print factor / 100 as slower, e.g. 250 gives "2.5 Times Slower
    // Than Normal".
    if (factor == 0) return ": No Speed";
    if (factor == 100) return ": Normal Speed";
    if (factor > 100) return ": " + ShortDecimal(factor) + " Times Slower Than Normal";
    if (factor < 0) return ": " + HundredthsText(factor);
    // 1 / factor in hundredths, rounded.
    const std::int64_t inverse = (2LL * 10000 + factor) / (2LL * factor);
    return ": " + ShortDecimal(static_cast<std::int32_t>(inverse)) + " Times Faster Than Normal";
}

std::string WindowPart(const LineRecord& r) { return r.currentWindow ? " - Current Win" : " - \"" + r.text + "\""; }

std::string DateDescription(const LineRecord& r) {
    std::string offset;
    if (r.a != 0) {
        // A nonzero a adds the day offset, singular only for exactly 1, with past choosing the
        // direction.
        offset = " (" + std::to_string(r.a) + (r.a == 1 ? " day" : " days") + (r.past ? " in past)" : " in future)");
    }
    // format indexes the 51 names from 1; out of range the name is empty while DateExample still
    // gets the raw format.
    const std::string_view name =
        r.format >= 1 && r.format <= 51 ? kDateFormatNames[static_cast<std::size_t>(r.format - 1)] : "";
    return "Date" + offset + ": " + std::string(name) + "  (" + DateExample(r.format) + ")";
}

std::string TimeDescription(const LineRecord& r) {
    // Same scheme as dates, with 26 names.
    const std::string_view name =
        r.format >= 1 && r.format <= 26 ? kTimeFormatNames[static_cast<std::size_t>(r.format - 1)] : "";
    return "Time: " + std::string(name) + "  (" + TimeExample(r.format) + ")";
}

// The word a button, modifier or mixer token adds to its kind's name.
std::string_view OwnTokenSuffix(std::string_view head) {
    struct Pair {
        std::string_view head, suffix;
    };
    static constexpr auto kSuffixes = std::to_array<Pair>({
        {"<LCLK>", " Click"},
        {"<LDCLK>", " Double Click"},
        {"<LDN>", " Down"},
        {"<LUP>", " Up"},
        {"<RCLK>", " Click"},
        {"<RDCLK>", " Double Click"},
        {"<RDN>", " Down"},
        {"<RUP>", " Up"},
        {"<MCLK>", " Click"},
        {"<MDCLK>", " Double Click"},
        {"<MDN>", " Down"},
        {"<MUP>", " Up"},
        {"<CTLD>", " Down"},
        {"<CTLU>", " Up"},
        {"<ALTD>", " Down"},
        {"<ALTU>", " Up"},
        {"<SHFD>", " Down"},
        {"<SHFU>", " Up"},
        {"<WIND>", " Down"},
        {"<WINU>", " Up"},
        {"<AUDOFF>", " Off"},
        {"<AUDON>", " On Full"},
        {"<AUDUP>", " Up"},
        {"<AUDDOWN>", " Down"},
        {"<AUDLEFT>", " Left"},
        {"<AUDRIGHT>", " Right"},
        {"<AUDCENTER>", " Centered"},
        {"<TREBUP>", " Up"},
        {"<TREBDOWN>", " Down"},
        {"<BASSUP>", " Up"},
        {"<BASSDOWN>", " Down"},
        {"<MIDIOFF>", " Off"},
        {"<MIDION>", " On Full"},
        {"<MIDIUP>", " Up"},
        {"<MIDIDOWN>", " Down"},
        {"<MIDILEFT>", " Left"},
        {"<MIDIRIGHT>", " Right"},
        {"<MIDICENTER>", " Centered"},
        {"<TILVDESK>", " Vertically"},
        {"<TILHDESK>", " Horizontally"},
        {"<SSON>", " On"},
        {"<SSOFF>", " Off"},
        {"<EXPCP>", ": Control Panel"},
        {"<EXPDT>", ": DeskTop"},
        {"<EXPDP>", ": DeskTop Programs"},
        {"<EXPFV>", ": Favorites"},
        {"<EXPFT>", ": Fonts"},
        {"<EXPMC>", ": My Computer"},
        {"<EXPNW>", ": Network Neighborhood"},
        {"<EXPPR>", ": Printers"},
        {"<EXPPF>", ": Programs"},
        {"<EXPRD>", ": Recent Documents"},
        {"<EXPRB>", ": Recycle Bin"},
        {"<EXPSM>", ": Start Menu"},
        {"<EXPSU>", ": Startup Folder"},
        {"<EXPUD>", ": User Documents"},
        {"<RUNDT>", ": Date and Time"},
        {"<RUNFC>", ": Find Computer"},
        {"<RUNFF>", ": Find Files"},
        {"<RUNRP>", ": Run Program"},
    });
    // Linear search by exact head; an unlisted head yields an empty suffix, so DescribeLine shows
    // the bare name.
    for (const Pair& p : kSuffixes)
        if (p.head == head) return p.suffix;
    return {};
}

std::string MouseMove(const LineRecord& r) {
    if (r.head == "<MMC>") return " To Caret";
    // Heads other than "<MMS:" and "<MMW:" fall back to " Position "; a and b are the coordinates
    // printed.
    const std::string_view where = r.head == "<MMS:" ? " Screen " : r.head == "<MMW:" ? " Window " : " Position ";
    return std::string(where) + std::to_string(r.a) + "," + std::to_string(r.b);
}

}  // namespace

std::string DescribeLine(const LineRecord& r) {
    const std::string name = Name(r);
    const std::string n = std::to_string(r.a);
    switch (r.kind) {
        // Kind 1 shows the text itself, cut to 50 characters plus "..." once it exceeds 53.
        case 1: return name + ": " + Cut(r.text, 50, 53);
        case 2: return DateDescription(r);
        case 3: return TimeDescription(r);
        case 4:
            if (r.head == "<MSD:") return name + " " + n + " Milliseconds";
            // Without "<MSD:", a counts hundredths of a second, e.g. 150 prints "1.50 Seconds";
            // negative values are handed to HundredthsText instead.
            return name + " " +
                   (r.a < 0 ? HundredthsText(r.a) : std::to_string(r.a / 100) + "." + Padded(r.a % 100, 2)) +
                   " Seconds";
        case 5: return name + (r.head == "<PAUSE>" ? ": Basic" : ": Complex");
        case 6:
            // The RepeatFour read form shows only the count; other forms also show the start and
            // step from b and c.
            if (r.readForm == ReadForm::RepeatFour) return name + ": " + n;
            return name + ": " + n + " Times, Starting at " + std::to_string(r.b) + " Stepping by " +
                   std::to_string(r.c);
        case 32: return name + ": Width " + n;
        case 45: return name + ": (prompt for repeat count at macro play time)";
        case 8:
        case 9: return name + ": " + n + " Milliseconds";
        case 50: return name + PlaybackSpeed(r.a);
        case 10: return name + ": \"" + r.text + "\"";
        case 11:
        case 33:
        case 34: return name + ": " + FileName(r.text2);
        case 13:
        case 14:
        case 15:
        case 37:
        case 47:
        case 48:
        case 49:
        case 55:
        case 81:
        case 84: return name + ": " + FileName(r.text);
        case 16: return name + WindowPart(r) + " (Width: " + n + " Height: " + std::to_string(r.b) + ")";
        case 17: return name + WindowPart(r) + " (Left: " + n + " Top: " + std::to_string(r.b) + ")";
        case 18:
        case 19:
        case 20:
        case 21:
        case 22:
        case 23:
        case 38: return r.currentWindow ? name + " - Current Win" : name + " - Window Title: " + r.text;
        case 24: return name + MouseMove(r);
        case 28: return name + " " + n + (r.head == "<WFW:" ? " Clicks Forward" : " Clicks Backward");
        case 29: return name + ": " + Cut(r.text, 40, 43);
        case 43:
        case 44:
        case 46:
        case 98:
        case 51:
        case 95:
        case 96:
        case 97:
        case 66:
        case 72:
        case 53:
        case 93:
        case 99:
        case 100:
        case 102: return name + ": " + r.text;
        case 52:
        // The first two characters are shown, then " to " and the rest; a text of two characters
        // or fewer shows nothing after " to ".
        case 83: return name + ": " + r.text.substr(0, 2) + " to " + (r.text.size() > 2 ? r.text.substr(2) : "");
        case 54: return name + ": " + Cut(r.text2, 50, 53);
        case 61: return name + " " + n;
        case 62: return name + " Forward " + n + " Seconds";
        case 63: return name + " Up " + n + " Seconds";
        case 78:
            if (r.head == "<SSTIME:") return name + " Timer Set To " + n + " Minutes";
            // Other heads of kind 78 break out to the suffix table below, like every unlisted
            // kind.
            break;
        // a counts seconds, e.g. 125 gives "2 Minutes 5 Seconds".
        case 111: return name + ": " + std::to_string(r.a / 60) + " Minutes " + std::to_string(r.a % 60) + " Seconds";
        // Only "<HANG>" is a hang-up; any other head is shown as dialing r.text.
        case 94: return name + (r.head == "<HANG>" ? ": Hang Up" : ": Dial " + r.text);
        default: break;
    }
    // Kinds with no case, and cases that break, are described by their name plus the suffix
    // OwnTokenSuffix finds for their head.
    return name + std::string(OwnTokenSuffix(r.head));
}
