/*
 * Times random access to single frames in two kinds of film, binary .SEQ and grey .SNB. Each
 * benchmark first builds its film in the temporary folder, opens it and scans it once, so that
 * only positioning and decoding are timed. The scan results and the open file are then reused for
 * each frame. The file is closed and removed at the end.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/imaging/bench_planes.h"
#include "imaging/seq_file.h"
#include "imaging/seq_runlength.h"
#include "imaging/snb_file.h"

namespace {

std::string temp_file(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

// A 50-image binary film of the scene thresholded at shifting levels.
std::string make_seq()
{
    std::string path = temp_file("vorn_bench.seq");
    FILE* f = std::fopen(path.c_str(), "wb");
    std::vector<unsigned char> plane = bench_planes::scene(), code(taille_max_codbin);
    unsigned previous = 0;
    for (int k = 0; k < 50; ++k) {
        // The level rises from 100 to 149 over the film, so the coded images differ, and n, the
        // coded size, may differ with them.
        int n = Codbin(code.data(), plane.data(), 0, 255, 0, 255, 100 + k, nullptr);
        // Each link holds the size of the record before it and of the one after it, counting 4
        // bytes for a link. With codes of 300 and 280 bytes the links are (0, 304), (304, 284) and
        // so on. A wrong size would break the chain for the images beyond it.
        Ecr_lienbin(f, previous, n + 4);
        std::fwrite(code.data(), 1, n, f);
        previous = n + 4;
    }
    // The closing link has 0 as its next size, which marks the end of the film.
    Ecr_lienbin(f, previous, 0);
    std::fclose(f);
    return path;
}

// A 20-image grey film, Huffman coded at quality 2.
std::string make_snb()
{
    std::string path = temp_file("vorn_bench.snb");
    FILE* f = std::fopen(path.c_str(), "wb");
    std::vector<unsigned char> plane = bench_planes::scene(), code(taille_code_max);
    int32_t previous = 0;
    for (int k = 0; k < 20; ++k) {
        // A fresh header for each image, with the fields not set below at zero.
        en_tete_image header{};
        header.taille = taille_en_tete_image;
        header.type = 2;
        header.qualite = 2;
        header.xmax = header.ymax = 255;
        // Coding comes before writing, since the record is written from this header and this code
        // buffer.
        Code_nb(&header, plane.data(), code.data(), 128, nullptr);
        // The returned value is handed to the next write, and finally to Ecr_fin_nb, so the
        // records must be written in order.
        previous = Ecr_enreg_nb(f, previous, &header, code.data());
    }
    Ecr_fin_nb(f, previous);
    std::fclose(f);
    return path;
}

// One frame of a .SEQ film: positioning and decoding, alternating between two images.
void SeqReadFrame(benchmark::State& state)
{
    std::string path = make_seq();
    FILE* f = std::fopen(path.c_str(), "rb");
    identseq id{};
    // Fills id and the global carseq once, before the timed loop reads frames.
    Carseqbin(f, &id, &carseq);
    std::vector<unsigned char> plane(65536);
    carimagseq result{};
    int n = 0;
    for (auto _ : state) {
        Lect_imagebin(f, n, &result, nullptr, 0, plane.data());
        // A stride of 7 shares no factor with 50, so all 50 images are visited before one repeats:
        // 0, 7, 14 up to 49, then 6.
        n = (n + 7) % 50;
    }
    std::fclose(f);
    std::filesystem::remove(path);
}
BENCHMARK(SeqReadFrame);

void SnbReadFrame(benchmark::State& state)
{
    std::string path = make_snb();
    FILE* f = std::fopen(path.c_str(), "rb");
    caracseqnb scan{};
    Carseqnb(f, &scan);
    std::vector<unsigned char> plane(65536);
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Animaseq(f, n, plane.data()));
        // Here too the stride reaches all 20 images: 0, 7, 14, 1, 8 and so on.
        n = (n + 7) % 20;
    }
    std::fclose(f);
    std::filesystem::remove(path);
}
BENCHMARK(SnbReadFrame);

}  // namespace
