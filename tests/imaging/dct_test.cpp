/*
 * Checks the block transform coder from its tables up to whole planes. A plane is cut into 1024
 * blocks of 8 x 8; each is transformed, quantised, turned into (run, value) events in zigzag order
 * and written as plain events (type 1) or Huffman codes (type 2), and decoding goes the other way.
 * The quantisation tables are globals set by Iniquant, which tests of single steps call first
 * where they need them. The later tests feed cut, damaged and overlong streams and check which
 * blocks the decoder touches.
 */
#include "imaging/dct_coder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "imaging/dct_block.h"
#include "imaging/planes.h"
#include "imaging_fixture.h"

namespace {

using Plane = std::vector<unsigned char>;

Plane uniform(unsigned char v)
{
    return Plane(65536, v);
}

// A smooth scene: a few gradients and a bright disc.
Plane scene()
{
    Plane p(65536);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // The disc has radius 50 round (128, 100) and adds 60: its centre is 114 + 60 = 174.
            // The gradient alone reaches 255, hence the clamp below.
            int v = (x + y) / 2 + ((x - 128) * (x - 128) + (y - 100) * (y - 100) < 2500 ? 60 : 0);
            p[y * 256 + x] = static_cast<unsigned char>(std::min(v, 255));
        }
    return p;
}

Plane noise(unsigned seed)
{
    // A fixed seed gives the same plane in each run, so a failure can be repeated.
    std::mt19937 random(seed);
    Plane p(65536);
    for (auto& v : p)
        v = static_cast<unsigned char>(random());
    return p;
}

double mean_error(const Plane& a, const Plane& b)
{
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum / a.size();
}

Plane round_trip(char type, int quality, const Plane& in, int* size = nullptr)
{
    // taille_flux is the size of the buffer, not of the data: the coder may go beyond limite_flux
    // by up to one block.
    std::vector<unsigned char> stream(taille_flux);
    int n = Code_dct(type, quality, in.data(), stream.data());
    if (size)
        *size = n;
    // Starts black so that blocks the decoder leaves out add to the error.
    Plane out = uniform(0);
    Decode_dct(type, quality, out.data(), stream.data());
    return out;
}

TEST(DctTables, QuantisationByQuality)
{
    // Quality 0 selects the standard JPEG luminance table. The other values tested follow 1 + (1 +
    // row + column) x quality: for quality 1, 2 at the first and 16 at the last coefficient; for
    // quality 20, Q[1] is 1 + 2 x 20 = 41. Q8 holds eight times Q, to suit the scale of ChenDct.
    Iniquant(0);
    EXPECT_EQ(Q[0], 16);
    EXPECT_EQ(Q[7], 61);
    EXPECT_EQ(Q[63], 99);
    EXPECT_EQ(Q8[0], 128);
    Iniquant(1);
    EXPECT_EQ(Q[0], 2);
    EXPECT_EQ(Q[63], 16);
    Iniquant(20);
    EXPECT_EQ(Q[1], 41);
}

TEST(DctTables, ZigZagVisitsEveryCoefficientOnce)
{
    std::vector<int> seen(64, 0);
    for (int k = 0; k < 64; ++k)
        seen[Z[k]]++;
    // 64 steps with each index seen exactly once make Z a permutation, so no coefficient is lost
    // or coded twice. Z[2] = 8 is the first coefficient of the second row.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 64);
    EXPECT_EQ(Z[2], 8);
    EXPECT_EQ(Z[63], 63);
}

TEST(DctBlock, ChenTransformIsEightTimesTheMatrixTransform)
{
    Iniquant(0);
    std::mt19937 random(3);
    for (int trial = 0; trial < 20; ++trial) {
        int32_t block[64], chen[64], back[64];
        float fblock[64], fcoeffs[64];
        for (int i = 0; i < 64; ++i) {
            block[i] = static_cast<int>(random() % 256) - 128;
            fblock[i] = static_cast<float>(block[i]);
        }
        ChenDct(block, chen);
        Fdct1(fblock, fcoeffs, C, Base);
        // ChenDct leaves its factor of 8 in place, so 12 here is 1.5 on the true scale.
        for (int i = 0; i < 64; ++i)
            EXPECT_NEAR(chen[i], 8 * fcoeffs[i], 12.0) << i;
        int32_t scaled[64];
        // ChenIDct expects coefficients without the factor 8, so it is given the rounded matrix
        // result and not the output of ChenDct.
        for (int i = 0; i < 64; ++i)
            scaled[i] = static_cast<int32_t>(std::lround(fcoeffs[i]));
        ChenIDct(scaled, back);
        for (int i = 0; i < 64; ++i)
            EXPECT_NEAR(back[i], block[i], 2) << i;
    }
}

TEST(DctBlock, IntegerMatrixTransformsFollowTheFloatOnes)
{
    Iniquant(0);
    EXPECT_EQ(Cint[0], 91);  // 256 / (2 sqrt 2), rounded
    // Baseint is the transpose of Cint: row 0, column 1 of one is row 1, column 0 of the other.
    EXPECT_EQ(Baseint[1], Cint[8]);
    std::mt19937 random(4);
    int32_t block[64], coeffs[64], back[64];
    float fblock[64], fcoeffs[64];
    for (int i = 0; i < 64; ++i) {
        block[i] = static_cast<int>(random() % 256) - 128;
        fblock[i] = static_cast<float>(block[i]);
    }
    Fdctint1(block, coeffs, Cint, Baseint);
    Fdct1(fblock, fcoeffs, C, Base);
    for (int i = 0; i < 64; ++i)
        EXPECT_NEAR(coeffs[i], fcoeffs[i], 2.0) << i;
    // The output comes first here, unlike in Fdctint1.
    Idctint1(back, coeffs, Cint, Baseint);
    for (int i = 0; i < 64; ++i)
        EXPECT_NEAR(back[i], block[i], 3) << i;
}

TEST(DctBlock, ConstantBlockHasOnlyItsDc)
{
    int32_t block[64], coeffs[64];
    std::fill(block, block + 64, 10);
    ChenDct(block, coeffs);
    // The plain transform of a constant 10 has a DC of 8 x 10 = 80, and the factor 8 of ChenDct
    // makes it 640.
    EXPECT_NEAR(coeffs[0], 640, 4);
    for (int i = 1; i < 64; ++i)
        EXPECT_NEAR(coeffs[i], 0, 1) << i;
}

TEST(DctBlock, QuantisationRoundsHalfAwayFromZero)
{
    int32_t table[64], q[64], coeffs[64];
    float fcoeffs[64];
    std::fill(table, table + 64, 4);
    std::fill(coeffs, coeffs + 64, 0);
    std::fill(fcoeffs, fcoeffs + 64, 0.0f);
    coeffs[0] = 6;
    coeffs[1] = -6;
    coeffs[2] = 5;
    fcoeffs[0] = 5.9f;
    fcoeffs[1] = -6.5f;
    Quantifint(q, coeffs, table);
    // With step 4, 6 is 1.5 and gives 2, -6 gives -2, and 5 is 1.25 and gives 1.
    EXPECT_EQ(q[0], 2);
    EXPECT_EQ(q[1], -2);
    EXPECT_EQ(q[2], 1);
    Quantif(q, fcoeffs, table);
    // 5.9 / 4 is 1.475 and gives 1; rounding 5.9 to 6 beforehand would give 2.
    EXPECT_EQ(q[0], 1);
    EXPECT_EQ(q[1], -2);
    // q now holds the results of Quantif, so entry 1 comes back as -2 x 4 = -8 and not as the
    // original -6.5.
    Dequantint(q, coeffs, table);
    EXPECT_EQ(coeffs[1], -8);
}

TEST(DctBlock, SixteenBitFormsAgreeWithThirtyTwoBitForms)
{
    Plane p = scene();
    int32_t wide[64], q_wide[64], q_narrow[64], table[64];
    int16_t narrow[64];
    std::fill(table, table + 64, 6);
    Lit_blocint(120, 96, wide, p.data());
    Lit_blocint(120, 96, narrow, p.data());
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(narrow[i], wide[i]) << i;
    // Fills both forms with values from -1312 to 1271, which fit 16 bits and cover both signs, so
    // that only the arithmetic can differ.
    for (int i = 0; i < 64; ++i)
        narrow[i] = static_cast<int16_t>(wide[i] = (i - 32) * 41);
    Quantifint(q_wide, wide, table);
    Quantifint(q_narrow, narrow, table);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(q_narrow[i], q_wide[i]) << i;
}

TEST(DctBlock, IntegerBlockWriteKeepsLowSixteenBitsThenClamps)
{
    Plane p = uniform(0);
    int32_t block[64];
    std::fill(block, block + 64, 0);
    block[0] = 200;
    block[1] = -300;
    block[2] = 65536 + 10;
    // Samples are centred on 0 and get 128 back when written. 65546 keeps its low 16 bits, 10, and
    // gives 138; clamping first would give 255. Likewise 200 becomes 328, held at 255, and -300
    // becomes -172, held at 0.
    block[3] = 5;
    Ecrit_blocint(8, 16, block, p.data());
    EXPECT_EQ(p[16 * 256 + 8], 255);
    EXPECT_EQ(p[16 * 256 + 9], 0);
    EXPECT_EQ(p[16 * 256 + 10], 138);
    EXPECT_EQ(p[16 * 256 + 11], 133);
}

TEST(DctCoder, UniformPlaneCodesToOneDcEventPerBlock)
{
    Plane in = uniform(128);
    std::vector<unsigned char> stream(taille_flux);
    // 128 is the centre value, so all coefficients are 0. A block is then one count byte and one
    // three-byte event, 4 bytes, and 1024 blocks give 4096.
    ASSERT_EQ(Code_dct(1, 0, in.data(), stream.data()), 4096);
    for (int b = 0; b < 1024; ++b) {
        EXPECT_EQ(stream[4 * b], 1);
        EXPECT_EQ(stream[4 * b + 1], 0);
        EXPECT_EQ(stream[4 * b + 2], 0);
        EXPECT_EQ(stream[4 * b + 3], 0);
    }
    Plane out = uniform(0);
    Decode_dct(1, 0, out.data(), stream.data());
    EXPECT_EQ(out, in);
}

TEST(DctCoder, EveryTypeRoundTripsWithinTheQuantisationError)
{
    Plane in = scene();
    // The characters '0' and '1' are types of their own, distinct from the values 1 and 2.
    for (char type : {'0', '1', char(1), char(2)})
        for (int quality : {0, 1, 5, 20}) {
            int size = 0;
            Plane out = round_trip(type, quality, in, &size);
            EXPECT_GT(size, 0);
            // The allowed error grows with the quantisation step: 1 at quality 0, 9 at quality 20.
            EXPECT_LT(mean_error(in, out), 1.0 + quality * 0.4) << int(type) << " q" << quality;
        }
}

TEST(DctCoder, HuffmanStreamDecodesToTheSamePlaneAsTheEventStream)
{
    Plane in = scene();
    Plane grain = noise(2);
    // Rows 224 to 255 become noise, so that busy blocks with many events are coded beside smooth
    // ones.
    std::copy(grain.begin() + 224 * 256, grain.end(), in.begin() + 224 * 256);
    int eventSize = 0, huffmanSize = 0;
    Plane events = round_trip(1, 3, in, &eventSize);
    Plane huffman = round_trip(2, 3, in, &huffmanSize);
    // Above the limit the event stream would be cut and the two planes could differ for that
    // reason alone. Below it, the two types differ just in how the same events are written.
    ASSERT_LT(eventSize, limite_flux);
    EXPECT_EQ(events, huffman);
    EXPECT_LT(huffmanSize, eventSize);
}

TEST(DctCoder, HuffmanStreamKeepsItsLastByteWhenTheLastBlockIsFlat)
{
    // Varying detail ahead of a flat end leaves every count of pending bits.
    for (int detail = 1; detail <= 24; ++detail) {
        Plane in = uniform(100);
        std::mt19937 random(detail);
        // Changed pixels stay above row 200, so the last blocks are flat, while their number, from
        // 7 to 168, shifts the bit position at which the stream ends.
        for (int i = 0; i < detail * 7; ++i)
            in[(random() % 200) * 256 + random() % 256] = static_cast<unsigned char>(random());
        std::vector<unsigned char> stream(taille_flux);
        int size = Code_dct(2, 2, in.data(), stream.data());
        ASSERT_GT(size, 0);

        Plane expected = round_trip(1, 2, in);
        // The bytes after the stream are set to all zeros, then all ones. If the last byte were
        // not counted in the size, at least one filling would give wrong bits.
        for (unsigned char filler : {0x00, 0xFF}) {
            std::vector<unsigned char> exact(taille_flux, filler);
            std::copy(stream.begin(), stream.begin() + size, exact.begin());
            Plane out = uniform(0);
            Decode_dct(2, 2, out.data(), exact.data(), size);
            ASSERT_EQ(out, expected) << "detail " << detail << " filler " << int(filler);
        }
    }
}

TEST(DctCoder, LongStreamStopsAfterTheBlockThatCrossesTheLimit)
{
    Plane in = noise(9);
    std::vector<unsigned char> stream(taille_flux);
    int size = Code_dct(1, 0, in.data(), stream.data());
    EXPECT_GT(size, limite_flux);
    // The limit is tested after a whole block, so the excess is at most one block: a count byte
    // and 64 events of three bytes.
    EXPECT_LE(size, limite_flux + 1 + 64 * 3);

    Plane out = uniform(77);
    Decode_dct(1, 0, out.data(), stream.data());
    // The last block was never coded, so its pixels keep their value, while earlier blocks are
    // decoded.
    EXPECT_EQ(out[255 * 256 + 255], 77);
    EXPECT_NE(out, uniform(77));
}

TEST(DctCoder, CorruptEventStreamsEndCleanly)
{
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        int decoded;  // blocks the stream holds before it ends
    };
    // A block is a count followed by that many events of a run byte and a two-byte value, low byte
    // first. A count of 200 needs 600 more bytes, so that block is not written at all. A run of
    // 250 leaves the block but does not end it, so the block still counts. A count of 0 is a
    // complete block of one byte.
    const Case cases[] = {
        {"empty", {}, 0},
        {"count past the end", {200, 0, 1, 0}, 0},
        {"run past the last coefficient", {3, 0, 10, 0, 250, 5, 0, 1, 7, 0}, 1},
        {"zero count", {0, 0, 0}, 3},
    };
    // A block the decoder never reached keeps the plane's pixels.
    auto untouched = [](const Plane& plane, int b) {
        // Blocks run 32 to a row: block 33 starts at pixel (8, 8).
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (plane[((b / 32) * 8 + y) * 256 + (b % 32) * 8 + x] != 9)
                    return false;
        return true;
    };
    for (const Case& c : cases) {
        Plane out = uniform(9);
        Decode_dct(1, 0, out.data(), c.bytes.data(), static_cast<long>(c.bytes.size()));
        for (int b = 0; b < 1024; ++b)
            ASSERT_EQ(untouched(out, b), b >= c.decoded) << c.what << ", block " << b;
    }
    // Random streams: the decoder reads nothing past the size it is given (the bytes after it
    // change nothing); an event stream decodes exactly the blocks whose events it holds whole,
    // and a Huffman stream reads zeros past its end.
    std::mt19937 random(1);
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(trial);
        const char type = trial % 2 ? 1 : 2;
        const int quality = trial % 21;
        const long size = static_cast<long>(random() % 4000);
        // The 64 extra bytes let the tests change what lies after the stream without leaving the
        // buffer.
        std::vector<unsigned char> bytes(size + 64);
        for (long i = 0; i < size; ++i)
            bytes[i] = static_cast<unsigned char>(random());
        Plane out = uniform(9);
        Decode_dct(type, quality, out.data(), bytes.data(), size);
        std::fill(bytes.begin() + size, bytes.end(), 0xFF);
        Plane past = uniform(9);
        Decode_dct(type, quality, past.data(), bytes.data(), size);
        ASSERT_EQ(past, out);
        if (type == 1) {
            int whole = 0;
            // Walks the stream as the decoder must: a block counts as whole only if its count and
            // all its events end within size. A count of 2 takes 7 bytes; with 6 left, the walk
            // stops before it.
            for (long at = 0; whole < 1024 && at < size && at + 1 + 3L * bytes[at] <= size; ++whole)
                at += 1 + 3L * bytes[at];
            for (int b = 0; b < 1024; ++b)
                ASSERT_EQ(untouched(out, b), b >= whole) << "block " << b;
        } else {
            ASSERT_NE(out, uniform(9));
            // Makes the assumed zeros real and passes the longer size; the plane must equal the
            // one decoded with the end in place.
            std::fill(bytes.begin() + size, bytes.end(), 0x00);
            Plane zeros = uniform(9);
            Decode_dct(type, quality, zeros.data(), bytes.data(), size + 64);
            ASSERT_EQ(zeros, out);
        }
    }
}

TEST(DctCoder, RunPastTheLastCoefficientIsDropped)
{
    // The DC event adds 5 to the previous DC, 2, giving 7. The next starts at position 1 and skips
    // 62, landing on 63, the last coefficient. The third would land on 68 and is dropped.
    const event events[] = {{0, 5}, {62, 3}, {4, 9}};
    int32_t q[64];
    int previous = 2;
    Decodzz(q, events, &previous, 3);
    EXPECT_EQ(q[0], 7);
    EXPECT_EQ(q[Z[63]], 3);
    EXPECT_EQ(previous, 7);
}

TEST(DctCoder, EventsCountTheStatistics)
{
    Iniquant(0);
    Razstat();
    int32_t q[64] = {};
    q[0] = 3;
    // Nineteen zeros lie between the DC and position 20. A run of 15 with value 0 covers 16 of
    // them, leaving a run of 3 before the -2.
    q[Z[20]] = -2;
    event events[64];
    unsigned bits = 0;
    int previous = 0;
    int n = Codzz(q, events, &bits, &previous);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(events[1].run, 15);
    EXPECT_EQ(events[1].value, 0);
    EXPECT_EQ(events[2].run, 3);
    EXPECT_EQ(events[2].value, -2);
    // Values are counted by the bits they need: 3 and -2 both need 2.
    EXPECT_EQ(Statdc[2], 1);
    EXPECT_EQ(Statac[15][0], 1);
    EXPECT_EQ(Statac[3][2], 1);
    // The end of block is counted in the statistics and in the bits, though it is not among the 3
    // events returned.
    EXPECT_EQ(Statac[0][0], 1);
    // Each code length comes from its table; the two values add 2 bits each, while the long run
    // and the end of block carry none.
    EXPECT_EQ(bits, unsigned(Tabdc0[2] + 2 + Tabac0[15][0] + Tabac0[3][2] + 2 + Tabac0[0][0]));
}

}  // namespace

namespace {

TEST(DctCompress, CodesSourceIntoDestinationAndCountsBits)
{
    ASSERT_TRUE(imaging_test::start(8));
    Plane in = scene();
    std::copy(in.begin(), in.end(), source);
    std::vector<unsigned char> stream(taille_flux);
    int bytes = Code_dct(2, 4, in.data(), stream.data());
    // A mark left in the statistics: if Compress added to old counts instead of clearing them, the
    // entry would stay at 99 or more.
    Statdc[0] = 99;
    // The result is in bits, eight for each byte of the same stream made by Code_dct.
    EXPECT_EQ(Compress(2, 4), 8L * bytes);
    EXPECT_EQ(Plane(destin, destin + 65536), round_trip(2, 4, in));
    EXPECT_LT(Statdc[0], 99);
}

}  // namespace
