/*
 * Tests the command-line helpers. ProcessParam turns one argument into a ParamAction and may
 * change Settings. ScanStartSwitches sets start options from exact switches. SplitArguments breaks
 * a raw line into arguments. NicknameAfterRunSwitch finds the /A nickname. ForwardBuffer gathers a
 * forwarded line one character at a time and then extracts that nickname. Each case starts from
 * its own fresh Settings.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/command_line.h"
#include "core/text_case.h"

namespace {

using Kind = ParamAction::Kind;

// SyncMinutes starts at 10 so that a rejected /SM value shows up as an unchanged 10.
std::unique_ptr<Settings> Fresh() {
    auto s = std::make_unique<Settings>();
    s->SyncMinutes = 10;
    return s;
}

// Switch letters match in any case, and the whole switch must match: /BA is strict browse mode,
// while /BAD and /X give None. An argument without a slash is also None. /F passes its text
// through unchanged, but /A returns its text upper-cased.
TEST(ProcessParam, EachSwitchInItsOrder) {
    const struct {
        const char* arg;
        Kind kind;
        const char* text;
    } cases[] = {
        {"/HIDE", Kind::HideOnFirstPaint, ""},
        {"/hide", Kind::HideOnFirstPaint, ""},
        {"/B", Kind::BrowseMode, ""},
        {"/BA", Kind::StrictBrowseMode, ""},
        {"/ba", Kind::StrictBrowseMode, ""},
        {"/Fc:\\My Macros\\a.tpw", Kind::OpenFile, "c:\\My Macros\\a.tpw"},
        {"/f", Kind::OpenFile, ""},
        {"/AReport", Kind::StartNickname, "REPORT"},
        {"/N", Kind::NetworkMode, ""},
        {"/X", Kind::None, ""},
        {"Report", Kind::None, ""},
        {"/BAD", Kind::None, ""},
    };
    for (const auto& c : cases) {
        // A new Settings for every case keeps one switch's changes out of the next case.
        auto s = Fresh();
        ParamAction action = ProcessParam(c.arg, *s);
        EXPECT_EQ(action.kind, c.kind) << c.arg;
        EXPECT_EQ(action.text, c.text) << c.arg;
    }
}

TEST(ProcessParam, SettingsSwitches) {
    auto s = Fresh();
    ProcessParam("/C", *s);
    EXPECT_EQ(s->UseClose, 1);
    ProcessParam("/s", *s);  // lower case: only AutoSync, and only through here
    EXPECT_EQ(s->AutoSync, 1);
    EXPECT_EQ(s->UseTray, 0);
    ProcessParam("/n", *s);
    EXPECT_EQ(s->NetworkMode, 1);
}

// Only 1 through 98 are accepted, and lower case /sm works too. Zero, 99, an empty value, a sign,
// a non-digit, trailing junk or a value too big for an int all leave SyncMinutes at 10.
TEST(ProcessParam, SyncMinutesOnlyFromOneToNinetyEight) {
    const struct {
        const char* arg;
        int expected;
    } cases[] = {{"/SM0", 10}, {"/SM99", 10}, {"/SM98", 98}, {"/SM1", 1},    {"/sm25", 25},
                 {"/SM", 10},  {"/SMx", 10},  {"/SM-5", 10}, {"/SM12x", 10}, {"/SM999999999", 10}};
    for (const auto& c : cases) {
        auto s = Fresh();
        ProcessParam(c.arg, *s);
        EXPECT_EQ(s->SyncMinutes, c.expected) << c.arg;
    }
}

// Only the exact upper-case /S and /H set UseTray and UseHide. Lower-case forms and longer
// switches that start with those letters, such as /SM5 and /HIDE, leave both at 0.
TEST(StartSwitches, ExactAndCaseSensitive) {
    auto s = Fresh();
    ScanStartSwitches({"/s", "/h", "/SM5", "/HIDE"}, *s);
    EXPECT_EQ(s->UseTray, 0);
    EXPECT_EQ(s->UseHide, 0);
    ScanStartSwitches({"/S", "/H"}, *s);
    EXPECT_EQ(s->UseTray, 1);
    EXPECT_EQ(s->UseHide, 1);
}

// The first token is always taken as the program and dropped, even when it is quoted and holds
// spaces. Quotes group words and are removed, and runs of spaces or tabs separate tokens.
TEST(SplitArguments, QuotesGroupAndTheProgramIsDropped) {
    EXPECT_EQ(SplitArguments("\"C:\\Program Files\\TAPWRT.EXE\" /A my macro /x"),
              (std::vector<std::string>{"/A", "my", "macro", "/x"}));
    EXPECT_EQ(SplitArguments("TAPWRT.EXE  \"/FC:\\a b.tpw\"\t/S"), (std::vector<std::string>{"/FC:\\a b.tpw", "/S"}));
    EXPECT_TRUE(SplitArguments("TAPWRT.EXE").empty());
    EXPECT_TRUE(SplitArguments("").empty());
}

// The nickname runs from /A to the next slash or the end of the line, with its spaces trimmed. No
// /A gives nullopt, and /A with nothing after it gives an empty string.
TEST(RunSwitch, NicknameStopsAtTheNextSlashAndIsTrimmed) {
    EXPECT_EQ(NicknameAfterRunSwitch("C:\\TPW\\TAPWRT.EXE /A MY MACRO /X"), "MY MACRO");
    EXPECT_EQ(NicknameAfterRunSwitch("C:\\TPW\\TAPWRT.EXE /A MY MACRO"), "MY MACRO");
    EXPECT_EQ(NicknameAfterRunSwitch("TAPWRT.EXE /AREPORT"), "REPORT");
    EXPECT_EQ(NicknameAfterRunSwitch("TAPWRT.EXE /A"), "");
    EXPECT_FALSE(NicknameAfterRunSwitch("TAPWRT.EXE /S").has_value());
}

// Append upper-cases each character. Finish returns true only when the line holds a run switch,
// and Text then holds the nickname. Otherwise Text keeps the whole upper-cased line.
TEST(ForwardBuffer, CollectsUpperCasesAndExtractsTheNickname) {
    ForwardBuffer buffer;
    for (char c : std::string("c:\\tpw\\tapwrt.exe /A my macro /x")) buffer.Append(c);
    EXPECT_TRUE(buffer.Finish());
    EXPECT_EQ(buffer.Text(), "MY MACRO");

    ForwardBuffer plain;
    for (char c : std::string("c:\\tpw\\tapwrt.exe /s")) plain.Append(c);
    EXPECT_FALSE(plain.Finish());
    EXPECT_EQ(plain.Text(), "C:\\TPW\\TAPWRT.EXE /S");
}

// A nickname with accented letters must find its macro whether it came on a first start's
// command line or was forwarded by a second start: both take the same upper case.
TEST(ForwardBuffer, AccentedNicknamesUpperCaseAsOnAFirstStart) {
    const std::string line = "tapwrt.exe /A caf\xE9 cr\xE8me \xFF";
    ForwardBuffer buffer;
    for (char c : line) buffer.Append(c);
    EXPECT_TRUE(buffer.Finish());
    EXPECT_EQ(buffer.Text(), "CAF\xC9 CR\xC8ME \x9F");
    // The forwarded route and the first-start route, UpperCase followed by NicknameAfterRunSwitch,
    // must give the same bytes.
    EXPECT_EQ(buffer.Text(), NicknameAfterRunSwitch(UpperCase(line)));
    EXPECT_EQ(buffer.Text(), UpperCase("caf\xE9 cr\xE8me \xFF"));
}

// /APPS and /ARCHIVE begin like a run switch but sit inside the program's path or a /F file name,
// so they never count. A quote is not stripped here, so the trailing quote stays in the nickname.
TEST(NicknameAfterRunSwitch, TakesTheSwitchFromTheArgumentsNeverFromTheProgramsPath) {
    const struct {
        const char* line;
        const char* nickname;  // nullptr: no run switch
    } cases[] = {
        {"C:/APPS/TAPWRT.EXE", nullptr},
        {"C:/APPS/TAPWRT.EXE /S", nullptr},
        {"\"C:/MY APPS/TAPWRT.EXE\" /S", nullptr},
        {"C:/APPS/TAPWRT.EXE /A REPORT", "REPORT"},
        {"\"C:/MY /APPS/TAPWRT.EXE\" /A REPORT", "REPORT"},
        {"TAPWRT.EXE /FC:/ARCHIVE/X.TPW", nullptr},
        {"TAPWRT.EXE /FC:/ARCHIVE/X.TPW /A NOTES", "NOTES"},
        {"TAPWRT.EXE \"/A MY MACRO\"", "MY MACRO\""},
    };
    for (const auto& c : cases) {
        const auto nickname = NicknameAfterRunSwitch(c.line);
        if (c.nickname == nullptr) {
            EXPECT_FALSE(nickname.has_value()) << c.line << " gave " << nickname.value_or("");
        } else {
            EXPECT_EQ(nickname.value_or("(none)"), c.nickname) << c.line;
        }
    }
}

TEST(ForwardBuffer, AForwardCutShortLeavesNothingBeforeTheNextOne) {
    ForwardBuffer buffer;
    // Begin drops whatever a previous, unfinished forward left in the buffer.
    buffer.Begin();
    for (char c : std::string("c:\\tpw\\tapwrt.exe /A rep")) buffer.Append(c);  // the sender died here
    buffer.Begin();
    for (char c : std::string("c:\\tpw\\tapwrt.exe /A notes")) buffer.Append(c);
    EXPECT_TRUE(buffer.Finish());
    EXPECT_EQ(buffer.Text(), "NOTES");
}

TEST(ForwardBuffer, StopsCollectingAt255Characters) {
    ForwardBuffer buffer;
    // Appends after the 255th character are ignored, not wrapped.
    for (int i = 0; i < 400; ++i) buffer.Append('x');
    EXPECT_EQ(buffer.Text().size(), 255u);
}

}  // namespace
