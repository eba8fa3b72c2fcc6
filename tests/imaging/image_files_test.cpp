/*
 * Tests reading and writing of 256 by 256 images as raw planes and as BMP files, and the flat
 * field correction. The global modcoul decides the layout: at 0 one grey plane passes through the
 * pointer given, at 1 the planes image1, image2 and image3 are used and the pointer is ignored.
 * Readers and writers return 1 on success and 0 on failure. Tests of refused input fill the planes
 * with a marker first and check that it is still there.
 */
#include "imaging/image_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

#include "file_bytes.h"
#include "hostile_inputs.h"
#include "imaging/planes.h"
#include "imaging_fixture.h"
#include "temp_folder.h"

namespace {

using imaging_test::at;
using imaging_test::fill;
using test_support::read_bytes;
using test_support::write_bytes;

// Stores the low byte first, as BMP headers do: 1078 = 0x436 becomes 36 04 00 00. The string must
// already reach four bytes past the position.
void put32(std::string& bytes, std::size_t at, std::uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        bytes[at + k] = static_cast<char>(v >> (8 * k));
}

// The term i / 256 * 7 makes the rows differ. Since 256 * 13 is a multiple of 256, all rows would
// otherwise be equal, and an image read upside down would pass unnoticed.
void scribble(unsigned char* p, int seed)
{
    for (int i = 0; i < 65536; ++i)
        p[i] = static_cast<unsigned char>(i * 13 + i / 256 * 7 + seed);
}

class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(imaging_test::start(4)); }
    // Done here and not at the end of a test, because a failed ASSERT leaves the test body early
    // and colour mode would carry over.
    void TearDown() override { modcoul = 0; }
    test_support::TempFolder folder;
};

TEST_F(ImageFiles, RawGreyPlaneRoundTrip)
{
    scribble(image1, 1);
    ASSERT_EQ(WMN(folder.file("a.img").c_str(), image1), 1);
    const std::string bytes = read_bytes(folder.file("a.img"));
    // Just the pixels, 256 * 256 bytes, with no header.
    ASSERT_EQ(bytes.size(), 65536u);
    EXPECT_EQ(0, std::memcmp(bytes.data(), image1, 65536));
    ASSERT_EQ(RMN(folder.file("a.img").c_str(), image2), 1);
    EXPECT_EQ(0, std::memcmp(image1, image2, 65536));
}

TEST_F(ImageFiles, RawColourIsGreenRedBlueWhateverThePlaneArgument)
{
    fill(image1, 1);
    fill(image2, 2);
    fill(image3, 3);
    modcoul = 1;
    ASSERT_EQ(WMN(folder.file("c.rvb").c_str(), image0), 1);
    const std::string bytes = read_bytes(folder.file("c.rvb"));
    ASSERT_EQ(bytes.size(), 196608u);
    // The file holds image3, then image2, then image1, each 65536 bytes long, so these are the
    // first bytes of each plane.
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[65536], 2);
    EXPECT_EQ(bytes[131072], 1);
}

TEST_F(ImageFiles, ShortRawFileFillsWhatItHolds)
{
    write_bytes(folder.file("g.img"), std::string(65536, '\x09'));
    fill(image1, 1);
    fill(image2, 2);
    fill(image3, 3);
    modcoul = 1;
    // A grey file read in colour mode holds enough for the first plane in file order, image3. The
    // read still succeeds, and the other two planes keep their content.
    ASSERT_EQ(RMN(folder.file("g.img").c_str(), nullptr), 1);
    EXPECT_EQ(at(image3, 255, 255), 9);
    EXPECT_EQ(at(image2, 0, 0), 2);
    EXPECT_EQ(at(image1, 0, 0), 1);
    modcoul = 0;
    write_bytes(folder.file("h.img"), std::string(100, '\x05'));
    ASSERT_EQ(RMN(folder.file("h.img").c_str(), image1), 1);
    EXPECT_EQ(at(image1, 99, 0), 5);
    EXPECT_EQ(at(image1, 100, 0), 1);
}

TEST_F(ImageFiles, NamesAsTheProgramsWroteThem)
{
    scribble(image1, 7);
    ASSERT_EQ(Ecr_bmp(folder.file("Photo.BMP").c_str(), image1), 1);
    // The name differs from the file on disk in three ways that must be bridged: a drive letter, a
    // backslash and the case of the letters.
    const std::string dos_name = "C:" + folder.path().string() + "\\photo.bmp";
    ASSERT_EQ(Lec_bmp(dos_name.c_str(), image2), 1);
    EXPECT_EQ(0, std::memcmp(image1, image2, 65536));
}

TEST_F(ImageFiles, MissingOrUncreatableFilesFail)
{
    EXPECT_EQ(RMN(folder.file("none.img").c_str(), image1), 0);
    EXPECT_EQ(Lec_bmp(folder.file("none.bmp").c_str(), image1), 0);
    EXPECT_EQ(WMN(folder.file("no/such/dir.img").c_str(), image1), 0);
    EXPECT_EQ(Ecr_bmp(folder.file("no/such/dir.bmp").c_str(), image1), 0);
}

// A pipe nobody writes to, an endless device or a folder is no image: refused at once, the planes untouched.
TEST_F(ImageFiles, ANameThatIsNoPlainFileIsNoImage)
{
    const auto raw = test_support::hostile_inputs(folder.path().string(), "image", ".img");
    const auto bmp = test_support::hostile_inputs(folder.path().string(), "image", ".bmp");
    for (int colour = 0; colour <= 1; ++colour) {
        modcoul = colour;
        for (const bool is_bmp : {false, true})
            for (const test_support::HostileInput& input : is_bmp ? bmp : raw) {
                // All three planes are marked, since in colour mode the reader writes to them
                // whichever pointer it is given.
                for (unsigned char* p : {image1, image2, image3})
                    fill(p, 99);
                EXPECT_EQ(is_bmp ? Lec_bmp(input.path.c_str(), image1) : RMN(input.path.c_str(), image1), 0)
                    << input.kind << (is_bmp ? " bmp" : " raw") << " colour " << colour;
                for (unsigned char* p : {image1, image2, image3})
                    EXPECT_EQ(at(p, 128, 128), 99) << input.kind << " colour " << colour;
            }
    }
}

// The bytes before the pixels are skipped: an offset of hundreds of megabytes is not held in memory.
TEST_F(ImageFiles, AFarOffsetToThePixelsCostsNoMemory)
{
    scribble(image1, 3);
    ASSERT_EQ(Ecr_bmp(folder.file("near.bmp").c_str(), image1), 1);
    const std::string near = read_bytes(folder.file("near.bmp"));
    constexpr std::uint32_t kOffset = 256u << 20;
    // A grey file has 14 + 40 bytes of headers and a palette of 256 * 4 bytes, so the pixels start
    // at 1078.
    std::string headers = near.substr(0, 1078);
    put32(headers, 10, kOffset);
    // The declared size has to match the stretched file, or the reader would refuse it for that
    // reason and the test would not reach the skipping.
    put32(headers, 2, kOffset + 65536);
    write_bytes(folder.file("far.bmp"), headers);
    std::filesystem::resize_file(folder.file("far.bmp"), kOffset);  // a hole, no disk used
    {
        // The inner block closes the stream, so the rows are on file before the reader opens it.
        std::ofstream rows(folder.file("far.bmp"), std::ios::binary | std::ios::app);
        rows << near.substr(1078);
    }
    struct rusage before;
    struct rusage after;
    ::getrusage(RUSAGE_SELF, &before);
    fill(image2, 0);
    ASSERT_EQ(Lec_bmp(folder.file("far.bmp").c_str(), image2), 1);
    ::getrusage(RUSAGE_SELF, &after);
    EXPECT_EQ(0, std::memcmp(image1, image2, 65536));
    // ru_maxrss is the highest memory use so far, in kilobytes on Linux. The limit is 32
    // megabytes, while holding the skipped bytes would add about 256.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32L << 10) << "kilobytes";
}

// A full disk must be reported, not taken for success.
TEST_F(ImageFiles, FailedWritesAreFailures)
{
    if (!test_support::file_exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    // Output is buffered, so the error may show only when the data is flushed or the file is
    // closed; a check of the write calls alone could miss it.
    EXPECT_EQ(WMN("/dev/full", image1), 0);
    EXPECT_EQ(Ecr_bmp("/dev/full", image1), 0);
    modcoul = 1;
    EXPECT_EQ(Ecr_bmp("/dev/full", image1), 0);
}

TEST_F(ImageFiles, GreyBmpLayoutAndRoundTrip)
{
    scribble(image1, 2);
    ASSERT_EQ(Ecr_bmp(folder.file("g.bmp").c_str(), image1), 1);
    const std::string b = read_bytes(folder.file("g.bmp"));
    // 1078 bytes before the pixels plus 65536 pixels.
    ASSERT_EQ(b.size(), 66614u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(b[10]) | static_cast<unsigned char>(b[11]) << 8, 1078);
    EXPECT_EQ(b[28], 8);
    // Palette entries take four bytes each from offset 54, and entry g is the grey g, so other
    // programs show the file in its true greys.
    EXPECT_EQ(static_cast<unsigned char>(b[54 + 4 * 200]), 200);
    EXPECT_EQ(static_cast<unsigned char>(b[1078]), at(image1, 0, 255));  // bottom row first
    ASSERT_EQ(Lec_bmp(folder.file("g.bmp").c_str(), image2), 1);
    EXPECT_EQ(0, std::memcmp(image1, image2, 65536));
}

TEST_F(ImageFiles, ColourBmpLayoutAndRoundTrip)
{
    scribble(image1, 3);
    scribble(image2, 4);
    scribble(image3, 5);
    modcoul = 1;
    ASSERT_EQ(Ecr_bmp(folder.file("c.bmp").c_str(), nullptr), 1);
    const std::string b = read_bytes(folder.file("c.bmp"));
    // Without a palette the pixels follow at 54, three bytes each. A row has 768 bytes, a multiple
    // of 4, and needs no padding.
    ASSERT_EQ(b.size(), 196662u);
    EXPECT_EQ(b[10], 54);
    EXPECT_EQ(b[28], 24);
    // BMP stores blue, green, red, which are image1, image3 and image2.
    EXPECT_EQ(static_cast<unsigned char>(b[54]), at(image1, 0, 255));
    EXPECT_EQ(static_cast<unsigned char>(b[55]), at(image3, 0, 255));
    EXPECT_EQ(static_cast<unsigned char>(b[56]), at(image2, 0, 255));
    std::string saved[3];
    unsigned char* planes[3] = {image1, image2, image3};
    for (int k = 0; k < 3; ++k) {
        saved[k].assign(reinterpret_cast<char*>(planes[k]), 65536);
        // The planes are cleared after saving, so a reader that returned 1 without writing would
        // fail the comparison.
        fill(planes[k], 0);
    }
    ASSERT_EQ(Lec_bmp(folder.file("c.bmp").c_str(), nullptr), 1);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(0, std::memcmp(saved[k].data(), planes[k], 65536)) << k;
}

TEST_F(ImageFiles, PaletteIsIgnoredAndAGapBeforeThePixelsIsSkipped)
{
    fill(image1, 0);
    image1[0] = 42;
    ASSERT_EQ(Ecr_bmp(folder.file("g.bmp").c_str(), image1), 1);
    std::string b = read_bytes(folder.file("g.bmp"));
    // If the palette were applied, pixels of value 0 would come out as 127 and the check at (5, 5)
    // would fail.
    b[54] = b[55] = b[56] = '\x7F';  // a non-grey palette entry 0
    const std::string gap(300, '\x11');
    b.insert(1078, gap);
    // Offset and file size must both follow the inserted bytes so that the headers stay
    // consistent.
    put32(b, 10, 1078 + 300);
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    write_bytes(folder.file("gap.bmp"), b);
    fill(image2, 1);
    ASSERT_EQ(Lec_bmp(folder.file("gap.bmp").c_str(), image2), 1);
    EXPECT_EQ(at(image2, 0, 0), 42);
    EXPECT_EQ(at(image2, 5, 5), 0);
}

TEST_F(ImageFiles, BrokenBmpFilesAreRefusedAndLeaveThePlanes)
{
    scribble(image1, 6);
    ASSERT_EQ(Ecr_bmp(folder.file("good.bmp").c_str(), image1), 1);
    const std::string good = read_bytes(folder.file("good.bmp"));
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Copies the good file and changes a single header field, so a refusal can only be due to that
    // field. The offsets used are 2 for the file size, 10 for the start of the pixels, 18 for the
    // width and 22 for the height.
    auto with32 = [&](std::size_t at, std::uint32_t v) {
        std::string b = good;
        put32(b, at, v);
        return b;
    };
    const Case cases[] = {
        {"empty", ""},
        {"headers cut", good.substr(0, 40)},
        {"pixels cut", good.substr(0, 60000)},
        {"wrong magic", "BN" + good.substr(2)},
        {"width 128", with32(18, 128)},
        {"negative height", with32(22, static_cast<std::uint32_t>(-256))},
        {"24-bit in grey mode",
         [&] {
             std::string b = good;
             b[28] = 24;
             return b;
         }()},
        {"offset inside the headers", with32(10, 20)},
        {"offset past the end", with32(10, 70000)},
        {"declared size beyond the file", with32(2, 900000)},
    };
    for (const Case& c : cases) {
        write_bytes(folder.file("bad.bmp"), c.bytes);
        fill(image2, 99);
        EXPECT_EQ(Lec_bmp(folder.file("bad.bmp").c_str(), image2), 0) << c.what;
        // The first and last pixels together catch a reader that stores some rows before it finds
        // the fault, from whichever end it starts.
        EXPECT_EQ(at(image2, 0, 0), 99) << c.what;
        EXPECT_EQ(at(image2, 255, 255), 99) << c.what;
    }
    modcoul = 1;
    EXPECT_EQ(Lec_bmp(folder.file("good.bmp").c_str(), nullptr), 0);  // 8-bit in colour mode
}

TEST_F(ImageFiles, FlatFieldCorrection)
{
    struct Case {
        unsigned char src, white, expected;
    };
    // The result is the source relative to the white reference: 100 of 200 is one half and gives
    // 128, and 250 over 100 is held at 255. A reference of 0 cannot be divided by; it gives 255
    // for a lit pixel and 0 for a black one.
    const Case cases[] = {{100, 200, 128}, {10, 0, 255}, {0, 0, 0}, {250, 100, 255}, {128, 255, 128}};
    for (const Case& c : cases) {
        fill(source, c.src);
        // On entry destin holds the white reference and on return the corrected image, so it must
        // be filled again for each case.
        fill(destin, c.white);
        Correction();
        EXPECT_EQ(at(destin, 3, 3), c.expected) << int(c.src) << "/" << int(c.white);
    }
}

}  // namespace
