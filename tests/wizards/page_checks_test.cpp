/*
 * Checks CheckPage, the check run when a wizard page is left. Each case builds values with
 * DefaultValues for a wizard kind, changes a few of them, and passes them with a CheckContext
 * holding fake files, fake message boxes, hot key usage, the test date and the popup menus.
 * CheckPage returns no refusal when the page passes. Otherwise it returns the message to show and
 * the field to focus. It may also change the values it was given, which the hot key conflict test
 * reads back. Most cases sit in one table, and the conflict and menu rules get their own tests.
 */
#include "wizards/page_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "fakes/fake_message_boxes.h"
#include "wizard_fakes.h"

namespace {

// One table row: the wizard kind, the page number, the changes made to the defaults, and the
// expected refusal. When message is empty, field is not checked.
struct CheckCase {
    const char* name;
    int kind;
    int page;
    std::function<void(WizardValues&)> set;
    std::string message;  // "" when the page passes
    WizField field = WizField::None;
};

class PageChecks : public ::testing::Test {
protected:
    FakeWizardFiles files;
    FakeMessageBoxes boxes;
    HotKeyUsage usage;

    // Copies the values back through out after the check, because CheckPage can change them, for
    // example by narrowing the scope. The menus list fills the popup menu choices that the
    // menu-record check looks up.
    std::optional<Refusal> Check(int kind, int page, const std::function<void(WizardValues&)>& set,
                                 WizardValues* out = nullptr, std::vector<MenuChoice> menus = {}) {
        WizardValues v = DefaultValues(kind, TestToday());
        set(v);
        CheckContext c{files, boxes, usage, TestToday(), std::move(menus)};
        auto result = CheckPage(page, v, c);
        if (out) *out = v;
        return result;
    }

    // Only these two files and this folder exist for the fake file checks. Every other path, such
    // as "C:\nope.txt" or "x.wav", counts as missing.
    void SetUp() override {
        files.shortForms["C:\\Docs\\a long name.txt"] = "C:\\DOCS\\ALONGN~1.TXT";
        files.shortForms["C:\\Windows\\chimes.wav"] = "C:\\WINDOWS\\CHIMES.WAV";
        files.folders.insert("C:\\Temp");
    }
};

TEST_F(PageChecks, EachPageRefusesWithItsMessageAndField) {
    const std::vector<CheckCase> cases = {
        {"no hot key", 1, 3, [](WizardValues&) {}, "A hot key has not been selected. Please select one.",
         WizField::HotKeyList},
        {"hot key", 1, 3, [](WizardValues& v) { v.hotKeyCode = 5; }, ""},
        {"blank TypeKey", 1, 3,
         [](WizardValues& v) {
             v.activation = Activation::TypeKey;
             v.typeKeyName = "   ";
         },
         "A TypeKey name has not been entered. Please enter one.", WizField::TypeKeyName},
        {"bad schedule hour", 1, 3,
         [](WizardValues& v) {
             v.activation = Activation::Timed;
             // Schedule fields are reported as 100 plus their ScheduleField value. An hour of 13
             // is refused, which suggests the hour is read on a 12-hour clock.
             v.schedule.hour = "13";
         },
         "Invalid hour specified.", static_cast<WizField>(100 + static_cast<int>(ScheduleField::Hour))},
        {"at startup needs nothing", 1, 3,
         [](WizardValues& v) {
             v.activation = Activation::Timed;
             // With an at-startup schedule, the time is not checked, so the bad hour "x" still
             // passes.
             v.schedule.kind = SchedKind::AtStartup;
             v.schedule.hour = "x";
         },
         ""},
        {"no window title", 1, 8,
         [](WizardValues& v) {
             v.scope = Scope::Window;
             v.scopeTitle = " ";
         },
         "No window title name has been entered. Please enter one.", WizField::ScopeTitle},
        {"no typed program", 1, 8,
         [](WizardValues& v) {
             v.scope = Scope::Program;
             // The default is to pick the program from the list, so the next case refuses for the
             // list field and this one for the typed program name.
             v.programFromList = false;
         },
         "No program name has been entered. Please enter one.", WizField::ProgramExe},
        {"no listed program", 1, 8, [](WizardValues& v) { v.scope = Scope::Program; },
         "A program has not been selected. Please select one.", WizField::ProgramList},
        {"no activation title", 1, 37, [](WizardValues& v) { v.activation = Activation::WindowTitle; },
         "No window title name has been entered. Please enter one.", WizField::ActivationTitle},
        {"no menu chosen", 1, 9, [](WizardValues& v) { v.addToMenu = true; },
         "No popup macro has been selected. Please select one.", WizField::MenuList},
        {"no nickname", 1, 10, [](WizardValues& v) { v.nickname = "  "; }, "No nickname has been entered.",
         WizField::Nickname},
        {"nickname in MACDEL", 10, 10,
         [](WizardValues& v) {
             v.nickname = "a>b";
             // A '>' in the nickname is refused only when flag is set. The case after this one,
             // with flag unset, passes with the same nickname.
             v.flag = true;
         },
         wizard_text::kNicknameInToken, WizField::Nickname},
        {"nickname kept out of tokens is free", 10, 10, [](WizardValues& v) { v.nickname = "a>b"; }, ""},
        {"no text", 1, 14, [](WizardValues&) {}, "No text has been entered.", WizField::Text},
        {"missing paste file", 2, 12,
         [](WizardValues& v) {
             v.choice = 1;
             v.path = "C:\\nope.txt";
         },
         "Specified file does not exist.  Please correct.", WizField::Path},
        {"paste file", 2, 12,
         [](WizardValues& v) {
             v.choice = 1;
             // The path is trimmed before the file lookup, so its outer spaces do not make it
             // count as missing.
             v.path = " C:\\Docs\\a long name.txt ";
         },
         ""},
        {"missing folder", 4, 31,
         [](WizardValues& v) {
             v.flag = true;
             v.folder = "C:\\Nope";
         },
         "Specified folder does not exist.  Please correct.", WizField::Folder},
        {"folder with backslash", 4, 31,
         [](WizardValues& v) {
             v.flag = true;
             // A trailing backslash does not stop the folder from matching "C:\Temp".
             v.folder = "C:\\Temp\\";
         },
         ""},
        {"title with >", 4, 33, [](WizardValues& v) { v.title = "a>b"; }, wizard_text::kTitleInToken, WizField::Title},
        {"no document", 4, 34, [](WizardValues& v) { v.choice = 1; },
         "A file name has not been entered. Please correct.", WizField::Document},
        {"no FTP", 5, 22, [](WizardValues& v) { v.choice = 1; }, "No FTP URL has been entered. Please enter one.",
         WizField::Path},
        {"no date format", 6, 18, [](WizardValues&) {}, "No date format has been selected. Please select one.",
         WizField::DateList},
        {"bad days", 6, 20,
         [](WizardValues& v) {
             v.choice2 = 4;
             v.number1 = "-1";
         },
         "Invalid days specified. Please correct.", WizField::Number1},
        {"no network path", 8, 6, [](WizardValues&) {}, "A network drive has not been entered.", WizField::Path},
        {"disconnect needs no path", 8, 6, [](WizardValues& v) { v.choice = 1; }, ""},
        {"no logon", 8, 29, [](WizardValues& v) { v.defaultLogon = false; },
         "No logon name has been entered. Please correct.", WizField::LogonName},
        {"no password", 8, 29,
         [](WizardValues& v) {
             v.defaultLogon = false;
             v.logonName = "me";
         },
         "No password has been entered. Please correct.", WizField::Password},
        {"reminder text with >", 10, 26, [](WizardValues& v) { v.text = "a>b"; }, wizard_text::kTextInToken,
         WizField::Text},
        {"missing reminder wave", 10, 26,
         [](WizardValues& v) {
             v.text = "t";
             v.choice = 1;
             v.path = "x.wav";
         },
         "Specified WAV file does not exist.  Please correct.", WizField::Path},
        {"create folder needs a name", 11, 49, [](WizardValues& v) { v.choice = 1; },
         "A folder name has not been entered. Please correct.", WizField::Path},
        {"copy needs a new name", 11, 49,
         [](WizardValues& v) {
             v.choice = 2;
             v.path = "C:\\Docs\\a long name.txt";
         },
         "No new file name specified.  Please correct.", WizField::Path2},
        {"dial password focus on user", 12, 28,
         [](WizardValues& v) {
             // The message is about the password, but the focus goes to the logon name field. This
             // case pins that pairing.
             v.listText = "ISP";
             v.logonName = "u";
         },
         "No password has been entered. Please correct.", WizField::LogonName},
        {"no track", 15, 42,
         [](WizardValues& v) {
             v.choice = 5;
             v.number1 = "x";
         },
         "Invalid track specified. Please correct.", WizField::Number1},
        {"wallpaper top", 19, 23,
         [](WizardValues& v) {
             v.path = "C:\\Docs\\a long name.txt";
             v.choice = 3;
             v.number1 = "0";
             v.number2 = "1";
         },
         "Invalid top position specified. Please correct.", WizField::Number1},
        {"resize height", 20, 36,
         [](WizardValues& v) {
             v.choice = 2;
             v.number1 = "1";
             v.number2 = "";
         },
         "Invalid height specified. Please correct.", WizField::Number2},
        {"saver minutes", 24, 41,
         [](WizardValues& v) {
             v.choice = 2;
             // 61 is refused, which is one past the 1 to 60 range given in the message.
             v.number1 = "61";
         },
         "Invalid minutes specified. Value must be between 1 and 60. Please correct.", WizField::Number1},
        {"no menu items", 25, 50, [](WizardValues&) {}, "No macros have been selected for the menu. Please correct.",
         WizField::List},
        {"too many menu items", 25, 50, [](WizardValues& v) { v.menuItems.assign(37, 1); },
         wizard_text::kTooManyMenuItems, WizField::List},
        {"nothing combined", 26, 64, [](WizardValues&) {},
         "No macro commands have been moved over to form the new macro.", WizField::List},
        {"combined nickname with >", 26, 64,
         [](WizardValues& v) {
             // A '>' in a nickname of a combined command is reported against the list, not the
             // nickname field.
             v.combined = {{3, "x>y"}};
         },
         wizard_text::kNicknameInToken, WizField::List},
        {"no command", 27, 58, [](WizardValues& v) { v.commandText = " "; }, "A macro command has not been chosen yet.",
         WizField::CommandButton},
    };
    for (const CheckCase& c : cases) {
        const auto result = Check(c.kind, c.page, c.set);
        if (c.message.empty()) {
            EXPECT_FALSE(result) << c.name << ": " << (result ? result->message : "");
            continue;
        }
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->message, c.message) << c.name;
        // The refusal's field is a plain int, so the expected WizField is cast before the
        // comparison.
        EXPECT_EQ(result->field, static_cast<int>(c.field)) << c.name;
    }
}

TEST_F(PageChecks, GlobalConflictAsksAndForcesTheWindowScope) {
    usage.globalInUse[40] = true;
    WizardValues v;
    boxes.answer = false;
    // When the user answers No to the global conflict warning, the page is refused with an empty
    // message so that nothing is shown twice. The focus goes back to the hot key list.
    auto no = Check(
        1, 3, [](WizardValues& w) { w.hotKeyCode = 40; }, &v);
    ASSERT_TRUE(no);
    EXPECT_EQ(no->message, "");  // the page stays, no second message
    EXPECT_EQ(no->field, static_cast<int>(WizField::HotKeyList));
    EXPECT_EQ(boxes.shown.back(), std::string("Warning? ") + wizard_text::kGlobalConflict);

    boxes.answer = true;
    // When the user answers Yes, the page passes, but "all programs" is switched off and the scope
    // is forced to a single window.
    EXPECT_FALSE(Check(
        1, 3, [](WizardValues& w) { w.hotKeyCode = 40; }, &v));
    EXPECT_FALSE(v.allProgramsEnabled);
    EXPECT_EQ(v.scope, Scope::Window);

    // Another, free key enables "all programs" again.
    EXPECT_FALSE(Check(
        1, 3,
        [](WizardValues& w) {
            // allProgramsEnabled starts false here, as if left from a conflict. The test shows
            // that a free key turns it back on.
            w.hotKeyCode = 41;
            w.allProgramsEnabled = false;
        },
        &v));
    EXPECT_TRUE(v.allProgramsEnabled);
}

TEST_F(PageChecks, MenuAndCaptureWizardsRefuseAGlobalKeyOutright) {
    usage.globalInUse[40] = true;
    // Kinds 7 and 25 refuse a key used by a global macro with kMenuNeedsGlobal and never show the
    // Yes/No warning.
    for (int kind : {7, 25}) {
        boxes.shown.clear();
        auto result = Check(kind, 3, [](WizardValues& w) { w.hotKeyCode = 40; });
        ASSERT_TRUE(result);
        EXPECT_EQ(result->message, wizard_text::kMenuNeedsGlobal);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(PageChecks, AFullPopupMenuCannotTakeTheNewMacro) {
    // Tools already holds 36 items, so it cannot take the new macro, while Web with 2 items can.
    const std::vector<MenuChoice> menus = {{4, "Tools", 36}, {9, "Web", 2}};
    auto full = Check(
        1, 9,
        [](WizardValues& v) {
            v.addToMenu = true;
            v.menuRecord = 4;
        },
        nullptr, menus);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->message, wizard_text::kPopupMenuFull);
    EXPECT_FALSE(Check(
        1, 9,
        [](WizardValues& v) {
            v.addToMenu = true;
            v.menuRecord = 9;
        },
        nullptr, menus));
}

}  // namespace
