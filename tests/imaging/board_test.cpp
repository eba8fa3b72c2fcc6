/*
 * Runs the board start-up, acquisition, transfer and timing code against the simulated board and
 * checks what reaches its ports, planes and monitor. Tests of port traffic switch recording on
 * just before the call and off just after it, then compare the log in order, reads included, so an
 * added, lost or swapped access fails. The others look at the image planes or at the board's own
 * view of its state. Acquisition settings such as voiecam, parite, nbint and modcoul are globals,
 * set after start() and before the call that reads them.
 */
#include "imaging/board.h"

#include <gtest/gtest.h>

#include <vector>

#include "imaging/planes.h"
#include "imaging_fixture.h"
#include "platform/board/board.h"
#include "platform/board/clock.h"

namespace {

using board::Access;
using imaging_test::at;
using imaging_test::start;

// Expected write of one byte to a port. The value is an int so that expressions like 0x20 | k need
// no cast at the call; just its low eight bits are kept. Expected reads are spelled out as {false,
// port, value}.
Access w(unsigned port, int value)
{
    return Access{true, port, static_cast<std::uint8_t>(value)};
}

// Bit k of the mask makes channel k answer: 0x4 is channel 2 alone, 0xE is channels 1 to 3.
board::Settings channels(unsigned mask)
{
    board::Settings s;
    s.channels_answering = mask;
    return s;
}

// Each row starts 3 higher than the one above, modulo 256, so that exchanged coordinates show.
// With offset 9, pixel (40, 50) is 150 + 40 + 9 = 199, while (50, 40) is 179.
std::vector<std::uint8_t> ramp_plane(int offset)
{
    std::vector<std::uint8_t> p(65536);
    for (int i = 0; i < 65536; ++i)
        p[i] = static_cast<std::uint8_t>(i / 256 * 3 + i % 256 + offset);
    return p;
}

TEST(BoardStart, InipiaWritesTheAdapterPortsInItsFixedSequence)
{
    board::reset({});
    board::record_accesses(true);
    Inipia();
    board::record_accesses(false);
    const std::vector<Access> expected = {
        w(0x301, 0x00), w(0x303, 0x00), w(0x305, 0x00), w(0x307, 0x00), w(0x300, 0xFF), w(0x302, 0xFF),
        w(0x304, 0x00), w(0x306, 0xFF), w(0x301, 0x34), w(0x303, 0x3C), w(0x305, 0x3C), w(0x307, 0x2C),
    };
    EXPECT_EQ(board::accesses(), expected);
    board::clear_accesses();
}

TEST(BoardStart, WritesTheControllerTableAndSelectsTheGreyView)
{
    ASSERT_TRUE(start(8, channels(0x1)));
    const int table[36] = {18, 0, 74, 0, 202, 0, 239, 0,  2, 0, 36, 0, 36, 1, 56, 1, 4, 0,
                           0,  0, 0,  0, 0,   0, 0,   32, 0, 0, 16, 0, 0,  0, 0,  0, 0, 0};
    // The 36 entries sit at the even register numbers 0 to 70; the odd register 0xDF is checked
    // apart.
    for (int k = 0; k < 36; ++k)
        EXPECT_EQ(board::controller_register(2 * k), table[k]) << "register " << 2 * k;
    EXPECT_EQ(board::controller_register(0xDF), 0x10);
    EXPECT_FALSE(board::colour_view());
}

TEST(BoardStart, ProbeFindsTheAnsweringChannels)
{
    ASSERT_TRUE(start(8, channels(0xE)));
    EXPECT_EQ(presacq, 0xE);
    // The second start has fewer channels, so presacq must be found afresh: bits left over from
    // 0xE would show here.
    ASSERT_TRUE(start(4, channels(0x1)));
    EXPECT_EQ(presacq, 0x1);
}

TEST(BoardStart, MissingBoardIsNoFailureButAnswersNoChannel)
{
    board::Settings s;
    s.present = false;
    ASSERT_TRUE(start(8, s));
    EXPECT_EQ(presacq, 0);
}

TEST(BoardStart, RaisedReadyFlagStopsTheProbeAtOnce)
{
    board::Settings s;
    s.present = false;  // an empty bus reads 0xFF: every flag looks raised
    // The probe is called directly after a reset, without start(), so that the log holds this one
    // probe. It reads the two ports and writes nothing, hence no channel is tried.
    board::reset(s);
    board::record_accesses(true);
    EXPECT_EQ(Testacq(), 0);
    board::record_accesses(false);
    const std::vector<Access> expected = {{false, 0x304, 0xFF}, {false, 0x305, 0xFF}};
    EXPECT_EQ(board::accesses(), expected);
    board::clear_accesses();
}

// Each channel is tried between two resets of the board, its digitiser started with the frame
// parity and the channel in the control byte, and its ready flag read while it runs.
TEST(BoardStart, ProbeTriesEachChannelBetweenResets)
{
    ASSERT_TRUE(start(8, channels(0x5)));
    parite = 1;
    board::record_accesses(true);
    EXPECT_EQ(Testacq(), 0x5);
    board::record_accesses(false);
    const Access reset_low = w(0x301, 0x34), reset_high = w(0x301, 0x3C);
    std::vector<Access> expected = {{false, 0x304, 0}, {false, 0x305, 0x3C}};
    for (int k = 0; k < 4; ++k) {
        // Bit 7 of port 0x305 is the ready flag: 0xBC is 0x3C with that bit raised. With mask 0x5,
        // channels 0 and 2 read 0xBC, channels 1 and 3 read 0x3C. The control byte is parity 1 in
        // bit 5 plus the channel, so 0x22 for channel 2.
        const std::uint8_t flag = (0x5 >> k & 1) != 0 ? 0xBC : 0x3C;
        expected.insert(expected.end(), {reset_low, reset_high, w(0x306, 0x20 | k), {false, 0x304, 0},
                                         w(0x303, 0x34), {false, 0x305, flag}, w(0x303, 0x3C)});
    }
    // One more reset follows the last channel, so the board is not left as channel 3 set it.
    expected.insert(expected.end(), {reset_low, reset_high});
    EXPECT_EQ(board::accesses(), expected);
    board::clear_accesses();
    // parite is a global that goes into the control byte, so it is put back for the tests that
    // follow.
    parite = 0;
}

// The simulated board needs no settling time: its probe, ten waits of a tenth of a second on
// hardware, must not move the clock (a program's start would wait for it).
TEST(BoardStart, ProbeOfTheSimulatedBoardTakesNoTime)
{
    ASSERT_TRUE(start(8, channels(0xF)));
    const long before = Caltime();
    EXPECT_EQ(Testacq(), 0xF);
    // Less than a single delay100(10) would take, since that moves Caltime by at least 11.
    EXPECT_LT(Caltime() - before, 10);
}

TEST(BoardStart, FailedPlaneAllocationStopsBeforeTheBoard)
{
    board::reset({});
    board::record_accesses(true);
    // A plane count of 5 is refused with result 0, and the empty log shows that the refusal comes
    // before the first port access.
    EXPECT_EQ(DemarrageCarte(5), 0);
    board::record_accesses(false);
    EXPECT_TRUE(board::accesses().empty());
}

TEST(Acquisition, GreyPlaneComesFromTheCameraAndShowsOnTheMonitor)
{
    ASSERT_TRUE(start(8, channels(0x4)));
    const std::vector<std::uint8_t> camera = ramp_plane(9);
    board::set_channel_plane(2, camera);
    // Channel 2 is the one that bit 2 of the mask 0x4 lets answer; another value here would meet a
    // silent camera.
    voiecam = 2;
    EXPECT_EQ(Acqui(), 0);
    ASSERT_EQ(destin, image0);
    EXPECT_EQ(std::vector<std::uint8_t>(image0, image0 + 65536), camera);
    EXPECT_EQ(board::visible_plane(), 0);
    EXPECT_EQ(board::monitor_pixel(40, 50).green, camera[50 * 256 + 40]);
}

TEST(Acquisition, RegisterSequenceOfTheFirstPixel)
{
    ASSERT_TRUE(start(8, channels(0x4)));
    voiecam = 2;
    parite = 1;
    nbint = 3;
    board::record_accesses(true);
    ASSERT_EQ(Acmn(image5), 0);
    board::record_accesses(false);
    // The control byte 0x2E is 0x20 for parity 1, 0x0C for nbint 3 in bits 2 and 3, and 2 for the
    // channel. nbint is an exponent: 3 gives 2 to the power 3, the 8 frames.
    const std::vector<Access> head = {
        w(0x301, 0x34),    w(0x300, 0xDF), w(0x306, 0x15),       w(0x301, 0x3C),  // Regplan: plane 1 shown and written
        w(0x306, 0x2E),                                                           // parity 1, 8 frames, channel 2
        {false, 0x304, 0}, w(0x303, 0x34),                                        // flag cleared, digitiser on
        w(0x302, 0),       w(0x300, 0),    {false, 0x305, 0xBC},
    };
    const std::vector<Access>& log = board::accesses();
    // Guards the slice below, which would run past the end of a shorter log.
    ASSERT_GT(log.size(), head.size());
    EXPECT_EQ(std::vector<Access>(log.begin(), log.begin() + head.size()), head);
    // With integration the control line of the pixel-in port pulses after the plane.
    const std::vector<Access> tail = {w(0x303, 0x3C), w(0x305, 0x34), w(0x305, 0x3C)};
    EXPECT_EQ(std::vector<Access>(log.end() - 3, log.end()), tail);
    EXPECT_EQ(board::control_byte(), 0x2E);
    board::clear_accesses();
}

TEST(Acquisition, WithoutIntegrationThePulseComesBeforeReading)
{
    ASSERT_TRUE(start(8, channels(0x1)));
    board::record_accesses(true);
    ASSERT_EQ(Acmn(image0), 0);
    board::record_accesses(false);
    const std::vector<Access>& log = board::accesses();
    // The first four accesses, those of Regplan, are skipped. With nbint 0 the pulse on 0x305
    // follows the control byte directly and the digitiser stop is the last access, whereas with
    // integration the pulse comes after that stop.
    const std::vector<Access> expected = {w(0x306, 0x00), w(0x305, 0x34), w(0x305, 0x3C), {false, 0x304, 0}};
    EXPECT_EQ(std::vector<Access>(log.begin() + 4, log.begin() + 8), expected);
    EXPECT_EQ(log.back(), w(0x303, 0x3C));
    board::clear_accesses();
}

TEST(Acquisition, ColourTakesGreenBlueRedFromChannelsThreeOneTwo)
{
    ASSERT_TRUE(start(8, channels(0xE)));
    modcoul = 1;
    Eff(image1);
    Eff(image2);
    Eff(image3);
    EXPECT_EQ(Acqui(), 0);
    EXPECT_EQ(visnb, 0);
    // Frames are counted from the start-up probe's five; green is grabbed first.
    const int first = board::frames_grabbed() - 3;
    // first is the frame count before the three grabs. The pattern depends on channel and frame
    // number, so these lines check both the channel of each plane and the order green, blue, red.
    EXPECT_EQ(at(image3, 10, 20), board::pattern_pixel(3, first + 1, 10, 20));
    EXPECT_EQ(at(image1, 10, 20), board::pattern_pixel(1, first + 2, 10, 20));
    EXPECT_EQ(at(image2, 10, 20), board::pattern_pixel(2, first + 3, 10, 20));
    EXPECT_TRUE(board::colour_view());
}

TEST(Acquisition, ColourStopsAtTheFirstSilentChannel)
{
    ASSERT_TRUE(start(8, channels(0x8)));
    modcoul = 1;
    // Channel 3 alone answers, so green succeeds and blue, on channel 1, fails. The red plane
    // comes last and must keep its 77.
    imaging_test::fill(image2, 77);
    EXPECT_EQ(Acqui(), 1);
    EXPECT_EQ(at(image2, 128, 128), 77);
    modcoul = 0;
}

// A camera that stops answering ends the acquisition instead of spinning for ever.
TEST(Acquisition, SilentCameraEndsWithResultOneAndStopsTheDigitiser)
{
    ASSERT_TRUE(start(8, channels(0x1)));
    voiecam = 1;
    EXPECT_EQ(Acqui(), 1);
    // Acmn is called a second time, now recorded, because the result of Acqui does not tell
    // whether the digitiser was switched off on the failing path.
    board::record_accesses(true);
    Acmn(image0);
    board::record_accesses(false);
    EXPECT_EQ(board::accesses().back(), w(0x303, 0x3C));
    board::clear_accesses();
}

TEST(Transfer, PlaneIsWrittenToItsBoardPlaneAndShown)
{
    ASSERT_TRUE(start(8));
    // Gives a ramp in which each pixel checked below equals its column: 77 at (77, 9) and 200 at
    // (200, 3).
    Mirexy('0', image6);
    Transfert(image6);
    EXPECT_EQ(board::visible_plane(), 2);
    EXPECT_EQ(board::working_plane(), 2);
    EXPECT_FALSE(board::colour_view());
    EXPECT_EQ(board::plane(2)[9 * 256 + 77], 77);
    EXPECT_EQ(board::monitor_pixel(200, 3).red, 200);
}

TEST(Transfer, ColourImageGoesToBoardPlanesOneToThree)
{
    ASSERT_TRUE(start(4));
    // Three different values, so that two exchanged planes cannot pass: image1 is blue, image2 red
    // and image3 green.
    imaging_test::fill(image1, 11);
    imaging_test::fill(image2, 22);
    imaging_test::fill(image3, 33);
    Transcoul();
    EXPECT_TRUE(board::colour_view());
    const board::Rgb c = board::monitor_pixel(255, 255);
    EXPECT_EQ(c.blue, 11);
    EXPECT_EQ(c.red, 22);
    EXPECT_EQ(c.green, 33);
}

TEST(Timing, DelayWaitsForTheClockToPassTheCount)
{
    board::use_virtual_clock(1000, 1);
    const long before = Caltime();
    delay100(10);
    // The wait ends when the clock has gone beyond the count, not when it reaches it, so 10 takes
    // at least 11.
    EXPECT_GE(Caltime() - before, 11);
}

}  // namespace
