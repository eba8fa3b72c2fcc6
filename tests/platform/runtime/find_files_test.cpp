/*
 * Checks wildcard matching twice: through a real folder, where listing also filters and sorts, and
 * on bare names against patterns.
 */
#include "platform/runtime/find_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace {

TEST(FindFiles, TakesTheRegularFilesThatMatchInNameOrderIgnoringCase)
{
    test_support::TempFolder folder;
    const std::string sub = folder.file("deep folder/with spaces");
    std::filesystem::create_directories(sub);
    // Its name matches *.img, so only the check for regular files keeps it out of the lists.
    std::filesystem::create_directories(sub + "/b.img");  // a folder is no file
    for (const char* name : {"C.IMG", "a.img", "x.bmp", "readme", "img"})
        std::ofstream(sub + "/" + name) << "x";
    using Names = std::vector<std::string>;
    // Sorting by byte value would put C.IMG first, as capitals come before small letters.
    EXPECT_EQ(runtime::find_files((sub + "/*.img").c_str()), (Names{"a.img", "C.IMG"}));
    // The question mark takes exactly one character, which leaves out readme and img. The
    // backslash separates the folder here.
    EXPECT_EQ(runtime::find_files((sub + "\\?.*").c_str()), (Names{"a.img", "C.IMG", "x.bmp"}));
    // This pattern also takes names without a dot.
    EXPECT_EQ(runtime::find_files((sub + "/*.*").c_str()), (Names{"a.img", "C.IMG", "img", "readme", "x.bmp"}));
    EXPECT_EQ(runtime::find_files((sub + "/a.img").c_str()), (Names{"a.img"}));
    EXPECT_TRUE(runtime::find_files((sub + "/*.smb").c_str()).empty());
    EXPECT_TRUE(runtime::find_files((folder.file("missing") + "/*.*").c_str()).empty());
    EXPECT_TRUE(runtime::find_files("").empty());
}

TEST(FindFiles, PatternsMatchAsTheRunTimeMatchedThem)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    } const cases[] = {
        {"a1n01x16.img", "a?n*.img", true},
        {"a1n01x16.img", "*x16*", true},
        {"a1n01x16.img", "*.bmp", false},
        {"noext", "*.*", true},
        {"noext", "*", true},
        {"abc", "ab", false},
        {"abc", "a*c*", true},
        {"ab", "a?c", false},
        {"AbC.ImG", "abc.img", true},
    };
    // A pattern must cover the whole name: ab does not match abc. A star may stand for nothing, as
    // the last one in a*c* does.
    for (const Case& c : cases)
        EXPECT_EQ(runtime::matches_pattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

}  // namespace
