/*
 * Drives the simulated imaging board through its I/O ports, as a program on the real bus would,
 * and compares what it reads with the board's own view of its planes, registers and monitor. The
 * board is global state, so the fixture resets it and programs the ports before each of its tests.
 * Writing a control byte chooses what the next data write means: a direction mask, a controller
 * register, a pixel or a channel number. The last tests cover the virtual clock and the settings
 * taken from environment variables.
 */
#include "platform/board/board.h"
#include "platform/board/clock.h"
#include "platform/board/ports.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_folder.h"

namespace {

using board::inportb;
using board::outportb;

// Each adapter has its data register at the even address and its control register just after it,
// so the four cover 0x300 to 0x307.
constexpr unsigned X = 0x300, Y = 0x302, In = 0x304, Out = 0x306;

// Every adapter's output register selected, lines as the imaging library leaves them.
void program_ports()
{
    // Clearing bit 2 of the control bytes comes first, because the data address then reaches the
    // direction register: 0xFF makes eight outputs, 0x00 eight inputs. The final control bytes set
    // bit 2 again, so later writes go to the output register.
    for (unsigned port : {X, Y, In, Out})
        outportb(port + 1, 0x00);
    outportb(X, 0xFF);
    outportb(Y, 0xFF);
    outportb(In, 0x00);
    outportb(Out, 0xFF);
    outportb(X + 1, 0x3C);
    outportb(Y + 1, 0x3C);
    outportb(In + 1, 0x3C);
    outportb(Out + 1, 0x2C);
}

void select_planes(int visible, int working, bool grey)
{
    // 0x34 differs from 0x3C in bit 3, and that line puts the controller in register mode: X
    // carries the register number and Out its value. The number has to be on X before Out is
    // written, and the last line returns to pixel mode. For planes 2 and 1 in grey the value is
    // 0x10 | 0x08 | 0x01 = 0x19.
    outportb(X + 1, 0x34);
    outportb(X, 0xDF);
    outportb(Out, static_cast<unsigned char>((grey ? 1 : 0) << 4 | visible << 2 | working));
    outportb(X + 1, 0x3C);
}

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        board::Settings s;
        // A mask with one bit per channel: 0x5 lets channels 0 and 2 answer and keeps channel 1
        // silent.
        s.channels_answering = 0x5;
        board::reset(s);
        program_ports();
    }
};

TEST_F(BoardTest, NoBoardReadsAnEmptyBus)
{
    board::Settings s;
    s.present = false;
    board::reset(s);
    program_ports();
    EXPECT_EQ(inportb(In + 1), 0xFF);
    EXPECT_EQ(inportb(X), 0xFF);
    EXPECT_EQ(board::controller_register(0xDF), 0);
}

TEST_F(BoardTest, PortsOutsideTheBoardReadAnEmptyBus)
{
    EXPECT_EQ(inportb(0x3F8), 0xFF);
}

TEST_F(BoardTest, DirectionRegisterIsReachedWhileBit2OfTheControlIsClear)
{
    outportb(Y + 1, 0x00);
    // 0x0F makes the low four lines outputs and the high four inputs, so of 0xA5 written later
    // only the low half, 5, reads back.
    outportb(Y, 0x0F);
    EXPECT_EQ(inportb(Y), 0x0F);
    outportb(Y + 1, 0x3C);
    outportb(Y, 0xA5);
    EXPECT_EQ(inportb(Y), 0x05);  // input bits read the idle pins
}

TEST_F(BoardTest, RegisterModeWritesTheControllerAndSelectsPlanes)
{
    select_planes(2, 1, true);
    EXPECT_EQ(board::controller_register(0xDF), 0x19);
    EXPECT_EQ(board::visible_plane(), 2);
    EXPECT_EQ(board::working_plane(), 1);
    EXPECT_FALSE(board::colour_view());
}

TEST_F(BoardTest, PixelWritesLandInTheWorkingPlaneAndShowOnTheMonitor)
{
    select_planes(1, 1, true);
    // Row and column go out first, because the write to Out is what stores the pixel at the
    // address they hold: 7 * 256 + 9 = 1801.
    outportb(Y, 7);
    outportb(X, 9);
    outportb(Out, 200);
    EXPECT_EQ(board::plane(1)[7 * 256 + 9], 200);
    EXPECT_EQ(board::monitor_pixel(9, 7).green, 200);
    EXPECT_EQ(board::plane(0)[7 * 256 + 9], 0);
}

TEST_F(BoardTest, ColourViewShowsPlanesOneTwoThreeAsBlueRedGreen)
{
    // Plane 3 stays the visible one while the working plane goes from 1 to 3, so the monitor's
    // colour comes from all three planes and not from the selected one.
    for (int k = 1; k <= 3; ++k) {
        select_planes(3, k, false);
        outportb(Y, 0);
        outportb(X, 0);
        outportb(Out, static_cast<unsigned char>(k * 10));
    }
    const board::Rgb c = board::monitor_pixel(0, 0);
    EXPECT_EQ(c.blue, 10);
    EXPECT_EQ(c.red, 20);
    EXPECT_EQ(c.green, 30);
}

TEST_F(BoardTest, DigitiserGivesTheAnsweringChannelsPixelAndClearsTheFlagOnRead)
{
    // Out must hold the channel number before bit 3 of Y's control byte drops, since the board
    // takes its control byte from there.
    outportb(Out, 2);  // channel 2
    outportb(Y + 1, 0x34);
    EXPECT_EQ(board::control_byte(), 2);
    outportb(Y, 3);
    outportb(X, 4);
    // Bit 7 of the control register is the ready flag, hence the comparisons with 0x80.
    EXPECT_GE(inportb(In + 1), 0x80);
    EXPECT_EQ(inportb(In), board::pattern_pixel(2, 1, 4, 3));
    outportb(Y + 1, 0x3C);
    EXPECT_LT(inportb(In + 1), 0x80);
}

TEST_F(BoardTest, SilentChannelNeverRaisesTheReadyFlag)
{
    outportb(Out, 1);
    outportb(Y + 1, 0x34);
    EXPECT_LT(inportb(In + 1), 0x80);
}

TEST_F(BoardTest, ChannelFedFromARawPlaneFile)
{
    test_support::TempFolder folder;
    std::string bytes(65536, '\0');
    // Planes are stored row by row, so this is column 6 of row 5, the address written to the ports
    // below.
    bytes[5 * 256 + 6] = 'Z';
    std::ofstream(folder.file("cam.img"), std::ios::binary) << bytes;
    std::ofstream(folder.file("short.img"), std::ios::binary) << "abc";
    EXPECT_FALSE(board::set_channel_file(0, folder.file("short.img")));
    EXPECT_FALSE(board::set_channel_file(0, folder.file("missing.img")));
    // Neither a folder nor a device that never ends is read.
    EXPECT_FALSE(board::set_channel_file(0, folder.path().string()));
    EXPECT_FALSE(board::set_channel_file(0, "/dev/zero"));
    ASSERT_TRUE(board::set_channel_file(0, folder.file("cam.img")));
    outportb(Out, 0);
    outportb(Y + 1, 0x34);
    outportb(Y, 5);
    outportb(X, 6);
    inportb(In + 1);
    EXPECT_EQ(inportb(In), 'Z');
}

TEST_F(BoardTest, TestPatternMovesFromFrameToFrame)
{
    EXPECT_NE(board::pattern_pixel(0, 1, 0, 0), board::pattern_pixel(0, 2, 0, 0));
}

TEST_F(BoardTest, AccessLogKeepsTheOrderOfReadsAndWrites)
{
    board::record_accesses(true);
    outportb(Y, 1);
    inportb(Y);
    board::record_accesses(false);
    // Written after recording stops, so it must be missing from the expected list.
    outportb(Y, 2);
    const std::vector<board::Access> expected = {{true, Y, 1}, {false, Y, 1}};
    EXPECT_EQ(board::accesses(), expected);
}

TEST(BoardClock, VirtualClockAdvancesAtEachReading)
{
    // The time is counted in hundredths: 360000 for an hour, 6000 for a minute, 100 for a second
    // and 99 left over give 1:01:01.99. The step of 1 takes the second reading to 1:01:02.00.
    board::use_virtual_clock(360000 + 6000 + 100 + 99, 1);
    const board::TimeOfDay first = board::read_clock();
    const board::TimeOfDay second = board::read_clock();
    board::use_real_clock();
    EXPECT_EQ(first.hours, 1);
    EXPECT_EQ(first.minutes, 1);
    EXPECT_EQ(first.seconds, 1);
    EXPECT_EQ(first.hundredths, 99);
    EXPECT_EQ(second.seconds, 2);
    EXPECT_EQ(second.hundredths, 0);
}

}  // namespace

namespace {

TEST(BoardEnvironment, SettingsAndCamerasComeFromTheEnvironment)
{
    test_support::TempFolder folder;
    std::string bytes(65536, '\x21');
    std::ofstream(folder.file("cam.img"), std::ios::binary) << bytes;
    setenv("BOARD_CHANNELS", "0x6", 1);
    setenv("BOARD_CAMERA1", folder.file("cam.img").c_str(), 1);
    board::reset_from_environment();
    // The settings were read during the reset, so the variables can go at once and do not reach
    // the resets below or other tests.
    unsetenv("BOARD_CHANNELS");
    unsetenv("BOARD_CAMERA1");
    EXPECT_TRUE(board::settings().present);
    EXPECT_TRUE(board::settings().frame_signal);
    EXPECT_EQ(board::settings().channels_answering, 0x6u);
    board::outportb(0x307, 0x2C);
    board::outportb(0x305, 0x3C);
    board::outportb(0x306, 1);
    board::outportb(0x303, 0x34);
    board::inportb(0x305);
    EXPECT_EQ(board::inportb(0x304), 0x21);
    setenv("BOARD_PRESENT", "0", 1);
    board::reset_from_environment();
    unsetenv("BOARD_PRESENT");
    EXPECT_FALSE(board::settings().present);
    // BOARD_PRESENT is unset by now, so the board is back by default and only the frame signal is
    // off.
    setenv("BOARD_FRAMES", "0", 1);
    board::reset_from_environment();
    unsetenv("BOARD_FRAMES");
    EXPECT_TRUE(board::settings().present);
    EXPECT_FALSE(board::settings().frame_signal);
}

}  // namespace
