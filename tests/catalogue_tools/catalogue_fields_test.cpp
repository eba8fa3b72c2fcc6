/*
 * Checks the conversions between catalogue texts and values: kinds, titles, qualities, seen marks,
 * versions, durations, keys and episode numbers. Nearly all the tests walk a table of literal
 * texts, call the conversion and compare its return code and its outputs with the row. Outputs
 * usually start from a value that a correct call would replace, so a refused text also shows
 * whether the function resets its output or leaves it alone. The failing text is streamed into the
 * assertions, since the line number alone would not tell the rows apart. Only the profile test
 * touches the disk, in a temporary folder of its own.
 */
#include "catalogue_tools/episode_title.h"
#include "catalogue_tools/has_been_seen.h"
#include "catalogue_tools/mesure.h"
#include "catalogue_tools/videon_gender.h"

#include "file_bytes.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VideonGender, ReadsEveryKindTextAndPrintsItBack)
{
    struct Case {
        const char* text;
        int read;
        videon_gender gender;
        const char* printed;
    };
    // Case does not matter, but the text must match whole: "eps " with a trailing blank is
    // refused. A refused text still sets the kind to vgNul.
    const Case cases[] = {
        {"ser", 1, vgSer, "ser"},  {"DOC", 1, vgDoc, "doc"}, {"Eps", 1, vgEps, "eps"},
        {"spc", 1, vgSpc, "spc"},  {"def", 1, vgDef, "def"}, {"nul", 1, vgNul, "nul"},
        {"film", 0, vgNul, "nul"}, {"", 0, vgNul, "nul"},    {"eps ", 0, vgNul, "nul"},
    };
    for (const Case& c : cases) {
        // Starts as vgSer, so the refused rows prove that vgNul was really written.
        videon_gender gender = vgSer;
        EXPECT_EQ(ExtractValue(c.text, &gender, nullptr), c.read) << c.text;
        EXPECT_EQ(gender, c.gender) << c.text;
        char out[8];
        EXPECT_STREQ(Item2String(gender, out, sizeof out), c.printed) << c.text;
    }
}

TEST(VideonGender, ValuesAboveFivePrintAsNulAndSmallBuffersStayEmpty)
{
    char out[8] = "xxxxxxx";
    EXPECT_STREQ(Item2String(static_cast<videon_gender>(9), out, sizeof out), "nul");
    // "doc" needs four bytes with its terminator. With three, the result is an empty string and
    // not a shortened "do".
    char small[3] = "xx";
    EXPECT_STREQ(Item2String(vgDoc, small, sizeof small), "");
}

TEST(EpisodeTitle, SplitsSeriesEpisodePartAndOwnTitle)
{
    struct Case {
        const char* text;
        const char* series;
        const char* episode;
        const char* own;
        int result;
    };
    // The result is 1 only in rows with both '#' and '~'; the other outputs are filled in either
    // way. Without '#', the text before '~' goes to the episode part and the series is empty. The
    // first '~' after the '#' ends the episode, so "A~B" stays whole. The last row shows over-long
    // parts cut to 12 and 15 characters, while the title is still found after the full text.
    const Case cases[] = {
        {"Series#12~Pilot", "Series", "12", "Pilot", 1},
        {"Series#12", "Series", "12", "", 0},
        {"#3-4~Alone", "", "3-4", "Alone", 1},
        {"NoHash~Title", "", "NoHash", "Title", 0},
        {"Plain", "", "Plain", "", 0},
        {"Series#12~A~B", "Series", "12", "A~B", 1},
        {"ABCDEFGHIJKLMNOPQRST#ABCDEFGHIJKLMNOPQRST~t", "ABCDEFGHIJKL", "ABCDEFGHIJKLMNO", "t", 1},
    };
    for (const Case& c : cases) {
        char series[kSeriesNameLength + 1];
        char episode[kEpisodePartLength + 1];
        // Must come back non-null even without an own title: EXPECT_STREQ tells a null pointer
        // from "".
        const char* rest = nullptr;
        EXPECT_EQ(SplitEpisodeTitle(c.text, series, episode, &rest), c.result) << c.text;
        EXPECT_STREQ(series, c.series) << c.text;
        EXPECT_STREQ(episode, c.episode) << c.text;
        EXPECT_STREQ(rest, c.own) << c.text;
    }
}

TEST(EpisodeTitle, CopiesTheOwnTitleOnlyOnSuccessAndWithinItsBuffer)
{
    char series[kSeriesNameLength + 1];
    char episode[kEpisodePartLength + 1];
    // Six bytes hold five characters and the terminator, which gives "A lon" below. The failed
    // call before it must leave "old" in place.
    char own[6] = "old";
    EXPECT_EQ(SplitEpisodeTitle("S#1", series, episode, own, sizeof own), 0);
    EXPECT_STREQ(own, "old");
    EXPECT_EQ(SplitEpisodeTitle("S#1~A long title", series, episode, own, sizeof own), 1);
    EXPECT_STREQ(own, "A lon");
}

TEST(Quality, ReadsTheLetterAfterAnOptionalQ)
{
    struct Case {
        const char* text;
        int read;
        char quality;
    };
    // The return value is the upper-case letter itself, or 0 when there is none. A lone "Q" is
    // only the prefix, so it counts as no quality, and a refusal leaves the caller's '-'
    // unchanged.
    const Case cases[] = {
        {"A", 'A', 'A'},  {"b", 'B', 'B'}, {"  c  ", 'C', 'C'}, {"Q b", 'B', 'B'},
        {"qa", 'A', 'A'}, {"D", 0, '-'},   {"", 0, '-'},        {"Q", 0, '-'},
    };
    for (const Case& c : cases) {
        char quality = '-';
        EXPECT_EQ(String2QualityEF(c.text, &quality), c.read) << c.text;
        EXPECT_EQ(quality, c.quality) << c.text;
    }
    char quality = '-';
    EXPECT_EQ(String2QualityEF(nullptr, &quality), 0);
}

TEST(HasBeenSeen, TextFormsOfSeenAndNotSeen)
{
    EXPECT_EQ(Item2String(has_been_seen{1, 'B', vlOriginalFrenchSubtitles}), "yes: qB,V.O. S.-T. F");
    EXPECT_EQ(Item2String(hsbNull), "");
    // The code form is nine characters wide in each case, padded with blanks: "Y-A-" and a
    // five-character version code. The null value gives nine blanks here, but an empty string in
    // the long form. Version 9 is outside the known codes and prints as "?".
    EXPECT_EQ(HasBeenSeen2CodeString(has_been_seen{1, 'A', vlFrench}), "Y-A-VF   ");
    EXPECT_EQ(HasBeenSeen2CodeString(has_been_seen{1, 'C', 9}), "Y-C-?    ");
    EXPECT_EQ(HasBeenSeen2CodeString(hsbNull), "         ");
}

TEST(VersionLanguage, LongAndCodeTexts)
{
    // Both tables are indexed by the version code, so their order must follow the numeric values 0
    // to 6.
    const char* const longs[] = {"Unknown",         "V.O. nS.-T.",    "V.F.",           "V.O. S.-T. F",
                                 "V.Other S.-T. F", "Special Silent", "Special version"};
    const char* const codes[] = {"?    ", "VOnST", "VF   ", "VOSTF", "VxSTF", "SilMv", "Spec."};
    for (std::uint8_t code = 0; code <= 6; ++code) {
        EXPECT_STREQ(ItemVersionLanguage2String(code), longs[code]);
        EXPECT_STREQ(VersionLanguage2CodeString(code), codes[code]);
    }
    EXPECT_STREQ(ItemVersionLanguage2String(7), "Unknown");
}

TEST(Mesure, TextToValueToText)
{
    struct Case {
        const char* text;
        int read;
        TMesure value;
        std::int16_t negative;
        const char* printed;
    };
    // Values are in seconds: 1:30'30" is 3600 + 1800 + 30 = 5430, and 2'15 is 135. A text without
    // a precision mark gets '?'. Zero with '?' prints as nothing, while zero with '=' prints in
    // full. 20 and 255 hours give 72000 and 921599, which do not fit in 16 bits.
    const Case cases[] = {
        {"=1:30'30\"", 1, {5430, '='}, 0, "=1:30'30\""},
        {"~0:45'0\"", 1, {2700, '~'}, 0, "~0:45'0\""},
        {"1:0'0\"", 1, {3600, '?'}, 0, "?1:0'0\""},
        {"  -=2'15", 1, {135, '='}, 1, "=0:2'15\""},
        {"=0", 1, {0, '='}, 0, "=0:0'0\""},
        {"?0", 1, {0, '?'}, 0, ""},
        {"20:0'0\"", 1, {72000, '?'}, 0, "?20:0'0\""},
        {"=255:59'59\"", 1, {921599, '='}, 0, "=255:59'59\""},
        {"!1:0'0\"", 0, {0, '?'}, 0, ""},
        {"=", 0, {0, '='}, 0, "=0:0'0\""},
        {"", 0, {0, '?'}, 0, ""},
        {"abc", 0, {0, '?'}, 0, ""},
    };
    for (const Case& c : cases) {
        TMesure m{7, '~'};
        // Starts at -1, so every row, even a refused one, proves that the sign flag is written.
        std::int16_t negative = -1;
        EXPECT_EQ(String2MesureEF(c.text, &m, &negative), c.read) << c.text;
        EXPECT_EQ(negative, c.negative) << c.text;
        // In refused rows the table's value serves only the printing check below; what
        // String2MesureEF leaves in m is not compared.
        if (c.read) {
            EXPECT_EQ(m, c.value) << c.text;
        }
        EXPECT_EQ(Mesure2String(c.value), c.printed) << c.text;
    }
    TMesure m;
    EXPECT_EQ(String2MesureEF(nullptr, &m, nullptr), 0);
}

TEST(Mesure, PrecisionCharacters)
{
    EXPECT_EQ(Char2LenghtPrecision('='), '=');
    EXPECT_EQ(Char2LenghtPrecision('?'), '?');
    EXPECT_EQ(Char2LenghtPrecision('~'), '~');
    // '!' is the answer for a character that is no precision mark, including the terminator of an
    // empty text.
    EXPECT_EQ(Char2LenghtPrecision('1'), '!');
    EXPECT_EQ(Char2LenghtPrecision('\0'), '!');
}

TEST(Mesure, ProfileEntriesReadBackAndFallBackToTheDefault)
{
    test_support::TempFolder folder;
    const std::string file = folder.file("durations.ini");
    ASSERT_EQ(WritePrivateMesure("item", "long", TMesure{70000, '~'}, file.c_str()), 1);
    // The raw line lands in [item] because that is the last section of the file. "zz" is no
    // duration, so reading it must give the default, just as a missing key does.
    test_support::write_bytes(file, test_support::read_bytes(file) + "bad=zz\r\n");
    TMesure m;
    EXPECT_EQ(*GetPrivateMesure(&m, "item", "long", mesNul, file.c_str()), (TMesure{70000, '~'}));
    EXPECT_EQ(*GetPrivateMesure(&m, "item", "bad", mesMinimumSpace, file.c_str()), mesMinimumSpace);
    EXPECT_EQ(*GetPrivateMesure(&m, "item", "missing", mesMinimumSpace, file.c_str()), mesMinimumSpace);
    // 70000 seconds is 19 hours (68400), 26 minutes (1560) and 40 seconds. The unreadable entry is
    // still there, so falling back to the default does not rewrite the file.
    EXPECT_EQ(test_support::read_bytes(file), "[item]\r\nlong=~19:26'40\"\r\nbad=zz\r\n");
}

TEST(DocumentKey, SplitsKindTitleAndYear)
{
    struct Case {
        const char* text;
        int result;
        videon_gender gender;
        const char* title;
        unsigned year;
    };
    // Both '|' must be present before anything is stored: "doc|x" leaves the kind, title and year
    // at their starting values. With both present, each field is handled separately, so an unknown
    // kind still yields title and year, and a year that is no number leaves the 7.
    const Case cases[] = {
        {"eps|Series#12~Pilot|1995", 1, vgEps, "Series#12~Pilot", 1995},
        {"DOC|A film|0", 1, vgDoc, "A film", 0},
        {"mov|x|1995", 0, vgNul, "x", 1995},
        {"doc|x|year", 0, vgDoc, "x", 7},
        {"doc|x", 0, vgSer, "", 7},
        {"docx", 0, vgSer, "", 7},
    };
    for (const Case& c : cases) {
        videon_gender gender = vgSer;
        char title[32] = "";
        unsigned year = 7;
        EXPECT_EQ(SplitDocumentKey(c.text, &gender, title, sizeof title, &year), c.result) << c.text;
        EXPECT_EQ(gender, c.gender) << c.text;
        EXPECT_STREQ(title, c.title) << c.text;
        EXPECT_EQ(year, c.year) << c.text;
    }
    videon_gender gender = vgSer;
    unsigned year = 0;
    EXPECT_EQ(SplitDocumentKey(nullptr, &gender, nullptr, 0, &year), 0);
    // Four bytes keep "Lon"; a title cut short does not make the split fail.
    char small[4];
    EXPECT_EQ(SplitDocumentKey("spc|Long title|2001", &gender, small, sizeof small, &year), 1);
    EXPECT_STREQ(small, "Lon");
}

TEST(EpisodeNumber, TwoIntegersAreSeasonAndLocalNumberOneIsThePhysicalNumber)
{
    struct Case {
        const char* text;
        int result;
        std::int16_t local, physical, season;
    };
    const std::int16_t missing = kMissingEpisodeNumber;
    // The '-' in "3-12" separates the numbers and is not a minus sign.
    const Case cases[] = {
        {"3-12", 1, 12, missing, 3},
        {"3 12", 1, 12, missing, 3},
        {"42", 1, missing, 42, missing},
        {"x", 0, missing, missing, missing},
    };
    for (const Case& c : cases) {
        // Zeros show that fields absent from the text are set to kMissingEpisodeNumber.
        std::int16_t local = 0, physical = 0, season = 0;
        EXPECT_EQ(SplitEpisodeNumber(c.text, &local, &physical, &season), c.result) << c.text;
        EXPECT_EQ(local, c.local) << c.text;
        EXPECT_EQ(physical, c.physical) << c.text;
        EXPECT_EQ(season, c.season) << c.text;
    }
}

TEST(HasBeenSeen, ReadsFlagQualityAndVersion)
{
    struct Case {
        const char* text;
        int result;
        has_been_seen hbs;
    };
    // The result is 1 only when flag, quality and version are all read. After a yes, a missing
    // quality becomes 'C' and a missing version vlUnknown, yet what was found is kept: "yes VF"
    // still stores vlFrench. After "no" the remaining words are ignored and the value is hsbNull.
    const Case cases[] = {
        {"yes B V.O.S.T.F.", 1, {1, 'B', vlOriginalFrenchSubtitles}},
        {"oui a V.F.", 1, {1, 'A', vlFrench}},
        {"1 c Special version", 1, {1, 'C', vlSpecialVersion}},
        {"yes", 0, {1, 'C', vlUnknown}},
        {"yes VF", 0, {1, 'C', vlFrench}},
        {"yes B", 0, {1, 'B', vlUnknown}},
        {"no", 0, hsbNull},
        {"no B VF", 0, hsbNull},
        {"maybe", 0, hsbNull},
        {"", 0, hsbNull},
    };
    for (const Case& c : cases) {
        has_been_seen hbs{5, 'A', 4};
        EXPECT_EQ(ExtractValue(c.text, &hbs, nullptr), c.result) << c.text;
        EXPECT_EQ(hbs, c.hbs) << c.text;
        // The returning form gives the same value but no result code, so a partly read text cannot
        // be told from a complete one.
        EXPECT_EQ(String2HasBeenSeen(c.text), c.hbs) << c.text;
    }
}

TEST(VersionLanguage, ReadsTheWordsWhateverTheirSeparatorsAndCase)
{
    struct Case {
        const char* text;
        int result;
        std::uint8_t code;
        const char* rest;  // null: no rest
    };
    const Case cases[] = {
        {"V.O. nS.-T.", 1, vlOriginalNoSubtitles, ""},
        {"v.f.", 1, vlFrench, ""},
        {"VOSTF", 1, vlOriginalFrenchSubtitles, ""},
        {"V.Other S.-T. F", 1, vlOtherFrenchSubtitles, ""},
        {"Special Silent", 1, vlSpecialSilent, ""},
        {"special-version", 1, vlSpecialVersion, ""},
        {"Unknown", 1, vlUnknown, ""},
        {"Dubbed", 0, vlUnknown, nullptr},
        {"", 0, vlUnknown, nullptr},
    };
    for (const Case& c : cases) {
        // 9 is no version code, so a refusal must replace it with vlUnknown; likewise rest must
        // become null and not stay "untouched".
        std::uint8_t code = 9;
        const char* rest = "untouched";
        EXPECT_EQ(ExtractValue_VersionLanguage(c.text, &code, &rest), c.result) << c.text;
        EXPECT_EQ(code, c.code) << c.text;
        if (c.rest == nullptr)
            EXPECT_EQ(rest, nullptr) << c.text;
        else
            EXPECT_STREQ(rest, c.rest) << c.text;
    }
    std::uint8_t code = 9;
    EXPECT_EQ(ExtractValue_VersionLanguage(nullptr, &code, nullptr), 0);
    EXPECT_EQ(code, vlUnknown);
}

}  // namespace
