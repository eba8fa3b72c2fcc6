#pragma once

// Object labelling of the two-level plane `source` (object pixels 128 or more)
// into `destin`: object n (1..255) is painted 256 - n. Connectivity follows
// `connex` (0: 4-connected, otherwise 8-connected). Every table has 256
// entries indexed by object number. Result 1 when more than 255 labels were
// needed (the late objects then share number 255), else 0.

#include <cstdint>

int Eti(int* nbobj, int* nbtrous, std::uint32_t* tabsur, std::uint32_t* tabcgx, std::uint32_t* tabcgy,
        unsigned char* tabxmi, unsigned char* tabxma, unsigned char* tabymi, unsigned char* tabyma, int* tabtrous);
