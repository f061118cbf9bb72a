// Which macro a hot key starts: on-top scope first, then "If Running" scope
// (brought to the front), then the last global, popup-menu or system macro.
#include "dispatch_fixture.h"

namespace {

// The hot key code every case looks up. A MacroSpec bound to another code is there to be ignored.
constexpr std::uint16_t kCode = 5;

// One table entry, by default active, not top-most-only, and bound to kCode.
struct MacroSpec {
    MacroKind kind;
    std::string scope;
    bool active = true;
    bool topMost = false;
    std::uint16_t code = kCode;
};

struct WindowSpec {
    std::string title, program;
};

// One precedence case. Macros are added in order, so their indices run 1, 2, and so on. `expected`
// is the index GetMacro should return, or 0 when none should match.
struct GetMacroCase {
    const char* name;
    std::vector<MacroSpec> macros;
    std::vector<WindowSpec> windows;  // Z order; the first is in front unless noForeground
    std::string topProgram;
    std::vector<std::string> running;
    int expected;
    std::string frontAfter;  // title of the foreground window afterwards; "" for none
    bool noForeground = false;
};

// Readable names in test listings instead of the bytes of the case.
[[maybe_unused]] void PrintTo(const GetMacroCase& c, std::ostream* os) { *os << c.name; }

const WindowSpec kNotepad{"Untitled - Notepad", "NOTEPAD.EXE"};
const WindowSpec kMail{"Inbox - Mail", "MAIL.EXE"};
const WindowSpec kWord{"Document1 - Word", "WINWORD.EXE"};
const WindowSpec kPause{"Pause (Ctrl+Alt+P)", "TAPWRT.EXE"};

// Rows give name, macros, windows, topProgram, running, expected and frontAfter, with noForeground
// last. For example, in IfRunningWindowMacroBroughtToFront the mail window is in front and notepad
// behind, so the Window macro (index 2) beats the Global and notepad ends up in front.
const GetMacroCase kCases[] = {
    {"WindowMacroOnTopBeatsGlobal",
     {{MacroKind::Global, ""}, {MacroKind::Window, "Notepad"}},
     {kNotepad, kMail},
     "NOTEPAD.EXE",
     {},
     2,
     kNotepad.title},
    {"IfRunningWindowMacroBroughtToFront",
     {{MacroKind::Global, ""}, {MacroKind::Window, "Notepad"}},
     {kMail, kNotepad},
     "MAIL.EXE",
     {},
     2,
     kNotepad.title},
    {"GlobalWhenTheWindowIsClosed",
     {{MacroKind::Global, ""}, {MacroKind::Window, "Notepad"}},
     {kMail},
     "MAIL.EXE",
     {},
     1,
     kMail.title},
    {"TopMostOnlyWindowMacroOnTopRuns",
     {{MacroKind::Global, ""}, {MacroKind::Window, "Notepad", true, true}},
     {kNotepad, kMail},
     "NOTEPAD.EXE",
     {},
     2,
     kNotepad.title},
    {"TopMostOnlyWindowMacroBehindLeavesItToGlobal",
     {{MacroKind::Global, ""}, {MacroKind::Window, "Notepad", true, true}},
     {kMail, kNotepad},
     "MAIL.EXE",
     {},
     1,
     kMail.title},
    {"DeactivatedGlobalNeverRuns",
     {{MacroKind::Global, "", false}, {MacroKind::Window, "Notepad", true, true}},
     {kMail, kNotepad},
     "MAIL.EXE",
     {},
     0,
     kMail.title},
    {"DeactivatedWindowMacroIsSkipped",
     {{MacroKind::Global, ""}, {MacroKind::Window, "Notepad", false}},
     {kNotepad},
     "NOTEPAD.EXE",
     {},
     1,
     kNotepad.title},
    {"SeveralGlobalsTheLastActiveOne",
     {{MacroKind::Global, ""}, {MacroKind::Global, ""}, {MacroKind::Global, "", false}},
     {kMail},
     "MAIL.EXE",
     {},
     2,
     kMail.title},
    {"PopupMenuAndSystemMacrosAreCandidatesToo",
     {{MacroKind::Global, ""}, {MacroKind::PopupMenu, ""}},
     {kMail},
     "MAIL.EXE",
     {},
     2,
     kMail.title},
    {"OtherHotKeysDoNotCount",
     {{MacroKind::Global, "", true, false, 6}, {MacroKind::Window, "Mail", true, false, 6}},
     {kMail},
     "MAIL.EXE",
     {},
     0,
     kMail.title},
    {"PauseWindowOnTopGivesNoOnTopMatch",
     {{MacroKind::Global, ""}, {MacroKind::Window, "Pause (", true, true}},
     {kPause, kMail},
     "TAPWRT.EXE",
     {},
     1,
     kPause.title},
    {"FirstOnTopMatchInRecordOrder",
     {{MacroKind::Window, "Note"}, {MacroKind::Window, "Notepad"}},
     {kNotepad},
     "NOTEPAD.EXE",
     {},
     1,
     kNotepad.title},
    {"ScopeComparedWithoutCase",
     {{MacroKind::Global, ""}, {MacroKind::Window, "NOTEPAD", true, true}},
     {kNotepad},
     "NOTEPAD.EXE",
     {},
     2,
     kNotepad.title},
    {"IfRunningMatchEndsTheScanBeforeLaterGlobals",
     {{MacroKind::Window, "Notepad"}, {MacroKind::Global, ""}},
     {kMail, kNotepad},
     "MAIL.EXE",
     {},
     1,
     kNotepad.title},
    {"ProgramMacroOnTopThroughTopProgram",
     {{MacroKind::Global, ""}, {MacroKind::Program, "winword"}},
     {kWord, kMail},
     "WINWORD.EXE",
     {"WINWORD.EXE", "MAIL.EXE"},
     2,
     kWord.title},
    {"IfRunningProgramBroughtToFront",
     {{MacroKind::Global, ""}, {MacroKind::Program, "winword"}},
     {kMail, kWord},
     "MAIL.EXE",
     {"MAIL.EXE", "WINWORD.EXE"},
     2,
     kWord.title},
    {"TopMostOnlyProgramBehindLeavesItToGlobal",
     {{MacroKind::Global, ""}, {MacroKind::Program, "winword", true, true}},
     {kMail, kWord},
     "MAIL.EXE",
     {"MAIL.EXE", "WINWORD.EXE"},
     1,
     kMail.title},
    {"ProgramNotRunningLeavesItToGlobal",
     {{MacroKind::Global, ""}, {MacroKind::Program, "winword"}},
     {kMail},
     "MAIL.EXE",
     {"MAIL.EXE"},
     1,
     kMail.title},
    {"NoForegroundWindowSkipsTheOnTopMatch",
     {{MacroKind::Global, ""}, {MacroKind::Window, "Notepad", true, true}},
     {kNotepad},
     "NOTEPAD.EXE",
     {},
     1,
     "",
     true},
};

// Each case runs on a fresh fixture, so macro indices restart at 1 every time.
class GetMacroTable : public DispatchTest, public ::testing::WithParamInterface<GetMacroCase> {};

TEST_P(GetMacroTable, ChoosesTheRecord) {
    const GetMacroCase& c = GetParam();
    // Nicknames are left empty, since the specs have none.
    for (const MacroSpec& m : c.macros) AddMacro(m.kind, m.code, m.scope, m.active, m.topMost);
    for (const WindowSpec& w : c.windows) OpenWindow(w.title, w.program);
    // A value of 0 means no foreground window. frontAfter is then compared with the title of
    // window 0, which the case expects to be empty.
    desk.foreground = c.noForeground ? 0 : desk.windows.front().id;
    // The top program and the running list are written straight into the table rather than
    // produced through OnForeground or UM_PROGRAMS.
    SetTopProgram(*table, c.topProgram);
    SetRunningPrograms(c.running);

    EXPECT_EQ(dispatcher->GetMacro(kCode), c.expected);
    // Checks the side effect: an If Running match brings its window to the front, and any other
    // result leaves the foreground as it was.
    EXPECT_EQ(desk.WindowTitle(desk.foreground), c.frontAfter);
}

// Names each instance after its case, so a failure shows as, for example,
// Precedence/GetMacroTable.ChoosesTheRecord/ScopeComparedWithoutCase.
INSTANTIATE_TEST_SUITE_P(Precedence, GetMacroTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DispatchTest, OnTopMatchMakesTheForegroundWindowTheTarget) {
    AddMacro(MacroKind::Window, kCode, "Notepad");
    const WindowId notepad = OpenWindow(kNotepad.title, kNotepad.program);
    desk.foreground = notepad;

    EXPECT_EQ(dispatcher->GetMacro(kCode), 1);
    EXPECT_EQ(dispatcher->TargetWindow(), notepad);
}

// Notepad is minimized and behind mail. The If Running match is expected to restore it and then
// focus it, in that order, and to make it the target.
TEST_F(DispatchTest, IfRunningWindowIsRestoredAndBecomesTheTarget) {
    AddMacro(MacroKind::Window, kCode, "Notepad");
    const WindowId mail = OpenWindow(kMail.title, kMail.program);
    const WindowId notepad = OpenWindow(kNotepad.title, kNotepad.program);
    desk.Find(notepad)->iconic = true;
    desk.foreground = mail;

    EXPECT_EQ(dispatcher->GetMacro(kCode), 1);
    EXPECT_EQ(dispatcher->TargetWindow(), notepad);
    EXPECT_EQ(desk.log,
              (std::vector<std::string>{"restore " + std::to_string(notepad), "focus " + std::to_string(notepad)}));
}

// A Global match does not touch TargetWindow, so the earlier value 77 survives.
TEST_F(DispatchTest, GlobalResultLeavesTheTargetAlone) {
    AddMacro(MacroKind::Global, kCode);
    dispatcher->SetTargetWindow(77);
    desk.foreground = OpenWindow(kMail.title, kMail.program);

    EXPECT_EQ(dispatcher->GetMacro(kCode), 1);
    EXPECT_EQ(dispatcher->TargetWindow(), 77u);
}

// Setting bit 0x8000 on the looked-up code still finds the macro bound to the plain code.
TEST_F(DispatchTest, CapsLockBitIsIgnoredByGetMacro) {
    AddMacro(MacroKind::Global, kCode);
    EXPECT_EQ(dispatcher->GetMacro(kCode | 0x8000), 1);
}

// BACKUP.EXE runs without a window. Its Program macro still beats the later Global, and with no
// window to raise, the foreground stays on the first window.
TEST_F(DispatchTest, ProgramRunningWithoutAWindowStillWinsTheScan) {
    AddMacro(MacroKind::Program, kCode, "backup");
    AddMacro(MacroKind::Global, kCode);
    desk.foreground = OpenWindow(kMail.title, kMail.program);
    desk.extraPrograms = {"BACKUP.EXE"};
    SetRunningPrograms({"MAIL.EXE", "BACKUP.EXE"});

    EXPECT_EQ(dispatcher->GetMacro(kCode), 1);
    EXPECT_EQ(desk.foreground, desk.windows.front().id);
}

// A count of 100000 is clamped to the table's size, so the scan still finds macro 1. A negative
// count yields an empty scan and 0.
TEST_F(DispatchTest, CorruptCountIsClampedToTheTable) {
    AddMacro(MacroKind::Global, kCode);
    table->Count = 100000;
    EXPECT_EQ(dispatcher->GetMacro(kCode), 1);
    table->Count = -3;
    EXPECT_EQ(dispatcher->GetMacro(kCode), 0);
}

}  // namespace
