/*
 * Checks how on/off, text and integer list switches are read from a program's arguments, including
 * defaults, limits and the option to blank a switch once read. Arguments supplies writable strings
 * because the functions may alter them in place. The defaults are chosen to differ from the value
 * expected from the switch, so a result shows where it came from.
 */
#include "base_fixture.h"

#include "source/command_line.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// An argument vector of writable copies, as a program receives it.
class Arguments {
public:
    Arguments(std::initializer_list<const char*> texts)
    {
        // The added 1 copies the terminating null, which the C string functions rely on.
        for (const char* text : texts)
            storage_.emplace_back(text, text + std::strlen(text) + 1);
        for (auto& text : storage_)
            pointers_.push_back(text.data());
    }
    int count() const { return static_cast<int>(pointers_.size()); }
    char** vector() { return pointers_.data(); }
    // Reads through the same pointers that vector() hands out, so a test sees an argument the
    // function has blanked.
    std::string operator[](int i) const { return pointers_[static_cast<std::size_t>(i)]; }

private:
    std::vector<std::vector<char>> storage_;
    std::vector<char*> pointers_;
};

class CommandLineTest : public BaseTest {};

TEST_F(CommandLineTest, OnOffSwitches)
{
    Arguments on{"prog", "/TRACE+"};
    EXPECT_EQ(CatchCommandLineFlagSign(on.count(), on.vector(), "trace", 0, 0), 1);
    // The later switch wins and case is ignored; the default of 1 shows that the 0 was read.
    Arguments both{"prog", "/TRACE+", "/trace-"};
    EXPECT_EQ(CatchCommandLineFlagSign(both.count(), both.vector(), "trace", 1, 0), 0);
    // Text after the sign makes it a different switch, so the default 7 comes back.
    Arguments longer{"prog", "/trace+x"};
    EXPECT_EQ(CatchCommandLineFlagSign(longer.count(), longer.vector(), "trace", 7, 0), 7);
    Arguments blanked{"prog", "/trace+", "file.img"};
    // The last argument, 1, empties the switch after reading it. The other arguments keep their
    // positions, and a second search finds nothing and returns the default 0.
    EXPECT_EQ(CatchCommandLineFlagSign(blanked.count(), blanked.vector(), "trace", 0, 1), 1);
    EXPECT_EQ(blanked[1], "");
    EXPECT_EQ(blanked[2], "file.img");
    EXPECT_EQ(CatchCommandLineFlagSign(blanked.count(), blanked.vector(), "trace", 0, 1), 0);
}

TEST_F(CommandLineTest, TextSwitches)
{
    char out[8];
    Arguments args{"prog", "/SPLIT=3", "x"};
    EXPECT_STREQ(CatchCommandLineString(args.count(), args.vector(), "split", "1", out, sizeof out, 0), "3");
    EXPECT_STREQ(CatchCommandLineString(args.count(), args.vector(), "vmr", "vid", out, sizeof out, 0), "vid");
    EXPECT_STREQ(CatchCommandLineString(args.count(), args.vector(), "split", "1", out, sizeof out, 1), "3");
    EXPECT_EQ(args[1], "");
    EXPECT_STREQ(CatchCommandLineString(args.count(), args.vector(), "split", "1", out, sizeof out, 1), "1");
    Arguments edge{"prog", "/name=", "/long=abcdefghijkl"};
    // A switch with nothing after the equals sign counts as present: the result is empty, not the
    // default "d".
    EXPECT_STREQ(CatchCommandLineString(edge.count(), edge.vector(), "name", "d", out, sizeof out, 0), "");
    // Eight bytes hold seven characters and the null, so the twelve letters are cut after "g".
    EXPECT_STREQ(CatchCommandLineString(edge.count(), edge.vector(), "long", "d", out, sizeof out, 0), "abcdefg");
    // With a size of 0 the expected text is what the previous call left in out, so these two lines
    // must stay in this order.
    EXPECT_STREQ(CatchCommandLineString(edge.count(), edge.vector(), "long", "d", out, 0, 0), "abcdefg");
}

TEST_F(CommandLineTest, IntegerListSwitches)
{
    const std::int16_t defaults[] = {4, 8, 12345};
    std::int16_t out[3] = {-1, -1, -1};
    Arguments args{"prog", "/cp=1,5,7"};
    // Three numbers are given but the limit is 2: the result is 2 and out[2] keeps its -1.
    EXPECT_EQ(CatchCommandLineIntList(args.count(), args.vector(), "cp", defaults, 3, out, 2, 0), 2);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 5);
    EXPECT_EQ(out[2], -1);
    std::int16_t untouched[2] = {-1, -1};
    Arguments empty{"prog", "/cp="};
    // An empty list gives a count of 0 and writes nothing; the defaults apply when the switch is
    // absent, as below.
    EXPECT_EQ(CatchCommandLineIntList(empty.count(), empty.vector(), "cp", defaults, 3, untouched, 2, 0), 0);
    EXPECT_EQ(untouched[0], -1);
    Arguments none{"prog"};
    EXPECT_EQ(CatchCommandLineIntList(none.count(), none.vector(), "cp", defaults, 3, out, 3, 0), 3);
    EXPECT_EQ(out[2], 12345);
}

}  // namespace
