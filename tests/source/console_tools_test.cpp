/*
 * Checks the reports and trace lines tagged with a module name, then the small character tests,
 * separator search, number reading and date comparison. The first test relies on the fixture's
 * report and trace capture; the second compares return values directly.
 */
#include "base_fixture.h"

#include "source/console_tools.h"
#include "source/strutil.h"

#include <cstring>

namespace {

// Both expected messages below contain this text although no call passes it, so it must change
// together with them.
static const char szModuleName[] = "trabisko";

using Reports = std::vector<std::string>;

class ConsoleToolsTest : public BaseTest {};

TEST_F(ConsoleToolsTest, ModuleTaggedReports)
{
    MErreur("cannot open", 12);
    EXPECT_EQ(reports(), Reports{report_of("(in module trabisko): cannot open (Ref. 12).")});
    ActiveTracage(1);
    MTrace("step", 3);
    // Looks at the last line alone, so earlier lines in the trace file do not matter.
    EXPECT_EQ(trace_lines().back(), "(in module trabisko): step (Ref. 3).");
}

TEST_F(ConsoleToolsTest, CharacterTestsAndSeparators)
{
    EXPECT_TRUE(IsDigit('7'));
    EXPECT_FALSE(IsDigit('a'));
    EXPECT_TRUE(IsNumericInt('-'));
    EXPECT_FALSE(IsNumericInt('.'));
    EXPECT_TRUE(IsNumericFloat('.'));
    EXPECT_TRUE(IsSeparator('\0'));
    EXPECT_TRUE(IsSeparator('~'));
    EXPECT_FALSE(IsSeparator('a'));
    EXPECT_TRUE(IsVoyel('Y'));
    EXPECT_FALSE(IsVoyel('b'));
    EXPECT_EQ(OrdreFinDeLigneWrapping(5, 3), 1);
    EXPECT_EQ(OrdreFinDeLigneWrapping(3, 5), 0);
    const char* text = "ab(cd";
    EXPECT_EQ(NextSeparator(text), text + 2);
    // The closing null passes IsSeparator, yet the search does not report it: text without an
    // inner separator gives null.
    EXPECT_EQ(NextSeparator("abc"), nullptr);
    EXPECT_EQ(NextSeparator(nullptr), nullptr);
    std::uint16_t value = 0;
    EXPECT_EQ(ExtractValue("42;", &value, nullptr), 1);
    EXPECT_EQ(value, 42);
    // c differs from a by one in its second member alone, which is enough to make them unequal.
    struct date a = {1997, 12, 3}, b = {1997, 12, 3}, c = {1997, 13, 3};
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != c);
}

}  // namespace
