/*
 * Tests the entropy coder for blocks of 64 quantised coefficients, both against exact bytes and by
 * decoding what was coded. Coder and decoder work on global state: bufcomp and taille_bufcomp
 * describe the buffer, i_ecr and i_lec are the write and read positions. IniTables must have run
 * first, then Inicodec resets the positions before each pass over a stream. The first coefficient
 * of a block is coded relative to the previous block, so the caller carries that value along and
 * starts both directions from 0.
 */
#include "imaging/huffman.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "imaging/dct_block.h"

namespace {

class Huffman : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(IniTables(), 0);
        start(4096);
    }

    // The vector may move when it is resized, so bufcomp is taken afterwards. Inicodec comes last
    // to start from the first bit of the new buffer.
    void start(long size)
    {
        stream.assign(size, 0);
        bufcomp = stream.data();
        taille_bufcomp = size;
        Inicodec();
    }

    // Codes the blocks (zig-zag coefficient lists) and flushes; returns the bytes.
    std::vector<unsigned char> code(const std::vector<std::vector<int32_t>>& blocks, unsigned* total = nullptr)
    {
        // Kept across the blocks of one call, because each block updates it for the next.
        int previous = 0;
        unsigned sum = 0;
        for (const auto& zz : blocks) {
            int32_t q[64] = {};
            // The lists are in zig-zag order while the coder expects block order; Z maps one to
            // the other.
            for (size_t k = 0; k < zz.size(); ++k)
                q[Z[k]] = zz[k];
            unsigned bits = 0;
            Codzz1(q, &bits, &previous);
            sum += bits;
        }
        // Writes out the last incomplete byte; without it the final bits would be missing from the
        // result.
        meflush();
        if (total)
            *total = sum;
        return {stream.begin(), stream.begin() + i_ecr};
    }

    std::vector<unsigned char> stream;
};

std::vector<int32_t> zigzag(std::initializer_list<std::pair<int, int32_t>> entries)
{
    std::vector<int32_t> zz(64, 0);
    for (auto [k, v] : entries)
        zz[k] = v;
    return zz;
}

TEST_F(Huffman, BlocksOfTheStandardTables)
{
    struct Case {
        const char* what;
        std::vector<int32_t> block;
        unsigned bits;
        std::vector<unsigned char> bytes;
    };
    // The expected bytes follow from the codes. The flat block is 00 1010 filled up with 11, so
    // 00101011 = 0x2B. A first coefficient of +1 is category 1 (010), value bit 1 and 1010, so
    // 01011010 = 0x5A; for -1 only the value bit changes, giving 0x4A.
    const Case cases[] = {
        // DC category 0 "00", end of block "1010", padded with ones.
        {"flat block", zigzag({}), 6, {0x2B}},
        {"DC +1 is the bit 1", zigzag({{0, 1}}), 8, {0x5A}},
        {"DC -1 is the bit 0", zigzag({{0, -1}}), 8, {0x4A}},
        // 20 zeros: one 0xF0 symbol (11 bits), then run 4 size 1 "111011", value, end of block.
        {"long run", zigzag({{21, 1}}), 24, {0x3F, 0xCF, 0x7A}},
        // The last coefficient is not zero: no end of block. 0xF0 three times, then 0xE1.
        {"last coefficient", zigzag({{63, 1}}), 2 + 3 * 11 + 16 + 1, {}},
    };
    for (const Case& c : cases) {
        start(64);
        unsigned bits = 0;
        std::vector<unsigned char> bytes = code({c.block}, &bits);
        EXPECT_EQ(bits, c.bits) << c.what;
        EXPECT_EQ(bytes.size(), (c.bits + 7) / 8) << c.what;
        // An empty list means that only the length is checked.
        if (!c.bytes.empty()) {
            EXPECT_EQ(bytes, c.bytes) << c.what;
        }
    }
}

TEST_F(Huffman, BlocksRoundTripExactly)
{
    std::mt19937 random(11);
    // With values up to 1023 either way, neighbouring first coefficients differ by at most 2046,
    // which still fits category 11.
    std::uniform_int_distribution<int> position(1, 63), magnitude(-1023, 1023), count(0, 12);
    std::vector<std::vector<int32_t>> blocks;
    for (int b = 0; b < 200; ++b) {
        std::vector<int32_t> zz(64, 0);
        zz[0] = magnitude(random);
        for (int n = count(random); n > 0; --n)
            zz[position(random)] = magnitude(random);
        blocks.push_back(zz);
    }
    blocks.push_back(zigzag({{63, -5}}));
    // The block before has a first coefficient of 0, so the difference is 2047, the largest value
    // of category 11.
    blocks.push_back(zigzag({{0, 2047}, {1, -1}, {17, 1}, {40, 300}}));
    start(65536);
    code(blocks);

    // Returns to the start of the buffer for reading; previous must start again at 0 to match the
    // coder.
    Inicodec();
    int previous = 0;
    for (const auto& zz : blocks) {
        int32_t q[64];
        Decodzz1(q, &previous);
        for (int k = 0; k < 64; ++k)
            ASSERT_EQ(q[Z[k]], zz[k]) << "coefficient " << k;
    }
}

TEST_F(Huffman, CorruptStreamsStayInsideTheirBuffer)
{
    std::mt19937 random(5);
    for (long size : {0L, 1L, 7L, 300L}) {
        std::vector<unsigned char> bytes(size);
        for (auto& b : bytes)
            b = static_cast<unsigned char>(random());
        bufcomp = bytes.data();
        taille_bufcomp = size;
        Inicodec();
        int previous = 0;
        // Far more blocks than 300 bytes can hold, so the decoder runs on long after the data has
        // ended, and at once for size 0.
        for (int block = 0; block < 1024; ++block) {
            int32_t q[64];
            Decodzz1(q, &previous);
        }
        EXPECT_LE(i_lec, size);
    }
}

TEST_F(Huffman, AllOnesDecodeToAValueOfTheTable)
{
    // 0x1FF (9 bits) is no DC code: the decoder still returns a table value.
    std::vector<unsigned char> ones(8, 0xFF);
    bufcomp = ones.data();
    taille_bufcomp = 8;
    Inicodec();
    // Selects the table that DecodeHuffman searches, so it has to come first.
    UseDCHuffman();
    int symbol = DecodeHuffman();
    EXPECT_GE(symbol, 0);
    EXPECT_LE(symbol, 11);
}

TEST_F(Huffman, WritesNeverPassTheBufferEnd)
{
    start(2);
    // The third byte, 0xEF, has no room and is dropped, and the write position stays at the size.
    meputv(24, 0xABCDEF);
    EXPECT_EQ(stream[0], 0xAB);
    EXPECT_EQ(stream[1], 0xCD);
    EXPECT_EQ(i_ecr, 2);
}

TEST(HuffmanCategory, BitsOfTheMagnitude)
{
    EXPECT_EQ(Categorie(0), 0);
    EXPECT_EQ(Categorie(1), 1);
    EXPECT_EQ(Categorie(-1), 1);
    EXPECT_EQ(Categorie(255), 8);
    // 256 needs nine bits while 255 needs eight; the sign does not matter. 70000 lies above 65536
    // = 2^16 and so needs 17.
    EXPECT_EQ(Categorie(-256), 9);
    EXPECT_EQ(Categorie(2047), 11);
    EXPECT_EQ(Categorie(70000), 17);
}

}  // namespace
