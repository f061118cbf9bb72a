// Random scripts made of the editor's own tokens and text: reading then writing gives the script back,
// and writing a list of lines then reading it gives the same lines.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "editor/line_conversion.h"
#include "editor/line_numbers.h"
#include "player/date_time_formats.h"
#include "player/password_transform.h"

namespace {

// Builds random pieces of script from a seeded mt19937, so every run of a test sees the same
// sequence and a failure can be replayed.
class Maker {
public:
    explicit Maker(unsigned seed) : rng_(seed) {}

    // Both bounds are inclusive, as in std::uniform_int_distribution.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // A random number from 0 to hi, passed to Padded with a field width, as in D(4, 9999) for a
    // four-digit argument.
    std::string D(int width, int hi) { return Padded(Int(0, hi), static_cast<std::size_t>(width)); }
    // Both ends of the range fit in five characters: -9999 and 99999.
    std::string S5() { return Padded(Int(-9999, 99999), 5); }
    // Argument text: no "<", ">" or ";", which end arguments.
    std::string Arg(int maxLength = 12) {
        // Holds quotes, braces and backslashes, so an argument can look like "CURRENT", a date
        // flag or a path without ever closing a token.
        static constexpr std::string_view kChars = "abcXYZ019 .:\\-_\"'{}()";
        std::string out;
        for (int n = Int(0, maxLength); n > 0; --n) out += kChars[static_cast<std::size_t>(Int(0, kChars.size() - 1))];
        return out;
    }
    // A typed password as its token's field stores it ("W" included: the field escapes its ">").
    std::string Password() {
        std::string out;
        // The range from 'A' to 'z' also takes in the six punctuation characters between 'Z' and
        // 'a'.
        for (int n = Int(0, 6); n > 0; --n) out += static_cast<char>(Int('A', 'z'));
        return EncodePasswordField(out);
    }
    std::string Pick(std::initializer_list<std::string_view> options) {
        // Indexes through begin(), because std::initializer_list has no operator[].
        return std::string(options.begin()[Int(0, static_cast<int>(options.size()) - 1)]);
    }
    // Plain text of a Text line: characters, keys and character codes, never empty.
    std::string Text() {
        std::string out;
        // Bare <, > and ; pieces are included, so lone delimiters have to stay inside the Text
        // line.
        for (int n = Int(1, 4); n > 0; --n)
            out += Pick({"abc", "<TAB>", "<ALT:065>", "<ALT4:0169>", "\r\n", "Hello world", "<SHIFT>x", "<F12>", "a<b",
                         "<FOO>", "<SCRLOCK>", "<", ">", ";"});
        return out;
    }

    std::string Command() {
        // A table of generators, each giving one whole command token. The lambdas capture this by
        // reference so they can use Int, D, Arg and Pick.
        const std::vector<std::function<std::string()>> makers = {
            [&] { return "<DELAY:" + HundredthsText(Int(1, 6000)) + ">"; },
            [&] { return "<MSD:" + D(4, 9999) + ">"; },
            [&] { return "<SPEED:" + HundredthsText(Int(0, 9999)) + ">"; },
            [&] {
                return Pick({"<SPKEY:", "<SPMSE:"}) + D(4, 9999) + ">";
            },
            [&] { return "<REP:" + D(4, 9999) + ":" + D(6, 999999) + ":" + D(6, 999999) + ">"; },
            [&] {
                return Pick({"<ENDREP>", "<PROMPTREP>", "<I>", "<II>", "<III>", "<IIII>", "<PAUSE>"});
            },
            [&] { return "<PAUSE:" + D(3, 999) + "," + D(3, 999) + Arg() + ">"; },
            [&] {
                // Indexes 0 to 50 need kDateFormatNames to hold at least 51 names. The time
                // generator below needs at least 26 entries in kTimeFormatNames.
                return "<" + std::string(kDateFormatNames[static_cast<std::size_t>(Int(0, 50))]) + "{" +
                       Pick({"Y", "N"}) + Pick({"F", "P"}) + D(3, 999) + "}>";
            },
            [&] {
                return "<" + std::string(kTimeFormatNames[static_cast<std::size_t>(Int(0, 25))]) + "{" +
                       Pick({"Y", "N"}) + "}>";
            },
            [&] {
                // The title may be "CURRENT", a name or empty, and random text follows it, so
                // "CURRENT" can come with more characters after it.
                return Pick({"<WMAX:", "<WMIN:", "<WRES:", "<WCLS:", "<WHIDE:", "<WSHOW:", "<WSHUT:"}) +
                       Pick({"\"CURRENT\"", "Notepad", ""}) + Arg() + ">";
            },
            [&] { return "<WSIZE:" + D(4, 9999) + "," + D(4, 9999) + Arg() + ">"; },
            [&] { return "<WPOS2:" + S5() + "," + S5() + Arg() + ">"; },
            [&] {
                return "<LAUNCH:" + Arg() + Pick({"", "<PARAM>x y"}) + ">";
            },
            [&] {
                // A two-digit number and a title, then a nested <LAUNCH:>. The nested token has no
                // > of its own and ends at the one closing >.
                return Pick({"<LAUNCHNO:", "<LAUNCHYES:"}) + D(2, 99) + Arg() + "<LAUNCH:" + Arg() +
                       Pick({"", "<PARAM>p"}) + ">";
            },
            [&] {
                return "<MM" + Pick({"S:", "W:", "P:"}) + S5() + "," + S5() + ">";
            },
            [&] {
                return Pick({"<WFW:", "<WBW:"}) + D(3, 999) + ">";
            },
            [&] {
                return Pick({"<LCLK>",      "<RDCLK>",    "<MDN>",    "<MUP>",     "<MMC>",       "<CTLD>",
                             "<WINU>",      "<CLIPC>",    "<CLIPP>",  "<BEGCLIP>", "<ENDCLIP>",   "<CLIPTYPE>",
                             "<CLIPTYPEI>", "<HANG>",     "<BEEP>",   "<LOGOFF>",  "<SSON>",      "<SSOFF>",
                             "<CASCDESK>",  "<TILHDESK>", "<EXPSU>",  "<RUNFF>",   "<AUDCENTER>", "<MIDIMUTE>",
                             "<BASSDOWN>",  "<CDEJECT>",  "<WAITPB>", "<UNDOCK>"});
            },
            [&] {
                return Pick({"<REM:",    "<ACTIVATE:", "<HTTP:",   "<FTP:",      "<EXPLORE:", "<SWAP:",  "<TFILE:",
                             "<WAV1:",   "<WAV2:",     "<CLIPF:",  "<CLIPB:",    "<CHDIR:",   "<MKDIR:", "<DELFILE:",
                             "<MACRUN:", "<MACDEL:",   "<MACACT:", "<MACDEACT:", "<DEFPRT:",  "<WALLT:", "<WALLC:",
                             "<WALLS:",  "<AVI:",      "<AVII:",   "<AVIE:"}) +
                       Arg(30) + ">";
            },
            [&] {
                return Pick({"<COPYFILE:", "<RENFILE:"}) + Arg() + ";" + Arg() + ">";
            },
            [&] {
                // The optional P and S letters always come in this order, followed by a drive of
                // X: or Q:.
                return Pick({"<NWC", "<NWT"}) + Pick({"", "P"}) + Pick({"", "S"}) + ":<NAME:" + Arg() +
                       "><PASS:" + Password() + ">" + Pick({"X:", "Q:"}) + Arg() + ">";
            },
            [&] {
                // The optional letters after NWD always come in the order P, F, S.
                return "<NWD" + Pick({"", "P"}) + Pick({"", "F"}) + Pick({"", "S"}) + ":" + Arg() + ">";
            },
            // The dialog never writes an empty entry name.
            [&] { return "<DIAL:<NAME:" + Arg() + "><PASS:" + Password() + ">e" + Arg() + ">"; },
            [&] { return "<TBOX:<HEAD:" + Arg() + ">" + Arg(80) + ">"; },
            [&] {
                return Pick({"<CDGOTO:", "<CDSTEP:", "<CDBACK:", "<SSTIME:", "<KEYSPD:", "<WBSIZE:"}) + D(2, 99) + ">";
            },
            [&] { return "<KEYDEL:" + D(1, 3) + ">"; },
            [&] { return "<SCREEN:" + D(3, 999) + ">"; },
            [&] { return "<WALLP:" + D(4, 9999) + "," + D(4, 9999) + Arg() + ">"; },
            [&] {
                return Pick({"<WAITWIN:", "<WAITWLF:", "<WAITKEY:"}) + D(3, 999) + ":" + Arg() + ">";
            },
            [&] {
                return Pick({"<WAITPROG:", "<WAITTXTY:", "<WAITTXTN:"}) + D(3, 999) + ":" + Arg() + ">";
            },
            [&] {
                return Pick({"<WAITLM:", "<WAITRM:", "<WAITMM:"}) + D(3, 999) + ">";
            },
            [&] { return "<WAITTIME:" + D(8, 99999999) + ">"; },
        };
        // Picks one generator with equal chance and runs it.
        return makers[static_cast<std::size_t>(Int(0, static_cast<int>(makers.size()) - 1))]();
    }

private:
    std::mt19937 rng_;
};

std::vector<ScriptLine> Read(std::string_view script) {
    std::vector<ScriptLine> lines;
    BuildTheScript(script, lines);
    return lines;
}

TEST(LineRoundTrip, RandomScriptsComeBackUnchangedAndCutWhereTheyWereJoined) {
    // The fixed seed keeps all 3000 rounds the same on every run.
    Maker make(20261213);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> parts;
        std::string script;
        bool lastWasText = false;
        for (int n = make.Int(1, 8); n > 0; --n) {
            // Two Text pieces are never placed side by side: they would read as one Text line and
            // break the count check below.
            const bool text = !lastWasText && make.Int(0, 3) == 0;
            parts.push_back(text ? make.Text() : make.Command());
            script += parts.back();
            lastWasText = text;
        }
        const std::vector<ScriptLine> lines = Read(script);
        // ASSERT leaves the test at the first failing round, so one bad script is reported and not
        // thousands.
        ASSERT_EQ(WriteScriptLines(lines), script);
        ASSERT_EQ(lines.size(), parts.size()) << script;
        // Each record, written alone, must give exactly the piece it came from, which shows the
        // reader cut the script at the joins.
        for (std::size_t i = 0; i < parts.size(); ++i) ASSERT_EQ(WriteLineToken(lines[i].record), parts[i]) << script;
        // Lines written and read again show the same.
        const std::vector<ScriptLine> again = Read(WriteScriptLines(lines));
        ASSERT_EQ(again.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(again[i].display, lines[i].display);
    }
}

// Any text at all: the pieces a script is cut into are the script, and writing settles after one pass.
TEST(LineRoundTrip, ArbitraryTextIsCutWithoutLossAndSettlesAfterOneWriting) {
    Maker make(7);
    for (int round = 0; round < 3000; ++round) {
        std::string script;
        for (int n = make.Int(1, 10); n > 0; --n) {
            std::string piece = make.Int(0, 1) ? make.Command() : make.Text();
            // Damage: cut the piece short, or drop or change one character.
            if (make.Int(0, 2) == 0 && !piece.empty()) {
                const std::size_t at = static_cast<std::size_t>(make.Int(0, static_cast<int>(piece.size()) - 1));
                switch (make.Int(0, 2)) {
                    case 0: piece.resize(at); break;
                    case 1: piece.erase(at, 1); break;
                    // Pick returns a std::string, and [0] takes its single character.
                    default: piece[at] = make.Pick({"<", ">", "x", "0", ";"})[0]; break;
                }
            }
            script += piece;
        }
        // One script in four ends with a short or older form that writing rewrites. Such a script
        // need not come back unchanged; it only has to settle.
        if (make.Int(0, 3) == 0)
            script += make.Pick({"<REPEAT:0012>", "<MM/DD/YY{N}>", "<SCREEN:7>", "<WPOS:0001,0002t>", "<REM:open"});
        std::string joined;
        // CutScript must lose nothing and add nothing: the joined sources must equal the input.
        for (const SourcedLine& piece : CutScript(script)) joined += piece.source;
        ASSERT_EQ(joined, script);
        const std::string once = WriteScriptLines(Read(script));
        // Writing what was already written must change nothing further.
        ASSERT_EQ(WriteScriptLines(Read(once)), once) << script;
    }
}

}  // namespace
