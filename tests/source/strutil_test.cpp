/*
 * Checks the string helpers at their edges: null text, empty items, zero sizes and full buffers.
 * The tests look at the returned value and also at the text, array or pointer left behind, because
 * a refused call must not disturb its target. Extraction is chained: the cursor handed back by one
 * call is the input of the next. Messages raised by a helper are read back through reports().
 */
#include "base_fixture.h"

#include "source/strutil.h"

#include <cstdlib>
#include <cstring>

namespace {

using Reports = std::vector<std::string>;

class StrutilTest : public BaseTest {};

TEST_F(StrutilTest, ItemsRunToTheNextSeparator)
{
    char item[16];
    char* cursor = nullptr;
    const char* text = "  mars 1997";
    ASSERT_EQ(ExtractItem(text, item, sizeof item, &cursor, acUsualSeparators), 1);
    EXPECT_STREQ(item, "mars");
    EXPECT_STREQ(cursor, "1997");

    // The blank, the slash and the second blank count as one separator, so the cursor lands on
    // "03".
    text = "12 / 03";
    ExtractItem(text, item, sizeof item, &cursor, acUsualSeparators);
    EXPECT_STREQ(item, "12");
    EXPECT_STREQ(cursor, "03");

    text = "12";
    ExtractItem(text, item, sizeof item, &cursor, acUsualSeparators);
    EXPECT_STREQ(item, "12");
    EXPECT_EQ(*cursor, '\0');
    // Extracting from the terminator still returns 1 with an empty item. The null cursor, not the
    // return value, tells a loop to stop.
    ASSERT_EQ(ExtractItem(cursor, item, sizeof item, &cursor, acUsualSeparators), 1);
    EXPECT_STREQ(item, "");
    EXPECT_EQ(cursor, nullptr);

    // Two commas are not merged: the second call starts on the second comma, gives an empty item
    // and moves on to "b".
    ExtractItem("a,,b", item, sizeof item, &cursor, acUsualSeparators);
    ExtractItem(cursor, item, sizeof item, &cursor, acUsualSeparators);
    EXPECT_STREQ(item, "");
    EXPECT_STREQ(cursor, "b");

    // The size includes the terminator, so 4 leaves room for "abc".
    ExtractItem("abcdefgh", item, 4, &cursor, acUsualSeparators);
    EXPECT_STREQ(item, "abc");
    EXPECT_EQ(ExtractItem(nullptr, item, 4, &cursor, acUsualSeparators), 0);
    EXPECT_EQ(ExtractItem("a", item, 0, &cursor, acUsualSeparators), 0);
}

TEST_F(StrutilTest, IntegerListsStopAtTheFirstFailure)
{
    // The 9s are sentinels: values[2] must survive a call limited to two entries.
    std::int16_t values[4] = {9, 9, 9, 9};
    EXPECT_EQ(GetIntegerList("1, 2; 3", values, 2), 2);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(values[2], 9);
    EXPECT_EQ(GetIntegerList("a", values, 4), 0);
    // Parsing stops at x, so the 6 after it is not counted.
    EXPECT_EQ(GetIntegerList("4 5 x 6", values, 4), 2);
    EXPECT_TRUE(reports().empty());
    // A null list is reported, whereas the unreadable text above gave 0 without any report.
    EXPECT_EQ(GetIntegerList(nullptr, values, 4), 0);
    EXPECT_EQ(reports(), Reports{report_of("(in module STRUTIL): Chaine vide (Ref. 988).")});

    // The result is the length left without the final zeros; the zero between 4 and 5 stays,
    // giving 3.
    const std::int16_t trailing[] = {4, 0, 5, 0, 0};
    EXPECT_EQ(SupprimeZerosTerminaux(trailing, 5), 3);
    const std::int16_t zeros[] = {0, 0};
    EXPECT_EQ(SupprimeZerosTerminaux(zeros, 2), 0);
}

TEST_F(StrutilTest, BlanksAndSeparators)
{
    char* compact = CompactEspace("  a  b ");
    EXPECT_STREQ(compact, "a  b ");
    // The compacted text is a heap copy that the caller must free.
    std::free(compact);
    EXPECT_EQ(CompactEspace(nullptr), nullptr);
    char trailing[] = "ab  ";
    EXPECT_STREQ(CutTrailingSpaces(trailing), "ab");
    char out[16];
    EXPECT_EQ(RemoveSeparators("A-1/B 2", out), 1);
    EXPECT_STREQ(out, "A1B2");
    EXPECT_EQ(RemoveSeparators(nullptr, out), 0);
    const char* text = "ab cd,ef";
    // Offset 5 is the comma; the blank at offset 2 is passed over.
    EXPECT_EQ(NextNotSpaceSeparator(text), text + 5);
    EXPECT_EQ(NextNotSpaceSeparator("ab cd"), nullptr);
    EXPECT_EQ(ObsNextNotSpaceSeparator(text), text + 5);
    EXPECT_EQ(std::strlen(acDefaultSeparators), 15u);
}

TEST_F(StrutilTest, MeaningfulText)
{
    EXPECT_EQ(IsIntelligentText("Abc"), 1);
    EXPECT_EQ(IsIntelligentText("a\tb"), 0);
    EXPECT_EQ(IsIntelligentText("a\x96"), 0);
    EXPECT_EQ(IsIntelligentText("\x91\xE9\xFF"), 1);
    EXPECT_EQ(IsIntelligentText(""), 0);
    EXPECT_EQ(IsIntelligentText(nullptr), 0);
}

TEST_F(StrutilTest, ReplacementAndSearch)
{
    char same[] = "aXbXc";
    // Texts of unequal length are refused here, since the replacement cannot change the string's
    // size.
    EXPECT_EQ(ChangeStringEqSiz(same, "X", "YY", 0), 0);
    EXPECT_STREQ(same, "aXbXc");
    EXPECT_EQ(ChangeStringEqSiz(same, "X", "Y", 0), 1);
    EXPECT_STREQ(same, "aYbYc");

    char grown[11] = "aXb";
    EXPECT_EQ(ChangeString(grown, "X", "YYY", 10), 1);
    EXPECT_STREQ(grown, "aYYYb");
    // Four replacements would need 8 characters; the limit of 7, which excludes the terminator,
    // cuts the last b.
    char capped[8] = "XXXX";
    EXPECT_EQ(ChangeString(capped, "X", "ab", 7), 1);
    EXPECT_STREQ(capped, "abababa");
    EXPECT_EQ(ChangeString(grown, "", "Y", 10), 0);

    const char* hello = "Hello";
    EXPECT_EQ(strchri(hello, 'L'), hello + 2);
    EXPECT_EQ(strchri(hello, 'z'), nullptr);

    float value = 0;
    EXPECT_EQ(AcquierNumFlot("seuil = 2.5", &value), 1);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // Without the equals sign no number is read.
    EXPECT_EQ(AcquierNumFlot("seuil 2.5", &value), 0);
    std::uint16_t word = 0;
    EXPECT_EQ(ExtractIntishValue("65535", &word, nullptr), 1);
    EXPECT_EQ(word, 65535);
}

TEST_F(StrutilTest, BoundedCopies)
{
    char buffer[6] = "xxxxx";
    strNcpy(buffer, "abc", 1);
    EXPECT_STREQ(buffer, "");
    strNcpy(buffer, "abcdefgh", sizeof buffer);
    EXPECT_STREQ(buffer, "abcde");
    strNcpy(buffer, "ab", sizeof buffer);
    // The rest of the buffer is zero-filled: otherwise the d and e of "abcde" would remain after
    // the terminator.
    EXPECT_EQ(std::memcmp(buffer, "ab\0\0\0\0", 6), 0);
    // The size is that of the whole buffer, not the room left: 2 characters, 3 more and the
    // terminator make 6.
    strNcat(buffer, "cdefgh", sizeof buffer);
    EXPECT_STREQ(buffer, "abcde");
    strNcat(buffer, "z", sizeof buffer);
    EXPECT_STREQ(buffer, "abcde");
}

}  // namespace
