/*
 * Checks FinishRecord, which turns the wizard's values and a script into a MacroRecord, and the
 * capture wizard's mapping between capture settings and page choices. FinishRecord returns an
 * empty optional on success and a refusal otherwise. Each test reads the written fields back
 * through the record accessors. The refusal tests show that a rejected finish leaves the record as
 * it was, whether the user declined a reserved key or the script was too long. The capture test
 * runs SetCaptureDefaults, then CaptureChoiceOf, in that order, so the chosen speed makes the
 * round trip.
 */
#include "wizards/finishing_step.h"

#include <gtest/gtest.h>

#include "activation/popup_menu_model.h"
#include "core/short_string.h"
#include "fakes/fake_message_boxes.h"
#include "storage/macro_record_fields.h"
#include "wizard_fakes.h"

namespace {

// One record serves every Finish call in a test. Each successful call overwrites it, so a test
// checks the fields before finishing again.
class Finishing : public ::testing::Test {
protected:
    FakeMessageBoxes boxes;
    MacroRecord record{};

    // The nickname has spaces on both sides so that every finished record also shows the trimming.
    // The hot key code of 5 lets the page checks that need a key pass.
    WizardValues Values(int kind = 1) {
        WizardValues v = DefaultValues(kind, TestToday());
        v.nickname = "  My macro  ";
        v.hotKeyCode = 5;
        return v;
    }
    // Turns FinishRecord's result into a success flag: true means no refusal came back.
    bool Finish(const WizardValues& v, const std::string& script = "hello") {
        return !FinishRecord(v, script, boxes, TestToday(), record).has_value();
    }
};

TEST_F(Finishing, ActivationCodesAndScopes) {
    struct Row {
        Activation activation;
        Scope scope;
        std::uint16_t code;
        MacroKind kind;
        std::string scopeText;
    };
    // The title is cut to 30 characters after trimming. The program scope keeps what follows
    // ".lnk" in the installed entry, so "Notepad.lnkNOTEPAD.EXE" gives "NOTEPAD.EXE". Activation
    // decides the code: 10000, 20000, 25000 or 30000. For any activation other than a hot key, the
    // kind is Global and the scope text is empty, except that a window-title activation stores its
    // own trimmed title.
    const std::vector<Row> rows = {
        {Activation::HotKey, Scope::AllPrograms, 5, MacroKind::Global, ""},
        {Activation::HotKey, Scope::Window, 5, MacroKind::Window, "Untitled - Notepad and more te"},
        {Activation::TypeKey, Scope::Program, 20000, MacroKind::Program, "NOTEPAD.EXE"},
        {Activation::Timed, Scope::Window, 10000, MacroKind::Global, ""},  // page 7 was not shown
        {Activation::None, Scope::Program, 30000, MacroKind::Global, ""},
        {Activation::WindowTitle, Scope::AllPrograms, 25000, MacroKind::Global, "Calculator"},
    };
    for (const Row& row : rows) {
        WizardValues v = Values();
        v.activation = row.activation;
        v.scope = row.scope;
        v.scopeTitle = " Untitled - Notepad and more text than fits ";
        v.installedProgramEntry = "Notepad.lnkNOTEPAD.EXE";
        v.activationTitle = " Calculator ";
        v.typeKeyName = " sig ";
        ASSERT_TRUE(Finish(v));
        EXPECT_EQ(HotKeyCodeOf(record), row.code);
        EXPECT_EQ(KindOf(record), static_cast<std::uint16_t>(row.kind));
        EXPECT_EQ(ReadShortString(record.ScopeText), row.scopeText);
        EXPECT_EQ(ReadShortString(record.TypeKeyText), row.activation == Activation::TypeKey ? "sig" : "");
        EXPECT_EQ(ReadShortString(record.Nickname), "My macro");
        EXPECT_EQ(ReadShortString(record.IconName), "MAIN");
        EXPECT_EQ(ScriptOf(record), "hello");
        EXPECT_EQ(record.Active, 1);
        EXPECT_EQ(record.TopMostOnly, 1);
        EXPECT_GT(LastModifiedOf(record), 46000.0);
    }
}

// The limits are 10 characters for a TypeKey name, 50 for a nickname and 12 for an icon name, so
// longer input is cut rather than refused.
TEST_F(Finishing, TruncatesToTheFieldSizes) {
    WizardValues v = Values();
    v.activation = Activation::TypeKey;
    v.typeKeyName = "abcdefghijklmno";
    v.nickname = std::string(60, 'n');
    v.iconName = "AVERYLONGICONNAME";
    ASSERT_TRUE(Finish(v));
    EXPECT_EQ(ReadShortString(record.TypeKeyText), "abcdefghij");
    EXPECT_EQ(ReadShortString(record.Nickname), std::string(50, 'n'));
    EXPECT_EQ(ReadShortString(record.IconName), "AVERYLONGICO");
}

TEST_F(Finishing, TimedMacroTakesPageThreesSchedule) {
    WizardValues v = Values();
    v.activation = Activation::Timed;
    v.schedule.kind = SchedKind::Weekly;
    v.schedule.hour = "7";
    v.schedule.minute = "45";
    v.schedule.pm = true;
    v.schedule.weekday = 3;
    ASSERT_TRUE(Finish(v));
    EXPECT_EQ(SchedTypeOf(record), 4);
    EXPECT_EQ(record.SchedHour, 7);
    EXPECT_EQ(record.SchedMinute, 45);
    EXPECT_EQ(record.SchedPM, 1);
    EXPECT_EQ(record.SchedWeekday, 3);
    EXPECT_EQ(record.SchedDays[0], 1);  // Monday
    EXPECT_EQ(record.SchedDays[6], 0);  // Sunday

    // Other activations keep the default schedule.
    ASSERT_TRUE(Finish(Values()));
    // The record is reused here, so these values also show that a non-timed finish resets the
    // schedule that the weekly finish above had written.
    EXPECT_EQ(SchedTypeOf(record), 3);
    EXPECT_EQ(record.SchedHour, 12);
}

TEST_F(Finishing, ReservedKeyAskedAndNoKeepsEverything) {
    WizardValues v = Values();
    v.hotKeyCode = 571;  // Win+R
    boxes.answer = false;
    record.Active = 7;
    // Answering No to the reserved-key warning gives a refusal with an empty message, because the
    // warning has already been shown. Active stays at 7, which proves nothing was written.
    // Answering Yes on the next call keeps 571 as the hot key.
    auto refused = FinishRecord(v, "x", boxes, TestToday(), record);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, "");
    EXPECT_EQ(record.Active, 7);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].rfind("Warning? Win+R may be used internally", 0), 0u);
    boxes.answer = true;
    EXPECT_TRUE(Finish(v));
    EXPECT_EQ(HotKeyCodeOf(record), 571);
}

TEST_F(Finishing, AScriptOverTheFieldIsRefusedBeforeAnythingIsWritten) {
    record.Active = 7;
    // 5000 characters is the largest script accepted. One more is refused with kScriptTooLong
    // before any field changes.
    auto refused = FinishRecord(Values(), std::string(5001, 'a'), boxes, TestToday(), record);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, kScriptTooLong);
    EXPECT_EQ(record.Active, 7);
    EXPECT_TRUE(Finish(Values(), std::string(5000, 'a')));
}

TEST_F(Finishing, PopupMenuRecord) {
    WizardValues v = Values(25);
    // The items are stored in the order chosen (3, 1, 2), not sorted. The menu kind uses
    // TypeKeyText for "Y22", the text this test expects for these menu settings, and sets the icon
    // name to "MENU".
    v.menuItems = {3, 1, 2};
    v.menuStyle = 1;
    v.iconSizeIndex = 2;
    v.menuInTray = true;
    ASSERT_TRUE(Finish(v, ""));
    EXPECT_EQ(KindOf(record), 4);
    EXPECT_EQ(ReadShortString(record.TypeKeyText), "Y22");
    EXPECT_EQ(MenuCountOf(record), 3);
    EXPECT_EQ(MenuItemOf(record, 0), 3);
    EXPECT_EQ(MenuItemOf(record, 2), 2);
    EXPECT_EQ(ReadShortString(record.IconName), "MENU");
}

}  // namespace

#include "core/settings.h"
#include "wizards/quick_wiz.h"

namespace {

TEST(CaptureWizard, DefaultsFromTheCaptureOptionsAndTheCaptureAskedFor) {
    struct Row {
        std::uint8_t time;
        std::uint32_t speed;
        int choice;  // page 61
        int asked;   // the capture speed
    };
    // Each row is {time, speed, choice, asked}. With timing off, the first row gives choice 0, and
    // that maps back to speed 1. With timing on, speed 2 becomes choice 5 and maps back to 2,
    // while speed 3 becomes choice 2 and maps back to 3.
    const Row rows[] = {{0, 3, 0, 1}, {1, 1, 1, 1}, {1, 2, 5, 2}, {1, 3, 2, 3}, {1, 4, 3, 4}};
    for (const Row& row : rows) {
        Settings s{};
        s.Capture.Keys = 1;
        s.Capture.Mouse = 1;
        s.Capture.DoubleAlt = 1;
        s.Capture.Time = row.time;
        StoreLe32(s.Capture.Speed, row.speed);
        StoreLe32(s.Capture.RelativeToScreen, 2);
        WizardValues v = DefaultValues(7, TestToday());
        SetCaptureDefaults(v, s);
        EXPECT_EQ(v.captureSpeedChoice, row.choice);
        EXPECT_TRUE(v.flag && v.flag2 && v.captureAlt);
        EXPECT_EQ(v.captureRelative, 2);
        v.hotKeyCode = 12;
        v.nickname = "  Rec  ";
        v.listText = "Untitled - Notepad";
        const CaptureChoice c = CaptureChoiceOf(v);
        EXPECT_EQ(c.speed, row.asked);
        EXPECT_EQ(c.timing, row.time != 0);
        EXPECT_EQ(c.hotKeyCode, 12);
        EXPECT_EQ(c.nickname, "Rec");
        EXPECT_EQ(c.targetTitle, "Untitled - Notepad");
    }
    WizardValues v = DefaultValues(7, TestToday());
    v.captureSpeedChoice = 4;  // ten times
    EXPECT_EQ(CaptureChoiceOf(v).speed, 5);
}

}  // namespace
