/*
 * Counts the validated texels of a region and leaves a picture of the result in the destination
 * plane. The rectangle analysis does the measuring through the shared engine pTx. The
 * quadrilateral analysis runs it on a bounding rectangle, then reads the verdicts in pTx->TI4, so
 * nothing may use the engine between the two steps. The validation repeats that on ever smaller
 * copies of the source until the counts are good enough.
 */
#include "symbol/texture_zones.h"

#include <algorithm>
#include <cmath>

#include "imaging/planes.h"
#include "symbol/polygon_scan.h"
#include "symbol/texture.h"
#include "symbol/texture_report.h"

namespace {

// Floor division by a texel's side, whatever the sign.
std::int16_t EnTexels(std::int16_t pixels)
{
    // Plain division would bring pixels -7 to -1 into texel 0. Here -1 gives -(8 / 8) = -1, -8
    // gives -(15 / 8) = -1 and -9 gives -(16 / 8) = -2.
    return static_cast<std::int16_t>(pixels >= 0 ? pixels / kCoteTexel : -((-pixels + kCoteTexel - 1) / kCoteTexel));
}

int Marque128(int x, int y, void* plan)
{
    // There is no bounds check: the window given to the polygon scan must keep x and y within 0 to
    // 255.
    static_cast<unsigned char*>(plan)[x + 256 * y] = 128;
    return 1;
}

// The source reduced by s, nearest neighbour: pixel (i, j) takes the source pixel (s·i, s·j), and
// 0 where that lies beyond the plane. It is what the rotation through the frame of axes (s, 0)
// and (0, s) gives, without working out a frame change for every pixel of every candidate.
void Reduit(const unsigned char* src, int s, unsigned char* reduction)
{
    // With s = 2, column 127 takes source column 254 and column 128 would need 256, so the picture
    // fills the top left quarter and the rest is 0.
    for (int j = 0; j < 256; ++j)
        for (int i = 0; i < 256; ++i)
            reduction[i + 256 * j] = s * i <= 255 && s * j <= 255 ? src[s * i + 256 * s * j] : 0;
}

bool Accepte(std::uint16_t area, std::uint16_t validated, float ratio, std::uint16_t minimum)
{
    // An area of 0 fails the first test, as minimum cannot be negative, so the division never
    // meets a zero. Both comparisons are strict: 15 validated out of 20 passes a ratio of 0.7 but
    // not one of 0.75.
    return area > minimum && static_cast<float>(validated) / static_cast<float>(area) > ratio;
}

}  // namespace

int AnalyseTextureRectangle(std::uint16_t* area, std::uint16_t* validated, unsigned char* src, unsigned char* dst,
                            unsigned char* travail, TBipoint R, TBipoint* Rp, std::uint8_t surimpression)
{
    if (pTx == nullptr || area == nullptr || validated == nullptr || Rp == nullptr)
        return ErreurTexture("Pointeur nul.", 1368);
    TTexture::CmTextureSurPlans(pTx, 413, src, dst, travail);
    // Both corners of Z are inclusive. R = (10, 10)-(33, 20) gives Z = (1, 1)-(4, 2), an area of 4
    // x 2 = 8 and Rp = (8, 8)-(39, 23). An inverted zone counts 0, where the product of two
    // negative sides could pass for an area.
    const TBipoint Z(EnTexels(R.x0), EnTexels(R.y0), EnTexels(R.x1), EnTexels(R.y1));
    *validated = TTexture::VraisemblanceZoneSurPlans(pTx, surimpression, Z, src, dst, travail);
    *area = Z.x1 < Z.x0 || Z.y1 < Z.y0 ? 0 : static_cast<std::uint16_t>((Z.x1 - Z.x0 + 1) * (Z.y1 - Z.y0 + 1));
    *Rp = TBipoint(static_cast<std::int16_t>(kCoteTexel * Z.x0), static_cast<std::int16_t>(kCoteTexel * Z.y0),
                   static_cast<std::int16_t>(kCoteTexel * Z.x1 + 7), static_cast<std::int16_t>(kCoteTexel * Z.y1 + 7));
    return *area != 0;
}

int AnalyseTextureQuadrilatere(std::uint16_t* area, std::uint16_t* validated, unsigned char* src, unsigned char* dst,
                               unsigned char* travail, const TQuadrilatere& Q, std::uint8_t surimpression)
{
    if (pTx == nullptr || area == nullptr || validated == nullptr || dst == nullptr)
        return ErreurTexture("Pointeur nul.", 1368);
    const TCoordonnee coins[4] = {Q.A, Q.B, Q.C, Q.D};
    TBipoint R(Q.A, Q.A);
    for (const TCoordonnee& c : coins) {
        R.x0 = std::min(R.x0, c.x);
        R.y0 = std::min(R.y0, c.y);
        R.x1 = std::max(R.x1, c.x);
        R.y1 = std::max(R.y1, c.y);
    }
    TBipoint Rp;
    // The counts obtained here are replaced below; what is kept is r and the engine's texel table.
    // So r can be 1 while the final area is 0, for a quadrilateral too thin to hold a whole texel.
    const int r = AnalyseTextureRectangle(area, validated, src, dst, travail, R, &Rp, surimpression);

    Eff(dst);
    // A refused zone has no likelihood to compare with, and its rectangle may lie off the plane.
    const TBipoint Z(EnTexels(R.x0), EnTexels(R.y0), EnTexels(R.x1), EnTexels(R.y1));
    if (ZoneTexelsAdmise(Z)) {
        // Rp is made of whole texels and may pass the edge of the plane; Marque128 writes wherever
        // it is sent, so the window is cut to the plane first.
        const TBipoint fenetre(std::max<std::int16_t>(Rp.x0, 0), std::max<std::int16_t>(Rp.y0, 0),
                               std::min<std::int16_t>(Rp.x1, 255), std::min<std::int16_t>(Rp.y1, 255));
        ParcoursPolygone(coins, 4, fenetre, Marque128, dst);
    }

    *area = 0;
    *validated = 0;
    // Covers the whole plane, not just the rectangle. For a refused zone no pixel was marked 128,
    // so area and validated both end at 0.
    for (int ty = 0; ty < kTexelsCote; ++ty)
        for (int tx = 0; tx < kTexelsCote; ++tx) {
            unsigned char* bloc = dst + kCoteTexel * tx + 256 * kCoteTexel * ty;
            // The four corner pixels stand for the whole texel: the sum is 512 when all are marked
            // and 0 when none is. A quadrilateral that crosses a texel without reaching a corner
            // does not count as touching it.
            const int dedans = (bloc[0] & 128) + (bloc[256 * 7] & 128) + (bloc[7] & 128) + (bloc[256 * 7 + 7] & 128);
            const bool inside = dedans == 4 * 128;
            const bool touching = dedans != 0;
            const bool valid = pTx->TI4[tx + kTexelsCote * ty] != 0;
            *area = static_cast<std::uint16_t>(*area + inside);
            *validated = static_cast<std::uint16_t>(*validated + (inside && valid));
            // A validated texel with its four corners inside gets 32 + 16 + 64 = 112. The marks
            // are ORed in, so its pixels already at 128 become 240.
            const auto marques = static_cast<unsigned char>((inside ? 32 : 0) | (valid ? 16 : 0) | (touching ? 64 : 0));
            for (int j = 0; j < kCoteTexel; ++j)
                for (int i = 0; i < kCoteTexel; ++i)
                    bloc[i + 256 * j] |= marques;
        }
    return r;
}

int ValidationTextureQuadrilatere(std::uint16_t* area, std::uint16_t* validated, float ratio, std::uint16_t minimum,
                                  unsigned char* src, unsigned char* dst, unsigned char* travail,
                                  unsigned char* reduction, const TQuadrilatere& Q, std::uint16_t* taille,
                                  std::uint8_t surimpression)
{
    if (area == nullptr || validated == nullptr || taille == nullptr)
        return ErreurTexture("Pointeur nul.", 1368);
    const double D1 = std::sqrt(static_cast<double>(Q.A.DistanceCarree(Q.C)));
    const double D2 = std::sqrt(static_cast<double>(Q.B.DistanceCarree(Q.D)));
    const std::int16_t D = ArrondiEntier(std::max(D1, D2), kModuleTexture);
    // A diagonal under 8 lets no scale run: area is then 0, and validated and taille keep the
    // caller's values.
    const int limite = std::min<int>(256, D);

    *area = 0;
    int resultat = 0;
    // For a limit of 100 the texel sizes are 8, 16, 32 and 64, since 128 no longer fits; for 256
    // there are six. An area of 0 on entry makes Accepte refuse, whatever validated holds.
    for (int s = 1; !Accepte(*area, *validated, ratio, minimum) && 8 * s <= limite; s *= 2) {
        if (s == 1) {
            resultat = AnalyseTextureQuadrilatere(area, validated, src, dst, travail, Q, surimpression);
        } else {
            // Reduced from the full source each time, not from the previous reduction. The corners
            // are divided by the same s, so at s = 4 a texel of the small plane stands for 32
            // pixels of the source.
            Reduit(src, s, reduction);
            auto divise = [s](TCoordonnee c) {
                return TCoordonnee(ArrondiEntier(static_cast<double>(c.x) / s, kModuleTexture),
                                   ArrondiEntier(static_cast<double>(c.y) / s, kModuleTexture));
            };
            const TQuadrilatere Qs(divise(Q.A), divise(Q.B), divise(Q.C), divise(Q.D));
            resultat = AnalyseTextureQuadrilatere(area, validated, reduction, dst, travail, Qs, surimpression);
        }
        *taille = static_cast<std::uint16_t>(8 * s);
    }
    // This does not say whether the region was accepted: after the last scale it is returned all
    // the same, and the caller has to test the counts.
    return resultat;
}
