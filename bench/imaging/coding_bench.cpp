/*
 * Times the DCT coder in both directions, its Huffman stage alone and the FFT, on inputs prepared
 * before the timed loops. The coder works partly through globals: the quantiser and the tables are
 * set up once, while the output buffer and the codec state are set again before each Huffman pass.
 * The decoder is given a stream coded with the same type and quality as it is asked to decode.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/imaging/bench_planes.h"
#include "imaging/dct_block.h"
#include "imaging/dct_coder.h"
#include "imaging/fft.h"
#include "imaging/huffman.h"

namespace {

// Types 1 (events) and 2 (Huffman) at qualities 0, 5 and 20.
void DctCompress(benchmark::State& state)
{
    auto type = static_cast<char>(state.range(0));
    int quality = static_cast<int>(state.range(1));
    std::vector<unsigned char> plane = bench_planes::scene(), stream(taille_flux);
    for (auto _ : state)
        benchmark::DoNotOptimize(Code_dct(type, quality, plane.data(), stream.data()));
}
BENCHMARK(DctCompress)->ArgsProduct({{1, 2}, {0, 5, 20}});

void DctDecompress(benchmark::State& state)
{
    auto type = static_cast<char>(state.range(0));
    int quality = static_cast<int>(state.range(1));
    std::vector<unsigned char> plane = bench_planes::scene(), stream(taille_flux), out(65536);
    // The stream is coded once, outside the timing, and each iteration decodes the same bytes.
    Code_dct(type, quality, plane.data(), stream.data());
    for (auto _ : state) {
        Decode_dct(type, quality, out.data(), stream.data());
        // Makes the compiler treat the decoded plane as observed, so the writes to it cannot be
        // dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DctDecompress)->ArgsProduct({{1, 2}, {0, 5, 20}});

// Huffman coding alone of the 1024 quantised blocks of one plane.
void HuffmanCodePlane(benchmark::State& state)
{
    std::vector<unsigned char> plane = bench_planes::scene(), stream(taille_flux);
    // Quantisation is set up before the loop below, which quantises with Q8; the tables must
    // likewise be ready before the first Codzz1.
    Iniquant(0);
    IniTables();
    std::vector<int32_t> blocks(1024 * 64);
    for (int b = 0; b < 1024; ++b) {
        int32_t block[64], coeffs[64];
        // Blocks go left to right, then down, 32 to a row: block 37 starts at x = 40, y = 8. Its
        // 64 quantised values are stored from index 37 * 64 = 2368.
        Lit_blocint((b % 32) * 8, (b / 32) * 8, block, plane.data());
        ChenDct(block, coeffs);
        Quantifint(&blocks[b * 64], coeffs, Q8);
    }
    for (auto _ : state) {
        // Each pass starts again at the head of the buffer with its full size; without this the
        // output would run on from the preceding pass.
        bufcomp = stream.data();
        taille_bufcomp = taille_flux;
        Inicodec();
        // Both values are passed by address and carried from block to block, so they restart at 0
        // for each plane and not for each block.
        int previous = 0;
        unsigned bits = 0;
        for (int b = 0; b < 1024; ++b)
            Codzz1(&blocks[b * 64], &bits, &previous);
        meflush();
        benchmark::DoNotOptimize(i_ecr);
    }
}
BENCHMARK(HuffmanCodePlane);

void Fft(benchmark::State& state)
{
    int n = static_cast<int>(state.range(0));
    std::vector<scomplex> in(n), out(n);
    // The real and imaginary parts oscillate at different rates, so the input is fully complex and
    // the same on each run.
    for (int k = 0; k < n; ++k)
        in[k] = {static_cast<float>(std::cos(k * 0.1)), static_cast<float>(std::sin(k * 0.37))};
    for (auto _ : state)
        benchmark::DoNotOptimize(fft(n, in.data(), out.data()));
}
BENCHMARK(Fft)->Arg(256)->Arg(1024);

}  // namespace
