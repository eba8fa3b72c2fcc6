// A .SEQ file: scan, show images forward and backward, search.
#include <vector>

#include "imaging/seq_file.h"
#include "tests/fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* f = fuzz::open_input(data, size);
    if (!f)
        return 0;
    // Allocated once and reused from one input to the next.
    static std::vector<unsigned char> plane(65536), code(taille_bloc_seq);
    identseq id{};
    Carseqbin(f, &id, &carseq);
    carimagseq result{};
    // The numbers go forward, back, far out and back to the start, each in three modes, so every
    // read begins where the last one left the file.
    for (int32_t n : {0, 3, 1, 70000, 2, 0})
        for (int mode = 0; mode < 3; ++mode)
            Lect_imagebin(f, n, &result, code.data(), mode, plane.data());
    Recimsuiv(f, 10);
    Recimprec(f, 10);
    // Steps far larger than a small input can satisfy, in both directions.
    Recimprec(f, 1 << 30);
    Recimsuiv(f, 1 << 30);
    std::fclose(f);
    return 0;
}
