/*
 * Checks TaskScript, which turns a wizard kind's values into a macro's script text, along with the
 * small helpers around it. Each case starts from the kind's defaults for the fixed test date,
 * changes only the fields its lambda names, and compares the whole output. FakeWizardFiles maps
 * the three long paths below to short forms. A path missing from that map is written as typed, as
 * the "launch and activate" case shows.
 */
#include "wizards/task_scripts.h"

#include <gtest/gtest.h>

#include <functional>

#include "player/password_transform.h"
#include "wizard_fakes.h"

namespace {

// One case: a label printed on failure, the wizard kind, a lambda that edits the default values,
// and the full script expected.
struct ScriptCase {
    const char* name;
    int kind;
    std::function<void(WizardValues&)> set;
    std::string script;
};

TEST(TaskScripts, EveryWizardWritesItsScript) {
    FakeWizardFiles files;
    files.shortForms["C:\\Program Files\\Editor\\edit.exe"] = "C:\\PROGRA~1\\EDITOR\\EDIT.EXE";
    files.shortForms["C:\\My Docs\\letter.doc"] = "C:\\MYDOCS~1\\LETTER.DOC";
    files.shortForms["C:\\Sounds\\ding dong.wav"] = "C:\\SOUNDS\\DINGDO~1.WAV";
    // Passwords appear in scripts only in encoded form, so expected strings splice in this
    // encoding; " secret " in the logon case gives the same text, so spaces are trimmed before
    // encoding.
    const std::string pass = EncodePasswordField("secret");
    const std::vector<ScriptCase> cases = {
        {"text", 1, [](WizardValues& v) { v.text = "Hello<TAB>World"; }, "Hello<TAB>World"},
        {"paste text", 2, [](WizardValues& v) { v.text = "abc"; }, "<BEGCLIP>abc<ENDCLIP><CLIPP>"},
        {"paste file", 2,
         [](WizardValues& v) {
             v.choice = 1;
             // Leading and trailing spaces on paths, folders, titles and names are trimmed in the
             // script, as several cases here show.
             v.path = " C:\\a.txt ";
         },
         "<CLIPF:C:\\a.txt><CLIPP>"},
        {"paste bitmap", 2,
         [](WizardValues& v) {
             v.choice = 2;
             v.path = "C:\\b.bmp";
         },
         "<CLIPB:C:\\b.bmp><CLIPP>"},
        {"symbol untouched", 3, [](WizardValues&) {}, std::string(1, static_cast<char>(203))},
        {"symbol", 3, [](WizardValues& v) { v.symbolIndex = 0; }, std::string(1, static_cast<char>(128))},
        {"launch typed", 4,
         [](WizardValues& v) {
             v.choice2 = 0;
             // With choice2 0, the typed path is written in its short form from the fake.
             v.path = "C:\\Program Files\\Editor\\edit.exe";
         },
         "<LAUNCH:C:\\PROGRA~1\\EDITOR\\EDIT.EXE>"},
        {"launch with folder", 4,
         [](WizardValues& v) {
             v.flag = true;
             v.folder = " C:\\Work ";
             // listText holds a shortcut name followed by its target; only the text after ".lnk"
             // is launched, and with flag set the folder adds a CHDIR before it.
             v.listText = "Editor.lnkC:\\EDIT.EXE";
         },
         "<CHDIR:C:\\Work><LAUNCH:C:\\EDIT.EXE>"},
        {"open document", 4,
         [](WizardValues& v) {
             v.choice = 1;
             v.flag = true;
             v.document = "C:\\My Docs\\letter.doc";
         },
         "<LAUNCH:C:\\MYDOCS~1\\LETTER.DOC>"},
        {"activate ignores folder", 4,
         [](WizardValues& v) {
             v.choice = 2;
             // Choice 2 drops the folder even with flag set, writing only the trimmed title.
             v.flag = true;
             v.folder = "C:\\W";
             v.title = " Notepad ";
         },
         "<ACTIVATE:Notepad>"},
        {"activate or launch from list", 4,
         [](WizardValues& v) {
             v.choice = 3;
             v.title = "Editor";
             // Choice 3 writes LAUNCHYES and choice 4 LAUNCHNO, each with the title and then a
             // nested LAUNCH of the program; here the target comes from the part after ".LNK".
             v.listText = "My Editor.LNKC:\\PROGRA~1\\EDIT.EXE";
         },
         "<LAUNCHYES:01Editor<LAUNCH:C:\\PROGRA~1\\EDIT.EXE>"},
        {"launch and activate", 4,
         [](WizardValues& v) {
             v.choice = 4;
             v.title = "Ed";
             v.choice2 = 0;
             v.path = "C:\\none.exe";
         },
         "<LAUNCHNO:01Ed<LAUNCH:C:\\none.exe>"},
        {"web", 5, [](WizardValues& v) { v.path = " www.example.com "; }, "<HTTP:www.example.com>"},
        {"ftp", 5,
         [](WizardValues& v) {
             v.choice = 1;
             v.path = "ftp.example.com";
         },
         "<FTP:ftp.example.com>"},
        {"date in the past", 6,
         [](WizardValues& v) {
             v.choice = 0;
             v.dateFormat = 0;
             v.choice2 = 4;
             // number1 "5" is zero-filled to three digits; "future 1234 days" shows that four
             // digits are kept whole rather than cut.
             v.number1 = "5";
         },
         "<MM/DD/YY{NP005}>"},
        {"date and time", 6,
         [](WizardValues& v) {
             v.dateFormat = 0;
             v.choice2 = 1;
             // No choice is set, so the default writes the date, a space and then the time.
             v.timeFormat = 0;
         },
         "<MM/DD/YY{NF001}> <hh:mm{N}>"},
        {"time", 6,
         [](WizardValues& v) {
             v.choice = 1;
             v.timeFormat = 4;
         },
         "<hh:mm:ss{N}>"},
        {"future 1234 days", 6,
         [](WizardValues& v) {
             v.choice = 0;
             v.dateFormat = 1;
             v.choice2 = 3;
             v.number1 = "1234";
         },
         "<MM-DD-YY{NF1234}>"},
        {"toggle default logon", 8,
         [](WizardValues& v) {
             v.listText = "X:";
             // With the default logon, NAME and PASS stay empty, and the drive is followed
             // directly by the share path.
             v.path = " \\\\server\\share ";
         },
         "<NWTPS:<NAME:><PASS:>X:\\\\server\\share>"},
        {"connect with logon", 8,
         [](WizardValues& v) {
             v.choice = 0;
             v.flag = false;
             v.statusShown = false;
             v.defaultLogon = false;
             v.logonName = " me ";
             v.password = " secret ";
             v.listText = "Y:";
             v.path = "\\\\s\\d";
         },
         "<NWC:<NAME:me><PASS:" + pass + ">Y:\\\\s\\d>"},
        {"disconnect forced", 8,
         [](WizardValues& v) {
             v.choice = 1;
             v.flag = false;
             v.forced = true;
             v.statusShown = false;
             v.listText = "X:";
         },
         "<NWDF:X:>"},
        {"logoff", 9, [](WizardValues&) {}, "<LOGOFF>"},
        {"power off", 9, [](WizardValues& v) { v.choice = 3; }, "<POWEROFF>"},
        {"reminder", 10, [](WizardValues& v) { v.text = "Call Bob"; }, "<BEEP><TBOX:<HEAD:Reminder>Call Bob>"},
        {"reminder wave and delete", 10,
         [](WizardValues& v) {
             v.text = "x";
             v.choice = 1;
             v.path = " C:\\a.wav ";
             v.flag = true;
             // With flag set, a MACDEL token carrying the trimmed nickname is written after the
             // text box.
             v.nickname = " Rem ";
         },
         "<WAV1:C:\\a.wav><TBOX:<HEAD:Reminder>x><MACDEL:Rem>"},
        {"reminder silent", 10,
         [](WizardValues& v) {
             v.text = "y";
             v.choice = 2;
         },
         "<TBOX:<HEAD:Reminder>y>"},
        {"chdir", 11, [](WizardValues& v) { v.path = "C:\\T"; }, "<CHDIR:C:\\T>"},
        {"mkdir", 11,
         [](WizardValues& v) {
             v.choice = 1;
             v.path = " C:\\New ";
         },
         "<MKDIR:C:\\New>"},
        {"copy", 11,
         [](WizardValues& v) {
             v.choice = 2;
             v.path = "a";
             v.path2 = "b";
         },
         "<COPYFILE:a;b>"},
        {"rename", 11,
         [](WizardValues& v) {
             v.choice = 3;
             v.path = "a";
             v.path2 = "b";
         },
         "<RENFILE:a;b>"},
        {"delete", 11,
         [](WizardValues& v) {
             v.choice = 4;
             v.path = "a";
         },
         "<DELFILE:a>"},
        {"dial", 12,
         [](WizardValues& v) {
             v.listText = "ISP";
             v.logonName = " u ";
             v.password = "secret";
         },
         "<DIAL:<NAME:u><PASS:" + pass + ">ISP>"},
        {"hang up", 12, [](WizardValues& v) { v.choice = 1; }, "<HANG>"},
        {"display", 13, [](WizardValues& v) { v.listRow = 7; }, "<SCREEN:007>"},
        {"printer", 14, [](WizardValues& v) { v.listText = "HP LaserJet"; }, "<DEFPRT:HP LaserJet>"},
        {"cd track", 15,
         [](WizardValues& v) {
             v.choice = 5;
             // The track number is zero-filled to two digits.
             v.number1 = "3";
         },
         "<CDGOTO:03>"},
        {"cd close", 15, [](WizardValues& v) { v.choice = 7; }, "<CDCLOSE>"},
        {"video wait", 16,
         [](WizardValues& v) {
             v.choice = 2;
             v.path = " C:\\a.avi ";
         },
         "<AVI:C:\\a.avi>"},
        {"video", 16, [](WizardValues& v) { v.path = "C:\\a.avi"; }, "<AVII:C:\\a.avi>"},
        {"sound short path", 17,
         [](WizardValues& v) {
             v.path = "C:\\Sounds\\ding dong.wav";
             v.flag = true;
         },
         "<WAV1:C:\\SOUNDS\\DINGDO~1.WAV>"},
        {"audio mute", 17, [](WizardValues& v) { v.choice = 1; }, "<AUDMUTE>"},
        {"midi center", 17,
         [](WizardValues& v) {
             v.choice = 2;
             v.midiChoice = 7;
         },
         "<MIDICENTER>"},
        {"wallpaper positioned", 19,
         [](WizardValues& v) {
             v.choice = 3;
             v.number1 = "10";
             v.number2 = "5";
             // WALLP and WPOS write number2 before number1, each zero-filled to four digits, while
             // WSIZE below writes number1 first.
             v.path = "C:\\w.bmp";
         },
         "<WALLP:0005,0010C:\\w.bmp>"},
        {"wallpaper centred", 19,
         [](WizardValues& v) {
             v.choice = 2;
             v.path = "C:\\w.bmp";
         },
         "<WALLC:C:\\w.bmp>"},
        {"move top most", 20,
         [](WizardValues& v) {
             v.number1 = "20";
             v.number2 = "30";
         },
         "<WPOS:0030,0020\"CURRENT\">"},
        {"resize notepad", 20,
         [](WizardValues& v) {
             v.choice = 3;
             v.title = "Notepad";
             v.number1 = "640";
             v.number2 = "480";
         },
         "<WSIZE:0640,0480Notepad>"},
        {"maximize current", 21, [](WizardValues&) {}, "<WMAX:\"CURRENT\">"},
        {"close chosen", 21,
         [](WizardValues& v) {
             v.choice = 3;
             v.choice2 = 1;
             v.title = " Calc ";
         },
         "<WCLS:Calc>"},
        {"explore folder", 22, [](WizardValues& v) { v.path = " C:\\Temp "; }, "<EXPLORE:C:\\Temp>"},
        {"explore special", 22,
         [](WizardValues& v) {
             v.flag = true;
             v.listRow = 10;
         },
         "<EXPRB>"},
        {"desktop suspend", 23, [](WizardValues& v) { v.choice = 6; }, "<SUSPEND>"},
        {"saver time", 24,
         [](WizardValues& v) {
             v.choice = 2;
             v.number1 = "7";
         },
         "<SSTIME:07>"},
        {"saver off", 24, [](WizardValues& v) { v.choice = 1; }, "<SSOFF>"},
        {"menu writes no script", 25,
         [](WizardValues& v) {
             // The menu wizard produces an empty script whatever items it holds.
             v.menuItems = {1, 2};
         },
         ""},
        {"combined twice", 26,
         [](WizardValues& v) {
             // A repeated entry is written once per occurrence, in order.
             v.combined = {{2, "Sig"}, {2, "Sig"}};
         },
         "<MACRUN:Sig><MACRUN:Sig>"},
        {"single command", 27, [](WizardValues& v) { v.commandText = "<ENTER>"; }, "<ENTER>"},
    };
    for (const ScriptCase& c : cases) {
        WizardValues v = DefaultValues(c.kind, TestToday());
        c.set(v);
        // The case label is printed on failure, so a mismatch points at its row.
        EXPECT_EQ(TaskScript(v, files), c.script) << c.name;
    }
}

TEST(TaskScripts, APasswordWhoseScrambledFormHoldsGreaterThanKeepsTheTokenWhole) {
    FakeWizardFiles files;
    WizardValues v = DefaultValues(12, TestToday());
    v.listText = "ISP";
    v.logonName = "u";
    v.password = "W";  // scrambles to ">"
    const std::string script = TaskScript(v, files);
    // The scrambled '>' appears doubled, so the PASS field holds ">>", which decodes back to "W";
    // the next '>' closes the token.
    EXPECT_EQ(script, "<DIAL:<NAME:u><PASS:>>>ISP>");
    EXPECT_EQ(DecodePasswordField(">>"), "W");
}

TEST(TaskScripts, HelpersZeroFillAndSplitInstalledEntries) {
    // ZeroFilled pads up to the width but never truncates a longer number.
    EXPECT_EQ(ZeroFilled(5, 3), "005");
    EXPECT_EQ(ZeroFilled(12345, 4), "12345");
    EXPECT_EQ(InstalledEntryValue("Word.lnkWINWORD.EXE"), "WINWORD.EXE");
    // The split comes after the first ".lnk" in any letter case, so a later ".lnk" stays in the
    // value.
    EXPECT_EQ(InstalledEntryValue("A.LnKb.lnkC.EXE"), "b.lnkC.EXE");
    EXPECT_EQ(kKeystrokeList.size(), 25u);
    EXPECT_EQ(kSpecialFolders[13].token, "<EXPUD>");
}

TEST(TaskScripts, SweepScriptStaysInsideTheScriptField) {
    EXPECT_EQ(SweepScript("abc", ""), "<SPKEY:0050>abc<SPACE>");
    EXPECT_EQ(SweepScript("", "C:\\TW\\TW0.TXT"), "<SPKEY:0050><TFILE:C:\\TW\\TW0.TXT><SPACE>");
    // A 6000-character text still yields at most 4999 characters, counting the wrapping tokens.
    EXPECT_LE(SweepScript(std::string(6000, 'a'), "").size(), 4999u);
}

}  // namespace
