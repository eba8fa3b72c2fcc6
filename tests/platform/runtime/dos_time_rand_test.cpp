/*
 * Pins the clock and the random generator, both shared by the whole process, to known states and
 * checks what they then return.
 */
#include "platform/runtime/dos_rand.h"
#include "platform/runtime/dos_time.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RunTimeClock, FrozenClockFillsTheDateAndTimeRecords)
{
    runtime::freeze_clock(1997, 3, 12, 14, 5, 9);
    struct date day;
    struct time moment;
    getdate(&day);
    gettime(&moment);
    // The records are already filled, so the clock can run again before the checks.
    runtime::thaw_clock();
    EXPECT_EQ(day.da_year, 1997);
    EXPECT_EQ(day.da_mon, 3);
    EXPECT_EQ(day.da_day, 12);
    EXPECT_EQ(moment.ti_hour, 14);
    EXPECT_EQ(moment.ti_min, 5);
    EXPECT_EQ(moment.ti_sec, 9);
    EXPECT_EQ(moment.ti_hund, 0);
}

TEST(RunTimeRandom, FifteenBitsAndTheSameSequenceForASeed)
{
    dos_srand(1);
    EXPECT_EQ(dos_rand(), 346);
    dos_srand(77);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) {
        first.push_back(dos_rand());
        ASSERT_GE(first.back(), 0);
        ASSERT_LE(first.back(), DOS_RAND_MAX);
    }
    // Seeding again restarts the sequence, so the same 1000 values must follow in order.
    dos_srand(77);
    for (int value : first)
        EXPECT_EQ(dos_rand(), value);
}

}  // namespace
