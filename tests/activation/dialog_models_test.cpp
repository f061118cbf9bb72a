// The option dialogs of TypeKeys and the scheduler, "Set Schedule" and "Build
// Macro Menu" as models: their checks, messages and what they store.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "activation/activation_dialog_models.h"
#include "activation/build_menu_model.h"
#include "activation/schedule_dialog_model.h"
#include "core/short_string.h"
#include "storage/macro_record_fields.h"

namespace {

// Every refused prefix must produce exactly this message.
const char kInvalidPrefix[] =
    "The Prefix Keys has invalid characters in it.  Valid characters are A - Z, a - z, 0 - 9 and ' ! @ # $ % ^ & _ "
    "= < > ? . ; , * - / +";

// CheckPrefix returns nothing for each valid prefix, including the empty one. For each listed bad
// prefix it returns an error carrying the message above.
TEST(TypeKeyOptionsDialog, PrefixCheck) {
    TypeKeyOptionsModel model;
    for (const char* good : {"", "//", " ;,", "a1", "@+"}) {
        model.prefixText = good;
        EXPECT_FALSE(model.CheckPrefix()) << good;
    }
    for (const char* bad : {"()", "a b", "x'", "~"}) {
        model.prefixText = bad;
        ASSERT_TRUE(model.CheckPrefix()) << bad;
        EXPECT_EQ(kInvalidPrefix, model.CheckPrefix()->message);
    }
}

// Settings start with the prefix on, and Apply stores UseSuffix as the opposite of usePrefix. From
// " //x ", the test expects only "//" to be stored, and the two flags to follow the model's
// booleans. Turning usePrefix off then reads back as a disabled prefix.
TEST(TypeKeyOptionsDialog, OkStoresTheOppositeOfThePrefixBoxAndTheTrimmedPrefix) {
    auto settings = std::make_unique<Settings>();
    TypeKeyOptionsModel model = TypeKeyOptionsModel::FromSettings(*settings);
    EXPECT_TRUE(model.usePrefix);
    model.prefixText = " //x ";
    model.caseSensitive = false;
    model.solitaryUsage = true;
    ASSERT_FALSE(model.Apply(*settings));
    EXPECT_EQ(0, settings->UseSuffix);
    EXPECT_EQ("//", ReadShortString(settings->PrefixKeys));
    EXPECT_EQ(0, settings->CaseSensitive);
    EXPECT_EQ(1, settings->SolitaryUsage);

    model.usePrefix = false;
    ASSERT_FALSE(model.Apply(*settings));
    EXPECT_EQ(1, settings->UseSuffix);
    EXPECT_FALSE(TypeKeyOptionsModel::FromSettings(*settings).PrefixEnabled());
}

// A refused Apply must leave every setting as it was. The old prefix stays, and SolitaryUsage
// stays 0 even though the model sets it.
TEST(TypeKeyOptionsDialog, InvalidPrefixIsNotStored) {
    auto settings = std::make_unique<Settings>();
    WriteShortString(settings->PrefixKeys, "//");
    TypeKeyOptionsModel model = TypeKeyOptionsModel::FromSettings(*settings);
    model.prefixText = "()";
    model.solitaryUsage = true;
    ASSERT_TRUE(model.Apply(*settings));
    EXPECT_EQ("//", ReadShortString(settings->PrefixKeys));
    EXPECT_EQ(0, settings->SolitaryUsage);
}

// Each rejected text keeps the earlier 10 seconds, while 60, the top of the range, is stored.
TEST(SchedulerFrequencyDialog, OneToSixtySeconds) {
    auto settings = std::make_unique<Settings>();
    SetTimerSeconds(*settings, 10);
    SchedulerFrequencyModel model = SchedulerFrequencyModel::FromSettings(*settings);
    EXPECT_EQ("10", model.secondsText);
    for (const char* bad : {"0", "61", "", "x", "-5", "1.5"}) {
        model.secondsText = bad;
        ASSERT_TRUE(model.Apply(*settings)) << bad;
        EXPECT_EQ("Value must be between 1 and 60.", model.Apply(*settings)->message);
        EXPECT_EQ(10, TimerSeconds(*settings));
    }
    model.secondsText = "60";
    EXPECT_FALSE(model.Apply(*settings));
    EXPECT_EQ(60, TimerSeconds(*settings));
}

// Only "c:\chime.wav" passes the exists callback. A missing wave file is refused without setting
// UseWaveFile. An existing one sets that flag, the wait flag and the path.
TEST(SchedulerAlarmDialog, WaveFileMustExist) {
    auto settings = std::make_unique<Settings>();
    SchedulerAlarmModel model;
    model.useWaveFile = true;
    model.path = "c:\\missing.wav";
    model.waitForFinish = true;
    const auto exists = [](const std::string& path) { return path == "c:\\chime.wav"; };
    ASSERT_TRUE(model.Apply(*settings, exists));
    EXPECT_EQ("Specified WAV File does not exist.  Please correct.", model.Apply(*settings, exists)->message);
    EXPECT_EQ(0, settings->UseWaveFile);

    model.path = "c:\\chime.wav";
    EXPECT_FALSE(model.Apply(*settings, exists));
    EXPECT_EQ(1, settings->UseWaveFile);
    EXPECT_EQ(1, settings->WaveFileWait);
    EXPECT_EQ("c:\\chime.wav", ReadShortString(settings->WaveFile));

    // With the wave file off, Apply succeeds even though the callback reports every file missing,
    // so the path goes unchecked.
    model.useWaveFile = false;
    EXPECT_FALSE(model.Apply(*settings, [](const std::string&) { return false; }));
    EXPECT_EQ(0, settings->UseWaveFile);
}

// A fixed day that every schedule check compares against, so the expectations do not depend on the
// clock.
LocalTime Today() {
    LocalTime t;
    t.year = 2026;
    t.month = 12;
    t.day = 13;
    return t;
}

// Describes one Update attempt. message and field are checked only when message is non-empty.
struct UpdateCase {
    const char* name;
    SchedKind kind;
    const char* hour;
    const char* minute;
    int month;
    const char* day;
    const char* year;
    const char* minutes;
    const char* message;  // "" when accepted
    ScheduleField field;
};

class SetScheduleUpdate : public testing::TestWithParam<UpdateCase> {};

// The record starts with type 3, hour 12 and interval 15, and a snapshot is kept so a refusal can
// be checked byte for byte. Every case sets pm and shares one minutes text across the hourly,
// other and timeout fields.
TEST_P(SetScheduleUpdate, ChecksInOrderAndLeavesTheRecordOnRefusal) {
    const UpdateCase& c = GetParam();
    MacroRecord record{};
    SetSchedType(record, 3);
    record.SchedHour = 12;
    SetSchedInterval(record, 15);
    const MacroRecord before = record;

    SetScheduleModel model = SetScheduleModel::FromRecord(record);
    model.kind = c.kind;
    model.hour = c.hour;
    model.minute = c.minute;
    model.month = c.month;
    model.day = c.day;
    model.monthlyDay = c.day;
    model.year = c.year;
    model.hourlyMinutes = model.otherMinutes = model.timeOutMinutes = c.minutes;
    model.pm = true;

    const auto error = model.Update(record, Today());
    if (std::string(c.message).empty()) {
        ASSERT_FALSE(error) << error->message;
        EXPECT_EQ(static_cast<std::uint16_t>(c.kind), SchedTypeOf(record));
        return;
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(c.message, error->message);
    EXPECT_EQ(static_cast<int>(c.field), error->field);
    // A refused Update must not have written any byte of the record.
    EXPECT_EQ(0, std::memcmp(&before, &record, sizeof record));
}

// The elapsed-date cases put the focus on the first part that is earlier than today: a past year,
// then month 11 of this year, then yesterday's day. A year of 65535 is accepted and 65537 is
// refused. Hourly minutes stop at 59, and a daily hour of 0 is refused.
const UpdateCase kUpdateCases[] = {
    {"OnceAccepted", SchedKind::Once, "3", "05", 12, "13", "2026", "", "", ScheduleField::Hour},
    {"OnceHour", SchedKind::Once, "13", "05", 12, "13", "2026", "", "Invalid hour specified.", ScheduleField::Hour},
    {"OnceMinute", SchedKind::Once, "3", "60", 12, "13", "2026", "", "Invalid minute specified.",
     ScheduleField::Minute},
    {"OnceFebruary29InALeapYear", SchedKind::Once, "3", "05", 2, "29", "2028", "", "", ScheduleField::Hour},
    {"OnceFebruary29", SchedKind::Once, "3", "05", 2, "29", "2027", "", "Invalid day of month specified.",
     ScheduleField::Day},
    {"OnceDay31InA30DayMonth", SchedKind::Once, "3", "05", 4, "31", "2027", "", "Invalid day of month specified.",
     ScheduleField::Day},
    {"OnceLastYear", SchedKind::Once, "3", "05", 12, "20", "2025", "", "Specified date has already elapsed.",
     ScheduleField::Year},
    {"OnceLastMonth", SchedKind::Once, "3", "05", 11, "20", "2026", "", "Specified date has already elapsed.",
     ScheduleField::Month},
    {"OnceYesterday", SchedKind::Once, "3", "05", 12, "12", "2026", "", "Specified date has already elapsed.",
     ScheduleField::Day},
    {"OnceLastYearTheRecordHolds", SchedKind::Once, "3", "05", 1, "1", "65535", "", "", ScheduleField::Hour},
    {"OnceYearBeyondTheRecord", SchedKind::Once, "3", "05", 1, "1", "65537", "", "Invalid year specified.",
     ScheduleField::Year},
    {"HourlyMinutes", SchedKind::Hourly, "", "", 1, "", "", "60", "Invalid minutes specified.",
     ScheduleField::HourlyMinutes},
    {"DailyHourZero", SchedKind::Daily, "0", "00", 1, "", "", "", "Invalid hour specified.", ScheduleField::Hour},
    {"WeeklyAccepted", SchedKind::Weekly, "12", "00", 1, "", "", "", "", ScheduleField::Hour},
    {"MonthlyDay32", SchedKind::Monthly, "9", "00", 1, "32", "", "", "Invalid day of month specified.",
     ScheduleField::MonthlyDay},
    {"Other721", SchedKind::Other, "", "", 1, "", "", "721", "Invalid minutes specified.  Must be between 1 and 720.",
     ScheduleField::OtherMinutes},
    {"TimeOut91", SchedKind::TimeOut, "", "", 1, "", "", "91", "Invalid minutes specified.  Must be between 1 and 90.",
     ScheduleField::TimeOutMinutes},
    {"TimeOutAccepted", SchedKind::TimeOut, "", "", 1, "", "", "90", "", ScheduleField::Hour},
    {"StartupAcceptsAnything", SchedKind::AtStartup, "x", "y", 1, "", "", "", "", ScheduleField::Hour},
};

// Each case's name becomes its test name, so the names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, SetScheduleUpdate, testing::ValuesIn(kUpdateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The model's fields come from the record, with the minute zero-padded but the hour and day not.
// Updating a blank record from that model must reproduce the 20 bytes starting at SchedType.
TEST(SetScheduleDialog, FilledFromTheRecord) {
    MacroRecord record{};
    SetSchedType(record, 1);
    record.SchedHour = 9;
    record.SchedMinute = 5;
    record.SchedPM = 1;
    record.SchedMonth = 5;
    record.SchedDay = 7;
    SetSchedYear(record, 2027);
    const SetScheduleModel model = SetScheduleModel::FromRecord(record);
    EXPECT_EQ(SchedKind::Once, model.kind);
    EXPECT_EQ("9", model.hour);
    EXPECT_EQ("05", model.minute);
    EXPECT_TRUE(model.pm);
    EXPECT_EQ(5, model.month);
    EXPECT_EQ("7", model.day);
    EXPECT_EQ("2027", model.year);

    MacroRecord updated{};
    ASSERT_FALSE(model.Update(updated, Today()));
    EXPECT_EQ(0, std::memcmp(&record.SchedType, &updated.SchedType, 20));
}

// A spin button must never step a field to a value "&Update" refuses, and one step past
// its end must be refused on that very field.
TEST(SetScheduleDialog, SpinEndsAreTheChecksEnds) {
    // member points at the model field the spin drives, so one loop can set any of them.
    struct SpinCase {
        SchedKind kind;
        ScheduleField field;
        std::string SetScheduleModel::*member;
        int low, high;
    };
    const SpinCase cases[] = {
        {SchedKind::Once, ScheduleField::Day, &SetScheduleModel::day, 1, 31},
        {SchedKind::Monthly, ScheduleField::MonthlyDay, &SetScheduleModel::monthlyDay, 1, 31},
        {SchedKind::Hourly, ScheduleField::HourlyMinutes, &SetScheduleModel::hourlyMinutes, 0, 59},
        {SchedKind::Other, ScheduleField::OtherMinutes, &SetScheduleModel::otherMinutes, 1, 720},
        {SchedKind::TimeOut, ScheduleField::TimeOutMinutes, &SetScheduleModel::timeOutMinutes, 1, 90},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.field));
        const auto range = ScheduleSpin(c.field);
        ASSERT_TRUE(range);
        EXPECT_EQ(c.low, range->low);
        EXPECT_EQ(c.high, range->high);
        // January of a coming year keeps day 31 valid and not elapsed, so only the field under
        // test can fail.
        SetScheduleModel model = SetScheduleModel::FromRecord(MacroRecord{});
        model.kind = c.kind;
        model.hour = "9";
        model.minute = "00";
        model.month = 1;  // a 31-day month of a year to come
        model.year = "2027";
        for (int value : {range->low, range->high}) {
            model.*c.member = std::to_string(value);
            MacroRecord record{};
            const auto error = model.Update(record, Today());
            EXPECT_FALSE(error) << value << ": " << error->message;
        }
        // One step past each end must be refused, with the focus on that same field.
        for (int value : {range->low - 1, range->high + 1}) {
            model.*c.member = std::to_string(value);
            MacroRecord record{};
            const auto error = model.Update(record, Today());
            ASSERT_TRUE(error) << value;
            EXPECT_EQ(static_cast<int>(c.field), error->field);
        }
    }
    // The year steps down to 1 and up within what the record stores.
    const auto year = ScheduleSpin(ScheduleField::Year);
    ASSERT_TRUE(year);
    EXPECT_EQ(1, year->low);
    EXPECT_LE(year->high, 65535);
    EXPECT_GE(year->high, 9999);
    // Hour, minute and month have no spin range.
    for (ScheduleField typed : {ScheduleField::Hour, ScheduleField::Minute, ScheduleField::Month})
        EXPECT_FALSE(ScheduleSpin(typed));
}

// Builds a zeroed record that carries only a kind.
MacroRecord Record(MacroKind kind) {
    MacroRecord r{};
    SetKind(r, kind);
    return r;
}

// The expectations below use 1-based record numbers: 2 is the system macro and 4 is an existing
// popup menu.
std::vector<MacroRecord> File() {
    return {Record(MacroKind::Global), Record(MacroKind::System), Record(MacroKind::Window),
            Record(MacroKind::PopupMenu), Record(MacroKind::Global)};
}

// A new menu offers every record except the system one, including other menus. It starts empty,
// with the nickname-and-scope style, size 16 and icon MENU, and refuses Add when nothing is
// selected.
TEST(BuildMacroMenu, NewMenuOffersEverythingButSystemMacros) {
    const auto file = File();
    BuildMenuModel model(file, nullptr);
    EXPECT_EQ((std::vector<int>{1, 3, 4, 5}), model.Available());
    EXPECT_TRUE(model.MenuItems().empty());
    EXPECT_EQ(MenuStyle::NicknameAndScope, model.options.style);
    EXPECT_EQ(16, model.options.iconSize);
    EXPECT_EQ("MENU", model.iconName);
    EXPECT_FALSE(model.CanAdd());
    EXPECT_EQ("No macro selected.  Please select one.", model.Add().value_or(""));
}

// Add takes the selected available row and moves the selection to the next one. InsertBefore and
// InsertAfter place the next available record around the selected menu item. Removing an item
// returns it to the available list in record order, not at the end.
TEST(BuildMacroMenu, AddInsertRemoveAndMove) {
    const auto file = File();
    BuildMenuModel model(file, nullptr);
    model.selectedAvailable = 0;
    EXPECT_FALSE(model.Add());              // 1
    EXPECT_EQ(0, model.selectedAvailable);  // the next row, 3, is selected
    model.selectedItem = 0;
    EXPECT_FALSE(model.InsertBefore());  // 3 before 1
    EXPECT_EQ((std::vector<int>{3, 1}), model.MenuItems());
    model.selectedItem = 0;
    EXPECT_FALSE(model.InsertAfter());  // 4 after 3
    EXPECT_EQ((std::vector<int>{3, 4, 1}), model.MenuItems());
    EXPECT_EQ(std::vector<int>{5}, model.Available());

    model.selectedItem = 0;
    EXPECT_FALSE(model.CanUp());
    model.Down();
    EXPECT_EQ((std::vector<int>{4, 3, 1}), model.MenuItems());
    model.selectedItem = 2;
    EXPECT_FALSE(model.CanDown());
    EXPECT_FALSE(model.Remove());  // 1 goes back in record order
    EXPECT_EQ((std::vector<int>{1, 5}), model.Available());
    model.selectedItem = -1;
    EXPECT_EQ("No macro selected.  Please select one.", model.Remove().value_or(""));
}

// With 40 candidates, the menu stops at 36 items. CanAdd then turns false, and a further Add
// changes nothing.
TEST(BuildMacroMenu, FullMenuTakesNoMore) {
    std::vector<MacroRecord> file(40, Record(MacroKind::Global));
    BuildMenuModel model(file, nullptr);
    for (int i = 0; i < 36; ++i) {
        model.selectedAvailable = 0;
        ASSERT_TRUE(model.CanAdd()) << i;
        model.Add();
    }
    model.selectedAvailable = 0;
    EXPECT_FALSE(model.CanAdd());
    model.Add();
    EXPECT_EQ(36u, model.MenuItems().size());
}

// Item 9 lies past the five-record file and is dropped on load. The kept items stay out of the
// available list, and so does the system macro.
TEST(BuildMacroMenu, ExistingMenuDropsItemsBeyondTheFileAndWritesTheRecord) {
    const auto file = File();
    MacroRecord menu = Record(MacroKind::PopupMenu);
    WriteShortString(menu.Nickname, "Tools");
    WriteShortString(menu.IconName, "TOOLS.ICO");
    SetMenuOptions(menu, {false, MenuStyle::Icons, 32});
    SetScript(menu, "old script text that must not linger");
    SetMenuItems(menu, {5, 9, 1});
    BuildMenuModel model(file, &menu);
    EXPECT_EQ((std::vector<int>{5, 1}), model.MenuItems());
    EXPECT_EQ((std::vector<int>{3, 4}), model.Available());

    MacroRecord out = menu;
    // Ok reports false while nothing the tray shows has changed. The items are still written back,
    // and byte 6 of the script is expected to be zero.
    EXPECT_FALSE(model.Ok(out));  // nothing the tray shows changed
    EXPECT_EQ((std::vector<int>{5, 1}), MenuItemsToShow(out, 5));
    EXPECT_EQ(0, out.Script[6]);
    model.options.inTray = true;
    // Setting inTray makes Ok report true and rewrites the first four bytes of TypeKeyText.
    EXPECT_TRUE(model.Ok(out));
    EXPECT_EQ(std::string("\x03Y22", 4), std::string(out.TypeKeyText, 4));
}

}  // namespace

namespace {

// An in-memory file set. Copy logs every request, adds the target only when the source exists, and
// reports whether the target now exists. ShortName keeps names of up to 12 characters and turns
// longer ones into their first six characters plus "~1.ico".
class FakeIconFiles : public IconFiles {
public:
    std::vector<std::string> files;
    std::vector<std::string> copies;
    bool Exists(const std::string& path) override { return std::find(files.begin(), files.end(), path) != files.end(); }
    bool Copy(const std::string& from, const std::string& to) override {
        copies.push_back(from + " > " + to);
        if (Exists(from)) files.push_back(to);
        return Exists(to);
    }
    std::string ShortName(const std::string& path) override {
        std::string name = path.substr(path.find_last_of('\\') + 1);
        return name.size() > 12 ? name.substr(0, 6) + "~1.ico" : name;
    }
};

// Covers PickIcon's outcomes. A non-icon file is refused. An icon already in the icon folder is
// used without copying. When a file of the same name is already there, that file is used instead,
// with a warning. A new icon is copied in and named by its upper-cased short name.
TEST(BuildMacroMenuIcon, PickedFiles) {
    const std::string icons = "C:\\TW\\Icons";
    FakeIconFiles files;
    files.files = {"C:\\TW\\Icons\\mail.ico", "D:\\art\\mail.ico", "D:\\art\\Telephone.ico", "D:\\art\\x.bmp"};

    // The file exists, so only its .bmp type leads to the refusal.
    IconPick pick = PickIcon("D:\\art\\x.bmp", icons, files);
    EXPECT_TRUE(pick.isError);
    EXPECT_EQ("Invalid file type selected.", pick.message);

    pick = PickIcon("C:\\TW\\Icons\\mail.ico", icons, files);
    EXPECT_FALSE(pick.isError);
    EXPECT_EQ("", pick.message);
    EXPECT_EQ("MAIL.ICO", pick.iconName);

    // No copy is made because the icon folder already holds a mail.ico.
    pick = PickIcon("D:\\art\\mail.ico", icons, files);
    EXPECT_FALSE(pick.isError);
    EXPECT_EQ(
        "The selected icon could not be opened.  An icon of this name already exists in the default icon "
        "folder.  It will be opened instead.",
        pick.message);
    EXPECT_TRUE(files.copies.empty());

    // "Telephone.ico" has 13 characters, so the fake shortens it to "Teleph~1.ico", which appears
    // upper-cased here.
    pick = PickIcon("D:\\art\\Telephone.ico", icons, files);
    EXPECT_EQ("TELEPH~1.ICO", pick.iconName);
    EXPECT_EQ(std::vector<std::string>{"D:\\art\\Telephone.ico > C:\\TW\\Icons\\Telephone.ico"}, files.copies);

    // A source file that is not in the set is an error.
    pick = PickIcon("D:\\art\\gone.ico", icons, files);
    EXPECT_TRUE(pick.isError);
    EXPECT_EQ("Icon could not be opened.", pick.message);
}

// The editors hand the folder with a trailing backslash; a name the system cannot shorten is
// still kept within the record's 12 characters.
TEST(BuildMacroMenuIcon, FolderWithATrailingSeparatorAndALongName) {
    FakeIconFiles files;
    files.files = {"C:\\TW\\Icons\\smile.ico", "D:\\art\\Telephone.ico"};
    // The lower-case path still matches the icon folder given with a trailing backslash, so
    // nothing is copied.
    IconPick pick = PickIcon("c:\\tw\\icons\\smile.ico", "C:\\TW\\Icons\\", files);
    EXPECT_EQ("SMILE.ICO", pick.iconName);
    EXPECT_TRUE(files.copies.empty());

    // This fake returns the full name, so PickIcon itself has to cut "TELEPHONE.ICO" to 12
    // characters.
    struct LongNames : FakeIconFiles {
        std::string ShortName(const std::string& path) override { return path.substr(path.find_last_of('\\') + 1); }
    } longNames;
    longNames.files = files.files;
    pick = PickIcon("D:\\art\\Telephone.ico", "C:\\TW\\Icons\\", longNames);
    EXPECT_EQ(std::vector<std::string>{"D:\\art\\Telephone.ico > C:\\TW\\Icons\\Telephone.ico"}, longNames.copies);
    EXPECT_EQ("TELEPHONE.IC", pick.iconName);
}

}  // namespace
