/*
 * Checks that dates and times keep the parts they are built from, read the runtime's clock when
 * given none, and follow the calendar.
 */
#include "platform/owl/date_time.h"

#include "platform/runtime/dos_time.h"

#include <gtest/gtest.h>

namespace {

TEST(DateAndTime, BuiltFromTheirPartsOrTheClock)
{
    TDate date(12, 3, 1997);
    EXPECT_EQ(date.DayOfMonth(), 12u);
    EXPECT_EQ(date.Month(), 3u);
    EXPECT_EQ(date.Year(), 1997);
    TTime time(1, 30, 5);
    EXPECT_EQ(time.Hour(), 1u);
    EXPECT_EQ(time.Minute(), 30u);
    EXPECT_EQ(time.Second(), 5u);

    // The clock is shared, so it is thawed again before other tests read it.
    runtime::freeze_clock(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(TDate(), TDate(29, 2, 2024));
    EXPECT_EQ(TTime(), TTime(23, 59, 58));
    runtime::thaw_clock();
}

TEST(DateAndTime, ValidityFollowsTheCalendar)
{
    // 1900 is a century not divisible by 400, so it has no 29 February, while 2000 has one.
    struct Case {
        unsigned day, month;
        int year;
        bool valid;
    } const cases[] = {
        {29, 2, 2024, true}, {29, 2, 1900, false}, {29, 2, 2000, true},  {31, 4, 1997, false},
        {0, 1, 1997, false}, {1, 13, 1997, false}, {31, 12, 1997, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDate(c.day, c.month, c.year).IsValid(), c.valid) << c.day << "/" << c.month << "/" << c.year;
}

}  // namespace
