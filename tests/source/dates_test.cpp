/*
 * Checks the reading of dates, month names and durations from loosely written French and English
 * text, and their conversion back to text. The reading depends on global switches for day and
 * month order, century and the unit of bare numbers, so the tables carry the switch values next to
 * each text and the loops set them before each call. The fixture freezes the clock, because a date
 * without a year takes the current one.
 */
#include "base_fixture.h"

#include "source/dates.h"
#include "source/string_merge.h"
#include "source/trace.h"
#include "source/strutil.h"

#include "platform/runtime/dos_time.h"

namespace {

class DatesTest : public BaseTest {
protected:
    void SetUp() override
    {
        BaseTest::SetUp();
        // Texts such as "12/3" are expected to give 2024, the year set here.
        runtime::freeze_clock(2024, 6, 15, 10, 0, 0);
        fEnglishDateLectureFormat = 0;
        fXXthLectureCentury = 1;
        cDefaultClockMinSec = 1;
    }
    // The clock and the switches are global and outlive the test, so they are put back before the
    // base class finishes.
    void TearDown() override
    {
        runtime::thaw_clock();
        fEnglishDateLectureFormat = 0;
        fXXthLectureCentury = 1;
        cDefaultClockMinSec = 1;
        BaseTest::TearDown();
    }
};

TEST_F(DatesTest, DateReadingTable)
{
    // With english at 1, "12 3 97" is 3 December instead of 12 March. With century at 1, 97
    // becomes 1997, while "1 1 5" with 0 stays in year 5. A failed reading can still fill the
    // fields: "32 1 97" gives 0 but leaves day 32, so the result has to be checked first. The
    // accented month appears with the Windows byte E9 and the DOS byte 82.
    struct Case {
        const char* text;
        std::uint16_t english;
        std::uint16_t century;
        int result;
        int day, month, year;
    } const cases[] = {
        {"12 mars 97", 0, 1, 1, 12, 3, 1997},
        {"mars 12 97", 0, 1, 1, 12, 3, 1997},
        {"12 3 97", 0, 1, 1, 12, 3, 1997},
        {"12 3 97", 1, 1, 1, 3, 12, 1997},
        {"12/3", 0, 1, 1, 12, 3, 2024},
        {"Janvier 5", 0, 1, 1, 5, 1, 2024},
        {"mars avril", 0, 1, 0, 0, 0, 0},
        {"32 1 97", 0, 1, 0, 32, 1, 1997},
        {"1 1 5", 0, 0, 1, 1, 1, 5},
        {"1 f\xE9vrier 1998", 0, 1, 1, 1, 2, 1998},
        {"3 F\x82VRIER 98", 0, 1, 1, 3, 2, 1998},
        {"15 aout", 0, 1, 1, 15, 8, 2024},
        {"december 25, 1999", 0, 1, 1, 25, 12, 1999},
        {"", 0, 1, 0, 0, 0, 0},
        {"x y z", 0, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        fEnglishDateLectureFormat = c.english;
        fXXthLectureCentury = c.century;
        struct date value = dteError;
        EXPECT_EQ(ExtractValue(c.text, &value, nullptr), c.result) << c.text;
        EXPECT_EQ(value.da_day, c.day) << c.text;
        EXPECT_EQ(value.da_mon, c.month) << c.text;
        EXPECT_EQ(value.da_year, c.year) << c.text;
    }
}

TEST_F(DatesTest, MonthNamesAndOtherDateForms)
{
    std::int16_t is_name = 9;
    // "jui" begins both juin and juillet; the earlier month, 6, is the one returned.
    EXPECT_EQ(Month2Int("jui", &is_name), 6);
    EXPECT_EQ(is_name, 1);
    // The literal is split because a hex escape takes in every hex digit that follows, and "c" is
    // one.
    EXPECT_EQ(Month2Int(" D\xE9"
                        "c ",
                        &is_name),
              12);
    // A month number is accepted too, and is_name set to 0 tells it from a name.
    EXPECT_EQ(Month2Int("7", &is_name), 7);
    EXPECT_EQ(is_name, 0);
    EXPECT_EQ(Month2Int("brumaire", &is_name), 0);
    EXPECT_EQ(Month2Int(nullptr, nullptr), 0);

    struct date read = String2Date("1 5 90");
    EXPECT_EQ(read.da_year, 1990);
    EXPECT_EQ(read.da_mon, 5);

    struct date numeric = dteError;
    EXPECT_EQ(String2DateEF_Numeric("25/12/99", &numeric), 1);
    EXPECT_EQ(numeric.da_day, 25);
    EXPECT_EQ(numeric.da_mon, 12);
    EXPECT_EQ(numeric.da_year, 1999);

    TDate date;
    EXPECT_EQ(ExtractValue("14 juillet 1789", &date, nullptr), 1);
    char text[32];
    EXPECT_STREQ(Item2String(date, text), "14/7/1789");

    // A date joins a message as its text form.
    ActiveTracage(1);
    EXPECT_EQ(AutoStringMerge("Vu le ", date, 12, Trace), 1);
    const std::vector<std::string> lines = trace_lines();
    // One other line precedes the merged message in the trace file.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Vu le 14/7/1789 (Ref. 12).");
}

TEST_F(DatesTest, DurationReadingTable)
{
    // A bare "90" is 90 seconds, so 1 minute 30. "5 7" is minutes and seconds with min_sec at 1,
    // hours and minutes with 0. A unit on the second number fixes the first: "1 30m" is 1 hour 30.
    // "5 2h" fails, yet hours still holds 2.
    struct Case {
        const char* text;
        std::uint16_t min_sec;
        int result;
        int hours, minutes, seconds;
    } const cases[] = {
        {"1h30", 1, 1, 1, 30, 0}, {"2'15", 1, 1, 0, 2, 15}, {"90", 1, 1, 0, 1, 30},    {"1:2:3", 1, 1, 1, 2, 3},
        {"5 7", 1, 1, 0, 5, 7},   {"5 7", 0, 1, 5, 7, 0},   {"5 2h", 1, 0, 2, 0, 0},   {"", 1, 0, 0, 0, 0},
        {"12m", 1, 1, 0, 12, 0},  {"3h", 1, 1, 3, 0, 0},    {"1 30m", 1, 1, 1, 30, 0}, {"abc", 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        cDefaultClockMinSec = c.min_sec;
        // Starting from 9 shows that every field is written, even when the reading fails.
        struct time value = {9, 9, 9, 9};
        EXPECT_EQ(String2TimeEF(c.text, &value), c.result) << c.text;
        EXPECT_EQ(value.ti_hour, c.hours) << c.text;
        EXPECT_EQ(value.ti_min, c.minutes) << c.text;
        EXPECT_EQ(value.ti_sec, c.seconds) << c.text;
        EXPECT_EQ(value.ti_hund, 0) << c.text;
        // The separator set is shared with the other utilities, so a reading must leave it at the
        // default, failed or not.
        EXPECT_EQ(acUsualSeparators, acDefaultSeparators) << c.text;
    }
    EXPECT_EQ(String2TimeEF(nullptr, static_cast<struct time*>(nullptr)), 0);
}

TEST_F(DatesTest, TimeTextForms)
{
    char text[32];
    struct time value = String2stTimeEF("1h30");
    // The text form is hours, colon, minutes, quote, seconds, double quote, without zero padding.
    EXPECT_STREQ(Time2String(value, text), "1:30'0\"");
    TTime time = String2TimeEF("2'15");
    EXPECT_EQ(time, TTime(0, 2, 15));
    EXPECT_STREQ(Time2String(time, text), "0:2'15\"");
}

}  // namespace
