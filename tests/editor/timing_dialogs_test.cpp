/*
 * Checks that each editor dialog model turns the fields a case fills in into one script token, or
 * refuses them with a message and a number. Each parameterised suite pairs a case name, a lambda
 * that fills in the model and the expected token string or Refusal, and the shared Check helper
 * runs each case. Cases set only the fields that differ from the model's defaults, so several
 * expected tokens also show what those defaults are. The last test walks every option of four
 * choice dialogs and checks that the token written by Ok() loads back to the same choice.
 */
#include <gtest/gtest.h>

#include "editor/dialog_case.h"

#include <functional>
#include <string>
#include <variant>

#include "editor/command_dialog.h"
#include "editor/line_conversion.h"
#include "editor/timing_dialogs.h"
#include "editor/window_dialogs.h"

namespace {

using DelayCase = DialogCase<DelayDialogModel>;
// The fixture carries no state of its own; the cases all come from the instantiation below and are
// handed to Check one at a time.
class DelayDialog : public testing::TestWithParam<DelayCase> {};
TEST_P(DelayDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
// Shared by every seconds-mode refusal below, so the zero bound and the upper bound of 60 report
// the same text.
const std::string kDelayRange = "Value must be greater than zero and no larger than 60.";
// Seconds mode writes the value with two integer and two decimal digits: " 1.5 " is trimmed and
// becomes 01.50, and ".25" becomes 00.25. Values are refused when they round to zero at two
// decimals (0.001), when they exceed 60 (60.01), or when they are written in exponent form (1e1,
// even though 10 would be in range).
INSTANTIATE_TEST_SUITE_P(
    Cases, DelayDialog,
    testing::Values(DelayCase{"60", [](auto& m) { m.seconds = "60"; }, "<DELAY:60.00>"},
                    DelayCase{"1.5", [](auto& m) { m.seconds = " 1.5 "; }, "<DELAY:01.50>"},
                    DelayCase{".25", [](auto& m) { m.seconds = ".25"; }, "<DELAY:00.25>"},
                    DelayCase{"60.01", [](auto& m) { m.seconds = "60.01"; }, Refusal{kDelayRange, 1}},
                    DelayCase{"0", [](auto& m) { m.seconds = "0"; }, Refusal{kDelayRange, 1}},
                    DelayCase{"rounds to zero", [](auto& m) { m.seconds = "0.001"; }, Refusal{kDelayRange, 1}},
                    DelayCase{"letters", [](auto& m) { m.seconds = "1e1"; }, Refusal{kDelayRange, 1}},
                    DelayCase{"9999 ms",
                              [](auto& m) {
                                  // Milliseconds mode reuses the seconds field as a whole count
                                  // and writes it with four digits; 9999 is the largest value
                                  // these cases accept.
                                  m.milliseconds = true;
                                  m.seconds = "9999";
                              },
                              "<MSD:9999>"},
                    DelayCase{"5 ms",
                              [](auto& m) {
                                  // 5 is zero-padded to 0005.
                                  m.milliseconds = true;
                                  m.seconds = "5";
                              },
                              "<MSD:0005>"},
                    DelayCase{"10000 ms",
                              [](auto& m) {
                                  // 10000 is the first value refused on the high side.
                                  m.milliseconds = true;
                                  m.seconds = "10000";
                              },
                              Refusal{"Value must be less than 9999.", 1}},
                    DelayCase{"0 ms",
                              [](auto& m) {
                                  // Zero is refused in milliseconds mode too, with a shorter
                                  // message than in seconds mode.
                                  m.milliseconds = true;
                                  m.seconds = "0";
                              },
                              Refusal{"Value must be greater than zero.", 1}},
                    DelayCase{"1.5 ms",
                              [](auto& m) {
                                  // A fractional count is refused, and it gets the same message as
                                  // zero.
                                  m.milliseconds = true;
                                  m.seconds = "1.5";
                              },
                              Refusal{"Value must be greater than zero.", 1}}));

using SpeedCase = DialogCase<SpeedDialogModel>;
class SpeedDialog : public testing::TestWithParam<SpeedCase> {};
TEST_P(SpeedDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
// With no option set the model writes a keystroke speed, so the keys option is the default; counts
// are written in four digits, and zero is accepted while negatives are refused.
INSTANTIATE_TEST_SUITE_P(Cases, SpeedDialog,
                         testing::Values(SpeedCase{"keys 50", [](auto& m) { m.count = "50"; }, "<SPKEY:0050>"},
                                         SpeedCase{"mouse 0",
                                                   [](auto& m) {
                                                       // Mouse speed uses the same four-digit count, and 0
                                                       // is accepted here as well.
                                                       m.option = SpeedDialogModel::kMouse;
                                                       m.count = "0";
                                                   },
                                                   "<SPMSE:0000>"},
                                         SpeedCase{"keys -1", [](auto& m) { m.count = "-1"; },
                                                   Refusal{"Value must be zero or greater.", 1}},
                                         SpeedCase{"factor 0.5",
                                                   [](auto& m) {
                                                       // Macro speed is a factor written like a delay in
                                                       // seconds, with two digits on each side of the
                                                       // point: 0.5 becomes 00.50.
                                                       m.option = SpeedDialogModel::kMacro;
                                                       m.count = "0.5";
                                                   },
                                                   "<SPEED:00.50>"},
                                         SpeedCase{"factor 99.99",
                                                   [](auto& m) {
                                                       // 99.99 is the largest factor that fits the format,
                                                       // and it is accepted.
                                                       m.option = SpeedDialogModel::kMacro;
                                                       m.count = "99.99";
                                                   },
                                                   "<SPEED:99.99>"},
                                         SpeedCase{"factor 100",
                                                   [](auto& m) {
                                                       // 100 itself is refused, so the upper bound is
                                                       // strict.
                                                       m.option = SpeedDialogModel::kMacro;
                                                       m.count = "100";
                                                   },
                                                   Refusal{"Value must be less than 100.", 1}},
                                         SpeedCase{"factor -2",
                                                   [](auto& m) {
                                                       // Negative factors get the same message as negative
                                                       // key counts.
                                                       m.option = SpeedDialogModel::kMacro;
                                                       m.count = "-2";
                                                   },
                                                   Refusal{"Value must be zero or greater.", 1}}));

using RepeatCase = DialogCase<RepeatDialogModel>;
class RepeatDialog : public testing::TestWithParam<RepeatCase> {};
TEST_P(RepeatDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
// The default option writes a repeat token with the count in four digits and start and step in
// six. Because "10 times" sets only the count, start and step both default to 1. In these cases
// the Refusal number follows the field at fault: 1 for count, 2 for start and 3 for step.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatDialog,
    testing::Values(RepeatCase{"10 times", [](auto& m) { m.count = "10"; }, "<REP:0010:000001:000001>"},
                    RepeatCase{"counter start",
                               [](auto& m) {
                                   // 3 repeats counting from 5 in steps of 2 give
                                   // 0003:000005:000002.
                                   m.count = "3";
                                   m.start = "5";
                                   m.step = "2";
                               },
                               "<REP:0003:000005:000002>"},
                    RepeatCase{"zero", [](auto& m) { m.count = "0"; }, Refusal{"Value must be greater than zero.", 1}},
                    RepeatCase{"bad start",
                               [](auto& m) {
                                   // A non-numeric start is refused even though the count is
                                   // valid.
                                   m.count = "2";
                                   m.start = "x";
                               },
                               Refusal{"Invalid start counter specified.  Please Correct.", 2}},
                    RepeatCase{"negative start",
                               [](auto& m) {
                                   // A negative start is refused with the same message as a
                                   // non-numeric one.
                                   m.count = "2";
                                   m.start = "-5";
                               },
                               Refusal{"Invalid start counter specified.  Please Correct.", 2}},
                    RepeatCase{"bad step",
                               [](auto& m) {
                                   // An empty step is refused rather than falling back to the
                                   // default of 1.
                                   m.count = "2";
                                   m.step = "";
                               },
                               Refusal{"Invalid step counter specified.  Please Correct.", 3}},
                    RepeatCase{"prompt",
                               [](auto& m) {
                                   // The prompt option ignores the count, so the non-numeric "x"
                                   // causes no refusal.
                                   m.option = RepeatDialogModel::kPromptRepeat;
                                   m.count = "x";
                               },
                               "<PROMPTREP>"},
                    RepeatCase{"end", [](auto& m) { m.option = RepeatDialogModel::kEndRepeat; }, "<ENDREP>"},
                    RepeatCase{"width 3",
                               [](auto& m) {
                                   // The counter option reads the count as a width; 3 gives three
                                   // I's.
                                   m.option = RepeatDialogModel::kCounter;
                                   m.count = "3";
                               },
                               "<III>"},
                    RepeatCase{"width 5",
                               [](auto& m) {
                                   // Widths outside 1 to 4 are refused, and 5 is the first one
                                   // above that range.
                                   m.option = RepeatDialogModel::kCounter;
                                   m.count = "5";
                               },
                               Refusal{"Width must be between 1 and 4.", 1}}));

using PauseCase = DialogCase<PauseDialogModel>;
class PauseDialog : public testing::TestWithParam<PauseCase> {};
TEST_P(PauseDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
// Basic pause writes a bare token and ignores the coordinate fields, so "x" in top is not refused.
// Refusal numbers here are 1 for top, 2 for left and 3 for the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, PauseDialog,
    testing::Values(PauseCase{"basic", [](auto& m) { m.top = "x"; }, "<PAUSE>"},
                    PauseCase{"complex",
                              [](auto& m) {
                                  // Complex pause writes top and left with three digits each, then
                                  // puts the trimmed message straight after them: 10, 5 and " Go
                                  // on? " give 010,005Go on?.
                                  m.complex = true;
                                  m.top = "10";
                                  m.left = "5";
                                  m.message = " Go on? ";
                              },
                              "<PAUSE:010,005Go on?>"},
                    PauseCase{"bad top",
                              [](auto& m) {
                                  m.complex = true;
                                  // A negative top coordinate is refused.
                                  m.top = "-1";
                                  m.left = "5";
                              },
                              Refusal{"Invalid Top Window Coordinate entered.  Please correct.", 1}},
                    PauseCase{"bad left",
                              [](auto& m) {
                                  m.complex = true;
                                  m.top = "1";
                                  // Letters in left are refused with number 2.
                                  m.left = "a";
                              },
                              Refusal{"Invalid Left Window Coordinate entered.  Please correct.", 2}},
                    PauseCase{"message with >",
                              [](auto& m) {
                                  m.complex = true;
                                  m.top = "1";
                                  m.left = "2";
                                  // A '>' anywhere in the message is refused with the shared
                                  // kNoGreaterThan text.
                                  m.message = "a>b";
                              },
                              Refusal{std::string(kNoGreaterThan), 3}}));

using RemarkCase = DialogCase<RemarkDialogModel>;
class RemarkDialog : public testing::TestWithParam<RemarkCase> {};
TEST_P(RemarkDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
// Remarks are trimmed and written after REM:. An empty remark is accepted and gives <REM:>, while
// any '>' is refused.
INSTANTIATE_TEST_SUITE_P(Cases, RemarkDialog,
                         testing::Values(RemarkCase{"remark", [](auto& m) { m.comments = " check the total "; },
                                                    "<REM:check the total>"},
                                         RemarkCase{"empty", [](auto& m) { m.comments = ""; }, "<REM:>"},
                                         RemarkCase{"with >", [](auto& m) { m.comments = "a > b"; },
                                                    Refusal{std::string(kNoGreaterThan), 1}}));

using SizeCase = DialogCase<SizeDialogModel>;
class SizeDialog : public testing::TestWithParam<SizeCase> {};
TEST_P(SizeDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
// Size mode needs a width of at least 10 and a height of at least 30; the values 9 and 29 are each
// one below.
const std::string kBadWidth = "Invalid width specified.  Width must be 10 or greater.  Please correct.";
// Without position set the model resizes, writing width and height in four digits and putting the
// title straight after them: 10, 30 and Notepad give <WSIZE:0010,0030Notepad>. Numbers here are 1
// for the title, 2 for the first value and 3 for the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, SizeDialog,
    testing::Values(SizeCase{"10 by 30",
                             [](auto& m) {
                                 m.window.winTitle = "Notepad";
                                 m.first = "10";
                                 m.second = "30";
                             },
                             "<WSIZE:0010,0030Notepad>"},
                    SizeCase{"width 9",
                             [](auto& m) {
                                 m.window.winTitle = "Notepad";
                                 m.first = "9";
                                 m.second = "30";
                             },
                             Refusal{kBadWidth, 2}},
                    SizeCase{"height 29",
                             [](auto& m) {
                                 // Only the height is out of range here, so the refusal carries
                                 // number 3.
                                 m.window.winTitle = "N";
                                 m.first = "10";
                                 m.second = "29";
                             },
                             Refusal{"Invalid height specified.  Height must be 30 or greater.  Please correct.", 3}},
                    SizeCase{"no title",
                             [](auto& m) {
                                 // Valid sizes do not save a case that has neither a title nor the
                                 // current-window flag.
                                 m.first = "10";
                                 m.second = "30";
                             },
                             Refusal{"No Window title specified.  Please correct", 1}},
                    SizeCase{"title with >",
                             [](auto& m) {
                                 // The title is held to the same '>' rule as free text.
                                 m.window.winTitle = "a>b";
                                 m.first = "10";
                                 m.second = "30";
                             },
                             Refusal{std::string(kNoGreaterThan), 1}},
                    SizeCase{"current at -5,0",
                             [](auto& m) {
                                 // Position mode with the current window writes the quoted word
                                 // CURRENT in place of a title. Each coordinate takes five
                                 // characters with the sign in the first: -5 becomes -0005 and 0
                                 // becomes 00000.
                                 m.position = true;
                                 m.window.currentWindow = true;
                                 m.first = "-5";
                                 m.second = "0";
                             },
                             "<WPOS2:-0005,00000\"CURRENT\">"},
                    SizeCase{"bad left",
                             [](auto& m) {
                                 m.position = true;
                                 m.window.currentWindow = true;
                                 // A non-numeric left is refused, while a negative left such as -5
                                 // above is accepted.
                                 m.first = "x";
                                 m.second = "0";
                             },
                             Refusal{"Invalid left position specified.  Please correct.", 2}},
                    SizeCase{"negative top",
                             [](auto& m) {
                                 m.position = true;
                                 m.window.currentWindow = true;
                                 m.first = "1";
                                 // Unlike left, a negative top is refused.
                                 m.second = "-1";
                             },
                             Refusal{"Invalid top position specified.  Please correct.", 3}}));

using ControlCase = DialogCase<WindowControlDialogModel>;
class WindowControlDialog : public testing::TestWithParam<ControlCase> {};
TEST_P(WindowControlDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
// The default option maximizes. The current-window flag writes "CURRENT" in quotes, while a title
// is written trimmed and unquoted, as " x " becomes x in the hide case.
INSTANTIATE_TEST_SUITE_P(Cases, WindowControlDialog,
                         testing::Values(ControlCase{"maximize current", [](auto& m) { m.window.currentWindow = true; },
                                                     "<WMAX:\"CURRENT\">"},
                                         ControlCase{"shut down",
                                                     [](auto& m) {
                                                         // Shut down writes WSHUT followed by the title as
                                                         // given: Calc.
                                                         m.option = WindowControlDialogModel::kShutDown;
                                                         m.window.winTitle = "Calc";
                                                     },
                                                     "<WSHUT:Calc>"},
                                         ControlCase{"hide",
                                                     [](auto& m) {
                                                         m.option = WindowControlDialogModel::kHide;
                                                         m.window.winTitle = " x ";
                                                     },
                                                     "<WHIDE:x>"},
                                         ControlCase{"no title", [](auto&) {},
                                                     Refusal{"No Window title specified.  Please correct", 1}}));

using WaitCase = DialogCase<WaitDialogModel>;
class WaitDialog : public testing::TestWithParam<WaitCase> {};
TEST_P(WaitDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
// By default the dialog waits for a window with no time limit, written as minutes 000. Refusal
// numbers follow the field: 1 for minutes, 2 for window title, 3 for program name, 4 for text, 5
// for key, and 6 and 7 for the minutes and seconds of a timed wait.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaitDialog,
    testing::Values(WaitCase{"indefinitely", [](auto& m) { m.winTitle = "Notepad"; }, "<WAITWIN:000:Notepad>"},
                    WaitCase{"5 minutes",
                             [](auto& m) {
                                 // Turning off the indefinite wait makes the minutes count,
                                 // written in three digits: 5 gives 005.
                                 m.waitIndefinitely = false;
                                 m.waitMin = "5";
                                 m.winTitle = "N";
                             },
                             "<WAITWIN:005:N>"},
                    WaitCase{"0 minutes",
                             [](auto& m) {
                                 m.waitIndefinitely = false;
                                 // A limited wait of zero minutes is refused; 000 appears only
                                 // through the indefinite default.
                                 m.waitMin = "0";
                                 m.winTitle = "N";
                             },
                             Refusal{"Value must be greater than zero.", 1}},
                    WaitCase{"no title", [](auto&) {}, Refusal{"No entry made for Window Title.  Please correct.", 2}},
                    WaitCase{"lose focus",
                             [](auto& m) {
                                 // Waiting for a window to lose focus uses the same
                                 // minutes-and-title shape as waiting for a window.
                                 m.option = WaitDialogModel::kWaitLose;
                                 m.winTitle = "a";
                             },
                             "<WAITWLF:000:a>"},
                    WaitCase{"program",
                             [](auto& m) {
                                 m.option = WaitDialogModel::kWaitProg;
                                 // Program waits take the program name in place of a title and
                                 // refuse an empty one.
                                 m.progName = "NOTEPAD.EXE";
                             },
                             "<WAITPROG:000:NOTEPAD.EXE>"},
                    WaitCase{"no program", [](auto& m) { m.option = WaitDialogModel::kWaitProg; },
                             Refusal{"No entry made for program name.  Please correct.", 3}},
                    WaitCase{"text any case",
                             [](auto& m) {
                                 m.option = WaitDialogModel::kWaitText;
                                 // Text waits end their tag in N unless caseSensitive is set, and
                                 // then in Y.
                                 m.theText = "ok";
                             },
                             "<WAITTXTN:000:ok>"},
                    WaitCase{"text exact",
                             [](auto& m) {
                                 m.option = WaitDialogModel::kWaitText;
                                 m.theText = "ok";
                                 m.caseSensitive = true;
                             },
                             "<WAITTXTY:000:ok>"},
                    WaitCase{"no text", [](auto& m) { m.option = WaitDialogModel::kWaitText; },
                             Refusal{"No text entered.  Please correct.", 4}},
                    WaitCase{"text with >",
                             [](auto& m) {
                                 m.option = WaitDialogModel::kWaitText;
                                 // A '>' anywhere in the text is refused, here as the last
                                 // character.
                                 m.theText = "->";
                             },
                             Refusal{std::string(kNoGreaterThan), 4}},
                    WaitCase{"key F1",
                             [](auto& m) {
                                 m.option = WaitDialogModel::kWaitKey;
                                 // The key is stored as an index and written in two digits: 36
                                 // gives 36.
                                 m.theKey = 36;
                             },
                             "<WAITKEY:000:36>"},
                    WaitCase{"key A",
                             [](auto& m) {
                                 m.option = WaitDialogModel::kWaitKey;
                                 // Index 0 is accepted and padded to 00.
                                 m.theKey = 0;
                             },
                             "<WAITKEY:000:00>"},
                    WaitCase{"no key", [](auto& m) { m.option = WaitDialogModel::kWaitKey; },
                             Refusal{"No key selected.  Please correct.", 5}},
                    WaitCase{"left click", [](auto& m) { m.option = WaitDialogModel::kWaitLeft; }, "<WAITLM:000>"},
                    WaitCase{"middle 2",
                             [](auto& m) {
                                 m.option = WaitDialogModel::kWaitMiddle;
                                 // Mouse-button waits write only the minutes, with no title: 2
                                 // gives WAITMM:002.
                                 m.waitIndefinitely = false;
                                 m.waitMin = "2";
                             },
                             "<WAITMM:002>"},
                    WaitCase{"playback", [](auto& m) { m.option = WaitDialogModel::kWaitPlayBack; }, "<WAITPB>"},
                    WaitCase{"1 min 30",
                             [](auto& m) {
                                 // Timed waits become a total in seconds written with eight
                                 // digits: 1 minute and 30 seconds is 60 + 30 = 90, giving
                                 // 00000090. With neither field set, the defaults total 600
                                 // seconds.
                                 m.option = WaitDialogModel::kWaitTime;
                                 m.minutes = "1";
                                 m.seconds = "30";
                             },
                             "<WAITTIME:00000090>"},
                    WaitCase{"default elapse", [](auto& m) { m.option = WaitDialogModel::kWaitTime; },
                             "<WAITTIME:00000600>"},
                    WaitCase{"60 seconds",
                             [](auto& m) {
                                 m.option = WaitDialogModel::kWaitTime;
                                 m.minutes = "1";
                                 // Seconds must stay below 60; 60 is refused with number 7 instead
                                 // of being carried into the minutes.
                                 m.seconds = "60";
                             },
                             Refusal{"Invalid Seconds specified.", 7}},
                    WaitCase{"negative minutes",
                             [](auto& m) {
                                 m.option = WaitDialogModel::kWaitTime;
                                 // Negative minutes are refused with number 6.
                                 m.minutes = "-1";
                             },
                             Refusal{"Invalid Minutes specified.", 6}}));

using MouseCase = DialogCase<MouseDialogModel>;
class MouseDialog : public testing::TestWithParam<MouseCase> {};
TEST_P(MouseDialog, OkGivesTokenOrRefusal) { Check(GetParam()); }
// A click option writes the chosen button text unchanged as the token. Move coordinates take five
// characters with the sign in the first, as -12 gives -0012 and 7 gives 00007. Refusal numbers are
// 1 for X, 2 for Y and 3 for wheel clicks.
INSTANTIATE_TEST_SUITE_P(
    Cases, MouseDialog,
    testing::Values(MouseCase{"right double click", [](auto& m) { m.button = "<RDCLK>"; }, "<RDCLK>"},
                    MouseCase{"screen -12? no",
                              [](auto& m) {
                                  // Move with no target set uses the default target, which refuses
                                  // a negative X that the position target accepts below.
                                  m.option = MouseDialogModel::kMove;
                                  m.xPos = "-12";
                                  m.yPos = "7";
                              },
                              Refusal{"Invalid X Position specified.  Please correct.", 1}},
                    MouseCase{"position -12,7",
                              [](auto& m) {
                                  m.option = MouseDialogModel::kMove;
                                  m.target = MouseDialogModel::kToPosition;
                                  m.xPos = "-12";
                                  m.yPos = "7";
                              },
                              "<MMP:-0012,00007>"},
                    MouseCase{"window 30000",
                              [](auto& m) {
                                  m.option = MouseDialogModel::kMove;
                                  m.target = MouseDialogModel::kToWindow;
                                  // 30000 is accepted as a window-relative X.
                                  m.xPos = "30000";
                                  m.yPos = "1";
                              },
                              "<MMW:30000,00001>"},
                    MouseCase{"y 30001",
                              [](auto& m) {
                                  m.option = MouseDialogModel::kMove;
                                  m.xPos = "1";
                                  // 30001 is refused as Y under the default target.
                                  m.yPos = "30001";
                              },
                              Refusal{"Invalid Y Position specified.  Please correct.", 2}},
                    MouseCase{"caret",
                              [](auto& m) {
                                  m.option = MouseDialogModel::kMove;
                                  // The caret target takes no coordinates and writes <MMC>.
                                  m.target = MouseDialogModel::kToCaret;
                              },
                              "<MMC>"},
                    MouseCase{"wheel 3",
                              [](auto& m) {
                                  m.option = MouseDialogModel::kWheelForward;
                                  // Wheel counts are written in three digits, so 3 becomes 003;
                                  // zero clicks are refused in either direction.
                                  m.numClicks = "3";
                              },
                              "<WFW:003>"},
                    MouseCase{"wheel 0",
                              [](auto& m) {
                                  m.option = MouseDialogModel::kWheelBackward;
                                  m.numClicks = "0";
                              },
                              Refusal{"Invalid number of wheel clicks specified.  Please correct.", 3}}));

// Round trip for every option of four choice dialogs: choosing option i must make Ok() write that
// option's token, and loading the written line into a copy whose choice is reset to -1 must select
// i again.
TEST(ChoiceDialogs, EveryOptionWritesItsTokenAndIsFoundAgainFromItsLine) {
    // model is taken by value, so each dialog starts from what its factory function returns, and
    // the choice changes below never carry over to the next dialog.
    for (ChoiceDialogModel model : {KeysUpOrDownDialog(), DesktopDialog(), RebootDialog(), SpeakerDialog()}) {
        for (std::size_t i = 0; i < model.options.size(); ++i) {
            model.choice = static_cast<int>(i);
            // A false return from Ok() is what this test takes as acceptance; the token is
            // streamed into the message so a failure names the option.
            ASSERT_FALSE(model.Ok()) << model.options[i].token;
            EXPECT_EQ(model.result, model.options[i].token);
            // The copy keeps the options and the line; resetting choice to -1 first means a
            // matching choice can only have come from Load.
            ChoiceDialogModel again = model;
            again.choice = -1;
            again.Load(model.line);
            EXPECT_EQ(again.choice, static_cast<int>(i));
        }
    }
    // Spot checks of the desktop dialog's option table: its size of 25, the caption at index 11,
    // the last token, and the token written for choice 10.
    ChoiceDialogModel desktop = DesktopDialog();
    ASSERT_EQ(desktop.options.size(), 25u);
    EXPECT_EQ(desktop.options[11].caption, "Control Panel");
    EXPECT_EQ(desktop.options[24].token, "<EXPUD>");
    desktop.choice = 10;
    ASSERT_FALSE(desktop.Ok());
    EXPECT_EQ(desktop.result, "<RUNRP>");
}

}  // namespace
