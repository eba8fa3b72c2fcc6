/*
 * Runs the colour tools from scripted keys and mouse events, then inspects the planes and files
 * they leave. In colour mode image1 to image3 hold the three components, and a segmentation result
 * is read from image0. The tests fill those planes first, since the tools work on the globals and
 * not on arguments. Counting the pixels at 255 gives the exact size of a result.
 */
#include "station_fixture.h"

#include "imaging/grey_tables.h"
#include "imaging/planes.h"
#include "platform/board/board.h"
#include "platform/dos/input.h"
#include "station/couleur.h"

#include "file_bytes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using station_test::Station;

int count(const unsigned char* p, unsigned char v)
{
    return static_cast<int>(std::count(p, p + 65536, v));
}

TEST_F(Station, PseudoColourAsksForOrderedLimits)
{
    const std::vector<unsigned char> picture = camera_picture(1);
    std::copy(picture.begin(), picture.end(), image0);
    // Table 2 with typed limits: 100 50 is asked again, 0 255 taken; then again with 128 128; then stop.
    dos::type_keys("2n"
                   "100 50\r"
                   "0 255\r"
                   "o"
                   "3n"
                   "128 128\r"
                   "n");
    // The limits may be equal but not reversed: 128 128 is taken where 100 50 was refused.
    Testfen_pseudo();
    EXPECT_FALSE(dos::input_queued());
    EXPECT_EQ(source, image0);
    EXPECT_TRUE(board::colour_view());
    keep_screen("pseudo_couleur");
    // "Préced." uses the tables computed last: the same picture again.
    const std::vector<unsigned char> green(image3, image3 + 65536);
    dos::type_keys("pn");
    Testfen_pseudo();
    EXPECT_EQ(std::vector<unsigned char>(image3, image3 + 65536), green);
}

TEST_F(Station, AUniformSampleWindowKeepsOnlyItsOwnColour)
{
    modcoul = 1;
    std::fill(image1, image1 + 65536, 40);
    std::fill(image2, image2 + 65536, 50);
    std::fill(image3, image3 + 65536, 60);
    // The corner differs from the rest by a single level in a single plane.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image3[y * 256 + x] = 61;
    // Selection: the window stays at (128, 128), validated by the right button; then ESC.
    dos::type_keys("0");
    dos::press_button(1);
    dos::release_button(1);
    dos::type_keys("\x1b");
    Testfen_segcou();
    // The sample holds one colour, so the accepted range has no width: the 1024 corner pixels are
    // left out and 65536 - 1024 = 64512 remain.
    EXPECT_EQ(count(image0, 255), 65536 - 32 * 32);
    EXPECT_EQ(image0[0], 0);
}

TEST_F(Station, ReducedSegmentationKeepsTheSavedColourContextAndWantsAThresholdFirst)
{
    modcoul = 1;
    const std::vector<unsigned char> picture = camera_picture(4);
    std::copy(picture.begin(), picture.end(), image1);
    std::copy(picture.begin(), picture.end(), image2);
    std::copy(picture.begin(), picture.end(), image3);
    // 196608 bytes are three planes of 65536. The constant filler makes a change to the saved
    // context visible.
    const std::string context(196608, '\x11');
    test_support::write_bytes(file("tamponc.svg"), context);
    // "2" then ESC at the threshold preview: not segmented; "0" then shows the message.
    dos::type_keys("2\x1b"
                   "0 "
                   "\x1b");
    Seg_redui();
    EXPECT_FALSE(dos::input_queued());
    // The reduced segmentation must work through its own file, of the same size, and leave this
    // one untouched.
    EXPECT_EQ(test_support::read_bytes(file("tamponc.svg")), context);
    EXPECT_EQ(test_support::read_bytes(file(kFichierReduit)).size(), 196608u);
}

TEST_F(Station, ALineWithBothEndsAtOnePointSetsOnePixel)
{
    // Two picks at (128, 128), then ESC.
    dos::type_keys(" ");
    // The mouse does not move between the two clicks, so both ends are the same point.
    dos::press_button();
    dos::release_button();
    dos::press_button();
    dos::release_button();
    dos::type_keys("\x1b");
    EXPECT_EQ(Test_droite(), 27);
    // A line of zero length still draws its point, and nothing else in the plane is at 255.
    EXPECT_EQ(count(destin, 255), 1);
    EXPECT_EQ(destin[128 * 256 + 128], 255);
}

}  // namespace
