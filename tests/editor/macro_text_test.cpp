/*
 * Checks that the macro file's text form keeps every byte. Records built here, or records filled
 * with arbitrary bytes, are exported with ExportMacroText, read back with ImportMacroText and
 * compared byte for byte, and the second export must match the first text. A file is a plain run
 * of fixed-size MacroRecord images made with Record and Append, so a test can add odd records or a
 * partial record at the end. Other tests fix the exact layout of one exported macro and the
 * errors, each naming a line, that import gives for cut, joined, oversized or malformed text; each
 * refusal tested here must leave the output vector empty.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/short_string.h"
#include "editor/macro_text.h"
#include "storage/hot_key_codes.h"
#include "storage/macro_record_fields.h"

namespace {

// Zeroes the whole record first, padding included, so bytes that no setter touches still compare
// equal after a round trip. Only the fields set below differ from zero.
MacroRecord Record(std::string_view nickname, MacroKind kind, std::uint16_t hotKey, std::string_view script) {
    MacroRecord r;
    std::memset(&r, 0, sizeof r);
    WriteShortString(r.Nickname, nickname);
    WriteShortString(r.IconName, "MAIN");
    SetKind(r, kind);
    SetHotKeyCode(r, hotKey);
    r.Active = 1;
    SetScript(r, script);
    return r;
}

// Copies kMacroRecordSize raw bytes of the record onto the end of the file image, so a file is
// simply records laid back to back.
void Append(std::vector<std::uint8_t>& file, const MacroRecord& r) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&r);
    file.insert(file.end(), bytes, bytes + kMacroRecordSize);
}

// Scripts with every family of token, text with every kind of byte, and legacy forms.
const std::vector<std::string> kScripts = {
    "abc<TAB>def<DELAY:01.50>xyz\r\nnext line\n",
    "<REPEAT:0010>x<ENDREP><REP:0003:000005:000002><I><ENDREP><PROMPTREP><IIII><ENDREP>",
    "<DD.MM.YYYY{YP001}><MM/DD/YY{Y}><hh:mm am{N}><Day of Week 3{NF000}>",
    "<LAUNCHYES:10Calc<LAUNCH:C:\\W\\CALC.EXE<PARAM>/x><LAUNCH:n.exe><LAUNCHNO:05T<LAUNCH:x.exe>",
    "<NWCPS:<NAME:bob><PASS:HI>X:\\\\srv\\share><NWDPFS:X:><DIAL:<NAME:u><PASS:p>Work><HANG>",
    "<WPOS:0010,0020Calc><WPOS2:-0005,00000\"CURRENT\"><WSIZE:0640,0480N><SCREEN:4><WMAX:\"CURRENT\">",
    "<TBOX:<HEAD:Title>Body><BEGCLIP>t<ENDCLIP><CLIPTYPEI><CLIPF:a.txt><REM:open",
    "<WAITWIN:000:Untitled><WAITTIME:00003725><WAITLM:005x<MMS:-0012,00007><WAITKEY:001:36>",
    "<AUDMUTE><MIDILEFT><CDGOTO:05><AVIE:c.avi><BEEP><WAV1:d.wav><SSTIME:10><KEYDEL:2><WALLP:0001,0002b.bmp>",
    "<CTLD>a<CTLU><LCLK><WFW:003><SPEED:00.50><SPKEY:0010><MSD:0100><PAUSE:010,020msg><PAUSE>",
    "<MACRUN:x><SWAP:y.tpw><COPYFILE:a;b><RENFILE:c;d><CHDIR:e><MKDIR:f><DELFILE:g><EXPLORE:h>",
    "<HTTP:www.x><FTP:ftp://y><DEFPRT:p><RUNRP><EXPUD><CASCDESK><LOGOFF><SUSPEND><UNDOCK><WAITPB>",
    std::string("bytes \x01\x7f\xe9\xff\\ \t<trailing "),
    " leading and trailing blanks ",
    "",
};

// Builds a 500-record file. Each script joins kScripts[k % 15] with an entry picked by a generator
// seeded with 99, so the file is the same on every run, and the joined script is cut to
// kMaxScriptLength. Every fifth macro becomes a Window macro with a title, every seventh gets a
// typekey and every eleventh a timed schedule, so k = 55 is both Window and timed.
std::vector<std::uint8_t> FiveHundredMacros() {
    std::vector<std::uint8_t> file;
    std::mt19937 rng(99);
    for (int k = 1; k <= 500; ++k) {
        std::string script = kScripts[static_cast<std::size_t>(k) % kScripts.size()];
        script += kScripts[rng() % kScripts.size()];
        MacroRecord r = Record("Macro " + std::to_string(k), MacroKind::Global, static_cast<std::uint16_t>(k % 721),
                               script.substr(0, kMaxScriptLength));
        WriteShortString(r.TypeKeyText, k % 7 == 0 ? "abc" : "");
        if (k % 5 == 0) {
            SetKind(r, MacroKind::Window);
            WriteShortString(r.ScopeText, "Untitled - Notepad");
            r.TopMostOnly = 1;
        }
        if (k % 11 == 0) {
            SetHotKeyCode(r, HK_TIMED);
            SetSchedType(r, 4);
            r.SchedDays[2] = 1;
            r.SchedHour = 9;
            SetSchedYear(r, 1999);
        }
        // k / 7.0 gives fractions such as 36000.142857... for k = 1, so the export has to write
        // doubles that read back to the same bits.
        SetLastModified(r, 36000.0 + k / 7.0);
        Append(file, r);
    }
    return file;
}

// Import must succeed and give the same size and bytes, and exporting those bytes again must
// reproduce the first text. ASSERT stops the check at the first failure, before it compares a
// vector that may be empty.
void ExpectRoundTrip(const std::vector<std::uint8_t>& file) {
    const std::string text = ExportMacroText(file);
    std::vector<std::uint8_t> back;
    std::string error;
    ASSERT_TRUE(ImportMacroText(text, back, error)) << error;
    ASSERT_EQ(back.size(), file.size());
    EXPECT_TRUE(back == file);
    EXPECT_EQ(ExportMacroText(back), text);
}

TEST(MacroText, FiveHundredMacrosWithEveryTokenFamilyComeBackByteForByte) {
    const auto file = FiveHundredMacros();
    ExpectRoundTrip(file);
    // Readable: ordinary records need no raw bytes.
    EXPECT_EQ(ExportMacroText(file).find("  raw "), std::string::npos);
}

TEST(MacroText, OddRecordsComeBackByteForByte) {
    std::vector<std::uint8_t> file;
    // Every byte is set from its index as i * 37 + 11, wrapping at 256, so the fields hold values
    // that no setter would write.
    MacroRecord garbage;
    for (std::size_t i = 0; i < sizeof garbage; ++i)
        reinterpret_cast<std::uint8_t*>(&garbage)[i] = static_cast<std::uint8_t>(i * 37 + 11);
    Append(file, garbage);  // lengths past their fields, no zero after the script, any bytes in reserved areas
    MacroRecord menu = Record("Menu", MacroKind::PopupMenu, 5, "");
    SetMenuCount(menu, 3);
    SetMenuItem(menu, 0, 2);
    SetMenuItem(menu, 1, 1);
    SetMenuItem(menu, 2, 7);
    Append(file, menu);
    // A NaN never equals itself as a double, so only the byte comparison in ExpectRoundTrip shows
    // whether its exact bits came back.
    MacroRecord nan = Record("Not a number", MacroKind::System, 262, "");
    SetLastModified(nan, std::numeric_limits<double>::quiet_NaN());
    Append(file, nan);
    // Kind 9 is none of the named kinds, which the kind line also accepts as a number. The byte at
    // Script[3000] lies past the terminator that SetScript wrote.
    MacroRecord weird = Record("Kind 9", MacroKind::Global, 12345, "<DELAY:01.00>");
    SetKind(weird, 9);
    weird.Active = 7;
    weird.Reserved98[1] = 1;
    weird.Script[3000] = 'x';  // after the zero
    Append(file, weird);
    // These two bytes do not make a whole record, and they must survive the round trip too.
    file.push_back(0xAB);  // a ragged end
    file.push_back(0x00);
    ExpectRoundTrip(file);
    // An empty file must round-trip as well, to a text that holds no macros.
    ExpectRoundTrip({});
}

TEST(MacroText, ShowsTheFieldsAndTheEditorsLines) {
    std::vector<std::uint8_t> file;
    Append(file, Record("Hello", MacroKind::Global, 262, "abc<TAB>def<DELAY:01.50>xyz"));
    // The layout is a header, then one field per line indented by two blanks. Under script, each
    // command has a dash line with its description, followed by its own raw text indented by six
    // blanks. Hot key 262 prints as Ctrl+Alt+Shift+W, and the closing line counts the macros.
    EXPECT_EQ(ExportMacroText(file),
              "# Tapwright 99 macros as text\n"
              "macro 1\n"
              "  nickname Hello\n"
              "  kind Global\n"
              "  hotkey Ctrl+Alt+Shift+W\n"
              "  scope \n"
              "  typekey \n"
              "  active 1\n"
              "  topmost 0\n"
              "  icon MAIN\n"
              "  modified 0\n"
              "  schedule type 0; days 0,0,0,0,0,0,0; hour 0; minute 0; pm 0; month 0; day 0; year 0; hourlyminute 0; "
              "interval 0; weekday 0\n"
              "  script\n"
              "    - Text: abc<TAB>def\n"
              "      abc<TAB>def\n"
              "    - Delay 1.50 Seconds\n"
              "      <DELAY:01.50>\n"
              "    - Text: xyz\n"
              "      xyz\n"
              "end\n"
              "end of macros: 1\n");
}

TEST(MacroText, ATextCutShortOrJoinedIsRefused) {
    std::vector<std::uint8_t> two;
    Append(two, Record("A", MacroKind::Global, 262, "a"));
    Append(two, Record("B", MacroKind::Global, 263, "b"));
    const std::string whole = ExportMacroText(two);
    // Keeps everything before the second macro, so this text stops with no closing line.
    const std::string firstMacroOnly = whole.substr(0, whole.find("macro 2\n"));
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"empty", "",
         "line 1: the text ends without its closing line \"end of macros: 0\": it may have been cut short"},
        {"header only", "# Tapwright 99 macros as text\n",
         "line 2: the text ends without its closing line \"end of macros: 0\": it may have been cut short"},
        {"cut after the first macro", firstMacroOnly, nullptr},
        {"another count", firstMacroOnly + "end of macros: 2\n", nullptr},
        {"text after the closing line", whole + "macro 3\n", nullptr},
    };
    for (const auto& c : cases) {
        // The output starts non-empty so that the check below proves a refusal clears it.
        std::vector<std::uint8_t> file{1};
        std::string error;
        EXPECT_FALSE(ImportMacroText(c.text, file, error)) << c.name;
        EXPECT_TRUE(file.empty()) << c.name;
        EXPECT_TRUE(error.starts_with("line ")) << c.name << ": " << error;
        if (c.error != nullptr) {
            EXPECT_EQ(error, c.error) << c.name;
        }
    }
    std::vector<std::uint8_t> back;
    std::string error;
    // A blank line and a line starting with # after the closing line do not count as text after
    // it.
    EXPECT_TRUE(ImportMacroText(whole + "\n# a note\n", back, error)) << error;
}

TEST(MacroText, MoreThanFiveHundredMacrosAreRefused) {
    std::vector<std::uint8_t> file;
    // Export still writes all 501 macros; only import enforces the limit of 500.
    for (int k = 0; k < 501; ++k) Append(file, Record("M", MacroKind::Global, 262, "x"));
    std::vector<std::uint8_t> back;
    std::string error;
    EXPECT_FALSE(ImportMacroText(ExportMacroText(file), back, error));
    EXPECT_NE(error.find("more than 500 macros"), std::string::npos) << error;
}

std::string OneMacro(std::string_view scriptLines, std::string_view extra = "") {
    return "macro 1\n  nickname N\n  kind Global\n  hotkey none\n  scope \n  typekey \n  active 1\n  topmost 0\n"
           "  icon MAIN\n  modified 0\n  schedule type 3\n  script\n" +
           std::string(scriptLines) + std::string(extra) + "end\n";
}

struct BadText {
    std::string text;
    std::string error;
};

class BadTexts : public testing::TestWithParam<BadText> {};

TEST_P(BadTexts, AreRefusedNamingTheLine) {
    // The output starts with bytes so that each refused text is shown to leave it empty.
    std::vector<std::uint8_t> file{1, 2, 3};
    std::string error;
    EXPECT_FALSE(ImportMacroText(GetParam().text, file, error));
    EXPECT_EQ(error, GetParam().error);
    EXPECT_TRUE(file.empty());
}

// Most texts stop just after the refused line. A Delay line whose raw text is <DELAY:1.5> is
// refused on its own because that text parses as Text. Between two Text lines it is refused again,
// because the three raw texts joined read as one Text command. A raw text must also be exactly its
// own command, and an unclosed <WAITWIN: parses as a Wait For Window Title line.
INSTANTIATE_TEST_SUITE_P(
    MacroText, BadTexts,
    testing::Values(
        BadText{"hello\n", "line 1: expected \"macro N\""}, BadText{"macro 2\n", "line 1: expected \"macro 1\""},
        BadText{"macro 1\n  nickname " + std::string(51, 'x') + "\n", "line 2: nickname is longer than 50 characters"},
        BadText{"macro 1\n  nickname a\\q\n", "line 2: unknown escape \\q"},
        BadText{"macro 1\n  nickname a\n  kind Sometimes\n",
                "line 3: kind must be Global, Window, Program, Popup, System or a number"},
        BadText{"macro 1\n  nickname a\n  kind Global\n  hotkey Ctrl+Nothing\n",
                "line 4: unknown hot key \"Ctrl+Nothing\""},
        BadText{"macro 1\n  nickname a\n  kind Global\n", "line 3: the text ends inside a macro; expected \"hotkey\""},
        BadText{OneMacro("    - Delay 1.50 Seconds\n      <DELAY:1.5>\n"),
                "line 14: \"<DELAY:1.5>\" is a Text line, not Delay"},
        BadText{OneMacro("    - Nonsense\n      abc\n"),
                "line 13: \"Nonsense\" does not start with the name of a command"},
        BadText{OneMacro("    - Text: a\n      a<DELAY:01.00>\n"),
                "line 14: \"a<DELAY:01.00>\" does not read as Text here: it is part of \"Text: a\""},
        BadText{
            OneMacro("    - Text: a\n      a\n    - Delay 1.50 Seconds\n      <DELAY:1.5>\n    - Text: b\n      b\n"),
            "line 16: \"<DELAY:1.5>\" does not read as Delay here: it is part of \"Text: a<DELAY:1.5>b\""},
        BadText{OneMacro("    - Text: a\n      <WAITWIN:000:\n    - Text: b\n      b\n"),
                "line 14: \"<WAITWIN:000:\" is a Wait For Window Title line, not Text"},
        BadText{OneMacro("    - Text: a\n"),
                "line 14: expected the command's text, indented by six blanks, after its description"},
        BadText{OneMacro("", "  raw 5165 00\n"), "line 13: raw bytes reach past the end of the record"},
        BadText{OneMacro("", "  raw 5 0g\n"), "line 13: raw needs an offset and bytes in hexadecimal"},
        BadText{OneMacro("", "  colour red\n"), "line 13: expected \"raw\" or \"end\""},
        BadText{"tail 00\n" + OneMacro(""), "line 2: the tail must be the last line"},
        BadText{OneMacro(std::string("    - Text: x\n      ") + std::string(5001, 'x') + "\n"),
                "line 14: the script is longer than 5000 characters"}));

}  // namespace
