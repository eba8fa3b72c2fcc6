// Writes small valid inputs for each fuzz target into <folder>/<target>/.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "imaging/dct_coder.h"
#include "imaging/seq_file.h"
#include "imaging/seq_runlength.h"
#include "imaging/snb_file.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Draws one 256 by 256 plane: a band of 30 rows on a zero ground, lower, wider and sparser as k
// grows. For k = 1 it covers rows 10 to 39 and every second column from 20 to 68; the pixel at
// column 20 is 150 + 20 = 170.
Bytes scene(int k)
{
    Bytes p(65536, 0);
    for (int y = 10 * k; y < 10 * k + 30; ++y)
        for (int x = 20; x < 60 + 10 * k; x += 1 + k)
            p[y * 256 + x] = static_cast<unsigned char>(150 + x % 50);
    return p;
}

void save(const fs::path& path, const Bytes& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

Bytes read_all(const fs::path& path)
{
    Bytes bytes(fs::file_size(path));
    FILE* f = std::fopen(path.c_str(), "rb");
    size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    // Keeps only the bytes really read.
    bytes.resize(got);
    return bytes;
}

void seq_seeds(const fs::path& dir)
{
    for (int images = 1; images <= 3; ++images) {
        fs::path path = dir / ("film" + std::to_string(images) + ".seq");
        FILE* f = std::fopen(path.c_str(), "wb");
        unsigned previous = 0;
        Bytes code(taille_max_codbin);
        for (int k = 0; k < images; ++k) {
            int n = Codbin(code.data(), scene(k).data(), 0, 255, 0, 255, 128, nullptr);
            // Each link is given the length of the record before and of the one that follows,
            // counted as the code plus 4. The first has 0 behind it, and the link after the loop
            // has 0 ahead, which closes the chain.
            Ecr_lienbin(f, previous, n + 4);
            std::fwrite(code.data(), 1, n, f);
            previous = n + 4;
        }
        Ecr_lienbin(f, previous, 0);
        // The film of one image gets no identification, so the seeds hold files both with and
        // without it.
        if (images > 1) {
            identseq id{{'S', 'E', 'Q', 0}, images, 0, 255, 0, 255, 128, 3, 2, {}};
            Ecr_identseq(&id, f);
        }
        std::fclose(f);
    }
}

void snb_seeds(const fs::path& dir)
{
    // One row per film, one type per image: film0 holds types 1, 2 and 3 in that order.
    const unsigned char types[][3] = {{1, 2, 3}, {3, 3, 3}, {2, 1, 2}, {0, 3, 0}};
    int i = 0;
    for (const auto& film : types) {
        fs::path path = dir / ("film" + std::to_string(i++) + ".snb");
        FILE* f = std::fopen(path.c_str(), "wb");
        int32_t previous = 0;
        Bytes code(taille_code_max);
        for (int k = 0; k < 3; ++k) {
            en_tete_image header{};
            header.taille = taille_en_tete_image;
            header.type = film[k];
            header.qualite = static_cast<int16_t>(k * 5);
            header.xmax = header.ymax = 255;
            Code_nb(&header, scene(k).data(), code.data(), 128, nullptr);
            // The value returned by each write goes into the next one and at last into Ecr_fin_nb,
            // so the records must be written in order.
            previous = Ecr_enreg_nb(f, previous, &header, code.data());
        }
        Ecr_fin_nb(f, previous);
        std::fclose(f);
    }
}

void stream_seeds(const fs::path& dir, char type)
{
    for (int quality : {0, 3, 20}) {
        Bytes stream(taille_flux);
        int n = Code_dct(type, quality, scene(quality % 3).data(), stream.data());
        // The quality goes in front of the stream because the Huffman target takes its first byte
        // modulo 21 as the quality; 0, 3 and 20 come through unchanged.
        Bytes seed{static_cast<unsigned char>(quality)};
        seed.insert(seed.end(), stream.begin(), stream.begin() + n);
        save(dir / ("q" + std::to_string(quality)), seed);
    }
}

void runlength_seeds(const fs::path& dir)
{
    for (int k = 0; k < 3; ++k) {
        Bytes code(taille_max_codbin);
        // Codbin fills the buffer at its full size; only then does the resize trim it to the
        // length returned.
        code.resize(Codbin(code.data(), scene(k).data(), 0, 255, 0, 255, 128, nullptr));
        save(dir / ("code" + std::to_string(k)), code);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds <folder>\n");
        return 2;
    }
    fs::path top = argv[1];
    // The folders must exist before the seeds are written, since fopen does not create them.
    for (const char* target : {"seq_reader", "snb_reader", "dct_decoder", "huffman_decoder", "runlength_decoder"})
        fs::create_directories(top / target);
    seq_seeds(top / "seq_reader");
    snb_seeds(top / "snb_reader");
    stream_seeds(top / "dct_decoder", 1);
    stream_seeds(top / "huffman_decoder", 2);
    runlength_seeds(top / "runlength_decoder");
    // A seed that the readers must refuse: the first film cut in its middle.
    Bytes cut = read_all(top / "snb_reader" / "film0.snb");
    // film0.snb comes from snb_seeds, which must therefore have run before this.
    cut.resize(cut.size() / 2);
    save(top / "snb_reader" / "cut.snb", cut);
    return 0;
}
