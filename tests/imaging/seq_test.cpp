/*
 * Tests for the run-length coder and the reader and writer of binary image sequences. Synthetic
 * planes of 256 x 256 bytes go through Codbin, the codes are written as linked records to a
 * temporary file, and the read functions must give back the planes thresholded at 128. The reader
 * keeps its position from call to call, so the order of calls within a test matters, and several
 * tests check where the last call left it. Hand-written byte arrays stand for files with damaged
 * links or codes. The last tests cover the frame rate tables and the dating of images.
 */
#include "imaging/seq_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "imaging/planes.h"
#include "imaging/seq_runlength.h"
#include "imaging_fixture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

using Plane = std::vector<unsigned char>;
using Bytes = std::vector<unsigned char>;

// ASCII rows ('#' = 255) placed at the top-left corner of a black plane.
Plane art(std::initializer_list<const char*> rows)
{
    // Rows lie 256 bytes apart, so the second character of the third row lands at 2 * 256 + 1 =
    // 513. Pixels outside the drawing stay 0.
    Plane p(65536, 0);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; row[x]; ++x)
            p[y * 256 + x] = row[x] == '#' ? 255 : 0;
        ++y;
    }
    return p;
}

// Returns the run code of a window, both bounds inclusive. Codbin fills a buffer of
// taille_max_codbin bytes and returns how many it used; trimming to that number lets tests compare
// codes as plain vectors.
Bytes code_of(const Plane& p, int threshold = 128, const unsigned char* reference = nullptr, int x0 = 0, int x1 = 255,
              int y0 = 0, int y1 = 255)
{
    Bytes code(taille_max_codbin);
    int n = Codbin(code.data(), p.data(), x0, x1, y0, y1, threshold, reference);
    code.resize(n);
    return code;
}

// Image k of the test films: striped bands of varying height and stripe width.
Plane film_image(int k)
{
    Plane p(65536, 0);
    // For k = 4: top 148, 33 rows, width 5 and value 204, with stripes on columns 1 to 5, 11 to 15
    // and so on. The top is at most 199 and the height at most 34, so a band ends by row 232 and y
    // needs no clipping.
    int top = (k * 37) % 200, rows = 5 + (k * 7) % 30, width = 1 + k % 5;
    // A record has to stay shorter than a block. The longest code comes at k = 25: 30 rows of 128
    // one-pixel runs, 2 + 256 bytes each, 7740 bytes in all.
    for (int y = top; y < top + rows; ++y)
        for (int x = (k % 3); x < 256; x += 2 * width)
            for (int w = 0; w < width && x + w < 256; ++w)
                p[y * 256 + x + w] = static_cast<unsigned char>(200 + k % 50);
    return p;
}

// The drawing expected from a code made at threshold 128. The planes compared with it hold 0 or at
// least 200, so they do not settle on which side Codbin puts 128 itself.
Plane binarised(const Plane& p)
{
    Plane b(p.size());
    for (size_t i = 0; i < p.size(); ++i)
        b[i] = p[i] >= 128 ? 255 : 0;
    return b;
}

// Uses the same limit as binarised, so the result can be compared with the point counts the
// readers return.
int32_t white(const Plane& p)
{
    int32_t n = 0;
    for (unsigned char v : p)
        n += v >= 128;
    return n;
}

// The rate is an index into the table that parity selects, not a frequency: index 3 with parity 2
// means 16.6 images per second. The 4 bytes copied into texte include the final zero.
identseq trailer(int16_t rate, uint16_t parity, int32_t images)
{
    identseq id{};
    std::memcpy(id.texte, "SEQ", 4);
    id.nbimages = images;
    id.xmin = 0;
    id.xmax = 255;
    id.ymin = 0;
    id.ymax = 255;
    id.seuil = 128;
    id.vitesse = rate;
    id.parite = parity;
    return id;
}

// Writes the records of the codes, the end link and, when given, the trailer.
void write_sequence(const std::string& path, const std::vector<Bytes>& codes, const identseq* id)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_NE(f, nullptr);
    unsigned previous = 0;
    for (const Bytes& code : codes) {
        // The length counts the link's own 4 bytes, so a 4-byte code makes a record of 8.
        unsigned length = static_cast<unsigned>(code.size()) + 4;
        // Each link gives the length of the record before it and of its own record, which lets a
        // reader move both ways. The first link has 0 as its previous length.
        Ecr_lienbin(f, previous, length);
        std::fwrite(code.data(), 1, code.size(), f);
        previous = length;
    }
    // A next length of 0 ends the chain, while the previous length still leads back to the last
    // record.
    Ecr_lienbin(f, previous, 0);
    if (id)
        Ecr_identseq(id, f);
    std::fclose(f);
}

// Keeps the planes and codes next to the file made from them, so that what is read can be compared
// with its source. The globals carseq and ident are not part of the fixture; tests look at them
// after Carseqbin has run.
class SeqFile : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the file is closed while folder still exists. f
    // stays null in a test that opens no film.
    void TearDown() override
    {
        if (f)
            std::fclose(f);
    }

    void open_film(int images, bool withTrailer = true, int rate = 3, int parity = 2)
    {
        std::vector<Plane> film;
        for (int k = 0; k < images; ++k)
            film.push_back(film_image(k));
        open_planes(film, withTrailer, rate, parity);
    }

    // Codes the planes over the whole window at threshold 128, writes the film and opens it for
    // reading. Without a trailer the file stops at the end link.
    void open_planes(const std::vector<Plane>& film, bool withTrailer = true, int rate = 3, int parity = 2)
    {
        int images = static_cast<int>(film.size());
        for (const Plane& p : film) {
            planes.push_back(p);
            codes.push_back(code_of(p));
        }
        // This local id hides the member of the same name, which stays zeroed until a test has
        // Carseqbin fill it.
        identseq id = trailer(static_cast<int16_t>(rate), static_cast<uint16_t>(parity), images);
        path = folder.file("film.seq");
        write_sequence(path, codes, withTrailer ? &id : nullptr);
        f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
    }

    test_support::TempFolder folder;
    std::string path;
    FILE* f = nullptr;
    std::vector<Plane> planes;
    std::vector<Bytes> codes;
    identseq id{};
};

// A coded row is its run count, its row number, then the first and last column of each run. Row 0
// gives 2, 0, then 2-3 and 5-5; the blank row 1 leaves no bytes at all.
TEST(Codbin, RunsOfAnAsciiFixture)
{
    Plane p = art({"..##.#", "......", "#....#"});
    Bytes expected = {2, 0, 2, 3, 5, 5, 2, 2, 0, 0, 5, 5};
    EXPECT_EQ(code_of(p, 128, nullptr, 0, 5, 0, 2), expected);
}

TEST(Codbin, Cases)
{
    Plane lone(65536, 0);
    // A run that touches the plane's last column has to be closed there and not carried into the
    // next row.
    lone[10 * 256 + 255] = 255;
    lone[20 * 256 + 7] = 255;
    Plane grey(65536, 100);
    struct Case {
        const char* what;
        Bytes code;
        Bytes expected;
    };
    // A negative threshold takes the pixels below its absolute value: in row 10, columns 250 to
    // 254 hold 0 and column 255 holds 255, which gives the single run 250-254. The clipped window
    // starts at column 200, so the pixel at column 7 drops out.
    const Case cases[] = {
        {"window below the threshold", code_of(grey), {}},
        {"run reaching column 255 and a single pixel", code_of(lone), {1, 10, 255, 255, 1, 20, 7, 7}},
        {"negative threshold takes the dark pixels", code_of(lone, -128, nullptr, 250, 255, 10, 10), {1, 10, 250, 254}},
        {"window clipped to the plane", code_of(lone, 128, nullptr, 200, 900, 5, 400), {1, 10, 255, 255}},
        {"run closed at the window's right edge", code_of(grey, 50, nullptr, 3, 5, 1, 1), {1, 1, 3, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.code, c.expected) << c.what;
}

// With a reference, each pixel is compared with the reference pixel and the threshold's sign picks
// the side. The 60 at column 1 is below 128 but above 50, so it joins the 255 at column 0 in one
// run; with -128 only the 0 at column 2 is left.
TEST(Codbin, ReferencePlaneReplacesTheThreshold)
{
    Plane p = art({"#..#"});
    p[1] = 60;
    Plane background(65536, 50);
    Plane reference(65536);
    Calseudyn(-255, background.data(), reference.data());
    EXPECT_EQ(reference[0], 50);
    EXPECT_EQ(code_of(p, 128, reference.data(), 0, 3, 0, 0), (Bytes{2, 0, 0, 1, 3, 3}));
    EXPECT_EQ(code_of(p, -128, reference.data(), 0, 3, 0, 0), (Bytes{1, 0, 2, 2}));
}

TEST(Codbin, CodeDrawsBackTheBinarisedPlane)
{
    for (int k = 0; k < 10; ++k) {
        Plane p = film_image(k);
        Bytes code = code_of(p);
        // 9 is neither black nor white, so a pixel that Syntbin leaves unwritten makes the
        // comparison fail.
        Plane out(65536, 9);
        ASSERT_EQ(Syntbin(static_cast<int>(code.size()), code.data(), out.data()), 0);
        EXPECT_EQ(out, binarised(p)) << k;
    }
}

TEST(Codbin, MalformedCodesStopTheDrawing)
{
    struct Case {
        const char* what;
        Bytes code;
    };
    // Five runs need 10 column bytes where only 2 follow, and the odd code lacks its last column.
    // Only the return value 1 is checked, not what was drawn before the stop.
    const Case cases[] = {
        {"run count past the end", {5, 0, 1, 2}},
        {"first column after the last", {1, 0, 9, 2}},
        {"odd length", {1, 0, 1}},
    };
    for (const Case& c : cases) {
        Plane out(65536, 9);
        EXPECT_EQ(Syntbin(static_cast<int>(c.code.size()), c.code.data(), out.data()), 1) << c.what;
    }
}

TEST_F(SeqFile, ScanCountsImagesLengthsAndRate)
{
    open_film(40);
    ASSERT_EQ(Carseqbin(f, &id, &carseq), 0);
    int64_t size = static_cast<int64_t>(test_support::read_bytes(path).size());
    EXPECT_EQ(carseq.nbimages, 40);
    // The trailer takes 256 bytes; taille covers the rest, with the links and the end link.
    EXPECT_EQ(carseq.taille, size - 256);
    EXPECT_FLOAT_EQ(carseq.taille_moy, (size - 256) / 40.0f);
    int32_t largest = 0;
    for (const Plane& p : planes)
        largest = std::max(largest, white(p));
    EXPECT_EQ(carseq.nbpoints_max, largest);
    EXPECT_FLOAT_EQ(carseq.vitesse, 16.6f);
    // 0 means that a trailer was found; a film written without one gives another value.
    EXPECT_EQ(ident, 0);
    EXPECT_EQ(id.nbimages, 40);
    // Guards the test itself: a film shorter than this would not take the scan across several
    // blocks.
    EXPECT_GT(size, 3 * taille_bloc_seq);
}

TEST_F(SeqFile, ImagesReadInAnyOrderAcrossBlocks)
{
    open_film(40);
    ASSERT_EQ(Carseqbin(f, &id, &carseq), 0);
    // Mixes single steps both ways, a repeated image, long jumps and returns to image 0, because
    // moving back relies on the previous lengths in the links and moving on relies on the next
    // ones.
    const int order[] = {0, 1, 2, 39, 38, 5, 5, 30, 12, 11, 10, 0, 25, 24, 39, 3};
    for (int n : order) {
        Plane out(65536, 9);
        carimagseq result{};
        ASSERT_EQ(Lect_imagebin(f, n, &result, nullptr, 0, out.data()), 0) << n;
        EXPECT_EQ(out, binarised(planes[n])) << n;
        EXPECT_EQ(result.nbpoints, white(planes[n])) << n;
        EXPECT_EQ(result.longueur, codes[n].size() + 4) << n;
    }
}

// The record decoders on a block buffer of the caller's, records crossing block boundaries.
TEST_F(SeqFile, RecordDecodersDrawCountOrCopyEachRecordInTurn)
{
    open_film(40);
    int32_t image = -1;
    // The caller owns the reader's state and passes the same variables and buffer to every call.
    // After Init_debut, each Calprec_suiv reads one link, and exactly suiv - 4 bytes of code must
    // be consumed before the next link is read.
    int prec = -1, suiv = -1, iseq = -1, flagseq = -1, taille = -1, compt = -1;
    Bytes buffer(taille_bloc_seq);
    ASSERT_EQ(Init_debut(&image, &prec, &suiv, &iseq, &flagseq, &taille, f, &compt, buffer.data()), 0);
    unsigned previous = 0;
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(Calprec_suiv(&prec, &suiv, &iseq, &flagseq, &taille, f, &compt, buffer.data()), 0);
        EXPECT_EQ(prec, static_cast<int>(previous));
        ASSERT_EQ(suiv, static_cast<int>(codes[k].size()) + 4);
        previous = static_cast<unsigned>(suiv);
        const int length = suiv - 4;
        // Drawing, counting and copying take turns on one stream, so each has to stop exactly at
        // the next link, or the following Calprec_suiv reads wrong lengths. All three return the
        // number of white pixels.
        if (k % 3 == 0) {
            Plane out(65536, 9);
            EXPECT_EQ(Decodbin(length, &iseq, &flagseq, &taille, f, &compt, buffer.data(), out.data()),
                      white(planes[k]));
            EXPECT_EQ(out, binarised(planes[k]));
        } else if (k % 3 == 1) {
            EXPECT_EQ(Calnbptbin(length, &iseq, &flagseq, &taille, f, &compt, buffer.data()), white(planes[k]));
        } else {
            Bytes copy(length);
            EXPECT_EQ(Trf_bin(length, &iseq, &flagseq, &taille, f, &compt, buffer.data(), copy.data()),
                      white(planes[k]));
            EXPECT_EQ(copy, codes[k]);
        }
    }
    EXPECT_GT(compt, 3);  // the film spans several blocks
    // This reads the end link: the last record's length, then 0.
    ASSERT_EQ(Calprec_suiv(&prec, &suiv, &iseq, &flagseq, &taille, f, &compt, buffer.data()), 0);
    EXPECT_EQ(prec, static_cast<int>(previous));
    EXPECT_EQ(suiv, 0);
}

TEST_F(SeqFile, AnimabinShowsIntoTheDestinationAndCopiesTheCode)
{
    ASSERT_TRUE(imaging_test::start(8));
    open_film(6);
    ASSERT_EQ(Carseqbin(f, &id, &carseq), 0);
    carimagseq result{};
    ASSERT_EQ(Animabin(f, 4, &result), 0);
    EXPECT_EQ(Plane(destin, destin + 65536), binarised(planes[4]));
    Bytes code(taille_bloc_seq);
    // Wipes the previous picture with a value no binarised plane holds, so a pixel left undrawn
    // shows up.
    imaging_test::fill(destin, 3);
    ASSERT_EQ(Animabin1(f, 2, &result, code.data()), 0);
    EXPECT_EQ(Plane(destin, destin + 65536), binarised(planes[2]));
    EXPECT_EQ(Bytes(code.begin(), code.begin() + result.longueur - 4), codes[2]);
    imaging_test::fill(destin, 3);
    ASSERT_EQ(Animabin2(f, 5, &result, code.data()), 0);
    // Animabin2 copies the code without drawing. The band of image 5 starts at row 185, so a
    // drawing would have put 0 in this pixel.
    EXPECT_EQ(destin[0], 3);
    EXPECT_EQ(Bytes(code.begin(), code.begin() + result.longueur - 4), codes[5]);
}

TEST_F(SeqFile, NumberPastTheEndShowsTheFirstImage)
{
    open_film(5, false);
    ASSERT_EQ(Carseqbin(f, &id, &carseq), 0);
    // Without a trailer the rate falls back to 25.
    EXPECT_FLOAT_EQ(carseq.vitesse, 25.0f);
    EXPECT_NE(ident, 0);
    Plane out(65536);
    carimagseq result{};
    // Puts the reader on the last image first, so that image 0 below comes from the request for
    // number 9 and not from a reader that never moved.
    ASSERT_EQ(Lect_imagebin(f, 4, &result, nullptr, 0, out.data()), 0);
    ASSERT_EQ(Lect_imagebin(f, 9, &result, nullptr, 0, out.data()), 0);
    EXPECT_EQ(out, binarised(planes[0]));
}

TEST_F(SeqFile, FileWrittenFromItsReadCodesIsByteExact)
{
    open_film(30);
    ASSERT_EQ(Carseqbin(f, &id, &carseq), 0);
    std::vector<Bytes> copies;
    for (int n = 0; n < carseq.nbimages; ++n) {
        Bytes code(taille_bloc_seq);
        carimagseq result{};
        // Mode 2 with a null plane copies the code only; the other tests pass mode 0, no code
        // buffer and a plane. The code is cut to longueur - 4 because write_sequence makes the
        // link anew.
        ASSERT_EQ(Lect_imagebin(f, n, &result, code.data(), 2, nullptr), 0);
        code.resize(result.longueur - 4);
        copies.push_back(code);
    }
    std::string copyPath = folder.file("copy.seq");
    // Writes the trailer that Carseqbin read, so its fields must survive the round trip too.
    write_sequence(copyPath, copies, &id);
    EXPECT_EQ(test_support::read_bytes(copyPath), test_support::read_bytes(path));
}

TEST_F(SeqFile, LinkWordsAreBigEndianAndTheTrailerLittleEndian)
{
    planes.push_back(art({"#"}));
    codes.push_back(code_of(planes[0]));
    identseq t = trailer(2, 1, 0x01020304);
    path = folder.file("one.seq");
    write_sequence(path, codes, &t);
    std::string bytes = test_support::read_bytes(path);
    ASSERT_EQ(bytes.size(), 8u + 4 + 256);
    // First link (0, 8), code {1, 0, 0, 0}, end link (8, 0). The explicit lengths are needed
    // because the literals contain zero bytes.
    EXPECT_EQ(bytes.substr(0, 12), std::string("\0\0\0\x08\x01\0\0\0\0\x08\0\0", 12));
    EXPECT_EQ(bytes.substr(12, 8), std::string("SEQ\0\x04\x03\x02\x01", 8));
    // Offset 30 is 18 bytes into the trailer, after the text, the image count, the four window
    // bounds and the threshold. Rate index 2 comes first, then parity 1.
    EXPECT_EQ(bytes.substr(30, 4), std::string("\x02\0\x01\0", 4));
}

TEST_F(SeqFile, ProfileHoldsTheLargestCountOfTheImagesPassed)
{
    open_film(100);
    ASSERT_EQ(Carseqbin(f, &id, &carseq), 0);
    int32_t previous = -1;
    for (int i = 0; i < 512; ++i) {
        // 512 slots share 100 images, so a slot moves on by at most one image. Slots 0 to 5 fall
        // on image 0 and slot 6 on image 1; the first slot of an image holds its count and the
        // repeats hold 0.
        auto k = static_cast<int32_t>(i * 99 / 511.0);
        float expected = k == previous ? 0.0f : static_cast<float>(white(planes[k]));
        EXPECT_EQ(carseq.profil[i], expected) << i;
        previous = k;
    }
}

TEST_F(SeqFile, SearchesForwardAndBackward)
{
    // Images 3 and 9 have 40 white points or more, the others fewer.
    std::vector<Plane> film;
    for (int k = 0; k < 12; ++k) {
        Plane p(65536, 0);
        // Images 3 and 9 get 43 and 49 points, the others 1 to 12, each in its own row k.
        int count = k == 3 || k == 9 ? 40 + k : k + 1;
        std::fill(p.begin() + k * 256, p.begin() + k * 256 + count, 255);
        film.push_back(p);
    }
    open_planes(film);
    ASSERT_EQ(Carseqbin(f, &id, &carseq), 0);
    const int32_t minimum = 40;
    carimagseq result{};
    Plane out(65536);
    ASSERT_EQ(Lect_imagebin(f, 0, &result, nullptr, 0, out.data()), 0);
    EXPECT_EQ(Recimsuiv(f, minimum), 3);
    ASSERT_EQ(Lect_imagebin(f, 3, &result, nullptr, 0, out.data()), 0);
    EXPECT_EQ(out, binarised(planes[3]));
    // The search starts after the current image: standing on 3, which meets the minimum itself, it
    // finds 9.
    EXPECT_EQ(Recimsuiv(f, minimum), 9);
    ASSERT_EQ(Lect_imagebin(f, 9, &result, nullptr, 0, out.data()), 0);
    // When nothing matches, the search returns the last image and leaves the reader there. That is
    // why the backward search below finds 9 and not 3. Backward, the same case ends on image 0.
    EXPECT_EQ(Recimsuiv(f, 1 << 30), 11);
    EXPECT_EQ(Recimprec(f, minimum), 9);
    ASSERT_EQ(Lect_imagebin(f, 9, &result, nullptr, 0, out.data()), 0);
    EXPECT_EQ(Recimprec(f, minimum), 3);
    ASSERT_EQ(Lect_imagebin(f, 3, &result, nullptr, 0, out.data()), 0);
    EXPECT_EQ(Recimprec(f, 1 << 30), 0);
    ASSERT_EQ(Lect_imagebin(f, 0, &result, nullptr, 0, out.data()), 0);
    EXPECT_EQ(out, binarised(planes[0]));
}

TEST(SeqBrokenFiles, FailCleanly)
{
    // An empty film scans as no image; every file shows no image and finds none.
    struct Case {
        const char* what;
        Bytes bytes;
        bool scans;
    };
    // An empty chain is a valid film of no images, with or without the end link. In the other
    // cases a length is cut, odd, below 4 or as long as a block, or the code contradicts itself,
    // such as 9 runs in a 4-byte code.
    const Case cases[] = {
        {"empty file", {}, true},
        {"only an end link", {0, 0, 0, 0}, true},
        {"one byte", {0}, false},
        {"record cut short", {0, 0, 0, 12, 1, 0, 0, 0}, false},
        {"odd record length", {0, 0, 0, 7, 1, 0, 0, 0, 0, 7, 0, 0}, false},
        {"record length below the link", {0, 0, 0, 2, 0, 0, 0, 0}, false},
        {"record as long as a block", {0, 0, 0x20, 0x00, 1, 0, 0, 0}, false},
        {"run count past the record", {0, 0, 0, 8, 9, 0, 0, 0, 0, 8, 0, 0}, false},
        {"first column after the last", {0, 0, 0, 8, 1, 0, 5, 4, 0, 8, 0, 0}, false},
    };
    test_support::TempFolder folder;
    for (const Case& c : cases) {
        std::string path = folder.file("broken.seq");
        test_support::write_bytes(path, std::string(c.bytes.begin(), c.bytes.end()));
        FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        identseq id{};
        caracseq scan{};
        // A false count beforehand, so that the 0 checked below must come from Carseqbin, even
        // when it fails.
        scan.nbimages = 99;
        EXPECT_EQ(Carseqbin(f, &id, &scan), c.scans ? 0 : 1) << c.what;
        EXPECT_EQ(scan.nbimages, 0) << c.what;
        EXPECT_EQ(scan.taille_moy, 0.0f) << c.what;
        carimagseq result{};
        Plane out(65536);
        EXPECT_EQ(Lect_imagebin(f, 0, &result, nullptr, 0, out.data()), 1) << c.what;
        EXPECT_EQ(Recimsuiv(f, 0), -1) << c.what;
        EXPECT_EQ(Recimprec(f, 0), -1) << c.what;
        std::fclose(f);
    }
}

TEST(SeqBrokenFiles, RecordingCutAfterAWholeRecordKeepsItsRecords)
{
    // Two records of 8 bytes with no end link: image 0 has the pixel at column 0 of row 0, image 1
    // the one at column 3 of row 1.
    Bytes bytes = {0, 0, 0, 8, 1, 0, 0, 0, 0, 8, 0, 8, 1, 1, 3, 3};
    test_support::TempFolder folder;
    std::string path = folder.file("cut.seq");
    test_support::write_bytes(path, std::string(bytes.begin(), bytes.end()));
    FILE* f = std::fopen(path.c_str(), "rb");
    identseq id{};
    ASSERT_EQ(Carseqbin(f, &id, &carseq), 0);
    EXPECT_EQ(carseq.nbimages, 2);
    carimagseq result{};
    Plane out(65536);
    ASSERT_EQ(Lect_imagebin(f, 1, &result, nullptr, 0, out.data()), 0);
    EXPECT_EQ(out[1 * 256 + 3], 255);
    // A number past the end shows image 0 here too, so the search below starts from there and
    // stops on the last image, 1.
    ASSERT_EQ(Lect_imagebin(f, 5, &result, nullptr, 0, out.data()), 0);
    EXPECT_EQ(out[0], 255);
    EXPECT_EQ(Recimsuiv(f, 1000), 1);
    std::fclose(f);
}

TEST(SeqBrokenFiles, BadBackwardLinkFailsTheBackwardMove)
{
    // Record 1 claims a previous record of 100 bytes, past the file's start.
    Bytes bytes = {0, 0, 0, 8, 1, 0, 0, 0, 0, 100, 0, 8, 1, 1, 3, 3, 0, 8, 0, 0};
    test_support::TempFolder folder;
    std::string path = folder.file("back.seq");
    test_support::write_bytes(path, std::string(bytes.begin(), bytes.end()));
    FILE* f = std::fopen(path.c_str(), "rb");
    identseq id{};
    // The scan still counts both records: the wrong previous length matters only once the reader
    // moves back.
    ASSERT_EQ(Carseqbin(f, &id, &carseq), 0);
    EXPECT_EQ(carseq.nbimages, 2);
    carimagseq result{};
    Plane out(65536);
    ASSERT_EQ(Lect_imagebin(f, 1, &result, nullptr, 0, out.data()), 0);
    EXPECT_EQ(out[1 * 256 + 3], 255);
    EXPECT_EQ(Lect_imagebin(f, 0, &result, nullptr, 0, out.data()), 1);
    // The failure took the reader back to the first record.
    EXPECT_EQ(Lect_imagebin(f, 0, &result, nullptr, 0, out.data()), 0);
    EXPECT_EQ(out[0], 255);
    std::fclose(f);
}

TEST(SeqBrokenFiles, BackwardLinksLeadingRoundEndTheBackwardSearch)
{
    // Record 1 claims a previous record of 4 bytes: stepping back lands inside
    // record 0, whose code reads as a link back to the start, and reading
    // forward from there comes back to record 1 again.
    Bytes bytes = {0, 0, 0, 8, 0, 4, 0, 0, 0, 4, 0, 8, 0, 0, 0, 0, 0, 8, 0, 0};
    test_support::TempFolder folder;
    std::string path = folder.file("round.seq");
    test_support::write_bytes(path, std::string(bytes.begin(), bytes.end()));
    FILE* f = std::fopen(path.c_str(), "rb");
    carimagseq result{};
    Plane out(65536);
    ASSERT_EQ(Lect_imagebin(f, 0, &result, nullptr, 0, out.data()), 0);
    // The codes hold only run counts of 0, so no image has a white point and the limit is out of
    // reach. The search has to notice that it makes no progress and return -1.
    EXPECT_EQ(Recimprec(f, 1 << 30), -1);
    // The reader is back at the first record.
    ASSERT_EQ(Lect_imagebin(f, 0, &result, nullptr, 0, out.data()), 0);
    EXPECT_EQ(result.longueur, 8);
    std::fclose(f);
}

TEST(SeqRate, TablesByParityAndIndex)
{
    struct Case {
        int16_t index;
        uint16_t parity;
        float rate;
    };
    // Indices 1 to 15 with parities 0 to 3 pick a table entry. Index 0, index 16 and parity 4 lie
    // outside the tables and give 25.
    const Case cases[] = {{1, 0, 25.0f},  {3, 1, 8.33f}, {15, 0, 0.1f},  {3, 2, 16.6f},
                          {10, 3, 1.66f}, {0, 0, 25.0f}, {16, 2, 25.0f}, {5, 4, 25.0f}};
    for (const Case& c : cases) {
        identseq id = trailer(c.index, c.parity, 1);
        EXPECT_EQ(Cal_vitesse(&id), c.rate) << c.index << " " << c.parity;
    }
}

TEST(SeqTime, ImagesAreDatedBackFromTheFileTime)
{
    ftime file{};
    file.ft_year = 16;
    file.ft_month = 3;
    file.ft_day = 1;
    file.ft_hour = 0;
    file.ft_min = 0;
    file.ft_tsec = 1;
    ftime image{};
    // ft_tsec counts units of two seconds, so the file time is 00:00:02 on 1 March 1996. The 100
    // images from 96 to 196 last 4 seconds at 25 per second, which leads back to 23:59:58 on 29
    // February, across a leap day.
    Cal_datim(&file, &image, 96, 25.0f, 196);
    EXPECT_EQ(image.ft_year, 16u);
    EXPECT_EQ(image.ft_month, 2u);
    EXPECT_EQ(image.ft_day, 29u);
    EXPECT_EQ(image.ft_hour, 23u);
    EXPECT_EQ(image.ft_min, 59u);
    EXPECT_EQ(image.ft_tsec, 29u);

    file.ft_year = 17;
    file.ft_month = 1;
    file.ft_hour = 10;
    // Two seconds before 10:00:02 stays within the day: only the seconds change.
    Cal_datim(&file, &image, 50, 25.0f, 100);
    EXPECT_EQ(image.ft_hour, 10u);
    EXPECT_EQ(image.ft_min, 0u);
    EXPECT_EQ(image.ft_tsec, 0u);
    EXPECT_EQ(image.ft_day, 1u);

    file.ft_hour = 0;
    file.ft_tsec = 0;
    // 3600 images at one per second make an hour, so midnight on 1 January 1997 goes back to 23:00
    // on 31 December 1996, through day, month and year.
    Cal_datim(&file, &image, 0, 1.0f, 3600);
    EXPECT_EQ(image.ft_year, 16u);
    EXPECT_EQ(image.ft_month, 12u);
    EXPECT_EQ(image.ft_day, 31u);
    EXPECT_EQ(image.ft_hour, 23u);
    EXPECT_EQ(image.ft_min, 0u);
}

TEST(SeqTime, DatesShowTheYearInTwoDigits)
{
    // The field counts the years from 1980.
    const struct {
        unsigned year, month, day;
        const char* shown;
    } cases[] = {{46, 12, 18, "18/12/26"}, {19, 12, 31, "31/12/99"}, {20, 1, 1, "1/1/00"},
                 {0, 3, 9, "9/3/80"},      {127, 7, 4, "4/7/07"}};
    for (const auto& c : cases) {
        ftime time{};
        // The masks keep the values within fields of 7, 4 and 5 bits. Year 127 is the largest that
        // fits: 1980 + 127 = 2107, shown as 07. Day and month appear without a leading zero.
        time.ft_year = c.year & 127;
        time.ft_month = c.month & 15;
        time.ft_day = c.day & 31;
        EXPECT_EQ(Texte_date(&time), c.shown);
    }
}

}  // namespace
