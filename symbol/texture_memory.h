#pragma once

// The zero crossings of the last planes the texture engine analysed, by the plane's contents and
// the threshold. The line finder validates candidate after candidate on one plane, each at the
// same scales, and a plane's zero crossings do not change with the candidate: a plane analysed
// again gets them back instead of computing the Laplacian of the whole plane once more.

#include <cstdint>
#include <vector>

class TMemoireZC {
public:
    // Copies into zc the crossings remembered for a plane holding exactly these bytes, taken at
    // this threshold; false when none is remembered.
    bool Retrouve(const unsigned char* source, std::uint8_t seuil, unsigned char* zc);
    // Remembers the crossings zc of a plane that held the bytes `source`; the plane remembered
    // longest ago is forgotten when the memory is full.
    void Retient(std::vector<unsigned char> source, std::uint8_t seuil, const unsigned char* zc);

private:
    struct Entree {
        std::vector<unsigned char> source;
        std::vector<unsigned char> zc;
        std::uint8_t seuil = 0;
    };
    // The validation tries at most six scales (texels of 8 to 256 pixels) of one plane.
    static constexpr std::size_t kEntrees = 6;
    std::vector<Entree> entrees_;  // the most recently used first
};
