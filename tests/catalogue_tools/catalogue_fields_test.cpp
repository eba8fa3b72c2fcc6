#include "catalogue_tools/episode_title.h"
#include "catalogue_tools/has_been_seen.h"
#include "catalogue_tools/videon_gender.h"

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
    const Case cases[] = {
        {"ser", 1, vgSer, "ser"}, {"DOC", 1, vgDoc, "doc"}, {"Eps", 1, vgEps, "eps"},
        {"spc", 1, vgSpc, "spc"}, {"def", 1, vgDef, "def"}, {"nul", 1, vgNul, "nul"},
        {"film", 0, vgNul, "nul"}, {"", 0, vgNul, "nul"}, {"eps ", 0, vgNul, "nul"},
    };
    for (const Case& c : cases) {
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
    const Case cases[] = {
        {"A", 'A', 'A'}, {"b", 'B', 'B'}, {"  c  ", 'C', 'C'}, {"Q b", 'B', 'B'},
        {"qa", 'A', 'A'}, {"D", 0, '-'}, {"", 0, '-'}, {"Q", 0, '-'},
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
    EXPECT_EQ(HasBeenSeen2CodeString(has_been_seen{1, 'A', vlFrench}), "Y-A-VF   ");
    EXPECT_EQ(HasBeenSeen2CodeString(has_been_seen{1, 'C', 9}), "Y-C-?    ");
    EXPECT_EQ(HasBeenSeen2CodeString(hsbNull), "         ");
}

TEST(VersionLanguage, LongAndCodeTexts)
{
    const char* const longs[] = {"Unknown", "V.O. nS.-T.", "V.F.", "V.O. S.-T. F",
                                 "V.Other S.-T. F", "Special Silent", "Special version"};
    const char* const codes[] = {"?    ", "VOnST", "VF   ", "VOSTF", "VxSTF", "SilMv", "Spec."};
    for (std::uint8_t code = 0; code <= 6; ++code) {
        EXPECT_STREQ(ItemVersionLanguage2String(code), longs[code]);
        EXPECT_STREQ(VersionLanguage2CodeString(code), codes[code]);
    }
    EXPECT_STREQ(ItemVersionLanguage2String(7), "Unknown");
}

}  // namespace
