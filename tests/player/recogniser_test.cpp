// The vocabulary: every family's tokens with their argument layouts, and what is not a token.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "player/date_time_formats.h"
#include "player/password_transform.h"
#include "player/recogniser.h"
#include "player/token_table.h"

namespace {

// One expected recognition: the script, the token it must start with, that token's length and its
// numeric and text arguments. Arguments left out default to zeros and empty strings, so short rows
// still check that nothing extra was parsed.
struct TokenCase {
    std::string script;
    TokenId id;
    std::size_t length;  // 1 for a literal
    std::array<std::int32_t, 3> numbers{};

    // Readable names in test listings instead of the bytes of the case.
    [[maybe_unused]] void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.script; }
    // Up to three text arguments, in the order the token carries them.
    std::array<std::string, 3> texts{};
};

class RecogniserTest : public ::testing::TestWithParam<TokenCase> {};

// Each case is recognised from position 0, and every field of the result is compared, including
// the unused ones.
TEST_P(RecogniserTest, RecognisesWithArguments) {
    const TokenCase& c = GetParam();
    const Token t = Recognise(c.script, 0);
    EXPECT_EQ(t.id, c.id) << c.script;
    EXPECT_EQ(t.length, c.length) << c.script;
    EXPECT_EQ(t.numbers, c.numbers) << c.script;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(std::string(t.texts[i]), c.texts[i]) << c.script << " text " << i;
}

using I = TokenId;

// A literal of length 1 means only the first character is plain text. Near misses show the rules:
// a missing ">" or one digit too many makes "<ALT:065" text, and a minus sign inside the digits
// does the same for "<MMW:0-010". Some tokens, like "<PAUSE:100,200" at the end of the script or
// "<WAITMM:003x", still count without the ">". "\r\n" is one literal of length 2, but "\n\r" is
// not.
const TokenCase kCases[] = {
    // keys, modifiers
    {"<TAB>", I::Key, 5},
    {"<F10>x", I::Key, 5},
    {"<KEYP->", I::Key, 7},
    {"<ALT>", I::Alt, 5},
    {"<ALTD>", I::AltDown, 6},
    {"<ALT:065>", I::AltCode, 9, {65}},
    {"<ALT4:0233>", I::AltCode4, 11, {233}},
    {"<ALT:065", I::Literal, 1},
    {"<ALT:0655", I::Literal, 1},
    // mouse
    {"<LDCLK>", I::LeftDoubleClick, 7},
    {"<WFW:012>", I::WheelForward, 9, {12}},
    {"<MMS:00250,-0010>", I::MoveScreen, 17, {250, -10}},
    {"<MMP:-0010,00000>", I::MovePointer, 17, {-10, 0}},
    {"<MMW:0-010,00000>", I::Literal, 1},
    {"<MMC>", I::MoveToCaret, 5},
    // speed
    {"<SPEED:01.50>", I::Speed, 13},
    {"<SPKEY:0500>", I::KeyDelay, 12, {500}},
    {"<SPMSE:0020>", I::MouseDelay, 12, {20}},
    {"<DELAY:1.50>", I::Literal, 1},
    {"<MSD:0250>", I::MillisecondDelay, 10, {250}},
    // repeats
    {"<REPEAT:0012>", I::Repeat, 13, {12}},
    {"<REP:0003:000010:000005>", I::RepeatCounted, 24, {3, 10, 5}},
    {"<REP:0003:000010:00005>", I::Literal, 1},
    {"<PROMPTREP>", I::PromptRepeat, 11},
    {"<ENDREP>", I::EndRepeat, 8},
    {"<III>", I::Counter3, 5},
    // pause, waits, messages
    {"<PAUSE>", I::Pause, 7},
    {"<PAUSE:100,200Wait here>x", I::PauseAt, 24, {100, 200}, {"Wait here"}},
    {"<PAUSE:100,200", I::PauseAt, 14, {100, 200}, {""}},
    {"<PAUSE:100,2", I::Literal, 1},
    {"<WAITWIN:005:Notepad>", I::WaitWindow, 21, {5}, {"Notepad"}},
    {"<WAITWLF:000:Calc>", I::WaitWindowLostFocus, 18, {0}, {"Calc"}},
    {"<WAITPROG:010:NOTEPAD>", I::WaitProgram, 22, {10}, {"NOTEPAD"}},
    {"<WAITTXTY:001:abc>", I::WaitTextExact, 18, {1}, {"abc"}},
    {"<WAITTXTN:001:abc>", I::WaitTextAnyCase, 18, {1}, {"abc"}},
    {"<WAITKEY:002:50>", I::WaitKey, 16, {2}, {"50"}},
    {"<WAITLM:003>", I::WaitLeftMouse, 12, {3}},
    {"<WAITMM:003x", I::WaitMiddleMouse, 12, {3}},
    {"<WAITRM:003", I::Literal, 1},
    {"<WAITPB>", I::WaitPlayback, 8},
    {"<WAITTIME:00000010>", I::WaitTime, 19, {10}},
    {"<TBOX:<HEAD:Title>Body, with <things>", I::TextBox, 37, {}, {"Title", "Body, with <things"}},
    {"<TBOX:<HEAD:Title only", I::TextBox, 22, {}, {"Title only"}},
    {"<REM:anything <TAB> here>", I::Remark, 19, {}, {"anything <TAB"}},
    {"<REM:no end", I::Remark, 11, {}, {"no end"}},
    // macro control
    {"<MACRUN:Daily Report>", I::MacroRun, 21, {}, {"Daily Report"}},
    {"<MACDEACT:x>", I::MacroDeactivate, 12, {}, {"x"}},
    {"<SWAP:C:\\TPW\\OTHER.TPW>", I::Swap, 23, {}, {"C:\\TPW\\OTHER.TPW"}},
    // windows and programs
    {"<ACTIVATE:Notepad>", I::Activate, 18, {}, {"Notepad"}},
    {"<WMAX:\"CURRENT\">", I::WindowMaximize, 16, {}, {"\"CURRENT\""}},
    {"<WSIZE:0640,0480Notepad>", I::WindowSize, 24, {640, 480}, {"Notepad"}},
    {"<WPOS:0010,0020Calc>", I::WindowPosition, 20, {10, 20}, {"Calc"}},
    {"<WPOS2:-0010,00020Calc>", I::WindowPosition2, 23, {-10, 20}, {"Calc"}},
    {"<WSIZE:0640,04", I::Literal, 1},
    {"<LAUNCH:C:\\WINDOWS\\NOTEPAD.EXE>", I::Launch, 31, {}, {"C:\\WINDOWS\\NOTEPAD.EXE"}},
    {"<LAUNCH:C:\\NOTEPAD.EXE<PARAM>C:\\README.TXT>x", I::Launch, 43, {}, {"C:\\NOTEPAD.EXE", "C:\\README.TXT"}},
    {"<LAUNCH:C:\\NOTEPAD.EXE<PARAM>open", I::Launch, 33, {}, {"C:\\NOTEPAD.EXE", "open"}},
    {"<LAUNCHNO:05Untitled - Notepad<LAUNCH:C:\\NOTEPAD.EXE>",
     I::LaunchNo,
     53,
     {5},
     {"Untitled - Notepad", "C:\\NOTEPAD.EXE"}},
    {"<LAUNCHYES:10Calc<LAUNCH:CALC.EXE<PARAM>/x>", I::LaunchYes, 43, {10}, {"Calc", "CALC.EXE", "/x"}},
    {"<LAUNCHNO:05Notepad>", I::Literal, 1},
    {"<LAUNCHNO:05Notepad<LAUNCHX:a>", I::Literal, 1},
    {"<HTTP:www.example.com>", I::Http, 22, {}, {"www.example.com"}},
    {"<EXPLORE:C:\\>", I::Explore, 13, {}, {"C:\\"}},
    // clipboard, inserted text
    {"<CLIPP>", I::ClipPaste, 7},
    {"<CLIPTYPEI>", I::ClipTypeInline, 11},
    {"<BEGCLIP>one <TAB> two<ENDCLIP>x", I::ClipText, 31, {}, {"one <TAB> two"}},
    {"<BEGCLIP>unclosed", I::ClipText, 17, {}, {"unclosed"}},
    {"<TFILE:C:\\A.TXT>", I::TypeFile, 16, {}, {"C:\\A.TXT"}},
    // files
    {"<COPYFILE:A.TXT;B.TXT>", I::DuplicateFile, 22, {}, {"A.TXT;B.TXT"}},
    {"<MKDIR:C:\\NEW\\DIR>", I::MakeDir, 18, {}, {"C:\\NEW\\DIR"}},
    // network and dial-up
    {"<NWCPS:<NAME:bob><PASS:xyz>Q:\\\\SRV\\SHARE>x", I::NetConnect, 41, {}, {"bob", "xyz", "Q:\\\\SRV\\SHARE"}},
    {"<NWT:<NAME:><PASS:>R:\\\\S\\T>", I::NetToggle, 27, {}, {"", "", "R:\\\\S\\T"}},
    {"<NWDPFS:Q:>", I::NetDisconnect, 11, {}, {"Q:"}},
    {"<NWC:<NAME:bob>", I::Literal, 1},
    {"<NWCX:<NAME:bob><PASS:p>Q:\\\\S\\T>", I::Literal, 1},
    {"<DIAL:<NAME:bob><PASS:pw>My ISP>", I::Dial, 32, {}, {"bob", "pw", "My ISP"}},
    {"<HANG>", I::HangUp, 6},
    // system
    {"<SSTIME:15>", I::ScreenSaverTime, 11, {15}},
    {"<KEYDEL:2>", I::KeyboardDelay, 10, {2}},
    {"<SCREEN:004>", I::ScreenMode, 12, {4}},
    {"<WALLP:0010,0020C:\\WIN.BMP>", I::WallpaperAt, 27, {10, 20}, {"C:\\WIN.BMP"}},
    {"<DEFPRT:HP LaserJet>", I::DefaultPrinter, 20, {}, {"HP LaserJet"}},
    {"<TILVDESK>", I::TileDesktopVertically, 10},
    {"<EXPUD>", I::ExploreFolder, 7},
    {"<RUNRP>", I::RunProgram, 7},
    // sound and media
    {"<WAV1:C:\\DING.WAV>", I::WaveWait, 18, {}, {"C:\\DING.WAV"}},
    {"<AUDMUTE>", I::AudioMute, 9},
    {"<MIDICENTER>", I::MidiCentre, 12},
    {"<CDGOTO:07>", I::CdGoto, 11, {7}},
    {"<AVIE:C:\\CLIP.AVI>", I::VideoPlayClose, 18, {}, {"C:\\CLIP.AVI"}},
    // reserved
    {"<EMPTYBIN>", I::EmptyBin, 10},
    // not tokens
    {"<b", I::Literal, 1},
    {"<", I::Literal, 1},
    {"<tab>", I::Literal, 1},
    {"<SPACE", I::Literal, 1},
    {"\r\n", I::Literal, 2},
    {"\r", I::Literal, 1},
    {"\n\r", I::Literal, 1},
};

// Runs RecognisesWithArguments once for every row of kCases.
INSTANTIATE_TEST_SUITE_P(Vocabulary, RecogniserTest, ::testing::ValuesIn(kCases));

// Builds the smallest script each table row should accept and checks that the row itself, not just
// its id, is what gets recognised.
TEST(RecogniserTableTest, EveryRowIsRecognisedFromAnInstanceOfIt) {
    for (const TokenSpec& spec : TokenTable()) {
        std::string instance(spec.prefix);
        if (spec.form == TokenForm::Fixed || spec.form == TokenForm::FixedStrict) {
            // A fixed-width row is padded with zeros to its length and closed with ">"; for
            // example, prefix "<ALT:" with length 9 gives "<ALT:0000", then "<ALT:000>".
            instance.resize(spec.length, '0');
            instance.back() = '>';
        } else if (spec.shape == SpecialShape::Network) {
            instance += ":<NAME:u><PASS:p>Q:\\\\S\\T>";
        } else if (spec.shape == SpecialShape::NetworkDisconnect) {
            instance += ":Q:>";
        } else if (spec.shape == SpecialShape::LaunchWait) {
            instance += "05Title<LAUNCH:X.EXE>";
        } else if (spec.shape == SpecialShape::Dial) {
            instance += "u><PASS:p>Entry>";
        } else if (spec.shape == SpecialShape::TextBox) {
            instance += "Header>Body>";
        } else if (spec.shape == SpecialShape::ClipText) {
            instance += "text<ENDCLIP>";
        } else {
            // Numeric fields are filled with zeros up to their end; text fields are left to the
            // "arg" added after them.
            for (const FieldSpec& f : spec.fields)
                if (f.kind != FieldKind::None && f.kind != FieldKind::Text) instance.resize(f.offset + f.width, '0');
            instance += "arg>";
        }
        // The trailing "tail" checks that the token stops at its own end rather than at the end of
        // the script.
        const Token t = Recognise(instance + "tail", 0);
        EXPECT_EQ(t.id, spec.id) << instance;
        // The token must point at this very row of the table, not at an equal copy.
        EXPECT_EQ(t.spec, &spec) << instance;
        EXPECT_EQ(t.length, instance.size()) << instance;
    }
}

// Checks every ordered pair of distinct rows, so that no row's prefix starts another row's prefix.
TEST(RecogniserTableTest, NoPrefixIsTheStartOfAnother) {
    for (const TokenSpec& a : TokenTable())
        for (const TokenSpec& b : TokenTable())
            if (&a != &b) {
                EXPECT_FALSE(b.prefix.starts_with(a.prefix)) << a.prefix << " / " << b.prefix;
            }
}

// The lookup needs the whole prefix, including its ">". A cut-off prefix such as "<ENTE" finds
// nothing.
TEST(RecogniserTableTest, FindsRowsByPrefix) {
    ASSERT_NE(FindTokenSpec("<ENTER>"), nullptr);
    EXPECT_EQ(FindTokenSpec("<ENTER>")->value, 0x0D);
    EXPECT_EQ(FindTokenSpec("<F24>")->value, 0x87);
    EXPECT_EQ(FindTokenSpec("<ENTE"), nullptr);
}

//--- date and time tokens

TEST(DateTimeTokenTest, ShortDateForm) {
    // Short form, with only a zeros flag in the braces. Format 1 is the first name in
    // kDateFormatNames, and the length covers "<MM/DD/YY{N}>", which is 13 characters.
    const Token t = Recognise("<MM/DD/YY{N}>x", 0);
    EXPECT_EQ(t.id, TokenId::Date);
    EXPECT_EQ(t.family, TokenFamily::DateTime);
    EXPECT_EQ(t.format, 1);
    EXPECT_EQ(t.zerosFlag, 'N');
    EXPECT_FALSE(t.longForm);
    EXPECT_EQ(t.length, 13u);
}

TEST(DateTimeTokenTest, LongDateForm) {
    // Long form: the zeros flag, the direction letter P for past, and three digits of days, so
    // "010" gives 10.
    const Token t = Recognise("<Day of Week 4{YP010}>", 0);
    EXPECT_EQ(t.id, TokenId::Date);
    EXPECT_EQ(t.format, 51);
    EXPECT_TRUE(t.longForm);
    EXPECT_TRUE(t.past);
    EXPECT_EQ(t.days, 10);
    EXPECT_EQ(t.length, 22u);
}

TEST(DateTimeTokenTest, DirectionOtherThanPIsFuture) {
    // F, like any letter other than P, means a future date, and "001" gives one day.
    const Token t = Recognise("<YYYYMMDD{NF001}>", 0);
    EXPECT_EQ(t.format, 40);
    EXPECT_FALSE(t.past);
    EXPECT_EQ(t.days, 1);
}

// Format numbers are 1-based positions in the name lists. Each date name is tried in both the
// short {Y} form and the long {YF123} form.
TEST(DateTimeTokenTest, EveryFormatNameIsRecognisedInBothForms) {
    for (std::size_t i = 0; i < kDateFormatNames.size(); ++i) {
        const std::string name(kDateFormatNames[i]);
        EXPECT_EQ(Recognise("<" + name + "{Y}>", 0).format, i + 1) << name;
        EXPECT_EQ(Recognise("<" + name + "{YF123}>", 0).days, 123) << name;
    }
    for (std::size_t i = 0; i < kTimeFormatNames.size(); ++i) {
        const std::string name(kTimeFormatNames[i]);
        const Token t = Recognise("<" + name + "{N}>", 0);
        EXPECT_EQ(t.id, TokenId::Time) << name;
        EXPECT_EQ(t.format, i + 1) << name;
        EXPECT_EQ(t.zerosFlag, 'N');
    }
}

// These fail on an unclosed brace, a missing zeros flag or ">", two-digit days, non-digit days,
// the zeros flag X, or a name in the wrong case.
TEST(DateTimeTokenTest, MalformedDateAndTimeTokensAreText) {
    for (const char* script : {"<MM/DD/YY{", "<MM/DD/YY{Y", "<MM/DD/YY{YF01}>", "<MM/DD/YY{YFabc}>", "<MM/DD/YY{YF001}",
                               "<hh:mm{X}>", "<hh:mm{Y}", "<mm/dd/yy{Y}>"})
        EXPECT_EQ(Recognise(script, 0).id, TokenId::Literal) << script;
}

//--- network passwords

TEST(NetworkTokenTest, PasswordHoldingAGreaterThanFromTheTransformStillParses) {
    // "aWb" is stored as "<>=" through the transform; its ">" must not end the password.
    const std::string stored = TransformPassword("aWb");
    // The transformed password must really contain a ">" for this test to mean anything.
    ASSERT_NE(stored.find('>'), std::string::npos);
    const std::string script = "<NWC:<NAME:bob><PASS:" + stored + ">Q:\\\\SRV\\SHARE>";
    const Token t = Recognise(script, 0);
    EXPECT_EQ(t.id, TokenId::NetConnect);
    // Applying the transform again to the text that was read back gives the original password.
    EXPECT_EQ(TransformPassword(t.texts[1]), "aWb");
    EXPECT_EQ(t.texts[2], "Q:\\\\SRV\\SHARE");
    EXPECT_EQ(t.length, script.size());
}

// One rule for the password field of all three tokens: written through EncodePasswordField,
// every password reads back whole, and the rest of the token is not typed as text.
TEST(NetworkTokenTest, EveryPasswordRoundTripsThroughTheFieldInAllThreeTokens) {
    // The passwords include W, which transforms to ">", a plain ">", runs of both, and an empty
    // one.
    for (const char* password : {"", "pw", "W", "aWb", "WW", "xWWy", "W>W", ">", "end W", "a>>b", "WHS"}) {
        const std::string field = EncodePasswordField(password);
        const std::string scripts[] = {
            "<NWC:<NAME:bob><PASS:" + field + ">Q:\\\\SRV\\SHARE>",
            "<NWTPS:<NAME:bob><PASS:" + field + ">a:\\\\SRV\\SHARE>",
            "<DIAL:<NAME:bob><PASS:" + field + ">My ISP>",
        };
        for (const std::string& script : scripts) {
            // A following "<ENTER>" checks that the token does not swallow the next one: its
            // length must stop exactly at the script's end.
            const std::string followed = script + "<ENTER>";
            const Token t = Recognise(followed, 0);
            // Each encoded password must leave the whole script recognised as the network or dial
            // token, never as text.
            EXPECT_NE(t.id, TokenId::Literal) << script;
            EXPECT_EQ(DecodePasswordField(t.texts[1]), password) << script;
            EXPECT_EQ(t.length, script.size()) << script;
        }
    }
}

// Scripts written before the field was escaped still read as they always did.
TEST(NetworkTokenTest, OlderTokensWithALoneGreaterThanReadAsBefore) {
    // Two W's give two lone ">" characters in the stored password.
    const std::string old = "<NWC:<NAME:bob><PASS:" + TransformPassword("aWbWc") + ">Q:\\\\SRV\\SHARE>";
    const Token t = Recognise(old, 0);
    EXPECT_EQ(TransformPassword(t.texts[1]), "aWbWc");
    // DecodePasswordField reads this unescaped field the same way the plain transform does.
    EXPECT_EQ(DecodePasswordField(t.texts[1]), "aWbWc");
    EXPECT_EQ(t.length, old.size());
    const Token dial = Recognise("<DIAL:<NAME:bob><PASS:secret>My ISP>", 0);
    EXPECT_EQ(dial.texts[1], "secret");
    EXPECT_EQ(dial.texts[2], "My ISP");
    // An empty entry after a password ending in ">" ("U" scrambles to "<"): the old reading.
    const std::string empty = "<DIAL:<NAME:u><PASS:<>><TAB>x<WPOS2:1,2:a>";
    // With a password of "<" followed by ">>", the entry is read as empty.
    const Token bare = Recognise(empty, 0);
    EXPECT_EQ(bare.texts[1], "<");
    EXPECT_EQ(bare.texts[2], "");
    // The token ends after the ">>", so the "<TAB>" and everything after it stay outside it.
    EXPECT_EQ(bare.length, std::string("<DIAL:<NAME:u><PASS:<>>").size());
}

TEST(NetworkTokenTest, FlagsInOrder) {
    // The letters after "<NWD" set the flags in a fixed order; here P gives persistent and F gives
    // force, and no letter sets showResult.
    const Token t = Recognise("<NWDPF:Q:>", 0);
    EXPECT_TRUE(t.persistent);
    EXPECT_TRUE(t.force);
    EXPECT_FALSE(t.showResult);
    // The same letters in another order, or a letter a token does not take, leave only text.
    EXPECT_EQ(Recognise("<NWDSP:Q:>", 0).id, TokenId::Literal);
    EXPECT_EQ(Recognise("<NWCF:<NAME:u><PASS:p>Q:\\\\S\\T>", 0).id, TokenId::Literal);
}

TEST(PasswordTransformTest, IsItsOwnInverseAndSwapsTheBlocks) {
    // Applying the transform twice must give back every one of the 256 byte values.
    for (int v = 0; v < 256; ++v) {
        const char c = static_cast<char>(v);
        EXPECT_EQ(TransformPasswordByte(TransformPasswordByte(c)), c) << v;
    }
    // Pairs traced from the transform: 1 and 26, 25 and 50, 51 and 76, 175 and 200 swap with each
    // other, while 0 and 201 map to themselves.
    EXPECT_EQ(TransformPasswordByte(1), 26);
    EXPECT_EQ(TransformPasswordByte(50), 25);
    EXPECT_EQ(TransformPasswordByte(51), 76);
    EXPECT_EQ(static_cast<unsigned char>(TransformPasswordByte(static_cast<char>(200))), 175);
    EXPECT_EQ(TransformPasswordByte(0), 0);
    EXPECT_EQ(static_cast<unsigned char>(TransformPasswordByte(static_cast<char>(201))), 201);
    EXPECT_EQ(TransformPasswordByte('W'), '>');
}

//--- positions, bounds, repeat matching

TEST(RecogniserBoundsTest, RecognisesAtAPositionWithinTheScript) {
    const std::string script = "ab<ENTER>";
    // The token records where it started; End() is start plus length, 2 + 7 = 9.
    const Token t = Recognise(script, 2);
    EXPECT_EQ(t.start, 2u);
    EXPECT_EQ(t.End(), script.size());
}

TEST(RecogniserBoundsTest, NeverLooksPastTheView) {
    // The view ends inside the token; the characters after it must not complete it.
    const std::string backing = "<ALT:065>";
    // The eight-character view "<ALT:065" is text, even though the backing string goes on with
    // ">".
    EXPECT_EQ(Recognise(std::string_view(backing).substr(0, 8), 0).id, TokenId::Literal);
    const std::string text = "<REM:abc>def";
    // A remark without its ">" runs to the end of the view, "<REM:abc", which is 7 characters, and
    // ignores the "def" beyond it.
    const Token remark = Recognise(std::string_view(text).substr(0, 7), 0);
    EXPECT_EQ(remark.id, TokenId::Remark);
    EXPECT_EQ(remark.length, 7u);
}

TEST(RepeatMatchTest, FindsTheMatchingEndRepeat) {
    const std::string s = "a<REPEAT:0002>b<ENDREP>c<ENDREP>d<ENDREP>";
    // Index 14 is the "b" just after the 13-character "<REPEAT:0002>" at index 1, so the first
    // "<ENDREP>", at index 15, closes it.
    EXPECT_EQ(FindMatchingEndRep(s, 14), 15u);
    // Scanning from the opening token itself counts it as one more level.
    EXPECT_EQ(FindMatchingEndRep(s, 1), 24u);
    // "<REP:x" counts as an opening even though it is not a complete token, and so does
    // "<PROMPTREP>". Together with the level begun by the scan, three closings are needed; the
    // third "<ENDREP>" starts at 6 + 11 + 8 + 8 = 33.
    EXPECT_EQ(FindMatchingEndRep("<REP:x<PROMPTREP><ENDREP><ENDREP>", 0), std::nullopt);
    EXPECT_EQ(FindMatchingEndRep("<REP:x<PROMPTREP><ENDREP><ENDREP><ENDREP>", 0), 33u);
    EXPECT_EQ(FindMatchingEndRep("no end here", 0), std::nullopt);
    // An "<ENDREP" without its ">" does not close anything.
    EXPECT_EQ(FindMatchingEndRep("<ENDREP", 0), std::nullopt);
}

TEST(PlayerTextTest, KeepsTheFirst255Characters) {
    // Text passed to the player is cut to 255 characters, while shorter text comes back unchanged.
    const std::string text(300, 'x');
    EXPECT_EQ(PlayerText(text).size(), 255u);
    EXPECT_EQ(PlayerText("short"), "short");
}

}  // namespace
