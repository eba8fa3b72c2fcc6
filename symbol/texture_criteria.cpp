/*
 * Scores each texel, a small square of pixels, on how its edges or grey levels are arranged, and
 * combines three of the scores into a likelihood map. The edge criteria read the contour plane,
 * several of them through the neighbourhood word of pix_test, while Compacite thresholds the
 * source plane. Each criterion writes through Tdst, so the caller chooses the map beforehand.
 * Vraisemblance then expects continuity, density and proximity in TI1, TI2 and TI3 and writes TI4.
 * Criteria given a zone leave the texels outside it as they were.
 */
#include <algorithm>
#include <bit>
#include <cstring>

#include "symbol/texture.h"

namespace {

// Layout of the neighbourhood word: bit 0 is the pixel itself, bits 1 to 8 are its neighbours
// clockwise from north, 0x200 marks a pixel that is not an edge and 0x400 says that two or more
// neighbours are edges.
constexpr std::uint16_t kBordDuTexel = 0x001;
constexpr std::uint16_t kVoisins = 0x1FE;
constexpr std::uint16_t kDeuxVoisins = 0x400;

// Offsets of the neighbour bits 1 (north) to 8 (north-west) of the neighbourhood word.
constexpr int kDx[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1};
constexpr int kDy[9] = {0, -1, -1, 0, 1, 1, 1, 0, -1};

// Whether more than one bit is set: the lowest set bit cleared leaves another.
bool PlusDUnBit(unsigned bits)
{
    return (bits & (bits - 1)) != 0;
}

// The bit of the only neighbour of an edge pixel, or 0 when it has none or several.
int VoisinUnique(std::uint16_t mot)
{
    const unsigned voisins = mot & kVoisins;
    if (!(mot & kBordDuTexel) || voisins == 0 || PlusDUnBit(voisins))
        return 0;
    // An edge pixel whose one neighbour lies to the east has the word 0x009. Its neighbour bit
    // 0x008 gives 3, and kDx[3], kDy[3] are 1, 0.
    return std::countr_zero(voisins);
}

// Saturates instead of wrapping: with weight 40, six hits score 240 and seven score 255, where a
// plain cast of 280 would give 24.
std::uint8_t Score(unsigned n, unsigned poids)
{
    return static_cast<std::uint8_t>(std::min(n * poids, 255u));
}

}  // namespace

// Neighbours beyond the plane count as absent. Border pixels are therefore valid arguments, and a
// neighbour bit that is set names a pixel inside the plane, which lets callers step to it without
// a test.
std::uint16_t TTexture::pix_test(int x, int y) const
{
    const unsigned char* p = pContour;
    auto bord = [p](int u, int v) { return p[u + 256 * v] != 0; };
    const bool nord = y > 0, sud = y<255, ouest = x> 0, est = x < 255;
    std::uint16_t mot = bord(x, y) ? 0x001 : 0x200;
    if (nord && bord(x, y - 1))
        mot |= 0x002;
    if (nord && est && bord(x + 1, y - 1))
        mot |= 0x004;
    if (est && bord(x + 1, y))
        mot |= 0x008;
    if (sud && est && bord(x + 1, y + 1))
        mot |= 0x010;
    if (sud && bord(x, y + 1))
        mot |= 0x020;
    if (sud && ouest && bord(x - 1, y + 1))
        mot |= 0x040;
    if (ouest && bord(x - 1, y))
        mot |= 0x080;
    if (nord && ouest && bord(x - 1, y - 1))
        mot |= 0x100;
    if (PlusDUnBit(mot & kVoisins))
        mot |= kDeuxVoisins;
    return mot;
}

// Counts the 2 by 2 blocks made wholly of edge pixels, each credited to the texel of its top left
// pixel.
void TTexture::Densite(TBipoint zone)
{
    const TBipoint z = ZoneTexelsSurGrille(zone);
    for (int ty = z.y0; ty <= z.y1; ++ty)
        for (int tx = z.x0; tx <= z.x1; ++tx) {
            unsigned n = 0;
            // Row and column 255 have no lower or right neighbour: the block would run past the
            // plane or into the next row.
            for (int y = kCoteTexel * ty; y < kCoteTexel * (ty + 1) && y < 255; ++y) {
                const unsigned char* l = pContour + 256 * y;
                for (int x = kCoteTexel * tx; x < kCoteTexel * (tx + 1) && x < 255; ++x)
                    if (l[x] && l[x + 1] && l[x + 256] && l[x + 257])
                        ++n;
            }
            Tdst[tx + kTexelsCote * ty] = Score(n, 40);
        }
}

// Isolated edge pixels of the texel and pixels of isolated pairs.
std::uint16_t TTexture::CompteGranulaire(int tx, int ty) const
{
    std::uint16_t n = 0;
    for (int y = kCoteTexel * ty; y < kCoteTexel * (ty + 1); ++y)
        for (int x = kCoteTexel * tx; x < kCoteTexel * (tx + 1); ++x) {
            const std::uint16_t mot = pix_test(x, y);
            if ((mot & 0x1FF) == kBordDuTexel) {
                ++n;
            } else if (const int b = VoisinUnique(mot)) {
                // The single neighbour has no second neighbour either, so the two form a pair.
                // Each pixel counts in its own texel, even when the pair straddles a boundary.
                if (!(pix_test(x + kDx[b], y + kDy[b]) & kDeuxVoisins))
                    ++n;
            }
        }
    return n;
}

void TTexture::Granularite()
{
    for (int ty = 0; ty < kTexelsCote; ++ty)
        for (int tx = 0; tx < kTexelsCote; ++tx)
            Tdst[tx + kTexelsCote * ty] = Score(CompteGranulaire(tx, ty), 50);
}

// Counts line ends, that is edge pixels whose single neighbour continues to at least one more. The
// isolated pairs left out here are what CompteGranulaire counts.
void TTexture::Discontinuite()
{
    for (int ty = 0; ty < kTexelsCote; ++ty)
        for (int tx = 0; tx < kTexelsCote; ++tx) {
            unsigned n = 0;
            for (int y = kCoteTexel * ty; y < kCoteTexel * (ty + 1); ++y)
                for (int x = kCoteTexel * tx; x < kCoteTexel * (tx + 1); ++x)
                    if (const int b = VoisinUnique(pix_test(x, y)))
                        if (pix_test(x + kDx[b], y + kDy[b]) & kDeuxVoisins)
                            ++n;
            Tdst[tx + kTexelsCote * ty] = Score(n, 50);
        }
}

void TTexture::Continuite(TBipoint zone)
{
    const TBipoint z = ZoneTexelsSurGrille(zone);
    for (int ty = z.y0; ty <= z.y1; ++ty)
        for (int tx = z.x0; tx <= z.x1; ++tx) {
            unsigned e = 0;
            for (int y = kCoteTexel * ty; y < kCoteTexel * (ty + 1); ++y)
                for (int x = kCoteTexel * tx; x < kCoteTexel * (tx + 1); ++x)
                    if (pContour[x + 256 * y])
                        ++e;
            // CompteGranulaire counts edge pixels of this same texel, a subset of e, so the
            // unsigned difference cannot wrap. Seventeen remaining pixels reach 255.
            Tdst[tx + kTexelsCote * ty] = Score(e - CompteGranulaire(tx, ty), 15);
        }
}

// Counts gaps one pixel wide between edges. A gap pixel enclosed on both axes counts twice.
void TTexture::Proximite(TBipoint zone)
{
    const TBipoint z = ZoneTexelsSurGrille(zone);
    for (int ty = z.y0; ty <= z.y1; ++ty)
        for (int tx = z.x0; tx <= z.x1; ++tx) {
            unsigned n = 0;
            for (int y = kCoteTexel * ty; y < kCoteTexel * (ty + 1); ++y)
                for (int x = kCoteTexel * tx; x < kCoteTexel * (tx + 1); ++x) {
                    const std::uint16_t mot = pix_test(x, y);
                    if (mot & kBordDuTexel)
                        continue;
                    if ((mot & 0x022) == 0x022)  // north and south
                        ++n;
                    if ((mot & 0x088) == 0x088)  // east and west
                        ++n;
                }
            Tdst[tx + kTexelsCote * ty] = Score(n, 15);
        }
}

// Recursive fill over four neighbours, returning the number of cells filled. The value 128 is both
// the visited mark and the wall, so valeur must differ from it and the start must lie within the
// inner 8 by 8 cells; the wall ring then stops the recursion without bounds tests.
std::uint16_t TTexture::remplis(std::uint8_t* cellules, int i, int j, std::uint8_t valeur)
{
    cellules[i + 10 * j] = 128;
    std::uint16_t taille = 1;
    if (cellules[i + 10 * (j - 1)] == valeur)
        taille += remplis(cellules, i, j - 1, valeur);
    if (cellules[i + 1 + 10 * j] == valeur)
        taille += remplis(cellules, i + 1, j, valeur);
    if (cellules[i + 10 * (j + 1)] == valeur)
        taille += remplis(cellules, i, j + 1, valeur);
    if (cellules[i - 1 + 10 * j] == valeur)
        taille += remplis(cellules, i - 1, j, valeur);
    return taille;
}

std::uint16_t TTexture::RemplisTexel(int tx, int ty) const
{
    std::uint8_t cellules[100];
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i) {
            if (i == 0 || j == 0 || i == 9 || j == 9) {
                cellules[i + 10 * j] = 128;
                continue;
            }
            // The window is one pixel right of and below the texel; past the last column it runs
            // into the next pixel row, past the last row into row 0, as a 16-bit index does.
            const auto index = static_cast<std::uint16_t>((kCoteTexel * tx + i) + 256 * (kCoteTexel * ty + j));
            cellules[i + 10 * j] = pSource[index] > 128 ? 255 : 0;
        }
    std::uint16_t regions = 0;
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 8; ++j)
            if (cellules[i + 10 * j] != 128) {
                // Filled cells turn to 128, so a cell still at 0 or 255 belongs to a region not
                // yet counted.
                remplis(cellules, i, j, cellules[i + 10 * j]);
                ++regions;
            }
    return regions;
}

// Fewer regions score higher: a uniform texel has one and gives 255 - 40 = 215, while seven or
// more give 0.
void TTexture::Compacite()
{
    for (int ty = 0; ty < kTexelsCote; ++ty)
        for (int tx = 0; tx < kTexelsCote; ++tx)
            Tdst[tx + kTexelsCote * ty] = static_cast<std::uint8_t>(255 - Score(RemplisTexel(tx, ty), 40));
}

std::uint16_t TTexture::Vraisemblance(TBipoint zone)
{
    // The whole map is cleared, so texels outside the zone do not keep marks from an earlier run.
    std::memset(TI4, 0, sizeof TI4);
    std::uint16_t n = 0;
    const TBipoint z = ZoneTexelsSurGrille(zone);
    for (int ty = z.y0; ty <= z.y1; ++ty)
        for (int tx = z.x0; tx <= z.x1; ++tx) {
            const int k = tx + kTexelsCote * ty;
            // With the starting thresholds 70, 140 and 140, a texel needs at least 5 continuous
            // edge pixels (75), at most 3 dense blocks (120) and at most 9 narrow gaps (135).
            if (TI1[k] > seuil1 && TI2[k] < seuil2 && TI3[k] < seuil3) {
                TI4[k] = 255;
                ++n;
            }
        }
    return n;
}
