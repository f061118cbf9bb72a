/*
 * Checks the OK step of the editor's system dialog models: CD, system controls, printer, screen,
 * date/time, text box, network and dial-up. Each parameterised case pairs a name and a lambda that
 * sets model fields as a user would with either the token text OK should produce or the Refusal it
 * should return, and Check runs the case. The system controls cases also pass fake path checks in
 * which Clouds.bmp is the one known bitmap. Further tests cover how screen modes and date/time
 * formats are listed, how date and time choices are kept apart in Settings, and how passwords go
 * through the transform into tokens and back through Load.
 */
#include <gtest/gtest.h>

#include "editor/dialog_case.h"
#include "editor/date_time_examples.h"
#include "editor/system_dialogs.h"
#include "fakes/fake_path_checks.h"
#include "player/password_transform.h"

namespace {

using CdCase = DialogCase<CdDialogModel>;
class CdDialog : public testing::TestWithParam<CdCase> {};
TEST_P(CdDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
// A default model plays. Setting only the track to "x" still gives <CDPLAY>, so the track text is
// not refused for that option.
INSTANTIATE_TEST_SUITE_P(Cases, CdDialog,
                         testing::Values(CdCase{"play", [](auto& m) { m.track = "x"; }, "<CDPLAY>"},
                                         CdCase{"close", [](auto& m) { m.option = CdDialogModel::kClose; },
                                                "<CDCLOSE>"},
                                         CdCase{"go to 5",
                                                [](auto& m) {
                                                    // Go to pads the track to two digits, so "5" becomes
                                                    // 05.
                                                    m.option = CdDialogModel::kGoTo;
                                                    m.track = "5";
                                                },
                                                "<CDGOTO:05>"},
                                         CdCase{"go to 0",
                                                [](auto& m) {
                                                    // Zero is refused as a track number.
                                                    m.option = CdDialogModel::kGoTo;
                                                    m.track = "0";
                                                },
                                                Refusal{"Invalid track number specified.  Please correct.", 1}},
                                         CdCase{"step 10",
                                                [](auto& m) {
                                                    // Step writes the number as typed, so 10 stays 10.
                                                    m.option = CdDialogModel::kStep;
                                                    m.track = "10";
                                                },
                                                "<CDSTEP:10>"},
                                         CdCase{"back x",
                                                [](auto& m) {
                                                    // Back reads the same field as seconds and refuses
                                                    // the non-numeric "x".
                                                    m.option = CdDialogModel::kBack;
                                                    m.track = "x";
                                                },
                                                Refusal{"Invalid seconds specified.  Please correct.", 1}}));

// The fake knows one bitmap and maps it to the upper-case form that the wallpaper tokens carry.
// C:\x.bmp is not in the map, so it counts as missing.
FakePathChecks Bitmaps() {
    FakePathChecks p;
    p.files = {{"C:\\Windows\\Clouds.bmp", "C:\\WINDOWS\\CLOUDS.BMP"}};
    return p;
}

using SysCase = DialogCase<SystemControlsDialogModel>;
class SystemControlsDialog : public testing::TestWithParam<SysCase> {};
// Only this dialog needs path checks, for the wallpaper file.
TEST_P(SystemControlsDialog, OkGivesTokenOrRefusal) {
    const FakePathChecks paths = Bitmaps();
    Check(GetParam(), paths);
}
using S = SystemControlsDialogModel;
// A default model writes screen saver on, with no field set.
INSTANTIATE_TEST_SUITE_P(
    Cases, SystemControlsDialog,
    testing::Values(
        SysCase{"saver on", [](auto&) {}, "<SSON>"},
        SysCase{"saver off", [](auto& m) { m.option = S::kScreenOff; }, "<SSOFF>"},
        SysCase{"timer 60",
                [](auto& m) {
                    // Minutes run from 1 to 60: 60 passes and 0 is refused.
                    m.option = S::kScreenTimer;
                    m.number = "60";
                },
                "<SSTIME:60>"},
        SysCase{"timer 0",
                [](auto& m) {
                    m.option = S::kScreenTimer;
                    m.number = "0";
                },
                Refusal{"Invalid minutes specified.  Valid values or 1 to 60.  Please correct.", 1}},
        SysCase{"delay 3",
                [](auto& m) {
                    // Key delay takes 0 to 3 and writes a single digit.
                    m.option = S::kKeyDelay;
                    m.number = "3";
                },
                "<KEYDEL:3>"},
        SysCase{"delay 4",
                [](auto& m) {
                    // 4 is one past the key delay range.
                    m.option = S::kKeyDelay;
                    m.number = "4";
                },
                Refusal{"Invalid factor specified.  Valid values or 0 to 3.  0 = shortest delay.  Please correct.", 1}},
        SysCase{"speed 0",
                [](auto& m) {
                    // Key speed takes 0 to 31 and pads to two digits, so 0 is written as 00.
                    m.option = S::kKeySpeed;
                    m.number = "0";
                },
                "<KEYSPD:00>"},
        SysCase{"speed 31",
                [](auto& m) {
                    m.option = S::kKeySpeed;
                    m.number = "31";
                },
                "<KEYSPD:31>"},
        SysCase{"speed 32",
                [](auto& m) {
                    // 32 is one past the key speed range.
                    m.option = S::kKeySpeed;
                    m.number = "32";
                },
                Refusal{"Invalid factor specified.  Valid values or 0 to 31.  0 = slowest speed.  Please correct.", 1}},
        SysCase{"border 10",
                [](auto& m) {
                    // Border size takes 1 to 10.
                    m.option = S::kWinSize;
                    m.number = "10";
                },
                "<WBSIZE:10>"},
        SysCase{"border 11",
                [](auto& m) {
                    m.option = S::kWinSize;
                    m.number = "11";
                },
                Refusal{"Invalid value specified.  Valid values or 1 to 10.  Please correct.", 1}},
        SysCase{"tiled",
                [](auto& m) {
                    // Tiled is the default wallpaper style. The token carries the path in the form
                    // the path check reports, not as typed.
                    m.option = S::kDeskWall;
                    m.track = "C:\\Windows\\Clouds.bmp";
                },
                "<WALLT:C:\\WINDOWS\\CLOUDS.BMP>"},
        SysCase{"stretched",
                [](auto& m) {
                    m.option = S::kDeskWall;
                    // Stretch changes only the letter after WALL, from T to S.
                    m.wallpaper = S::kStretch;
                    m.track = "C:\\Windows\\Clouds.bmp";
                },
                "<WALLS:C:\\WINDOWS\\CLOUDS.BMP>"},
        SysCase{"missing bitmap",
                [](auto& m) {
                    // A missing bitmap is refused; its Refusal carries 2 rather than 1.
                    m.option = S::kDeskWall;
                    m.track = "C:\\x.bmp";
                },
                Refusal{"Specified bitmap file does not exist.  Please correct.", 2}},
        SysCase{"at 10,20",
                [](auto& m) {
                    m.option = S::kDeskWall;
                    // Position pads each coordinate to four digits and writes both before the
                    // path, so 10 and 20 become 0010,0020.
                    m.wallpaper = S::kPosition;
                    m.track = "C:\\Windows\\Clouds.bmp";
                    m.xPos = "10";
                    m.yPos = "20";
                },
                "<WALLP:0010,0020C:\\WINDOWS\\CLOUDS.BMP>"},
        SysCase{"bad y",
                [](auto& m) {
                    // The path and X pass, so the refusal names the non-numeric Y, with 4 in its
                    // Refusal.
                    m.option = S::kDeskWall;
                    m.wallpaper = S::kPosition;
                    m.track = "C:\\Windows\\Clouds.bmp";
                    m.xPos = "10";
                    m.yPos = "y";
                },
                Refusal{"Invalid Y Coordinate specified. Please correct.", 4}}));

using PrinterCase = DialogCase<PrinterDialogModel>;
class PrinterDialog : public testing::TestWithParam<PrinterCase> {};
TEST_P(PrinterDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
// The token takes the name at the selected index. Listed printers with no selection and an empty
// list are refused with the same message.
INSTANTIATE_TEST_SUITE_P(Cases, PrinterDialog,
                         testing::Values(PrinterCase{"chosen",
                                                     [](auto& m) {
                                                         // Index 1 selects Fax, the second name.
                                                         m.printers = {"HP LaserJet", "Fax"};
                                                         m.selected = 1;
                                                     },
                                                     "<DEFPRT:Fax>"},
                                         PrinterCase{"none", [](auto& m) { m.printers = {"HP LaserJet"}; },
                                                     Refusal{"No printer setting selected.", 1}},
                                         PrinterCase{"no printers", [](auto&) {},
                                                     Refusal{"No printer setting selected.", 1}}));

using ScreenCase = DialogCase<ScreenDialogModel>;
class ScreenDialog : public testing::TestWithParam<ScreenCase> {};
TEST_P(ScreenDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Cases, ScreenDialog,
                         testing::Values(ScreenCase{"first preset",
                                                    [](auto& m) {
                                                        // With three modes, Preset selects the first,
                                                        // written as the three-digit index 000. Without
                                                        // modes, Preset leaves OK with nothing to accept.
                                                        m.modes.resize(3);
                                                        m.Preset();
                                                    },
                                                    "<SCREEN:000>"},
                                         ScreenCase{"fifth",
                                                    [](auto& m) {
                                                        // The token holds the selected index, not the mode's
                                                        // text, so row 4 gives 004.
                                                        m.modes.resize(9);
                                                        m.selected = 4;
                                                    },
                                                    "<SCREEN:004>"},
                                         ScreenCase{"none", [](auto& m) { m.Preset(); },
                                                    Refusal{"No display setting selected.", 1}}));

TEST(ScreenDialog, ListsEachModeAsTheSystemGivesIt) {
    // Width and height are right-aligned to four places, and colours are 2 to the bit depth: 8
    // bits give 256 and 16 give 65536.
    EXPECT_EQ(ScreenDialogModel::ModeText({640, 480, 8, 60}), " 640 x  480 256 Colors  60 hertz");
    EXPECT_EQ(ScreenDialogModel::ModeText({1024, 768, 16, 75}), "1024 x  768 65536 Colors  75 hertz");
}

using DateCase = DialogCase<DateTimeDialogModel>;
class DateTimeDialog : public testing::TestWithParam<DateCase> {};
TEST_P(DateTimeDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
// A default model gives the first date format followed by braces. These hold Y, or N when suppress
// is set, then F, or P when past, then the days padded to three digits.
INSTANTIATE_TEST_SUITE_P(Cases, DateTimeDialog,
                         testing::Values(DateCase{"today", [](auto&) {}, "<MM/DD/YY{YF000}>"},
                                         DateCase{"yesterday",
                                                  [](auto& m) {
                                                      // One day in the past becomes P001.
                                                      m.format = 12;
                                                      m.days = "1";
                                                      m.past = true;
                                                  },
                                                  "<DD.MM.YYYY{YP001}>"},
                                         DateCase{"no zeros",
                                                  [](auto& m) {
                                                      // Suppressing zeros turns Y into N, and 30 days
                                                      // become 030. Days must stay within 0 to 999, so
                                                      // 1000 is refused.
                                                      m.format = 36;
                                                      m.suppress = true;
                                                      m.days = "30";
                                                  },
                                                  "<MMDDYYYY{NF030}>"},
                                         DateCase{"1000 days", [](auto& m) { m.days = "1000"; },
                                                  Refusal{"Days must be a number from 0 to 999.  Please correct.", 2}},
                                         DateCase{"time",
                                                  [](auto& m) {
                                                      // Time tokens keep only the suppress letter in their
                                                      // braces.
                                                      m.date = false;
                                                      m.format = 24;
                                                      m.suppress = true;
                                                  },
                                                  "<hh:mma{N}>"},
                                         DateCase{"no format",
                                                  [](auto& m) {
                                                      // Formats are numbered from 1, so 27 is one past the
                                                      // 26 time formats and counts as none selected.
                                                      m.date = false;
                                                      m.format = 27;
                                                  },
                                                  Refusal{"No format selected.", 1}}));

TEST(DateTimeDialog, ShowsEveryFormatWithItsSample) {
    DateTimeDialogModel model;
    // FormatRows joins each format name to its sample with two spaces and parentheses, with every
    // sample rendered for the same fixed moment.
    const auto dates = model.FormatRows();
    ASSERT_EQ(dates.size(), 51u);
    EXPECT_EQ(dates[0], "MM/DD/YY  (03/30/98)");
    EXPECT_EQ(dates[33], "Mmmmm DD, YYYY  (March 30, 1998)");
    EXPECT_EQ(dates[50], "Day of Week 4  (MONDAY)");
    // Turning date off switches the list to the 26 time formats.
    model.date = false;
    const auto times = model.FormatRows();
    ASSERT_EQ(times.size(), 26u);
    EXPECT_EQ(times[0], "hh:mm  (15:04)");
    EXPECT_EQ(times[14], "hh:mm:ss am  (3:04:23 pm)");
    EXPECT_EQ(times[20], "hh:mm:ss AM  (3:04:23 PM)");
    EXPECT_EQ(times[25], "hh,mma  (3,04p)");
}

// The wizard's format pages draw a name and its sample apart; they must be the dialog's.
TEST(DateTimeDialog, FormatSamplesAreTheDialogsRows) {
    struct Table {
        bool date;
        std::vector<FormatSample> samples;
        std::size_t count;
    };
    // Both sample tables must match the dialog's rows in count and order, and no sample may be
    // empty.
    for (const Table& t : {Table{true, DateFormatSamples(), 51u}, Table{false, TimeFormatSamples(), 26u}}) {
        DateTimeDialogModel model;
        model.date = t.date;
        const auto rows = model.FormatRows();
        ASSERT_EQ(t.samples.size(), t.count);
        ASSERT_EQ(rows.size(), t.count);
        for (std::size_t i = 0; i < t.count; ++i) {
            EXPECT_EQ(rows[i], t.samples[i].name + "  (" + t.samples[i].example + ")");
            EXPECT_FALSE(t.samples[i].example.empty()) << t.samples[i].name;
        }
    }
    EXPECT_EQ(DateFormatSamples()[29].name, "Mmm DD, YYYY");
    EXPECT_EQ(DateFormatSamples()[29].example, "Mar 30, 1998");
    EXPECT_EQ(TimeFormatSamples()[23].name, "hh:mma");
    EXPECT_EQ(TimeFormatSamples()[23].example, "3:04p");
}

// Preset and Remember keep the date choice and the time choice in separate Settings fields.
TEST(DateTimeDialog, RemembersTheLastChoiceApartForDatesAndTimes) {
    Settings settings{};
    DateTimeDialogModel date;
    // Zeroed settings preset the first format.
    date.Preset(settings);
    EXPECT_EQ(date.format, 1);
    date.format = 12;
    date.suppress = true;
    // Ok returns no refusal here, so the choice is complete before Remember stores it.
    ASSERT_FALSE(date.Ok());
    date.Remember(settings);
    DateTimeDialogModel time;
    time.date = false;
    // The stored date choice of format 12 with suppress must not reach the time dialog.
    time.Preset(settings);
    EXPECT_EQ(time.format, 1);
    EXPECT_FALSE(time.suppress);
    DateTimeDialogModel nextDate;
    nextDate.Preset(settings);
    EXPECT_EQ(nextDate.format, 12);
    EXPECT_TRUE(nextDate.suppress);
    settings.LastTimeFormat = 99;  // out of the list: the first format
    time.Preset(settings);
    EXPECT_EQ(time.format, 1);
}

using BoxCase = DialogCase<TextBoxDialogModel>;
class TextBoxDialog : public testing::TestWithParam<BoxCase> {};
TEST_P(TextBoxDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
// A ">" in the header or in the contents is refused with the same message, and only the second
// value of the Refusal differs, 1 or 2.
INSTANTIATE_TEST_SUITE_P(Cases, TextBoxDialog,
                         testing::Values(BoxCase{"box",
                                                 [](auto& m) {
                                                     // The header is wrapped in a HEAD tag ahead of the
                                                     // contents, and the CR LF break is kept as typed.
                                                     m.header = "Note";
                                                     m.contents = "Line one\r\nLine two";
                                                 },
                                                 "<TBOX:<HEAD:Note>Line one\r\nLine two>"},
                                         BoxCase{"header with >", [](auto& m) { m.header = "->"; },
                                                 Refusal{std::string(kNoGreaterThan), 1}},
                                         BoxCase{"body with >", [](auto& m) { m.contents = "a>b"; },
                                                 Refusal{std::string(kNoGreaterThan), 2}}));


using NetCase = DialogCase<NetworkDialogModel>;
class NetworkDialog : public testing::TestWithParam<NetCase> {};
TEST_P(NetworkDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
using N = NetworkDialogModel;
// Connect with an empty path is refused even when a name is set, with 2 in its Refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkDialog,
    testing::Values(NetCase{"connect",
                            [](auto& m) {
                                // Connect is the default option with drive X. The password passes
                                // through PasswordForToken, so "ab" appears as HI.
                                m.progPath = "\\\\srv\\share";
                                m.logName = "bob";
                                m.logPass = "ab";
                            },
                            "<NWC:<NAME:bob><PASS:HI>X:\\\\srv\\share>"},
                    NetCase{"permanent, status",
                            [](auto& m) {
                                // Each set flag adds a letter after NWC, P for makePerm and then S
                                // for dispStatus.
                                m.drive = 'Q';
                                m.makePerm = true;
                                m.dispStatus = true;
                                m.progPath = "\\\\s\\t";
                            },
                            "<NWCPS:<NAME:><PASS:>Q:\\\\s\\t>"},
                    NetCase{"toggle, default name",
                            [](auto& m) {
                                // With useDefault set, the typed name and password are left out of
                                // the token.
                                m.option = N::kToggle;
                                m.useDefault = true;
                                m.logName = "x";
                                m.logPass = "y";
                                m.progPath = "\\\\s\\t";
                            },
                            "<NWT:<NAME:><PASS:>X:\\\\s\\t>"},
                    NetCase{"disconnect forced",
                            [](auto& m) {
                                // Disconnect writes only the drive, with P from makePerm followed
                                // by F from forceDisc.
                                m.option = N::kDisconnect;
                                m.forceDisc = true;
                                m.makePerm = true;
                            },
                            "<NWDPF:X:>"},
                    NetCase{"no path", [](auto& m) { m.logName = "a"; },
                            Refusal{"No network path has been entered.  Please correct.", 2}},
                    // "W" becomes ">" through the transform; the field doubles it, so the token holds.
                    NetCase{"password with W",
                            [](auto& m) {
                                // The same password gives the same field here as in the dial-up
                                // token.
                                m.progPath = "\\\\s\\t";
                                m.logPass = "W";
                            },
                            "<NWC:<NAME:><PASS:>>>X:\\\\s\\t>"}));

using DialCase = DialogCase<DialUpDialogModel>;
class DialUpDialog : public testing::TestWithParam<DialCase> {};
TEST_P(DialUpDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Cases, DialUpDialog,
                         testing::Values(DialCase{"dial",
                                                  [](auto& m) {
                                                      // The token takes the phone book name at the
                                                      // selected index. Name and password are wrapped as
                                                      // in the network token.
                                                      m.phoneList = {"Home", "Work"};
                                                      m.selected = 1;
                                                      m.userName = "u";
                                                      m.password = "ab";
                                                  },
                                                  "<DIAL:<NAME:u><PASS:HI>Work>"},
                                         DialCase{"no entry", [](auto& m) { m.phoneList = {"Home"}; },
                                                  Refusal{"No phone book entry has been selected.", 1}},
                                         DialCase{"hang up", [](auto& m) { m.hangUp = true; }, "<HANG>"},
                                         DialCase{"password with W",
                                                  [](auto& m) {
                                                      // Hang up writes <HANG> alone, and a password of "W"
                                                      // is doubled in this token too.
                                                      m.phoneList = {"Home"};
                                                      m.selected = 0;
                                                      m.password = "W";
                                                  },
                                                  "<DIAL:<NAME:><PASS:>>>Home>"}));

// Token text and stored text map both ways through the transform: "ab" gives HI and HI gives "ab".
TEST(Passwords, StoredThroughTheTransformAndReadBackThroughIt) {
    EXPECT_EQ(PasswordForToken("ab"), "HI");
    EXPECT_EQ(TransformPassword("HI"), "ab");
    // These three bytes, including a zero byte, come back unchanged and keep their length of 3.
    EXPECT_EQ(PasswordForToken(std::string("\0\xC9\xFF", 3)), std::string("\0\xC9\xFF", 3));
    EXPECT_EQ(PasswordForToken("Wow"), EncodePasswordField("Wow"));
    // Each password, including ones with W and ">", is written by Ok into line and read back
    // unchanged by Load, in both dialogs.
    for (const char* password : {"secret", "Wonder", "WW", "a>W"}) {
        NetworkDialogModel model;
        model.progPath = "\\\\s\\t";
        model.logPass = password;
        ASSERT_FALSE(model.Ok()) << password;
        NetworkDialogModel again;
        again.Load(model.line);
        EXPECT_EQ(again.logPass, password);
        DialUpDialogModel dial;
        dial.phoneList = {"Home"};
        dial.selected = 0;
        dial.password = password;
        ASSERT_FALSE(dial.Ok()) << password;
        DialUpDialogModel dialAgain;
        // The list is filled before Load, which then sets selected to 0 for Home.
        dialAgain.phoneList = {"Home"};
        dialAgain.Load(dial.line);
        EXPECT_EQ(dialAgain.password, password);
        EXPECT_EQ(dialAgain.selected, 0);
    }
}

}  // namespace
