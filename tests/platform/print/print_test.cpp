/*
 * Checks PDF output by a round trip: small pictures of flat colours are written to a temporary
 * folder, a page is rasterised again, and chosen pixels are compared within a tolerance. At 72
 * dots per inch one point becomes one pixel, so page sizes in points serve directly as pixel
 * coordinates. Further tests cover writes that fail and the list of print destinations when no
 * service answers.
 */
#include "file_bytes.h"
#include "file_size_limit.h"
#include "pictures.h"
#include "platform/print/destinations.h"
#include "platform/print/pdf_document.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Four quadrants of a 200 x 100 picture: red, green, blue, black.
platform::Surface quadrants()
{
    platform::Surface s(200, 100, 0xFFFFFF);
    // RECT excludes its right and bottom edges, so the quadrants meet at x 100 and y 50 without
    // overlapping.
    s.fill(RECT{0, 0, 100, 50}, 0xFF0000);
    s.fill(RECT{100, 0, 200, 50}, 0x00FF00);
    s.fill(RECT{0, 50, 100, 100}, 0x0000FF);
    s.fill(RECT{100, 50, 200, 100}, 0x000000);
    return s;
}

bool near(platform::Pixel a, platform::Pixel b)
{
    // Compares the three colour channels one by one and accepts a difference of up to 8 in each:
    // 0x80 matches 0x88 but not 0x89.
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 8)
            return false;
    return true;
}

TEST(PdfDocument, EachPictureFillsItsPageAndComesBackFromTheRasterisedFile)
{
    test_support::TempFolder folder;
    platform::Surface picture = quadrants();
    platform::Surface second(200, 100, 0x808080);
    ASSERT_TRUE(platform::print::write_pdf(folder.file("deux pages.pdf"), {picture, second}, 200, 100));

    platform::Surface page = test_support::pdf_page(folder.file("deux pages.pdf"), 1, 72);
    ASSERT_EQ(page.width(), 200);
    ASSERT_EQ(page.height(), 100);
    // One point well inside each quadrant, then two points 2 pixels either side of the centre,
    // which would catch a shifted or badly scaled picture.
    for (POINT p : {POINT{20, 20}, POINT{180, 20}, POINT{20, 80}, POINT{180, 80}, POINT{98, 48}, POINT{102, 52}})
        EXPECT_TRUE(near(page.at(p.x, p.y), picture.at(p.x, p.y))) << p.x << "," << p.y << ": " << std::hex
                                                                  << page.at(p.x, p.y);
    // Pages are counted from 1, so this is the grey picture.
    platform::Surface other = test_support::pdf_page(folder.file("deux pages.pdf"), 2, 72);
    ASSERT_FALSE(other.empty());
    EXPECT_TRUE(near(other.at(100, 50), 0x808080));
}

TEST(PdfDocument, APictureOfOtherProportionsIsCentredWhole)
{
    test_support::TempFolder folder;
    // The width already fits, so the scale stays 1 and the 100 spare points are split into bands
    // of 50 above and below. Page point 20, 70 is thus picture point 20, 20, which is red.
    ASSERT_TRUE(platform::print::write_pdf(folder.file("carre.pdf"), {quadrants()}, 200, 200));
    platform::Surface page = test_support::pdf_page(folder.file("carre.pdf"), 1, 72);
    ASSERT_EQ(page.height(), 200);
    EXPECT_TRUE(near(page.at(100, 20), 0xFFFFFF));   // the band above stays white
    EXPECT_TRUE(near(page.at(20, 70), 0xFF0000));    // the picture starts 50 points down
    EXPECT_TRUE(near(page.at(180, 130), 0x000000));
    EXPECT_TRUE(near(page.at(100, 180), 0xFFFFFF));
}

// A page of screen pixels printed large keeps each pixel a sharp square: no blur across an edge.
TEST(PdfDocument, APictureEnlargedOntoItsPageKeepsSharpPixels)
{
    test_support::TempFolder folder;
    platform::Surface picture(20, 10, 0xFFFFFF);
    picture.fill(RECT{0, 0, 10, 10}, 0x000000);
    ASSERT_TRUE(platform::print::write_pdf(folder.file("agrandie.pdf"), {picture}, 160, 80));
    platform::Surface page = test_support::pdf_page(folder.file("agrandie.pdf"), 1, 72);
    ASSERT_EQ(page.width(), 160);
    // The enlargement is 160 / 20 = 8, so the edge at picture x 10 falls at page x 80. Pixels 77
    // to 79 must still be black and 80 to 82 already white.
    for (int x : {40, 77, 78, 79})
        EXPECT_TRUE(near(page.at(x, 40), 0x000000)) << x << ": " << std::hex << page.at(x, 40);
    for (int x : {80, 81, 82, 120})
        EXPECT_TRUE(near(page.at(x, 40), 0xFFFFFF)) << x << ": " << std::hex << page.at(x, 40);
}

TEST(PdfDocument, AFileThatCannotBeWrittenWholeLeavesThePreviousOne)
{
    test_support::TempFolder folder;
    // The folder "absent" does not exist, so the file cannot be created.
    EXPECT_FALSE(platform::print::write_pdf(folder.file("absent/page.pdf"), {quadrants()}, 200, 100));
    // A document without pictures is refused, and no empty file is left behind.
    EXPECT_FALSE(platform::print::write_pdf(folder.file("vide.pdf"), {}, 200, 100));
    EXPECT_FALSE(std::filesystem::exists(folder.file("vide.pdf")));

    test_support::write_bytes(folder.file("page.pdf"), "previous");
    {
        test_support::FileSizeLimit full_disk(64);
        EXPECT_FALSE(platform::print::write_pdf(folder.file("page.pdf"), {quadrants()}, 200, 100));
    }
    // Opening the target for writing in place would have truncated it. The old bytes can survive
    // only if the target is left alone until the new content is complete.
    EXPECT_EQ(test_support::read_bytes(folder.file("page.pdf")), "previous");
}

TEST(Destinations, WithoutAPrintServiceOnlyTheFileRemainsAndItIsA4Portrait)
{
    test_support::TempFolder folder;
    // Points the CUPS client at a path in the temporary folder where nothing listens. The variable
    // affects the whole process, so it is removed right after the query.
    setenv("CUPS_SERVER", folder.file("no print service").c_str(), 1);
    EXPECT_TRUE(platform::print::printers().empty());
    unsetenv("CUPS_SERVER");

    platform::print::Destination file = platform::print::file_destination();
    EXPECT_TRUE(file.is_file());
    EXPECT_EQ(file.paper.label, "A4");
    // A4 is 210 x 297 mm, and at 72 / 25.4 points per millimetre that gives 595.3 x 841.9.
    EXPECT_NEAR(file.width_pt(), 595.3, 0.1);
    EXPECT_NEAR(file.height_pt(), 841.9, 0.1);
    // The sizes follow the flag when they are asked for, so setting it is enough to swap them.
    file.landscape = true;
    EXPECT_NEAR(file.width_pt(), 841.9, 0.1);
    EXPECT_NEAR(file.height_pt(), 595.3, 0.1);
}

}  // namespace
