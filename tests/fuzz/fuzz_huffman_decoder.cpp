// A Huffman-coded DCT stream; the first byte chooses the quality.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/dct_coder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static std::vector<unsigned char> plane(65536);
    Decode_dct(2, data[0] % 21, plane.data(), data + 1, static_cast<long>(size - 1));
    return 0;
}
