/*
 * Checks number formatting, case-blind comparison and in-place case change on small fixed inputs.
 */
#include "platform/runtime/dos_string.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(RunTimeStrings, ItoaWritesEachBase)
{
    // Only base 10 writes a minus sign; in base 16, -1 comes out as its 32-bit pattern, ffffffff.
    struct Case {
        int value;
        int radix;
        const char* text;
    } const cases[] = {
        {0, 10, "0"},         {-32768, 10, "-32768"}, {INT_MIN, 10, "-2147483648"}, {255, 16, "ff"}, {5, 2, "101"},
        {-1, 16, "ffffffff"}, {35, 36, "z"},
    };
    char buffer[40];
    for (const Case& c : cases)
        EXPECT_STREQ(itoa(c.value, buffer, c.radix), c.text) << c.value << " base " << c.radix;
}

TEST(RunTimeStrings, CompareIgnoringCase)
{
    EXPECT_EQ(stricmp("Lecture de Symbole", "lecture de symbole"), 0);
    EXPECT_LT(stricmp("abc", "ABD"), 0);
    EXPECT_GT(stricmp("abcd", "ABC"), 0);
    EXPECT_EQ(strnicmp("/SPLIT=3", "/split=", 7), 0);
    // The first text ends after six characters, so the seventh compares its terminator with the
    // equals sign.
    EXPECT_NE(strnicmp("/SPLIT", "/split=", 7), 0);
}

TEST(RunTimeStrings, ChangeCaseInPlace)
{
    char text[] = "Mars 1997";
    EXPECT_STREQ(strupr(text), "MARS 1997");
    EXPECT_STREQ(strlwr(text), "mars 1997");
}

}  // namespace
