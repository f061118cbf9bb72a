// Window and program commands, macro control, clipboard and text files.
#include <gtest/gtest.h>

#include <string>

#include "command_rig.h"
#include "player/bitmap_file.h"
#include "player/bmp_builder.h"

namespace {

// The message shown when the user aborts a macro, not when a command fails.
const std::string kAbortMessage = "Macro Abort: Tapwright 99 macro has been aborted.";

//--- windows and programs

TEST(WindowCommandTest, ActivateBringsTheWindowForwardAndMakesItTheTarget) {
    CommandRig rig;
    rig.windows.AddWindow("Calculator", "CALC.EXE");
    const WindowId notepad = rig.windows.AddWindow("Untitled - Notepad", "NOTEPAD.EXE");
    // "notepad" matches "Untitled - Notepad" despite the case and the missing start of the title.
    // The window is brought to the front and becomes the target, and the x after it is typed as
    // 58.
    rig.Play("<ACTIVATE:notepad>x");
    EXPECT_EQ(notepad, rig.windows.foreground);
    EXPECT_EQ(notepad, rig.player.State().targetWindow);
    EXPECT_EQ("58", rig.Events());
}

TEST(WindowCommandTest, FailedActivateShowsItsMessageOnceAndStopsEveryLevel) {
    CommandRig rig;
    // The failing activate sits inside a three-time repeat. Only a and b are sent, the message
    // shows once, and neither c, the later rounds nor the d after the repeat follow.
    rig.Play("a<REPEAT:0003>b<ACTIVATE:Nowhere>c<ENDREP>d");
    EXPECT_EQ("41 42", rig.Events());
    EXPECT_EQ(std::vector<std::string>{"Activate Command Failed: Specified window title of \"Nowhere\" could not be "
                                       "found on your computer. Macro will abort."},
              rig.Messages());
}

// Windows are added in order: the calculator (100, in front) and then Notepad (101). A quoted
// "CURRENT" means the foreground window, while an unquoted CURRENT, an empty name and an unknown
// title do nothing and show no message. WPOS2 takes a signed coordinate of five digits.
TEST(WindowCommandTest, WindowStateTokensActOnTheNamedOrCurrentWindow) {
    struct Case {
        const char* script;
        const char* action;  // "" when nothing may happen
    };
    const Case cases[] = {
        {"<WMAX:notepad>", "max 101 5000"},
        {"<WMIN:\"CURRENT\">", "min 100 5000"},
        {"<WRES:NOTEPAD>", "restore 101 5000"},
        {"<WCLS:notepad>", "close 101 1000"},
        {"<WHIDE:notepad>", "hide 101"},
        {"<WSHOW:notepad>", "show 101"},
        {"<WSHUT:notepad>", "quit 101"},
        {"<WSIZE:0300,0200notepad>", "size 101 300x200"},
        {"<WPOS:0010,0020\"CURRENT\">", "pos 100 10,20"},
        {"<WPOS2:-0010,00020notepad>", "pos 101 -10,20"},
        {"<WMAX:CURRENT>", ""},
        {"<WMAX:>", ""},
        {"<WCLS:no such window>", ""},
    };
    for (const Case& c : cases) {
        CommandRig rig;
        rig.windows.foreground = rig.windows.AddWindow("Calculator", "CALC.EXE");
        rig.windows.AddWindow("Untitled - Notepad", "NOTEPAD.EXE");
        rig.Play(std::string(c.script) + "x");
        const std::vector<std::string> expected =
            *c.action ? std::vector<std::string>{c.action} : std::vector<std::string>{};
        EXPECT_EQ(expected, rig.windowControl.log) << c.script;
        EXPECT_EQ("58", rig.Events()) << c.script;
        EXPECT_TRUE(rig.Messages().empty()) << c.script;
    }
}

TEST(WindowCommandTest, LaunchFailuresNameTheirReasonAndAbort) {
    struct Case {
        std::uint32_t result;
        const char* reason;
    };
    // Each shell result picks its own reason. 32 is not in the table and is reported as an unknown
    // error with its number.
    const Case cases[] = {
        {0, "the operating system is out of memory or resources."},
        {2, "the specified file was not found."},
        {3, "the specified path was not found."},
        {5, "the operating system denied access to the specified file."},
        {8, "there was not enough memory to complete the operation."},
        {11, "the .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
        {26, "a sharing violation occurred."},
        {27, "the filename association is incomplete or invalid."},
        {31, "there is no application associated with the given filename extension."},
        {32, "of an unknown Error #32."},
    };
    for (const Case& c : cases) {
        CommandRig rig;
        rig.shell.result = c.result;
        // The text after <PARAM> goes to the shell as the parameters. The a is typed first and b
        // never is, because the failed launch aborts.
        rig.Play("a<LAUNCH:c:\\missing.exe<PARAM>-x y>b");
        EXPECT_EQ(std::vector<std::string>{"open|c:\\missing.exe|-x y"}, rig.shell.log);
        EXPECT_EQ("41", rig.Events()) << c.result;
        EXPECT_EQ(std::vector<std::string>{std::string("Launch Error: \"c:\\missing.exe\" failed to launch because ") +
                                           c.reason + " Macro will abort."},
                  rig.Messages());
    }
}

TEST(WindowCommandTest, LaunchNoWaitsForTheTitleThenItsSeconds) {
    CommandRig rig;
    // Each pump moves the clock 100 ms on, so the editor's window appears at pump 20, about 2 s
    // in.
    rig.pump.stepMs = 100;
    WindowId editor = 0;
    rig.pump.onPump = [&](std::uint64_t n) {
        if (n == 20) editor = rig.windows.AddWindow("Report.txt - Editor", "EDIT.EXE");
    };
    rig.Play("<LAUNCHNO:03Report.txt<LAUNCH:edit.exe<PARAM>Report.txt>x");
    EXPECT_EQ(std::vector<std::string>{"open|edit.exe|Report.txt"}, rig.shell.log);
    EXPECT_EQ(editor, rig.windows.foreground);
    EXPECT_EQ("58", rig.Events());
    // The window came after 2 s; three more seconds pass before the next token.
    EXPECT_GE(rig.input.ticks[0] - 1000, 5000u);
    EXPECT_TRUE(rig.Messages().empty());
}

TEST(WindowCommandTest, LaunchNoWithoutItsWindowGivesUpAfterTwelveSeconds) {
    CommandRig rig;
    rig.pump.stepMs = 100;
    // The message quotes only the first 30 characters of the title, "A title longer than thirty
    // cha". Nothing is typed.
    rig.Play("<LAUNCHNO:00A title longer than thirty characters here<LAUNCH:edit.exe>x");
    EXPECT_EQ("", rig.Events());
    EXPECT_EQ(std::vector<std::string>{"Launch Failed: Specified window title of \"A title longer than thirty cha\" "
                                       "could not be found on your computer. Macro will abort."},
              rig.Messages());
    // The wait gives up after 12 s of pumping; the upper bound allows for the rest of the steps.
    EXPECT_GE(rig.clock.ticks - 1000, 12000u);
    EXPECT_LE(rig.clock.ticks - 1000, 14000u);
}

TEST(WindowCommandTest, UserAbortDuringTheTitleWaitIsReportedAsAnAbort) {
    CommandRig rig;
    rig.pump.stepMs = 100;
    // The abort comes at pump 10, so the wait must end well before 20 pumps. The abort message
    // replaces the launch failure.
    rig.pump.onPump = [&](std::uint64_t n) {
        if (n == 10) rig.player.RequestAbort();
    };
    rig.Play("<LAUNCHNO:00Never<LAUNCH:edit.exe>x");
    EXPECT_EQ(std::vector<std::string>{kAbortMessage}, rig.Messages());
    EXPECT_LT(rig.pump.pumps, 20u);
    EXPECT_EQ("", rig.Events());
}

TEST(WindowCommandTest, LaunchYesOnlyActivatesAWindowThatExists) {
    CommandRig rig;
    const WindowId editor = rig.windows.AddWindow("Report.txt - Editor", "EDIT.EXE");
    // When the titled window already exists, the shell is not called and the window is activated.
    rig.Play("<LAUNCHYES:00Report.txt - Editor<LAUNCH:edit.exe>x");
    EXPECT_TRUE(rig.shell.log.empty());
    EXPECT_EQ(editor, rig.windows.foreground);
    EXPECT_EQ("58", rig.Events());
}

TEST(WindowCommandTest, AddressesAndFoldersGoToTheShell) {
    CommandRig rig;
    rig.shell.result = 2;  // reported by nobody
    // HTTP and FTP go to the shell with an empty verb and EXPLORE with "explore". A shell result
    // of 2 raises no message here, unlike LAUNCH.
    rig.Play("<HTTP:http://example.com/><FTP:ftp://example.com><EXPLORE:c:\\temp>x");
    EXPECT_EQ((std::vector<std::string>{"|http://example.com/|", "|ftp://example.com|", "explore|c:\\temp|"}),
              rig.shell.log);
    EXPECT_EQ("58", rig.Events());
    EXPECT_TRUE(rig.Messages().empty());
}

TEST(MalformedTokenTest, TokensWithMalformedArgumentsAreTypedAndDoNothing) {
    // Each of these tokens is broken or has a wrong argument. It must send exactly what typing its
    // characters one at a time would send, and touch no window, shell, semaphore, wait or message.
    const char* scripts[] = {
        "<WSIZE:03x0,0200notepad>",
        "<WPOS:0010,002",
        "<WPOS2:-00x0,00020notepad>",
        "<WAITWIN:0a1:x>",
        "<WAITKEY:00",
        "<WAITLM:0x1>",
        "<WAITTIME:0000000x>",
        "<LAUNCHNO:0xTitle",
        "<LAUNCHYES:05Title>",
        "<MM/DD/YY{Y}P0x1}>",
        "<hh:mm{y}>",
        "<Day of Week 5{Y}>",
        "<CLIPTYPE",
        "<macrun:m>",
    };
    for (const char* script : scripts) {
        CommandRig rig;
        rig.windows.foreground = rig.windows.AddWindow("Untitled - Notepad", "NOTEPAD.EXE");
        rig.macros.macros = {{"m", "zzz"}};
        rig.Play(script);
        CommandRig typed;
        // The expected events are made by typing each character with a fresh ScriptLevel.
        for (const char* p = script; *p; ++p) {
            ScriptLevel level;
            typed.player.TypeCharacter(level, *p);
        }
        EXPECT_EQ(typed.Events(), rig.Events()) << script;
        EXPECT_TRUE(rig.windowControl.log.empty() && rig.shell.log.empty() && rig.semaphore.waits.empty() &&
                    rig.waits.published.empty() && rig.Messages().empty())
            << script;
    }
}

//--- macro control

TEST(MacroControlTest, MacroRunPlaysTheFirstExactNicknameAndItsSpeedStays) {
    CommandRig rig;
    // "fill" matches no nickname, because the match is exact. "Fill" runs the first of the two
    // entries, so b is sent and y is not, and the SPKEY inside it leaves keyDelayOn set
    // afterwards.
    rig.macros.macros = {{"other", "z"}, {"Fill", "b<SPKEY:0050>"}, {"Fill", "y"}};
    rig.Play("a<MACRUN:fill><MACRUN:Fill>c");
    EXPECT_EQ("41 42 43", rig.Events());
    EXPECT_TRUE(rig.player.State().keyDelayOn);
}

TEST(MacroControlTest, MacroThatRunsItselfStopsAtTheNestingBound) {
    // A macro that runs itself, and two macros that run each other, both stop with a single Macro
    // Execution Error. Neither the b after the inner MACRUN nor the outer c is sent.
    for (const char* setup : {"self", "cycle"}) {
        CommandRig rig;
        if (std::string(setup) == "self")
            rig.macros.macros = {{"loop", "a<MACRUN:loop>b"}};
        else
            rig.macros.macros = {{"one", "a<MACRUN:two>b"}, {"two", "<MACRUN:one>"}};
        rig.Play(std::string("<MACRUN:") + (std::string(setup) == "self" ? "loop" : "one") + ">c");
        const std::vector<std::string> messages = rig.Messages();
        ASSERT_EQ(1u, messages.size()) << setup;
        EXPECT_TRUE(messages[0].starts_with("Macro Execution Error: ")) << messages[0];
        EXPECT_EQ(std::string::npos, rig.Events().find("42")) << setup;
        EXPECT_EQ(std::string::npos, rig.Events().find("43")) << setup;
    }
}

TEST(MacroControlTest, DeleteActivateDeactivateAndSwap) {
    CommandRig rig;
    // Log positions count from 1: A is 1, the two Bs are 2 and 3, and C is 4. Activating B changes
    // only the first B. The second deactivate of A, MACDEL:c after C is gone, an unknown name and
    // an empty SWAP log nothing.
    rig.macros.macros = {{"A", "", true}, {"B", "", false}, {"B", "", false}, {"C", "", true}};
    rig.Play("<MACACT:B><MACDEACT:A><MACDEACT:A><MACDEL:C><MACDEL:c><MACACT:none><SWAP:d:\\other.tpw><SWAP:>x");
    EXPECT_EQ((std::vector<std::string>{"active 2 1", "active 1 0", "delete 4", "swap d:\\other.tpw"}), rig.macros.log);
    EXPECT_EQ("58", rig.Events());
}

TEST(MacroControlTest, FileInUseByAnotherUserIsReportedAndPlaybackGoesOn) {
    CommandRig rig;
    rig.macros.macros = {{"A", "", false}, {"A", "", true}};
    // While the file is in use each command shows its own error, nothing is changed, and playback
    // goes on to x.
    rig.macros.inUse = true;
    rig.Play("<MACDEL:A><MACACT:A><MACDEACT:A>x");
    EXPECT_TRUE(rig.macros.log.empty());
    EXPECT_EQ((std::vector<std::string>{
                  "Macro Delete Error: Cannot delete macro \"A\" because the macro file is in use by another user.",
                  "Macro Activate Error: Cannot activate macro \"A\" because the macro file is in use by another user.",
                  "Macro Deactivate Error: Cannot deactivate macro \"A\" because the macro file is in use by another "
                  "user."}),
              rig.Messages());
    EXPECT_EQ("58", rig.Events());
}

//--- clipboard and text files

TEST(ClipboardTest, CopyAndPasteChords) {
    CommandRig rig;
    rig.Play("<CLIPC><CLIPP>x");
    // Copy is Ctrl (11) held around C (43) and paste is Ctrl held around V (56), each chord
    // released before the next step.
    EXPECT_EQ("+11 43 -11 +11 56 -11 58", rig.Events());
    // Input events 7 and 8 must be at least 100 ms apart.
    EXPECT_GE(rig.input.ticks[8] - rig.input.ticks[7], 100u);
}

TEST(ClipboardTest, TextBetweenBegAndEndClipGoesToTheClipboardWhole) {
    CommandRig rig;
    // 200000 characters show the captured text is not cut. Tokens inside are stored as written and
    // not played.
    const std::string big(200000, 'q');
    rig.Play("<BEGCLIP>a<ENTER>" + big + "<ENDCLIP>x");
    EXPECT_EQ("a<ENTER>" + big, rig.clipboard.text);
    EXPECT_EQ("58", rig.Events());
}

TEST(ClipboardTest, AStrayEndClipIsSkipped) {
    CommandRig rig;
    rig.Play("a<ENDCLIP>b<ENDCLIP");
    // The closed stray ENDCLIP is dropped and b is typed. The unclosed "<ENDCLIP" at the end is
    // typed as it reads: shift (10) with BC for "<", then shifted E N D C L I P.
    EXPECT_EQ("41 42 +10 BC -10 +10 45 -10 +10 4E -10 +10 44 -10 +10 43 -10 +10 4C -10 +10 49 -10 +10 50 -10",
              rig.Events());
}

TEST(ClipboardTest, BegClipWithoutEndCopiesNothing) {
    CommandRig rig;
    rig.clipboard.text = "kept";
    // An unclosed BEGCLIP copies nothing, so the old clipboard text stays, and the text after it
    // is not typed either.
    rig.Play("<BEGCLIP>abc");
    EXPECT_EQ("kept", rig.clipboard.text);
    EXPECT_EQ("", rig.Events());
}

TEST(ClipboardTest, ClipTypeExecutesTokensAndClipTypeIJoinsLines) {
    CommandRig rig;
    // CLIPTYPE plays the clipboard's tokens, and its CR LF pair becomes one Enter (0D).
    rig.clipboard.text = "a<ENTER>b\r\nc";
    rig.Play("<CLIPTYPE>");
    EXPECT_EQ("41 0D 42 0D 43", rig.Events());

    CommandRig joined;
    // CLIPTYPEI drops CR LF, a lone LF and a lone CR alike, joining the lines.
    joined.clipboard.text = "a\r\nb\nc\r";
    joined.Play("<CLIPTYPEI>");
    EXPECT_EQ("41 42 43", joined.Events());

    CommandRig empty;
    // An empty clipboard types nothing for either token.
    empty.Play("<CLIPTYPE><CLIPTYPEI>x");
    EXPECT_EQ("58", empty.Events());
}

// Copied text is typed: keys, modifiers, delays, speed and repeats in it play (so a
// copied "<ENTER>" presses Enter), and every other command in it is typed as it reads,
// doing nothing else.
TEST(ClipboardTest, ClipboardTextPlaysOnlyKeysModifiersSpeedAndRepeats) {
    struct Case {
        const char* text;
        bool plays;  // the same as in a script; otherwise typed character by character
    };
    const Case cases[] = {
        {"plain text", true},
        {"a<ENTER>b<TAB><F5>", true},
        {"<SHIFT>a<CTLD>c<CTLU><ALT:065>", true},
        {"<SPEED:02.00>x<DELAY:00.10>y<MSD:0010><SPKEY:0005>", true},
        {"<REPEAT:0003>z<ENDREP><REP:0002000001000001>n<I><ENDREP>", true},
        {"<MACRUN:m>", false},
        {"<MACDEL:m>", false},
        {"<MACDEACT:m>", false},
        {"<SWAP:c:\\other.tpw>", false},
        {"<LAUNCH:calc.exe>", false},
        {"<WCLS:Notepad>", false},
        {"<DELFILE:c:\\note.txt>", false},
        {"<CLIPTYPE>", false},
        {"<TFILE:c:\\note.txt>", false},
        {"<BEGCLIP>secret<ENDCLIP>", false},
        {"<LCLK><MMS:00010,00010>", false},
        {"<LOGOFF>", false},
        {"<BEEP>", false},
        {"<TBOX:<HEAD:t>body>", false},
        {"<REPEAT:0002><MACDEL:m><ENDREP>", false},  // a repeat does not lift the rule
    };
    for (const Case& c : cases) {
        CommandRig rig;
        rig.macros.macros = {{"m", "zzz"}};
        rig.files.files["c:\\note.txt"] = "file";
        rig.clipboard.text = c.text;
        // The clipboard text is played through CLIPTYPE; the expected rig below works out what
        // that should send.
        rig.Play("<CLIPTYPE>");

        CommandRig expected;
        expected.macros.macros = {{"m", "zzz"}};
        if (c.plays) {
            expected.Play(c.text);
        } else {
            // In the repeat case the repeat still plays, so its body is typed twice as characters,
            // and nothing else in the text is typed.
            const std::string_view repeat = "<REPEAT:0002>";
            const bool repeated = std::string_view(c.text).starts_with(repeat);
            const std::string typed = repeated ? "<MACDEL:m><MACDEL:m>" : c.text;
            for (const char* p = typed.c_str(); *p; ++p) {
                ScriptLevel level;
                expected.player.TypeCharacter(level, *p);
            }
        }
        EXPECT_EQ(expected.Events(), rig.Events()) << c.text;
        if (c.plays) continue;
        // For a text that only types, no macro is changed and its one macro is still there. The
        // shell, the windows and the messages are untouched, and even a BEGCLIP in the text leaves
        // the clipboard as it was.
        EXPECT_TRUE(rig.macros.log.empty()) << c.text;
        EXPECT_EQ(rig.macros.macros.size(), 1u) << c.text;
        EXPECT_TRUE(rig.shell.log.empty() && rig.windowControl.log.empty() && rig.Messages().empty()) << c.text;
        EXPECT_EQ(rig.clipboard.text, c.text) << c.text;
    }
}

TEST(ClipboardTest, ClipFileAndBitmap) {
    CommandRig rig;
    rig.files.files["c:\\note.txt"] = std::string("one\r\ntwo") + '\x1A';
    // CLIPF copies the file without its trailing 0x1A mark.
    rig.Play("<CLIPF:c:\\note.txt>");
    EXPECT_EQ("one\r\ntwo", rig.clipboard.text);
    const std::vector<std::uint8_t> picture = bmp::MakeBmp({.width = 2, .height = 1, .clrUsed = 2});
    rig.files.files["c:\\pic.bmp"] = std::string(picture.begin(), picture.end());
    // A missing file leaves the earlier text in place. The bitmap goes to the clipboard as the
    // same DIB as reading the file gives, along with its palette.
    rig.Play("<CLIPF:c:\\missing.txt><CLIPB:c:\\pic.bmp>");
    EXPECT_EQ("one\r\ntwo", rig.clipboard.text);
    ASSERT_EQ(1u, rig.clipboard.bitmaps.size());
    EXPECT_EQ(ReadBitmapFile(picture).bitmap.dib, rig.clipboard.bitmaps[0].dib);
    EXPECT_EQ((std::vector<PaletteColour>{{3, 2, 1}, {10, 7, 4}}), rig.clipboard.bitmaps[0].palette);
    EXPECT_TRUE(rig.Messages().empty());
}

TEST(ClipboardTest, BitmapThatCannotBeCopiedShowsItsErrorAndPlaybackGoesOn) {
    struct Case {
        std::string name;
        std::string script;
        bool clipboardTakes;
    };
    // Every case shows the same "could not be located" error, including the one where the
    // clipboard refuses a good bitmap. Only that case sets bitmapTaken to false.
    const std::vector<Case> cases = {
        {"missing file", "<CLIPB:c:\\gone.bmp>x", true},  {"no path", "<CLIPB:>x", true},
        {"a text file", "<CLIPB:c:\\note.txt>x", true},   {"two planes", "<CLIPB:c:\\planes.bmp>x", true},
        {"bits cut short", "<CLIPB:c:\\cut.bmp>x", true}, {"clipboard refuses", "<CLIPB:c:\\pic.bmp>x", false},
    };
    const auto text = [](const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); };
    for (const Case& c : cases) {
        CommandRig rig;
        rig.files.files["c:\\note.txt"] = "BM is not enough";
        rig.files.files["c:\\planes.bmp"] = text(bmp::MakeBmp({.planes = 2}));
        rig.files.files["c:\\cut.bmp"] = text(bmp::MakeBmp({.bitsBytes = 7}));
        rig.files.files["c:\\pic.bmp"] = text(bmp::MakeBmp({}));
        rig.clipboard.bitmapTaken = c.clipboardTakes;
        rig.Play(c.script);
        EXPECT_EQ(std::vector<std::string>{"Bitmap Copy Error: Bitmap could not be located."}, rig.Messages())
            << c.name;
        EXPECT_TRUE(rig.clipboard.bitmaps.empty()) << c.name;
        // After the error playback goes on, so x is typed.
        EXPECT_EQ("58", rig.Events()) << c.name;
    }
}

TEST(ClipboardTest, TypeFilePlaysTheFileWithoutItsEndOfFileMark) {
    CommandRig rig;
    rig.files.files["c:\\t.txt"] = std::string("a<TAB>b") + '\x1A';
    rig.files.files["c:\\mid.txt"] = std::string(
        "a\x1A"
        "b");
    // Only a trailing 0x1A is dropped: CLIPF keeps the mark in the middle of mid.txt. A missing
    // file and an empty path send nothing, so only a TAB b and the x are typed.
    rig.Play("<TFILE:c:\\t.txt><TFILE:c:\\missing.txt><TFILE:>x<CLIPF:c:\\mid.txt>");
    EXPECT_EQ("41 09 42 58", rig.Events());
    EXPECT_EQ(std::string("a\x1A"
                          "b"),
              rig.clipboard.text);
}

TEST(ClipboardTest, TextFileThatLoadsItselfStopsAtTheNestingBound) {
    CommandRig rig;
    rig.files.files["c:\\self.txt"] = "a<TFILE:c:\\self.txt>b";
    // A file that loads itself stops with one Macro Execution Error, and the b after the inner
    // TFILE is never sent.
    rig.Play("<TFILE:c:\\self.txt>c");
    const std::vector<std::string> messages = rig.Messages();
    ASSERT_EQ(1u, messages.size());
    EXPECT_TRUE(messages[0].starts_with("Macro Execution Error: "));
    EXPECT_EQ(std::string::npos, rig.Events().find("42"));
}

}  // namespace
