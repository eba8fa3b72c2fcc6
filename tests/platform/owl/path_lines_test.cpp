/*
 * Checks how a path is split into lines limited in width and number, using a measure of one unit
 * per char. A table fixes exact results for short paths, then one very long path is tried at
 * several widths for properties that must hold whatever the breaks.
 */
#include "platform/owl/path_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A character a unit wide, as the fixed-width system font draws them.
int units(std::string_view text)
{
    return static_cast<int>(text.size());
}

TEST(PathLinesTest, APathBreaksAfterASlashUnlessTheNameAfterItIsLongerThanALine)
{
    struct Case {
        const char* what;
        const char* path;
        int width;
        int most_lines;
        std::vector<std::string> lines;
    } const cases[] = {
        {"fits", "/usr/share", 10, 3, {"/usr/share"}},
        {"after the last slash that fits", "/usr/local/share/doc", 12, 3, {"/usr/local/", "share/doc"}},
        {"a name that fits a line starts one", "/tmp/abcdef", 8, 3, {"/tmp/", "abcdef"}},
        {"a name longer than a line fills them", "/tmp/abcdefghijklmnop", 8, 3, {"/tmp/abc", "defghijk", "lmnop"}},
        {"no slash to break after", "abcdefghij", 4, 3, {"abcd", "efgh", "ij"}},
        {"a slash starting the line is no break", "/abcdefghij", 4, 3, {"/abc", "defg", "hij"}},
        {"narrower than a character", "/ab", 0, 3, {"/", "a", "b"}},
        {"too many lines keeps the end", "/un/deux/trois/quatre/cinq", 8, 2, {"…quatre/", "cinq"}},
        {"nothing to show", "", 8, 2, {}},
    };
    // With too many lines the mark counts in the width: "…quatre/" fills exactly 8 units, and
    // "cinq" takes the second line.
    for (const Case& c : cases)
        EXPECT_EQ(platform::path_lines(c.path, c.width, c.most_lines, units), c.lines) << c.what;
}

// However long the path, its lines stay within the width and their number, and they end as it ends.
TEST(PathLinesTest, AnyPathFitsItsLinesAndKeepsItsEnd)
{
    // About 3500 characters, far more than the 12 * 41 = 492 that the widest try can hold, so the
    // start is cut each time.
    std::string path;
    for (int k = 0; k < 300; ++k)
        path += "/dossier " + std::to_string(k);
    for (int width : {1, 7, 41}) {
        const std::vector<std::string> lines = platform::path_lines(path, width, 12, units);
        ASSERT_FALSE(lines.empty());
        EXPECT_LE(lines.size(), 12u) << width;
        std::string joined;
        for (const std::string& line : lines) {
            EXPECT_LE(static_cast<int>(line.size()), std::max(width, 1)) << width;
            joined += line;
        }
        // The mark is taken as a single char; what follows it must be an unbroken tail of the
        // path.
        EXPECT_EQ(joined.substr(0, 1), "…") << width;
        EXPECT_TRUE(path.ends_with(joined.substr(1))) << width;
        // Keeps a tiny tail from passing: at width 7, more than 42 of the 84 places must be used.
        EXPECT_GT(joined.size(), 12u * width / 2) << width;
    }
}

}  // namespace
