/*
 * Table tests for reading a macro script into editor lines and writing those lines back. Each
 * LineCase gives a script, the display text expected for each line that BuildTheScript makes from
 * it, and the script that WriteScriptLines should produce. The cases mix recognised commands with
 * near misses that must stay plain Text lines, and short or older forms that the writer rewrites
 * in a longer form. Further tests check that every command kind is found again from its display
 * text, and that WriteLineToken writes numbers wider than their field without cutting them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/command_kind.h"
#include "editor/line_conversion.h"

namespace {

// Reads the script and keeps only each line's display string, so a case can compare the whole list
// in one check. An empty script gives an empty list.
std::vector<std::string> Displays(std::string_view script) {
    std::vector<ScriptLine> lines;
    BuildTheScript(script, lines);
    std::vector<std::string> out;
    for (const ScriptLine& line : lines) out.push_back(line.display);
    return out;
}

// Reads and then writes with no editing in between, so the result shows what the writer rewrites
// and what it keeps as it was.
std::string RoundTrip(std::string_view script) {
    std::vector<ScriptLine> lines;
    BuildTheScript(script, lines);
    return WriteScriptLines(lines);
}

// One row of a table below. The displays list holds one entry per line, in the order the lines are
// read.
struct LineCase {
    std::string script;
    std::vector<std::string> displays;
    std::string written;  // empty: the script itself
};

// Lets googletest print a failing case as just its script, instead of a byte dump of the struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.script; }

// A fixture with no setup of its own. Each INSTANTIATE_TEST_SUITE_P below feeds it one table of
// cases.
class LineCases : public testing::TestWithParam<LineCase> {};

// Every case runs both checks: the per-line displays, and the text that comes back from writing.
TEST_P(LineCases, ReadDescribeAndWriteBack) {
    const LineCase& c = GetParam();
    EXPECT_EQ(Displays(c.script), c.displays);
    // When written is empty the case is compared against its own script, so only cases that change
    // on writing need to spell out their output.
    EXPECT_EQ(RoundTrip(c.script), c.written.empty() ? c.script : c.written);
}

// Text, keys and character codes, and what is not a command.
INSTANTIATE_TEST_SUITE_P(
    Text, LineCases,
    testing::Values(
        LineCase{"abc<TAB>def<DELAY:01.50>xyz", {"Text: abc<TAB>def", "Delay 1.50 Seconds", "Text: xyz"}, ""},
        LineCase{"<DELAY:1.5>", {"Text: <DELAY:1.5>"}, ""},
        LineCase{"a<b<FOO><ALT:065><ALT4:0169><SHIFT>x<F24><KEYP/>",
                 {"Text: a<b<FOO><ALT:065><ALT4:0169><SHIFT>x<F24><KEYP/>"},
                 ""},
        LineCase{"<ALT:<I>>", {"Text: <ALT:", "Repeat Counter: Width 1", "Text: >"}, ""},
        LineCase{"Line1\r\nLine2\n", {"Text: Line1\r\nLine2\n"}, ""},
        LineCase{std::string(53, 'x'), {"Text: " + std::string(53, 'x')}, ""},
        LineCase{std::string(54, 'x'), {"Text: " + std::string(50, 'x') + "..."}, ""},
        LineCase{"<SCRLOCK><HIDETASK><TEST><EMPTYBIN><tab>", {"Text: <SCRLOCK><HIDETASK><TEST><EMPTYBIN><tab>"}, ""},
        LineCase{"<WAITLM:005x", {"Text: <WAITLM:005x"}, ""}, LineCase{"<SPKEY:00a0>", {"Text: <SPKEY:00a0>"}, ""},
        LineCase{"<DELAY:1.505>", {"Text: <DELAY:1.505>"}, ""},
        LineCase{"<WSIZE:0010x0030Title>", {"Text: <WSIZE:0010x0030Title>"}, ""},
        LineCase{"<MM/DD/YY{XF001}>", {"Text: <MM/DD/YY{XF001}>"}, ""},
        LineCase{"<MM/DD/YY{YX001}>", {"Text: <MM/DD/YY{YX001}>"}, ""},
        LineCase{"<COPYFILE:nosemicolon>", {"Text: <COPYFILE:nosemicolon>"}, ""},
        LineCase{"<LAUNCHNO:05Title<LAUNCX:p>", {"Text: <LAUNCHNO:05Title<LAUNCX:p>"}, ""}, LineCase{"", {}, ""}));

// Delays drop leading zeros on display, so 00.25 shows as 0.25. A speed below one shows its
// inverse as times faster: 00.50 gives 1/0.50 = 2 and 00.30 gives 3.33. A speed above one shows
// the factor itself as times slower, as with 2.5 and 2.25. The values 00.00 and 01.00 get names of
// their own.
INSTANTIATE_TEST_SUITE_P(
    DelaysAndSpeeds, LineCases,
    testing::Values(
        LineCase{"<DELAY:60.00>", {"Delay 60.00 Seconds"}, ""}, LineCase{"<DELAY:00.25>", {"Delay 0.25 Seconds"}, ""},
        LineCase{"<MSD:0250>", {"Delay 250 Milliseconds"}, ""},
        LineCase{"<SPKEY:0050><SPMSE:0000>", {"Keystroke Speed: 50 Milliseconds", "Mouse Speed: 0 Milliseconds"}, ""},
        LineCase{"<SPEED:00.00>", {"Macro Playback Speed: No Speed"}, ""},
        LineCase{"<SPEED:01.00>", {"Macro Playback Speed: Normal Speed"}, ""},
        LineCase{"<SPEED:00.50>", {"Macro Playback Speed: 2 Times Faster Than Normal"}, ""},
        LineCase{"<SPEED:00.30>", {"Macro Playback Speed: 3.33 Times Faster Than Normal"}, ""},
        LineCase{"<SPEED:02.50>", {"Macro Playback Speed: 2.5 Times Slower Than Normal"}, ""},
        LineCase{"<SPEED:02.25>", {"Macro Playback Speed: 2.25 Times Slower Than Normal"}, ""}));

INSTANTIATE_TEST_SUITE_P(
    Repeats, LineCases,
    testing::Values(LineCase{"<REPEAT:0010>", {"Repeat Start: 10"}, "<REP:0010:000001:000001>"},
                    LineCase{"<REP:0003:000005:000002>x<ENDREP>",
                             {"Repeat Start: 3 Times, Starting at 5 Stepping by 2", "Text: x", "Repeat End"},
                             ""},
                    LineCase{"<PROMPTREP><IIII><I>",
                             {"Repeat Prompt Start: (prompt for repeat count at macro play time)",
                              "Repeat Counter: Width 4", "Repeat Counter: Width 1"},
                             ""},
                    LineCase{"<PAUSE><PAUSE:010,020Go on?>", {"Pause: Basic", "Pause: Complex"}, ""},
                    LineCase{"<PAUSE:010;020Go on?>", {"Text: <PAUSE:010;020Go on?>"}, ""}));

// Date and time lines show their format, then a sample that is the same whatever the day offset. A
// bare {Y} on a date is written back as {YF000}, while times keep {Y} or {N} as they were read. An
// unknown flag letter or format name leaves the token as text.
INSTANTIATE_TEST_SUITE_P(
    DatesAndTimes, LineCases,
    testing::Values(LineCase{"<DD.MM.YYYY{YP001}>", {"Date (1 day in past): DD.MM.YYYY  (30.03.1998)"}, ""},
                    LineCase{"<MM/DD/YY{NF000}>", {"Date: MM/DD/YY  (03/30/98)"}, ""},
                    LineCase{
                        "<Mmmmm DD, YYYY{YF012}>", {"Date (12 days in future): Mmmmm DD, YYYY  (March 30, 1998)"}, ""},
                    LineCase{"<MM/DD/YY{Y}>", {"Date: MM/DD/YY  (03/30/98)"}, "<MM/DD/YY{YF000}>"},
                    LineCase{"<Day of Week 4{Y}>", {"Date: Day of Week 4  (MONDAY)"}, "<Day of Week 4{YF000}>"},
                    LineCase{"<DD MMM YY{YF000}>", {"Date: DD MMM YY  (30 MAR 98)"}, ""},
                    LineCase{"<hh:mm{Y}>", {"Time: hh:mm  (15:04)"}, ""},
                    LineCase{"<hh:mm am{N}>", {"Time: hh:mm am  (3:04 pm)"}, ""},
                    LineCase{"<hh:mm:ss AM{N}>", {"Time: hh:mm:ss AM  (3:04:23 PM)"}, ""},
                    LineCase{"<hh:mma{N}>", {"Time: hh:mma  (3:04p)"}, ""},
                    LineCase{"<hh:mm{X}>", {"Text: <hh:mm{X}>"}, ""},
                    LineCase{"<XX/DD/YY{YF000}>", {"Text: <XX/DD/YY{YF000}>"}, ""}));

// Window titles are shown in quotes, but the "CURRENT" title shows as Current Win. Launch lines
// show only the part after the last backslash and drop any <PARAM> part. The older <WPOS:> form is
// written back as <WPOS2:>, with each number widened to five digits, so 0010 becomes 00010.
INSTANTIATE_TEST_SUITE_P(
    Windows, LineCases,
    testing::Values(
        LineCase{"<ACTIVATE:Untitled - Notepad>", {"Window Activate: \"Untitled - Notepad\""}, ""},
        LineCase{"<WMAX:\"CURRENT\"><WMIN:Calc>",
                 {"Window Maximize - Current Win", "Window Minimize - Window Title: Calc"},
                 ""},
        LineCase{"<WRES:a><WCLS:b><WHIDE:c><WSHOW:d><WSHUT:e>",
                 {"Window Restore - Window Title: a", "Window Close - Window Title: b", "Window Hide - Window Title: c",
                  "Window Show - Window Title: d", "Program Shut Down - Window Title: e"},
                 ""},
        LineCase{"<WSIZE:0640,0480Notepad>", {"Window Resize - \"Notepad\" (Width: 640 Height: 480)"}, ""},
        LineCase{"<WPOS2:-0005,00000\"CURRENT\">", {"Window Reposition - Current Win (Left: -5 Top: 0)"}, ""},
        LineCase{
            "<WPOS:0010,0020Calc>", {"Window Reposition - \"Calc\" (Left: 10 Top: 20)"}, "<WPOS2:00010,00020Calc>"},
        LineCase{"<LAUNCH:C:\\WIN\\NOTEPAD.EXE<PARAM>a.txt>", {"Program Launch: NOTEPAD.EXE"}, ""},
        LineCase{"<LAUNCH:calc.exe>", {"Program Launch: calc.exe"}, ""},
        LineCase{"<LAUNCHNO:05Untitled<LAUNCH:C:\\N.EXE>", {"Launch and Activate: N.EXE"}, ""},
        LineCase{"<LAUNCHYES:10Calc<LAUNCH:C:\\W\\CALC.EXE<PARAM>/x>", {"Activate or Launch: CALC.EXE"}, ""},
        LineCase{"<HTTP:http://a.b><FTP:ftp://c.d><EXPLORE:C:\\Temp>",
                 {"Web Site: http://a.b", "Web FTP: ftp://c.d", "Open Folder In Explorer: C:\\Temp"},
                 ""}));

// Mouse coordinates are five-character signed fields such as -0012 or 00007, and they display
// without padding. The last case has a four-digit field where five are needed, so the token stays
// text.
INSTANTIATE_TEST_SUITE_P(
    Mouse, LineCases,
    testing::Values(LineCase{"<MMS:-0012,00007>", {"Mouse Move Screen -12,7"}, ""},
                    LineCase{"<MMW:00010,00020><MMP:-0001,-0002><MMC>",
                             {"Mouse Move Window 10,20", "Mouse Move Position -1,-2", "Mouse Move To Caret"},
                             ""},
                    LineCase{"<LCLK><RDCLK><MDN><LUP>",
                             {"Mouse Left Button Click", "Mouse Right Button Double Click", "Mouse Middle Button Down",
                              "Mouse Left Button Up"},
                             ""},
                    LineCase{
                        "<WFW:003><WBW:010>", {"Mouse Wheel 3 Clicks Forward", "Mouse Wheel 10 Clicks Backward"}, ""},
                    LineCase{"<MMS:00012,0007>", {"Text: <MMS:00012,0007>"}, ""}));

// A remark shows up to 43 characters after its label; at 44 it is cut to 40 characters plus an
// ellipsis. A remark with no closing > still reads as a remark and is written back closed.
// File-based clipboard lines show only the file name, and a text box shows its body, not its
// <HEAD:> title.
INSTANTIATE_TEST_SUITE_P(
    RemarksAndClipboard, LineCases,
    testing::Values(
        LineCase{"<REM:" + std::string(43, 'r') + ">", {"Remark: " + std::string(43, 'r')}, ""},
        LineCase{"<REM:" + std::string(44, 'r') + ">", {"Remark: " + std::string(40, 'r') + "..."}, ""},
        LineCase{"<REM:no end", {"Remark: no end"}, "<REM:no end>"},
        LineCase{"<CLIPC><CLIPP><BEGCLIP>text<ENDCLIP>",
                 {"Clipboard Copy", "Clipboard Paste", "Clipboard Start Copy", "Text: text", "Clipboard End Copy"},
                 ""},
        LineCase{"<CLIPTYPEI>abc", {"Clipboard Type Text", "Text: abc"}, ""},
        LineCase{"<CLIPTYPE><CLIPF:C:\\A\\B.TXT><CLIPB:C:\\P.BMP><TFILE:C:\\T.TXT>",
                 {"Clipboard Type Text", "Clipboard File Copy: B.TXT", "Clipboard Bitmap Copy: P.BMP",
                  "Load Text File: T.TXT"},
                 ""},
        LineCase{"<TBOX:<HEAD:Title>Body text>", {"Window of Text: Body text"}, ""},
        LineCase{
            "<TBOX:<HEAD:T>" + std::string(54, 'b') + ">", {"Window of Text: " + std::string(50, 'b') + "..."}, ""}));

// Each key up and key down token makes a line of its own. Directory commands show the whole path,
// while file commands show only the file name, and copy and rename show only the name before the
// semicolon.
INSTANTIATE_TEST_SUITE_P(KeysFilesMacros, LineCases,
                         testing::Values(LineCase{"<CTLD><CTLU><ALTD><ALTU><SHFD><SHFU><WIND><WINU>",
                                                  {"Control Key Down", "Control Key Up", "Alt Key Down", "Alt Key Up",
                                                   "Shift Key Down", "Shift Key Up", "Win Key Down", "Win Key Up"},
                                                  ""},
                                         LineCase{"<CHDIR:C:\\T><MKDIR:C:\\N><DELFILE:C:\\A\\X.TXT>",
                                                  {"Change Directory/Folder: C:\\T", "Create Directory/Folder: C:\\N",
                                                   "Delete File: X.TXT"},
                                                  ""},
                                         LineCase{"<COPYFILE:C:\\A\\S.TXT;C:\\D.TXT><RENFILE:R.TXT;Q.TXT>",
                                                  {"Copy File: S.TXT", "Rename File: R.TXT"},
                                                  ""},
                                         LineCase{"<MACRUN:Hello><MACDEL:a><MACACT:b><MACDEACT:c><SWAP:C:\\M\\X.TPW>",
                                                  {"Macro Run: Hello", "Macro Delete: a", "Macro Activate: b",
                                                   "Macro Deactivate: c", "Load New Macro File: X.TPW"},
                                                  ""},
                                         LineCase{"<BEEP><WAV1:C:\\S\\DING.WAV><WAV2:x.wav>",
                                                  {"Sound Beep", "Sound Wave File: DING.WAV", "Sound Wave File: x.wav"},
                                                  ""}));

// Network lines leave the <NAME:> and <PASS:> parts out of the display and show the drive and the
// share. Of the two disconnect spellings, NWDPFS reads as a command while NWDSP stays text.
// <SCREEN:4> displays like <SCREEN:004> and is written back with three digits; an empty <SCREEN:>
// is text.
INSTANTIATE_TEST_SUITE_P(
    NetworkAndSystem, LineCases,
    testing::Values(
        LineCase{"<NWCPS:<NAME:bob><PASS:HI>X:\\\\srv\\share>", {"Network Connect: X: to \\\\srv\\share"}, ""},
        LineCase{"<NWT:<NAME:><PASS:>Y:\\\\s\\t>", {"Network Toggle: Y: to \\\\s\\t"}, ""},
        LineCase{"<NWDPFS:X:>", {"Network Disconnect: X:"}, ""}, LineCase{"<NWDSP:X:>", {"Text: <NWDSP:X:>"}, ""},
        LineCase{"<DIAL:<NAME:u><PASS:p>Work>", {"Dial-Up Networking: Dial Work"}, ""},
        LineCase{"<HANG>", {"Dial-Up Networking: Hang Up"}, ""}, LineCase{"<SCREEN:004>", {"Default Display Size"}, ""},
        LineCase{"<SCREEN:4>", {"Default Display Size"}, "<SCREEN:004>"},
        LineCase{"<SCREEN:>", {"Text: <SCREEN:>"}, ""},
        LineCase{"<KEYDEL:2><KEYSPD:31><WBSIZE:05>",
                 {"Keyboard Delay", "Keyboard Repeat Speed", "Windows Sizing Border"},
                 ""},
        LineCase{"<SSON><SSOFF><SSTIME:10>",
                 {"Screen Saver On", "Screen Saver Off", "Screen Saver Timer Set To 10 Minutes"},
                 ""},
        LineCase{"<WALLT:C:\\W\\A.BMP><WALLP:0010,0020C:\\B.BMP>", {"Wallpaper: A.BMP", "Wallpaper: B.BMP"}, ""},
        LineCase{"<DEFPRT:HP LaserJet>", {"Default Printer: HP LaserJet"}, ""},
        LineCase{"<LOGOFF><REBOOT><SHUTDOWN><POWEROFF><UNDOCK><SUSPEND>",
                 {"Logoff", "Reboot", "Shut Down", "Power Off", "Undock Computer", "Suspend Computer"},
                 ""},
        LineCase{"<CASCDESK><TILVDESK><TILHDESK><MINIDESK><RESTDESK>",
                 {"DeskTop Cascade", "DeskTop Tile Vertically", "DeskTop Tile Horizontally", "DeskTop Minimize All",
                  "DeskTop Restore All"},
                 ""},
        LineCase{
            "<RUNDT><RUNRP><EXPCP><EXPUD><EXPNW>",
            {"Run Dialog Window: Date and Time", "Run Dialog Window: Run Program", "Open Explorer To: Control Panel",
             "Open Explorer To: User Documents", "Open Explorer To: Network Neighborhood"},
            ""}));

// CD track and seconds values display without their leading zeros. All three AVI forms show only
// the file name.
INSTANTIATE_TEST_SUITE_P(
    SoundAndMedia, LineCases,
    testing::Values(LineCase{"<AUDOFF><AUDON><AUDUP><AUDDOWN><AUDMUTE>",
                             {"Audio Volume Off", "Audio Volume On Full", "Audio Volume Up", "Audio Volume Down",
                              "Audio Mute Toggle"},
                             ""},
                    LineCase{"<AUDLEFT><AUDRIGHT><AUDCENTER><TREBUP><TREBDOWN><BASSUP><BASSDOWN>",
                             {"Audio Balance Left", "Audio Balance Right", "Audio Balance Centered", "Audio Treble Up",
                              "Audio Treble Down", "Audio Bass Up", "Audio Bass Down"},
                             ""},
                    LineCase{"<MIDIOFF><MIDION><MIDIUP><MIDIDOWN><MIDIMUTE><MIDILEFT><MIDIRIGHT><MIDICENTER>",
                             {"MIDI Volume Off", "MIDI Volume On Full", "MIDI Volume Up", "MIDI Volume Down",
                              "MIDI Mute Toggle", "MIDI Balance Left", "MIDI Balance Right", "MIDI Balance Centered"},
                             ""},
                    LineCase{"<CDPLAY><CDSTOP><CDPAUSE><CDNEXT><CDPREV><CDEJECT><CDCLOSE>",
                             {"CD-Rom Play", "CD-Rom Stop", "CD-Rom Pause", "CD-Rom Next Track",
                              "CD-Rom Previous Track", "CD-Rom Eject", "CD-Rom Close Tray"},
                             ""},
                    LineCase{"<CDGOTO:05><CDSTEP:10><CDBACK:03>",
                             {"CD-Rom Go To Track 5", "CD-Rom Step Forward 10 Seconds", "CD-Rom Back Up 3 Seconds"},
                             ""},
                    LineCase{"<AVI:C:\\V\\A.AVI><AVII:b.avi><AVIE:c.avi>",
                             {"Video Clip Play: A.AVI", "Video Clip Play: b.avi", "Video Clip Play: c.avi"},
                             ""}));

// WAITTIME holds seconds: 00003725 is 3725 seconds, and 3725 / 60 gives 62 minutes with 5 left
// over. A wait that takes a title needs a colon after its three-digit count; with a semicolon it
// stays text.
INSTANTIATE_TEST_SUITE_P(
    Waits, LineCases,
    testing::Values(LineCase{"<WAITWIN:000:Untitled - Notepad>", {"Wait For Window Title: Untitled - Notepad"}, ""},
                    LineCase{"<WAITWLF:005:Calc><WAITPROG:001:NOTEPAD>",
                             {"Wait Window Lose Focus: Calc", "Wait Program Terminate: NOTEPAD"},
                             ""},
                    LineCase{"<WAITKEY:000:36><WAITTXTY:000:abc><WAITTXTN:002:Xy>",
                             {"Wait For Key Press", "Wait For Text: abc", "Wait For Text: Xy"},
                             ""},
                    LineCase{"<WAITLM:000><WAITRM:005><WAITMM:010><WAITPB>",
                             {"Wait Left Mouse Click", "Wait Right Mouse Click", "Wait Middle Mouse Click",
                              "Wait Text Playback"},
                             ""},
                    LineCase{"<WAITTIME:00003725>", {"Wait Time Elapse: 62 Minutes 5 Seconds"}, ""},
                    LineCase{"<WAITWIN:000;Title>", {"Text: <WAITWIN:000;Title>"}, ""}));

// The script puts leading text and tokens of many kinds side by side. Each line's display must map
// back to the kind it was read as, so the display text alone names the kind. The seen check then
// proves that no kind from 1 to kCommandKindCount is missing from the script.
TEST(CommandKinds, EveryLineIsFoundAgainByTheStartOfItsText) {
    const std::string script =
        "x<DELAY:01.00><PAUSE><REP:0001:000001:000001><ENDREP><SPKEY:0001><SPMSE:0001><ACTIVATE:a><LAUNCH:b>"
        "<BEEP><WAV1:c><SWAP:d><TFILE:e><WSIZE:0010,0030f><WPOS2:00001,00001g><WMAX:h><MMC><LCLK><RCLK><MCLK>"
        "<WFW:001><REM:i><CLIPC><CLIPP><I><LAUNCHYES:01j<LAUNCH:k><LAUNCHNO:01l<LAUNCH:m><BEGCLIP><ENDCLIP>"
        "<CLIPF:n><WSHUT:o><CTLD><ALTD><SHFD><WIND><HTTP:p><FTP:q><PROMPTREP><CHDIR:r><DELFILE:s><COPYFILE:t;u>"
        "<RENFILE:v;w><SPEED:01.00><MACRUN:x><NWC:<NAME:><PASS:>X:y><NWD:X:><TBOX:<HEAD:z>z><AVI:a><CDPLAY>"
        "<CDSTOP><CDPAUSE><CDNEXT><CDPREV><CDGOTO:01><CDSTEP:01><CDBACK:01><CDEJECT><CDCLOSE><EXPLORE:b>"
        "<CASCDESK><TILVDESK><MINIDESK><RESTDESK><CLIPTYPE><DEFPRT:c><SCREEN:001><LOGOFF><REBOOT><SHUTDOWN>"
        "<POWEROFF><SSON><KEYSPD:01><KEYDEL:1><WALLT:d><WBSIZE:01><NWT:<NAME:><PASS:>X:e><CLIPB:f><AUDOFF>"
        "<AUDLEFT><AUDMUTE><TREBUP><BASSUP><MIDIOFF><MIDILEFT><MIDIMUTE><WAITWIN:000:g><HANG><MACDEL:h>"
        "<MACACT:i><MACDEACT:j><MKDIR:k><WAITWLF:000:l><WAITPROG:000:m><WAITKEY:000:00><WAITTXTY:000:n>"
        "<WAITLM:000><WAITRM:000><WAITMM:000><EXPCP><RUNDT><UNDOCK><SUSPEND><WAITPB><WAITTIME:00000001>"
        "<MM/DD/YY{YF000}><hh:mm{Y}><WMIN:o><WRES:p><WCLS:q><WHIDE:r><WSHOW:s>";
    std::vector<ScriptLine> lines;
    BuildTheScript(script, lines);
    // The vector has one slot more than the count, so kinds 1 to kCommandKindCount index it
    // directly. Slot 0 is never checked.
    std::vector<bool> seen(kCommandKindCount + 1, false);
    for (const ScriptLine& line : lines) {
        // The display is padded with two spaces in front and one behind, so the lookup must ignore
        // blanks around the text.
        EXPECT_EQ(KindOfDisplayText("  " + line.display + " "), line.record.kind) << line.display;
        seen[static_cast<std::size_t>(line.record.kind)] = true;
    }
    // On a failure, the name of the missing kind is printed.
    for (CommandKind k = 1; k <= kCommandKindCount; ++k)
        EXPECT_TRUE(seen[static_cast<std::size_t>(k)]) << CommandName(k);
    // The whole mixed script must also come back unchanged, so none of these tokens is rewritten
    // on writing.
    EXPECT_EQ(WriteScriptLines(lines), script);
}

// Kind 0 stands for no kind: display text that matches nothing maps to it, and its name is empty.
// The name of 112 is empty as well.
TEST(CommandKinds, UnknownTextHasNoKind) {
    EXPECT_EQ(KindOfDisplayText("Nothing like it"), 0);
    EXPECT_EQ(CommandName(0), "");
    EXPECT_EQ(CommandName(112), "");
}

// The records are filled in by hand, kind numbers included. Each number is zero-padded to its
// field: SCREEN writes 4 as 004. REP's four-wide first field keeps all five digits of 12345, and
// the negative value takes its sign inside its six characters as -00002. KEYDEL's one-digit field
// writes 2 as it is.
TEST(LineWriting, ValuesWiderThanTheirFieldsAreWrittenInFull) {
    LineRecord screen;
    screen.kind = 73;
    screen.head = "<SCREEN:";
    screen.a = 4;
    EXPECT_EQ(WriteLineToken(screen), "<SCREEN:004>");
    LineRecord repeat;
    repeat.kind = 6;
    repeat.head = "<REP:";
    repeat.a = 12345;
    repeat.b = 1;
    repeat.c = -2;
    EXPECT_EQ(WriteLineToken(repeat), "<REP:12345:000001:-00002>");
    LineRecord keyDelay;
    keyDelay.kind = 80;
    keyDelay.head = "<KEYDEL:";
    keyDelay.a = 2;
    EXPECT_EQ(WriteLineToken(keyDelay), "<KEYDEL:2>");
}

}  // namespace
