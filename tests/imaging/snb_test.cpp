/*
 * Tests for files of grey images stored as linked records, each an 8-byte link, a 23-byte header
 * and a code. Pictures are coded with Code_nb, written with Ecr_enreg_nb, read back through
 * Animaseq, Avance and Recule, and compared with a direct decoding of the same code. The reader
 * leaves its current image in the globals nbimage1, en_tete_im and bufim1, which later moves
 * overwrite, so tests check or copy them straight after a call. Further tests build cut or
 * contradictory files and check both the refusal and the state the reader is left in.
 */
#include "imaging/snb_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "imaging/dct_coder.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

using Plane = std::vector<unsigned char>;
using Bytes = std::vector<unsigned char>;

// Describes the whole plane. Code size, date and time stay zero until Code_nb sets them or a test
// does so by hand.
en_tete_image header_of(unsigned char type, int16_t quality = 0)
{
    en_tete_image h{};
    h.taille = taille_en_tete_image;
    h.type = type;
    h.qualite = quality;
    h.xmin = 0;
    h.xmax = 255;
    h.ymin = 0;
    h.ymax = 255;
    return h;
}

// A slope with a checkerboard of 32-pixel squares on top, different for each k. Sums above 255
// wrap in the cast: for k = 0, x = 223, y = 255 the slope gives 244, the square adds 90, and 334
// is stored as 78.
Plane picture(int k)
{
    Plane p(65536);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            p[y * 256 + x] =
                static_cast<unsigned char>((x * (k + 1) + y * 2) / 3 + (((x / 32 + y / 32 + k) % 2) ? 90 : 0));
    return p;
}

// The code vector keeps its full taille_code_max bytes; the length in use is header.taille_code,
// where 0 means a whole plane of 65536 bytes once written to a file.
struct Coded {
    en_tete_image header;
    Bytes code;
};

Coded code_image(unsigned char type, const Plane& p, int16_t quality = 2)
{
    Coded c{header_of(type, quality), Bytes(taille_code_max)};
    // Fills in the header's code size, date and time as well as the code. The 128 is the threshold
    // that type 3 uses to split black from white.
    Code_nb(&c.header, p.data(), c.code.data(), 128, nullptr);
    return c;
}

Plane decode(const Coded& c)
{
    // Starts from 7 so that a plane Decode_nb does not touch can be recognised.
    Plane out(65536, 7);
    Decode_nb(&c.header, out.data(), c.code.data());
    return out;
}

void write_film(const std::string& path, const std::vector<Coded>& images)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    int32_t previous = 0;
    for (const Coded& c : images) {
        // The return value is the size of the record just written. It becomes the previous size in
        // the next link, and the last one goes into the end link.
        previous = Ecr_enreg_nb(f, previous, &c.header, c.code.data());
        ASSERT_GT(previous, 0);
    }
    ASSERT_EQ(Ecr_fin_nb(f, previous), 0);
    std::fclose(f);
}

class SnbFile : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The null check serves tests that fail before opening the file, or that close it
        // themselves and reset f.
        if (f)
            std::fclose(f);
    }

    void open(const std::vector<Coded>& film)
    {
        images = film;
        path = folder.file("film.snb");
        write_film(path, film);
        f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
    }

    void open_mixed()
    {
        // Each type comes twice, the raw type 0 as images 0 and 6, so that small and whole-plane
        // records follow each other in both directions.
        const unsigned char types[] = {0, 1, 2, 3, 2, 1, 0, 3};
        std::vector<Coded> film;
        for (int k = 0; k < 8; ++k)
            film.push_back(code_image(types[k], picture(k)));
        open(film);
    }

    test_support::TempFolder folder;
    std::string path;
    FILE* f = nullptr;
    std::vector<Coded> images;
};

TEST(SnbHeader, BytesAreLittleEndianFieldByField)
{
    en_tete_image h = header_of(2, 0x0105);
    h.heure = {30, 14, 99, 59};
    h.date_im = {1996, 29, 2};
    h.taille_code = 0xBEEF;
    h.xmin = 1;
    h.xmax = 0x1234;
    h.ymin = -1;
    h.ymax = 255;
    unsigned char bytes[taille_en_tete_image];
    Ecr_en_tete(&h, bytes);
    // The fields are packed with no gaps: the one-byte type is followed at once by the 16-bit
    // quality, 5 then 1 for 0x0105. The year 1996 is 0x07CC, stored as CC 07, and ymin = -1
    // becomes FF FF.
    const unsigned char expected[] = {23, 0,    2,    5, 1, 30,   14,   99,   59,   0xCC, 0x07, 29,
                                      2,  0xEF, 0xBE, 1, 0, 0x34, 0x12, 0xFF, 0xFF, 255,  0};
    EXPECT_EQ(Bytes(bytes, bytes + 23), Bytes(expected, expected + 23));
    en_tete_image back{};
    Lit_en_tete(bytes, &back);
    // The four time fields are single bytes, so comparing memory compares their values.
    EXPECT_EQ(std::memcmp(&back.heure, &h.heure, sizeof h.heure), 0);
    EXPECT_EQ(back.date_im.da_year, 1996);
    EXPECT_EQ(back.taille_code, 0xBEEF);
    EXPECT_EQ(back.ymin, -1);
    EXPECT_EQ(back.qualite, 0x0105);
}

TEST(SnbCoding, EachTypeDecodesItsCode)
{
    Plane p = picture(3);
    Coded raw = code_image(0, p);
    EXPECT_EQ(raw.header.taille_code, 0);
    EXPECT_EQ(decode(raw), p);

    Coded events = code_image(1, p), huffman = code_image(2, p);
    EXPECT_GT(events.header.taille_code, 0);
    EXPECT_LT(huffman.header.taille_code, events.header.taille_code);
    // Types 1 and 2 are compared with each other and not with p: they must decode to the same
    // plane, while type 2 must take fewer bytes.
    EXPECT_EQ(decode(events), decode(huffman));

    Coded binary = code_image(3, p);
    Plane expected(65536);
    for (int i = 0; i < 65536; ++i)
        expected[i] = p[i] >= 128 ? 255 : 0;
    EXPECT_EQ(decode(binary), expected);

    Coded unknown = code_image(4, p);
    EXPECT_EQ(unknown.header.taille_code, 0);
    // An unknown type codes nothing and leaves the destination as it was.
    EXPECT_EQ(decode(unknown), Plane(65536, 7));
}

TEST(SnbCoding, CodingStampsTheDateAndTime)
{
    // The clock is released right after coding, so that later tests run on the real time again.
    runtime::freeze_clock(1996, 2, 29, 14, 30, 59);
    Coded c = code_image(1, picture(1));
    runtime::thaw_clock();
    unsigned char bytes[taille_en_tete_image];
    Ecr_en_tete(&c.header, bytes);
    // Bytes 5 to 12 of the header: minute, hour, hundredths, second, then year, day and month. The
    // minute comes before the hour.
    const unsigned char stamp[] = {30, 14, 0, 59, 0xCC, 0x07, 29, 2};
    EXPECT_EQ(Bytes(bytes + 5, bytes + 13), Bytes(stamp, stamp + 8));
}

TEST(SnbCoding, NegativeQualityTakesTheStandardTable)
{
    Coded c = code_image(1, picture(2), -1);
    EXPECT_GT(c.header.taille_code, 0);
    // Q is a global table that the coding leaves filled in, so it can be inspected after the call.
    EXPECT_EQ(Q[0], 16);
}

TEST_F(SnbFile, ScanAndImagesInAnyOrder)
{
    open_mixed();
    caracseqnb scan{};
    ASSERT_EQ(Carseqnb(f, &scan), 0);
    auto size = static_cast<int32_t>(test_support::read_bytes(path).size());
    EXPECT_EQ(scan.nbimages, 8);
    EXPECT_EQ(scan.taille, size);
    EXPECT_FLOAT_EQ(scan.taille_moy, size / 8.0f);
    // Covers long jumps, a repeated image, and both the first and the last image reached from far
    // away.
    for (int n : {0, 7, 3, 3, 1, 6, 2, 5, 4, 0}) {
        Plane out(65536);
        int32_t length = Animaseq(f, n, out.data());
        long code = images[n].header.taille_code == 0 ? 65536 : images[n].header.taille_code;
        // 31 is the 8-byte link plus the 23-byte header. A code size of 0 in the header stands for
        // 65536 bytes in the file.
        EXPECT_EQ(length, code + 31) << n;
        EXPECT_EQ(out, decode(images[n])) << n;
        EXPECT_EQ(nbimage1, n);
    }
}

TEST_F(SnbFile, RawAndEmptyBinaryRecordsHoldAWholePlane)
{
    Coded raw = code_image(0, picture(0));
    Coded dark = code_image(3, Plane(65536, 20));
    // With no pixel at 128 or above there are no runs, so the code size is 0 and the record is
    // stored like a raw one: 65536 + 31 = 65567 bytes. It must still decode to black.
    EXPECT_EQ(dark.header.taille_code, 0);
    open({raw, dark});
    // A null destination reads the record without drawing it and returns the same size.
    ASSERT_EQ(Animaseq(f, 0, nullptr), 65567);
    Plane out(65536, 9);
    ASSERT_EQ(Animaseq(f, 1, out.data()), 65567);
    EXPECT_EQ(out, Plane(65536, 0));
}

TEST_F(SnbFile, SteppingForwardAndBackward)
{
    open_mixed();
    ASSERT_EQ(Init_debut1(f), 0);
    EXPECT_EQ(nbimage1, 0);
    // On the first image a step back is no error: the reader stays there with its header loaded.
    ASSERT_EQ(Recule(f, 0), 0);
    EXPECT_EQ(nbimage1, 0);
    EXPECT_EQ(en_tete_im.type, images[0].header.type);
    for (int k = 1; k < 8; ++k) {
        ASSERT_EQ(Avance(f, 0), 0);
        EXPECT_EQ(nbimage1, k);
        EXPECT_EQ(en_tete_im.type, images[k].header.type);
    }
    ASSERT_EQ(Recule(f, 0), 0);
    EXPECT_EQ(nbimage1, 6);
    // Image 6 is raw, so bufim1 must hold a full plane of 65536 bytes after the step back.
    EXPECT_EQ(std::memcmp(bufim1, images[6].code.data(), 65536), 0);
    ASSERT_EQ(Avance(f, 0), 0);
    // The first call returns to image 7, the last one; the second goes past the end and comes
    // round to image 0.
    ASSERT_EQ(Avance(f, 0), 0);
    EXPECT_EQ(nbimage1, 0);
}

TEST_F(SnbFile, NumbersOutsideTheFileAreRefused)
{
    open_mixed();
    caracseqnb scan{};
    ASSERT_EQ(Carseqnb(f, &scan), 0);
    EXPECT_EQ(Animaseq(f, 8, nullptr), -1);
    EXPECT_EQ(Animaseq(f, -1, nullptr), -1);
    // The two refusals must leave the reader usable.
    EXPECT_GT(Animaseq(f, 2, nullptr), 0);
}

TEST_F(SnbFile, FileWrittenFromItsReadImagesIsByteExact)
{
    open_mixed();
    caracseqnb scan{};
    ASSERT_EQ(Carseqnb(f, &scan), 0);
    std::vector<Coded> copies;
    for (int n = 0; n < scan.nbimages; ++n) {
        ASSERT_GT(Animaseq(f, n, nullptr), 0);
        // Header and code are copied before the next Animaseq replaces them. The whole buffer is
        // taken, but Ecr_enreg_nb writes only the length that the header gives.
        copies.push_back({en_tete_im, Bytes(bufim1, bufim1 + taille_code_max)});
    }
    std::string copy = folder.file("copy.snb");
    write_film(copy, copies);
    EXPECT_EQ(test_support::read_bytes(copy), test_support::read_bytes(path));
}

TEST_F(SnbFile, ImagesPastTheOffsetTableAreReachedByStepping)
{
    // 16390 one-pixel images: pixel (k mod 256, k / 256) is white in image k.
    path = folder.file("long.snb");
    {
        FILE* w = std::fopen(path.c_str(), "wb");
        Coded c{header_of(3), Bytes(taille_code_max)};
        // The code is made by hand instead of by Code_nb: one run, its row, then the same column
        // as first and last. Each record thus takes 8 + 23 + 4 = 35 bytes, the size Animaseq
        // returns below.
        c.header.taille_code = 4;
        int32_t previous = 0;
        for (int k = 0; k < 16390; ++k) {
            c.code[0] = 1;
            c.code[1] = static_cast<unsigned char>(k / 256);
            c.code[2] = c.code[3] = static_cast<unsigned char>(k % 256);
            previous = Ecr_enreg_nb(w, previous, &c.header, c.code.data());
        }
        Ecr_fin_nb(w, previous);
        std::fclose(w);
    }
    f = std::fopen(path.c_str(), "rb");
    caracseqnb scan{};
    ASSERT_EQ(Carseqnb(f, &scan), 0);
    EXPECT_EQ(scan.nbimages, 16390);
    // Jumps back and forth across 16384, then far back to image 5. The white pixel of image n has
    // index n in the plane, which shows that the right record was reached.
    for (int n : {16382, 16385, 16389, 16383, 16381, 16384, 5}) {
        Plane out(65536);
        ASSERT_EQ(Animaseq(f, n, out.data()), 35) << n;
        EXPECT_EQ(out[n], 255) << n;
        EXPECT_EQ(nbimage1, n);
    }
}

TEST_F(SnbFile, ARecordingKilledMidWriteKeepsItsWholeRecords)
{
    open_mixed();
    std::fclose(f);
    // Keeps TearDown from closing the file a second time.
    f = nullptr;
    const std::string whole = test_support::read_bytes(path);
    // starts[i] is the offset of record i, and starts[8] is where the last record ends and the end
    // link begins.
    std::vector<long> starts{0};
    for (const Coded& c : images)
        starts.push_back(starts.back() + 31 + (c.header.taille_code == 0 ? 65536 : c.header.taille_code));
    struct Case {
        const char* what;
        long length;  // bytes the recording holds
        int result;
        int32_t images;
    };
    // The cuts in the sixth record fall 100 bytes in, past the 31 bytes of link and header, then
    // 12 bytes in, after the link and 4 header bytes, then inside the link. A file that stops
    // exactly between two records counts as complete and gives 0, not fin_coupee.
    const Case cases[] = {
        {"cut inside the code of the sixth record", starts[5] + 100, fin_coupee, 5},
        {"cut inside the header of the sixth record", starts[5] + 12, fin_coupee, 5},
        {"cut inside the link of the sixth record", starts[5] + 3, fin_coupee, 5},
        {"cut inside the first record", 40, fin_coupee, 0},
        {"no end link after the last whole record", starts[8], 0, 8},
    };
    for (const Case& c : cases) {
        const std::string cut = folder.file("coupe.snb");
        test_support::write_bytes(cut, whole.substr(0, static_cast<std::size_t>(c.length)));
        FILE* g = std::fopen(cut.c_str(), "rb");
        ASSERT_NE(g, nullptr);
        caracseqnb scan{};
        EXPECT_EQ(Carseqnb(g, &scan), c.result) << c.what;
        EXPECT_EQ(scan.nbimages, c.images) << c.what;
        // Only whole records count towards taille, not the bytes of the broken one.
        EXPECT_EQ(scan.taille, starts[static_cast<std::size_t>(c.images)]) << c.what;
        // Reads from the last whole record down to the first, so the previous sizes in the links
        // are exercised as well.
        for (int32_t n = c.images - 1; n >= 0; --n) {
            Plane out(65536);
            EXPECT_GT(Animaseq(g, n, out.data()), 0) << c.what << " " << n;
            EXPECT_EQ(out, decode(images[static_cast<std::size_t>(n)])) << c.what << " " << n;
        }
        EXPECT_EQ(Animaseq(g, c.images, nullptr), -1) << c.what;
        std::fclose(g);
    }
}

TEST(SnbBrokenFiles, FailCleanly)
{
    Plane p = picture(1);
    Coded c = code_image(1, p);
    unsigned char head[8 + 23];
    // Builds one record whose link and header state the sizes given, whatever the code really is;
    // codeBytes sets how much code follows and must not exceed the size of c.code. The casts to
    // uint32_t give -40 a defined byte pattern.
    auto record = [&](int32_t previous, int32_t size, int16_t headerSize, uint16_t codeSize, long codeBytes) {
        en_tete_image h = c.header;
        h.taille = headerSize;
        h.taille_code = codeSize;
        Bytes bytes(8);
        for (int i = 0; i < 4; ++i) {
            bytes[i] = static_cast<unsigned char>(static_cast<uint32_t>(previous) >> (8 * i));
            bytes[4 + i] = static_cast<unsigned char>(static_cast<uint32_t>(size) >> (8 * i));
        }
        Ecr_en_tete(&h, head);
        bytes.insert(bytes.end(), head, head + 23);
        bytes.insert(bytes.end(), c.code.begin(), c.code.begin() + codeBytes);
        return bytes;
    };
    // The real code size, from which the false sizes below are derived.
    const uint16_t cs = c.header.taille_code;
    const Bytes end = {0, 0, 0, 0, 0, 0, 0, 0};
    auto with_end = [&](Bytes b) {
        b.insert(b.end(), end.begin(), end.end());
        return b;
    };
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Correct values are cs + 31 for the record, 23 for the header and cs for the code. The case
    // of 70000 bytes takes the smaller of 69969 and the buffer size, so that the copy does not run
    // past c.code.
    const Case cases[] = {
        {"link cut short", {1, 0, 0}},
        {"record size below a header", with_end(record(0, 20, 23, cs, cs))},
        {"record size past the file", with_end(record(0, cs + 31 + 1000, 23, cs, cs))},
        {"record cut short", record(0, cs + 31, 23, cs, cs / 2)},
        {"header size below 23", with_end(record(0, cs + 31, 10, cs, cs))},
        {"header size past the record", with_end(record(0, cs + 31, 2000, cs, cs))},
        {"header code size past the code", with_end(record(0, cs + 31, 23, cs + 10, cs))},
        {"code larger than a plane",
         with_end(record(0, 70000, 23, 0, 70000 - 31 < long(c.code.size()) ? 70000 - 31 : long(c.code.size())))},
        {"negative record size", with_end(record(0, -40, 23, cs, cs))},
    };
    test_support::TempFolder folder;
    for (const Case& k : cases) {
        std::string path = folder.file("broken.snb");
        test_support::write_bytes(path, std::string(k.bytes.begin(), k.bytes.end()));
        FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        caracseqnb scan{};
        int scanned = Carseqnb(f, &scan);
        Plane out(65536);
        int32_t shown = Animaseq(f, 0, out.data());
        // Either step may be the one to refuse: some damage shows during the scan, some only when
        // the image is read. Image 1 must fail in each case.
        EXPECT_TRUE(scanned == 1 || shown == -1) << k.what;
        EXPECT_EQ(Animaseq(f, 1, out.data()), -1) << k.what;
        std::fclose(f);
    }
}

TEST(SnbBrokenFiles, EmptyFileHasNoImage)
{
    test_support::TempFolder folder;
    std::string path = folder.file("empty.snb");
    test_support::write_bytes(path, "");
    FILE* f = std::fopen(path.c_str(), "rb");
    caracseqnb scan{};
    EXPECT_EQ(Carseqnb(f, &scan), 0);
    EXPECT_EQ(scan.nbimages, 0);
    EXPECT_EQ(Animaseq(f, 0, nullptr), -1);
    // With no record to go to, a step back still returns 0.
    EXPECT_EQ(Recule(f, 0), 0);
    std::fclose(f);
}

TEST(SnbBrokenFiles, BadPreviousSizeFailsTheBackwardStep)
{
    Coded c = code_image(3, picture(1));
    test_support::TempFolder folder;
    std::string path = folder.file("back.snb");
    FILE* w = std::fopen(path.c_str(), "wb");
    int32_t first = Ecr_enreg_nb(w, 0, &c.header, c.code.data());
    // Claims a previous record 40 bytes longer than the real one, so a step back would land 40
    // bytes before the start of the file. Ecr_enreg_nb writes the size it is given.
    int32_t second = Ecr_enreg_nb(w, first + 40, &c.header, c.code.data());
    Ecr_fin_nb(w, second);
    std::fclose(w);
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_EQ(Init_debut1(f), 0);
    ASSERT_EQ(Avance(f, 0), 0);
    EXPECT_EQ(nbimage1, 1);
    EXPECT_EQ(Recule(f, 0), 1);
    // After the failed step the reader is on the first image again.
    EXPECT_EQ(nbimage1, 0);
    std::fclose(f);
}

TEST(SnbBrokenFiles, ARecordThatCallsItselfTheFirstStopsTheBackwardSteps)
{
    // The third record's previous size is 0, as only the first record's may be:
    // stepping back from it cannot move, and the call must end instead of waiting for it.
    Coded c = code_image(3, picture(1));
    test_support::TempFolder folder;
    std::string path = folder.file("back.snb");
    FILE* w = std::fopen(path.c_str(), "wb");
    int32_t first = Ecr_enreg_nb(w, 0, &c.header, c.code.data());
    int32_t second = Ecr_enreg_nb(w, first, &c.header, c.code.data());
    int32_t third = Ecr_enreg_nb(w, 0, &c.header, c.code.data());
    Ecr_fin_nb(w, third);
    std::fclose(w);
    // Both records hold the same code, so their sizes must agree.
    ASSERT_EQ(first, second);
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_GT(Animaseq(f, 2, nullptr), 0);
    EXPECT_EQ(Animaseq(f, 0, nullptr), -1);
    EXPECT_EQ(nbimage1, 0);
    // The failure above took the reader back to the first record, so the same request now succeeds
    // without a step back.
    EXPECT_GT(Animaseq(f, 0, nullptr), 0);
    std::fclose(f);
}

}  // namespace
