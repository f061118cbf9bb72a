/*
 * Checks that ToDateTime counts days from 30 December 1899 with the time of day as a fraction, and
 * that FromDateTime reverses it to the millisecond and weekday.
 */
#include <gtest/gtest.h>

#include "core/clock.h"

TEST(DateTime, EpochAndKnownDays) {
    EXPECT_DOUBLE_EQ(ToDateTime(LocalTime{1899, 12, 30, 0, 0, 0, 0, 6}), 0.0);
    // Two whole days after the epoch plus half a day for noon gives 2.5.
    EXPECT_DOUBLE_EQ(ToDateTime(LocalTime{1900, 1, 1, 12, 0, 0, 0, 1}), 2.5);
    LocalTime t = FromDateTime(ToDateTime(LocalTime{2026, 12, 12, 23, 59, 58, 500, 6}));
    EXPECT_EQ(t.year, 2026);
    EXPECT_EQ(t.month, 12);
    EXPECT_EQ(t.day, 12);
    EXPECT_EQ(t.hour, 23);
    EXPECT_EQ(t.minute, 59);
    EXPECT_EQ(t.second, 58);
    EXPECT_EQ(t.millisecond, 500);
    EXPECT_EQ(t.dayOfWeek, 6);  // a Saturday
}
