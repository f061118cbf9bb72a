// The inserted dates and times: every format's text, the 12-hour rule, shifts by days.
#include "player/date_time_text.h"

#include <gtest/gtest.h>

#include <string>

#include "command_rig.h"
#include "player/date_time_formats.h"

namespace {

// Monday 30 March 1998, 15:04:23.
LocalTime Sample() { return FromDateTime(ToDateTime(LocalTime{1998, 3, 30, 15, 4, 23, 0, 0})); }

// Returns the name's position plus one, so 0 never names a format. An unknown name fails the test
// and yields that 0.
std::uint8_t DateFormat(std::string_view name) {
    for (std::size_t i = 0; i < kDateFormatNames.size(); ++i)
        if (kDateFormatNames[i] == name) return static_cast<std::uint8_t>(i + 1);
    ADD_FAILURE() << "no date format " << name;
    return 0;
}

// Same lookup for time formats: position plus one, or a failure and 0.
std::uint8_t TimeFormat(std::string_view name) {
    for (std::size_t i = 0; i < kTimeFormatNames.size(); ++i)
        if (kTimeFormatNames[i] == name) return static_cast<std::uint8_t>(i + 1);
    ADD_FAILURE() << "no time format " << name;
    return 0;
}

// One format's expected text, with leading zeros (flag Y) and without them (flag N).
struct FormatCase {
    const char* name;
    const char* zeros;    // flag "Y"
    const char* noZeros;  // flag "N"
};

// Every date format at 30 March 1998 (a day with two digits, a month with one).
const FormatCase kDates[] = {
    {"MM/DD/YY", "03/30/98", "3/30/98"},
    {"MM-DD-YY", "03-30-98", "3-30-98"},
    {"MM.DD.YY", "03.30.98", "3.30.98"},
    {"MM/DD/YYYY", "03/30/1998", "3/30/1998"},
    {"MM-DD-YYYY", "03-30-1998", "3-30-1998"},
    {"MM.DD.YYYY", "03.30.1998", "3.30.1998"},
    {"DD/MM/YY", "30/03/98", "30/3/98"},
    {"DD-MM-YY", "30-03-98", "30-3-98"},
    {"DD.MM.YY", "30.03.98", "30.3.98"},
    {"DD/MM/YYYY", "30/03/1998", "30/3/1998"},
    {"DD-MM-YYYY", "30-03-1998", "30-3-1998"},
    {"DD.MM.YYYY", "30.03.1998", "30.3.1998"},
    {"YY/MM/DD", "98/03/30", "98/3/30"},
    {"YY-MM-DD", "98-03-30", "98-3-30"},
    {"YY.MM.DD", "98.03.30", "98.3.30"},
    {"YYYY/MM/DD", "1998/03/30", "1998/3/30"},
    {"YYYY-MM-DD", "1998-03-30", "1998-3-30"},
    {"YYYY.MM.DD", "1998.03.30", "1998.3.30"},
    {"MMM YYYY", "MAR 1998", "MAR 1998"},
    {"Mmm YYYY", "Mar 1998", "Mar 1998"},
    {"DD MMM YY", "30 MAR 98", "30 MAR 98"},
    {"DD Mmm YY", "30 Mar 98", "30 Mar 98"},
    {"DD MMM YYYY", "30 MAR 1998", "30 MAR 1998"},
    {"DD Mmm YYYY", "30 Mar 1998", "30 Mar 1998"},
    {"DD Mmmmm YY", "30 March 98", "30 March 98"},
    {"DD Mmmmm YYYY", "30 March 1998", "30 March 1998"},
    {"Mmm DD YY", "Mar 30 98", "Mar 30 98"},
    {"Mmm DD, YY", "Mar 30, 98", "Mar 30, 98"},
    {"Mmm DD YYYY", "Mar 30 1998", "Mar 30 1998"},
    {"Mmm DD, YYYY", "Mar 30, 1998", "Mar 30, 1998"},
    {"Mmmmm DD YY", "March 30 98", "March 30 98"},
    {"Mmmmm DD, YY", "March 30, 98", "March 30, 98"},
    {"Mmmmm DD YYYY", "March 30 1998", "March 30 1998"},
    {"Mmmmm DD, YYYY", "March 30, 1998", "March 30, 1998"},
    {"MMDDYY", "033098", "33098"},
    {"MMDDYYYY", "03301998", "3301998"},
    {"DDMMYY", "300398", "30398"},
    {"DDMMYYYY", "30031998", "3031998"},
    {"YYMMDD", "980330", "98330"},
    {"YYYYMMDD", "19980330", "1998330"},
    {"DD", "30", "30"},
    {"MM", "03", "3"},
    {"Mmm", "Mar", "Mar"},
    {"MMM", "MAR", "MAR"},
    {"Mmmmm", "March", "March"},
    {"YY", "98", "98"},
    {"YYYY", "1998", "1998"},
    {"Day of Week 1", "Mon", "Mon"},
    {"Day of Week 2", "MON", "MON"},
    {"Day of Week 3", "Monday", "Monday"},
    {"Day of Week 4", "MONDAY", "MONDAY"},
};

// The size check makes sure every date format has a row. Without zeros, only the month's leading
// zero drops, which in packed forms gives "33098" for MMDDYY. Names and weekdays read the same
// either way.
TEST(DateTextTest, EveryFormatOnTheThirtiethOfMarch1998) {
    ASSERT_EQ(std::size(kDates), kDateFormatNames.size());
    for (const FormatCase& c : kDates) {
        EXPECT_EQ(c.zeros, DateText(DateFormat(c.name), Sample(), true)) << c.name;
        EXPECT_EQ(c.noZeros, DateText(DateFormat(c.name), Sample(), false)) << c.name;
    }
}

// On the fifth of March both day and month lose their zeros: "351998". Two-digit years keep theirs
// even without zeros, so 2000 gives "00" and 2007 gives "07". The first of January 2000 was a
// Saturday.
TEST(DateTextTest, SingleDigitDayAndMonthAndYearsEndingInZeros) {
    const LocalTime fifthOfMarch = FromDateTime(ToDateTime(LocalTime{1998, 3, 5}));
    EXPECT_EQ("351998", DateText(DateFormat("MMDDYYYY"), fifthOfMarch, false));
    EXPECT_EQ("03051998", DateText(DateFormat("MMDDYYYY"), fifthOfMarch, true));
    const LocalTime y2000 = FromDateTime(ToDateTime(LocalTime{2000, 1, 1}));
    EXPECT_EQ("1/1/00", DateText(DateFormat("MM/DD/YY"), y2000, false));
    EXPECT_EQ("Sat", DateText(DateFormat("Day of Week 1"), y2000, false));
    const LocalTime y2007 = FromDateTime(ToDateTime(LocalTime{2007, 9, 9}));
    EXPECT_EQ("07", DateText(DateFormat("YY"), y2007, false));
}

// Only the hour loses its leading zero; minutes and seconds keep two digits in every row.
const FormatCase kTimes[] = {
    {"hh:mm", "15:04", "15:04"},
    {"hh.mm", "15.04", "15.04"},
    {"hh,mm", "15,04", "15,04"},
    {"hhmm", "1504", "1504"},
    {"hh:mm:ss", "15:04:23", "15:04:23"},
    {"hh.mm.ss", "15.04.23", "15.04.23"},
    {"hh,mm,ss", "15,04,23", "15,04,23"},
    {"hhmmss", "150423", "150423"},
    {"hh", "15", "15"},
    {"mm", "04", "04"},
    {"ss", "23", "23"},
    {"hh:mm am", "03:04 pm", "3:04 pm"},
    {"hh.mm am", "03.04 pm", "3.04 pm"},
    {"hh,mm am", "03,04 pm", "3,04 pm"},
    {"hh:mm:ss am", "03:04:23 pm", "3:04:23 pm"},
    {"hh.mm.ss am", "03.04.23 pm", "3.04.23 pm"},
    {"hh,mm,ss am", "03,04,23 pm", "3,04,23 pm"},
    {"hh:mm AM", "03:04 PM", "3:04 PM"},
    {"hh.mm AM", "03.04 PM", "3.04 PM"},
    {"hh,mm AM", "03,04 PM", "3,04 PM"},
    {"hh:mm:ss AM", "03:04:23 PM", "3:04:23 PM"},
    {"hh.mm.ss AM", "03.04.23 PM", "3.04.23 PM"},
    {"hh,mm,ss AM", "03,04,23 PM", "3,04,23 PM"},
    {"hh:mma", "03:04p", "3:04p"},
    {"hh.mma", "03.04p", "3.04p"},
    {"hh,mma", "03,04p", "3,04p"},
};

// The size check makes sure every time format has a row.
TEST(TimeTextTest, EveryFormatAt150423) {
    ASSERT_EQ(std::size(kTimes), kTimeFormatNames.size());
    for (const FormatCase& c : kTimes) {
        EXPECT_EQ(c.zeros, TimeText(TimeFormat(c.name), Sample(), true)) << c.name;
        EXPECT_EQ(c.noZeros, TimeText(TimeFormat(c.name), Sample(), false)) << c.name;
    }
}

struct HourCase {
    int hour;
    const char* twentyFour;  // "hh:mm" flag N
    const char* twelve;      // "hh:mm am" flag N
    const char* letter;      // "hh:mma" flag Y
};

// Twelve-hour forms map hour 0 to 12 am, 12 to 12 pm and 13 to 1 pm. The letter form with zeros
// pads 1 to "01".
TEST(TimeTextTest, TwelveHourRule) {
    const HourCase cases[] = {
        {0, "0:07", "12:07 am", "12:07a"},   {1, "1:07", "1:07 am", "01:07a"},   {11, "11:07", "11:07 am", "11:07a"},
        {12, "12:07", "12:07 pm", "12:07p"}, {13, "13:07", "1:07 pm", "01:07p"}, {23, "23:07", "11:07 pm", "11:07p"},
    };
    for (const HourCase& c : cases) {
        const LocalTime t{1998, 3, 30, c.hour, 7, 5, 0, 1};
        EXPECT_EQ(c.twentyFour, TimeText(TimeFormat("hh:mm"), t, false)) << c.hour;
        EXPECT_EQ(c.twelve, TimeText(TimeFormat("hh:mm am"), t, false)) << c.hour;
        EXPECT_EQ(c.letter, TimeText(TimeFormat("hh:mma"), t, true)) << c.hour;
    }
    // The 24-hour form with zeros pads midnight to "00".
    EXPECT_EQ("00:07", TimeText(TimeFormat("hh:mm"), LocalTime{1998, 3, 30, 0, 7, 5, 0, 1}, true));
}

struct ShiftCase {
    LocalTime from;
    int days;
    const char* expected;  // "YYYY-MM-DD" and "Day of Week 1"
};

// 2000 is a leap year, so 28 February moves to the 29th, while 1900 is not and goes to 1 March.
// Going back 999 days from 1998-03-30 reaches 1995-07-05.
TEST(DateTextTest, ShiftsByDaysAcrossMonthAndYearEnds) {
    const ShiftCase cases[] = {
        {{1998, 3, 31}, 1, "1998-04-01 Wed"},   {{1998, 4, 1}, -1, "1998-03-31 Tue"},
        {{1998, 12, 31}, 1, "1999-01-01 Fri"},  {{1999, 1, 1}, -1, "1998-12-31 Thu"},
        {{2000, 2, 28}, 1, "2000-02-29 Tue"},   {{1900, 2, 28}, 1, "1900-03-01 Thu"},
        {{1998, 3, 30}, 365, "1999-03-30 Tue"}, {{1998, 3, 30}, -999, "1995-07-05 Wed"},
        {{1998, 3, 30}, 0, "1998-03-30 Mon"},
    };
    for (const ShiftCase& c : cases) {
        const LocalTime shifted = ShiftedByDays(c.from, c.days);
        EXPECT_EQ(c.expected, DateText(DateFormat("YYYY-MM-DD"), shifted, true) + " " +
                                  DateText(DateFormat("Day of Week 1"), shifted, true))
            << c.days;
    }
}

// Through the player: the token's flag, direction and days, typed as characters.
TEST(DateTimeTokenTest, TokensTypeTheShiftedDateAndTheTime) {
    struct Case {
        const char* script;
        const char* typed;
    };
    // The token's braces hold Y or N, then optionally P (days back) or F (days forward) with three
    // digits. For example, F277 from 30 March reaches 1 January 1999, since the 31st of December
    // is day 276. An unknown flag or a lowercase name is typed literally.
    const Case cases[] = {
        {"<MM/DD/YY{Y}>", "03/30/98"},      {"<MM/DD/YY{N}>", "3/30/98"},
        {"<MM/DD/YY{YP001}>", "03/29/98"},  {"<MM/DD/YY{YF000}>", "03/30/98"},
        {"<MM/DD/YY{YF002}>", "04/01/98"},  {"<DD Mmmmm YYYY{NF277}>", "1 January 1999"},
        {"<hh:mm am{N}>", "3:04 pm"},       {"<hh:mm:ss{Y}>", "15:04:23"},
        {"<hh:mm am{X}>", "<hh:mm am{X}>"}, {"<mm/dd/yy{Y}>", "<mm/dd/yy{Y}>"},
    };
    for (const Case& c : cases) {
        // The rig plays the script at the fixed Sample time. The second rig types the expected
        // text one character at a time, each with a fresh ScriptLevel, and the two event logs must
        // match exactly.
        CommandRig rig;
        rig.clock.now = Sample();
        CommandRig expected;
        for (const char* p = c.typed; *p; ++p) {
            ScriptLevel level;
            expected.player.TypeCharacter(level, *p);
        }
        rig.Play(c.script);
        EXPECT_EQ(expected.Events(), rig.Events()) << c.script;
    }
}

}  // namespace
