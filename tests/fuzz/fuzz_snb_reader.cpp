// A .SNB file: scan, direct and stepped access, decoding of every type.
#include <vector>

#include "imaging/snb_file.h"
#include "tests/fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* f = fuzz::open_input(data, size);
    if (!f)
        return 0;
    static std::vector<unsigned char> plane(65536);
    Init_debut1(f);
    Avance(f, 0);
    Avance(f, 1);
    Recule(f, 0);
    caracseqnb scan{};
    Carseqnb(f, &scan);
    // Decoding costs far more than reading: two images are decoded, the others only reached.
    Animaseq(f, 2, plane.data());
    Animaseq(f, 1, nullptr);
    Animaseq(f, 5, nullptr);
    Animaseq(f, 0, plane.data());
    std::fclose(f);
    return 0;
}
