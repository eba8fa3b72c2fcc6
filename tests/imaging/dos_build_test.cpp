/*
 * Exercises the imaging routines on a simulated PC whose keyboard, timer, video memory and frame
 * grabber can be driven and read from the test. The fixture resets that machine and a few mode
 * globals around each test. Tests that need the board then call start(), while those about plane
 * names call Iniimage directly. The routines take much of their input from globals such as source,
 * plan, modvis and modcoul, so a test sets these before the call and puts back the ones the
 * fixture does not reset.
 */
#include "imaging/board.h"
#include "imaging/filters.h"
#include "imaging/planes.h"
#include "imaging/statistics.h"
#include "imaging_fixture.h"
#include "platform/board/board.h"
#include "platform/dos/bgi.h"
#include "platform/dos/input.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/machine.h"
#include "platform/dos/timer.h"
#include "platform/dos/video.h"
#include "station_services/interruption.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using imaging_test::at;
using imaging_test::fill;

class ImagingDos : public ::testing::Test {
protected:
    // These globals outlive a test, so without the reset a mosaic mode or plane number left by one
    // test would change the planes the next one works on.
    void SetUp() override
    {
        dos::reset_machine();
        modvis = 0;
        plan = 0;
        camcoul = 0;
        nbplan = 4;
    }
    void TearDown() override { dos::reset_machine(); }
    // Called from the test body and not from SetUp, so that a test can pass its own board
    // settings, such as a board without a frame signal.
    static bool start(board::Settings settings = {})
    {
        nbplan = 4;
        return imaging_test::start(4, settings);
    }
};

TEST_F(ImagingDos, FewerPlanesLendTheirNamesToTheUpperOnes)
{
    // With one plane, all four names point to the same memory. With two, the names pair up by
    // parity: 0 with 2 and 1 with 3. Code that writes image1 and then reads image3 sees its own
    // data in both cases.
    Iniimage(1);
    EXPECT_TRUE(image0 == image3 && image1 == image3 && image2 == image3);
    Iniimage(2);
    EXPECT_EQ(image1, image3);
    EXPECT_EQ(image0, image2);
    EXPECT_NE(image2, image3);
    Iniimage(4);
    const std::vector<unsigned char*> planes = {image0, image1, image2, image3};
    for (std::size_t i = 0; i < planes.size(); ++i)
        for (std::size_t j = i + 1; j < planes.size(); ++j)
            EXPECT_NE(planes[i], planes[j]);
    EXPECT_EQ(image5, image1);
    EXPECT_EQ(nbplan, 4);
}

TEST_F(ImagingDos, TheMosaicModesKeepImage3OutOfTheRing)
{
    Iniimage(4);
    struct Case {
        int modvis, plan;
        // Addresses of the plane pointers, so the expected plane is looked up when the case is
        // checked. In mode 0 the ring runs 2 to 3 and 3 to 0; in mode 1 plane 2 goes straight to
        // 0.
        unsigned char** source;
        unsigned char** destin;
    } cases[] = {
        {0, 2, &image2, &image3}, {0, 3, &image3, &image0}, {1, 2, &image2, &image0},
        {1, 3, &image0, &image1}, {2, 1, &image1, &image2},
    };
    for (const Case& c : cases) {
        modvis = c.modvis;
        plan = c.plan;
        Calplans();
        EXPECT_EQ(source, *c.source) << c.modvis << " " << c.plan;
        EXPECT_EQ(destin, *c.destin) << c.modvis << " " << c.plan;
    }
}

TEST_F(ImagingDos, EscapeStopsAnAcquisitionAndOtherKeysAreSwallowed)
{
    ASSERT_TRUE(start());
    const dos::InterruptHandler before = dos::getvect(dos::kTimerTick);
    // The value 7 marks pixels the acquisition has not reached: the first pixel must change and
    // the last must keep it.
    fill(image1, 7);
    dos::type_keys("x\x1b");
    EXPECT_EQ(Acmn(image1), 2);
    // The timer vector must be the saved one again even when the acquisition is cut short, or a
    // later tick would still enter the acquisition's handler.
    EXPECT_EQ(dos::getvect(dos::kTimerTick), before);
    EXPECT_TRUE(dos::keyboard_idle());
    EXPECT_FALSE(dos::input_queued());
    // Stopped early: the end of the plane was never acquired.
    EXPECT_EQ(at(image1, 255, 255), 7);
    EXPECT_NE(at(image1, 0, 0), 7);
    testclav = 0;
}

TEST_F(ImagingDos, AnAcquisitionWithoutKeysRunsToTheEnd)
{
    ASSERT_TRUE(start());
    fill(image2, 7);
    EXPECT_EQ(Acmn(image2), 0);
    EXPECT_EQ(at(image2, 10, 20), board::pattern_pixel(0, board::frames_grabbed(), 10, 20));
    EXPECT_GT(dos::ticks_run(), 0);
}

TEST_F(ImagingDos, WithoutAColourCameraColourAcquisitionIsRefused)
{
    ASSERT_TRUE(start());
    modcoul = 1;
    camcoul = 0;
    // The refusal has to come before the board is touched, so the frame count must not move.
    const int frames = board::frames_grabbed();
    EXPECT_EQ(Acqui(), 3);
    EXPECT_EQ(board::frames_grabbed(), frames);
    modcoul = 0;
}

TEST_F(ImagingDos, WithoutFramesTheTransferShowsThePlaneOnThePcScreen)
{
    board::Settings no_frames;
    no_frames.frame_signal = false;
    ASSERT_TRUE(start(no_frames));
    EXPECT_EQ(Atim(), 0);
    EXPECT_EQ(Acmn(image0), 1);
    int driver = dos::DETECT, mode = 0;
    dos::initgraph(&driver, &mode, "");
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image1[y * 256 + x] = static_cast<unsigned char>(x ^ y);
    std::vector<std::uint8_t> shown;
    int shown_mode = 0;
    // Transfert restores the planar mode before it returns, so the 320 by 200 screen can only be
    // copied while it runs. The pump keeps the first copy and ignores later calls.
    dos::set_input_pump([&](bool) {
        if (shown.empty()) {
            shown.assign(dos::linear_memory(), dos::linear_memory() + 320 * 200);
            shown_mode = dos::bios_video_mode();
        }
    });
    dos::type_keys(" ");
    Transfert(image1);
    // The pump holds references to local variables and must be removed before they go out of
    // scope.
    dos::set_input_pump(nullptr);
    EXPECT_EQ(shown_mode, dos::kLinearMode);
    ASSERT_EQ(shown.size(), 64000u);
    // The 256 columns are centred in 320, which leaves a margin of (320 - 256) / 2 = 32. Greys are
    // divided by 4 to fit the 64 DAC levels: 5 ^ 10 = 15 is shown as 3.
    EXPECT_EQ(shown[10 * 320 + 32 + 5], (5 ^ 10) / 4);
    EXPECT_EQ(shown[199 * 320 + 287], (255 ^ 199) / 4);
    EXPECT_EQ(shown[50 * 320 + 10], 0);
    EXPECT_EQ(dos::dac_register(63).red, 63);
    EXPECT_EQ(dos::bios_video_mode(), dos::kPlanarMode);
    EXPECT_EQ(board::plane(1)[0], 0);
}

TEST_F(ImagingDos, HistoDrawsTheHistogramScreen)
{
    ASSERT_TRUE(start());
    int driver = dos::DETECT, mode = 0;
    dos::initgraph(&driver, &mode, "");
    fill(image0, 100);
    image0[0] = 10;
    // Histo takes no plane argument; it counts the current source plane.
    source = image0;
    std::uint16_t hist[256], cum[256];
    Histo(hist, cum);
    EXPECT_EQ(hist[100], 65534);
    const std::uint8_t* screen = dos::planar_pixels();
    // The bar of level 100 rises sqrt(65534) = 255 pixels from the baseline 327.
    EXPECT_EQ(screen[(327 - 250) * 640 + 192 + 100], 15);
    EXPECT_EQ(screen[(327 - 250) * 640 + 192 + 101], 0);
    // Level g is drawn in column 192 + g, and a single pixel still gives a bar one pixel high.
    EXPECT_EQ(screen[(327 - 1) * 640 + 192 + 10], 15);
}

TEST_F(ImagingDos, DilationLeavesAZeroBorder)
{
    ASSERT_TRUE(start());
    fill(image0, 255);
    Ero_dil('1', image0, image1);
    // The source is white everywhere, so the black edge comes from the routine itself, which gives
    // the outermost pixels no dilated value.
    EXPECT_EQ(at(image1, 0, 0), 0);
    EXPECT_EQ(at(image1, 255, 100), 0);
    EXPECT_EQ(at(image1, 1, 1), 255);
}

}  // namespace
