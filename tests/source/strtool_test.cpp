/*
 * Checks the text helpers that read numbers, wrap long text and undo the wrapping. The readers
 * return 1 or 0 and hand back the value and the place where reading stopped through pointers, so
 * the tables check these outputs as well as the result. The wrapping tests go through WrappText
 * and Dewrappe as a pair and also look at the line-end and separator rules by themselves.
 */
#include "base_fixture.h"

#include "source/strtool.h"
#include "source/strutil.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

class StrtoolTest : public BaseTest {};

TEST_F(StrtoolTest, IntegerReadingTable)
{
    struct Case {
        const char* text;
        int result;
        int value;
        int rest;  // offset of *rest, -1 for null
    } const cases[] = {
        {"  -12, 4", 1, -12, 6},
        {"-12x", 0, -1, 3},
        {"-", 0, -1, 0},
        {"+7", 1, 7, -1},
        {"  a", 0, -1, 2},
        {"12/3", 1, 12, 3},
        {"99999999999", 1, 2147483647, -1},
    };
    for (const Case& c : cases) {
        // Both outputs start with values that no case expects, so an output left unset is noticed.
        // The pointer made from 1 is compared but never followed.
        int value = 555;
        char* rest = reinterpret_cast<char*>(1);
        EXPECT_EQ(ExtractValue(c.text, &value, &rest), c.result) << c.text;
        // Malformed text stores -1: "-12x" fails with the rest at offset 3, on the x. Too large a
        // number is held at 2147483647 and still succeeds. The rest is null when the text is used
        // up.
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(rest == nullptr ? -1 : static_cast<int>(rest - c.text), c.rest) << c.text;
    }
    int value = 555;
    char* rest = nullptr;
    EXPECT_EQ(ExtractValue("", &value, &rest), 0);
    EXPECT_EQ(ExtractValue(static_cast<const char*>(nullptr), &value, &rest), 0);
    // Empty or null text leaves the value untouched, unlike malformed text.
    EXPECT_EQ(value, 555);
}

TEST_F(StrtoolTest, FloatReadingTableAcceptsWhatPercentGWrites)
{
    struct Case {
        const char* text;
        int result;
        float value;
    } const cases[] = {
        {".5", 1, 0.5f},         {"3.25", 1, 3.25f},   {"3.25x", 0, 0}, {"  -2,", 1, -2.0f}, {"1e+06", 1, 1e6f},
        {"1.5e-05", 1, 1.5e-5f}, {"2E3;", 1, 2000.0f}, {"e5", 0, 0},    {"-", 0, 0},         {"1e", 0, 0},
    };
    for (const Case& c : cases) {
        float value = 0;
        EXPECT_EQ(ExtractValue(c.text, &value, nullptr), c.result) << c.text;
        // The value is compared just for successful reads, as the table promises nothing about it
        // after a failure.
        if (c.result == 1) {
            EXPECT_FLOAT_EQ(value, c.value) << c.text;
        }
    }
    // "%g" changes to exponent form for very large or small numbers, 0.00001234 becoming
    // 1.234e-05, so the reader has to accept both forms.
    for (float written : {123456.0f, 1234567.0f, 0.0001f, 0.00001234f, -3.5e12f}) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(written));
        float read = 0;
        ASSERT_EQ(ExtractValue(text, &read, nullptr), 1) << text;
        EXPECT_NEAR(read, written, std::fabs(written) * 1e-5f) << text;
    }
}

TEST_F(StrtoolTest, ByteFormsKeepTheLowByteOrLeaveTheOutput)
{
    unsigned char value = 7;
    EXPECT_EQ(ExtractIntishValue("300", &value, nullptr), 1);
    // 300 is 256 + 44, and the low byte is kept without an error.
    EXPECT_EQ(value, 44);
    EXPECT_EQ(ExtractIntishValue("x", &value, nullptr), 0);
    EXPECT_EQ(value, 44);
    EXPECT_EQ(ExtractIntishValue("1", static_cast<unsigned char*>(nullptr), nullptr), 0);
}

TEST_F(StrtoolTest, WrappingCutsAfterSeparatorsAndDewrappeUndoesIt)
{
    char out[128];
    EXPECT_EQ(WrappText("abc-defgh", 9, out, sizeof out, 4, 0), 1);
    EXPECT_STREQ(out, "abc-\r\ndefgh");
    // With a last argument of 1 the cut ignores separators, and a width of 3 gives lines of four
    // characters.
    EXPECT_EQ(WrappText("abcdefghij", 10, out, sizeof out, 3, 1), 1);
    EXPECT_STREQ(out, "abcd\r\nefgh\r\nij");
    EXPECT_EQ(WrappText("abc", 0, out, sizeof out, 3, 0), 1);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(WrappText(nullptr, 3, out, sizeof out, 3, 0), 0);
    EXPECT_EQ(WrappText("abc", 3, out, sizeof out, 0, 0), 0);
    char small[6];
    EXPECT_EQ(WrappText("abcdefghij", 10, small, sizeof small, 3, 1), 0);
    // "abcd" with its line end and terminator would need 7 bytes, so the output stops after the
    // first four characters, still terminated.
    EXPECT_EQ(std::strlen(small), 4u);

    const char* source = "un/texte_assez-long|pour!etre coupe plusieurs fois";
    EXPECT_EQ(WrappText(source, static_cast<unsigned>(std::strlen(source)), out, sizeof out, 7, 0), 1);
    Dewrappe(out);
    EXPECT_STREQ(out, source);
}

TEST_F(StrtoolTest, LineEndsAndWrappingSeparators)
{
    EXPECT_EQ(CalculeFinDeLigne("abc", 5, 3), 3u);
    // A separator in first place is not used, as cutting there would give an empty line, so the
    // full width is returned. In "ab/defgh" the result is 2, the position of the slash.
    EXPECT_EQ(CalculeFinDeLigne("-bcdefgh", 4, 8), 4u);
    EXPECT_EQ(CalculeFinDeLigne("ab/defgh", 4, 8), 2u);
    EXPECT_EQ(CalculeFinDeLigne(nullptr, 4, 8), 0u);
    for (char c : std::string("!-/\\_|\x7F\xFF"))
        EXPECT_EQ(IsWrappingSeparator(c), 1) << static_cast<int>(c);
    EXPECT_EQ(IsWrappingSeparator(' '), 0);
    EXPECT_STREQ(AvaleEspace("  x"), "x");
    EXPECT_EQ(AvaleEspace(nullptr), nullptr);
}

}  // namespace
