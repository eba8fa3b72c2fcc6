/*
 * Holds the texture module's settings and step tables, and the helpers that its commands share:
 * choosing the current maps, painting a map, filling the background, and clipping or inverting a
 * texel zone. Criteria write through Tdst and ShowTI reads through Tsrc, so SetTdst and SetTsrc
 * decide which map a later call works on. Zones are inclusive texel rectangles, and one clipped to
 * nothing makes the loops over it run zero times.
 */
#include "symbol/texture.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "source/erreur.h"
#include "source/string_merge.h"
#include "source/trace.h"
#include "symbol/geometry_text.h"
#include "symbol/texture_report.h"

std::int16_t seuilzc = 60;
std::int16_t seuil1 = 70;
std::int16_t seuil2 = 140;
std::int16_t seuil3 = 140;
// One switch per drawing stage, 0 for none, 1 for the source plane, 2 for the destination: outline
// texels, chain lines, first sides, corrected sides, corner marks.
std::uint8_t abVisuTexture[5] = {};
const std::uint8_t abVisuTextureDef[5] = {0, 0, 0, 2, 2};
std::uint8_t FondVisu = 1;
TBipoint rZoneTexels;
TBipoint rBornesTexels;
TTexture* pTx = nullptr;

// Codes 0 to 7 turn clockwise on screen from a step right, since y grows downwards. DXDYToFreeman
// is the inverse, indexed by (dx + 1) * 3 + (dy + 1); its middle entry stands for no move.
const std::int8_t FreemanToDX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
const std::int8_t FreemanToDY[8] = {0, 1, 1, 1, 0, -1, -1, -1};
const std::uint8_t DXDYToFreeman[9] = {5, 4, 3, 6, 0, 2, 7, 0, 1};

namespace {

// Runs once at start, before any command; it touches only this module's own globals.
struct InitialisationTexture {
    InitialisationTexture()
    {
        std::copy(std::begin(abVisuTextureDef), std::end(abVisuTextureDef), abVisuTexture);
        // The zones are defined above this object, so their own construction comes first and
        // cannot undo these values.
        rZoneTexels = TBipoint(0, 0, 31, 31);
        rBornesTexels = TBipoint(0, 0, 32, 32);
        // When memory runs out pTx stays null, which the entry points taking an engine test for.
        pTx = new (std::nothrow) TTexture;
    }
} initialisationTexture;

}  // namespace

std::uint16_t Trace(const char* texte, int valeur, int reference)
{
    // The cast selects the overload of Trace that has the signature of OutputRoutine.
    return AutoStringMerge(texte, static_cast<std::int16_t>(valeur), static_cast<std::uint16_t>(reference),
                           static_cast<OutputRoutine>(Trace));
}

std::uint16_t Trace(const char* texte, const TDroite& droite, int reference)
{
    return AutoStringMerge(texte, static_cast<const TVecteur3&>(droite), static_cast<std::uint16_t>(reference),
                           static_cast<OutputRoutine>(Trace));
}

TTexture::TTexture() = default;

// TIm has no number. SetTsrc and SetTdst ignore an unknown number and keep their current map.
std::uint8_t* TTexture::Carte(int numero)
{
    switch (numero) {
    case 1: return TI1;
    case 2: return TI2;
    case 3: return TI3;
    case 4: return TI4;
    default: return nullptr;
    }
}

void TTexture::SetTsrc(int carte)
{
    if (std::uint8_t* c = Carte(carte))
        Tsrc = c;
}

void TTexture::SetTdst(int carte)
{
    if (std::uint8_t* c = Carte(carte))
        Tdst = c;
}

bool TTexture::PlansPresents() const
{
    return pSource != nullptr && pDestin != nullptr && pContour != nullptr;
}

void TTexture::ShowTI()
{
    if (pDestin == nullptr || Tsrc == nullptr)
        return;
    for (int y = 0; y < 256; ++y) {
        unsigned char* ligne = pDestin + 256 * y;
        const std::uint8_t* texels = Tsrc + kTexelsCote * (y / kCoteTexel);
        for (int x = 0; x < 256; ++x)
            ligne[x] = texels[x / kCoteTexel];
    }
}

void TTexture::RemplisFond(std::uint8_t code)
{
    if (pDestin == nullptr)
        return;
    switch (code) {
    case 0: std::memset(pDestin, 0, 65536); break;
    case 1:
        // Copying a plane onto itself is not allowed with memcpy and would change nothing.
        if (pSource != nullptr && pSource != pDestin)
            std::memcpy(pDestin, pSource, 65536);
        break;
    case 2: std::memset(pDestin, 255, 65536); break;
    default: break;
    }
}

TBipoint ZoneTexelsSurGrille(TBipoint zone)
{
    constexpr std::int16_t kDernier = kTexelsCote - 1;
    // An empty zone (x1 < x0 or y1 < y0) must stay empty once clipped.
    if (zone.x1 < zone.x0 || zone.y1 < zone.y0 || zone.x1 < 0 || zone.y1 < 0 || zone.x0 > kDernier ||
        zone.y0 > kDernier)
        return TBipoint(0, 0, -1, -1);
    // Clips to the grid: (-3, 2, 40, 5) becomes (0, 2, 31, 5).
    return TBipoint(std::max<std::int16_t>(zone.x0, 0), std::max<std::int16_t>(zone.y0, 0),
                    std::min<std::int16_t>(zone.x1, kDernier), std::min<std::int16_t>(zone.y1, kDernier));
}

// Refuses a zone instead of clipping it. The order of the ends is not tested: a zone with x1 < x0
// can pass and then covers no texel.
bool ZoneTexelsAdmise(TBipoint zone)
{
    return zone.x0 >= rBornesTexels.x0 && zone.y0 >= rBornesTexels.y0 && zone.x1 < rBornesTexels.x1 &&
           zone.y1 < rBornesTexels.y1;
}

// Texels are shown by inverting their pixels, so applying the same map twice restores the plane.
void SurimpressionTexels(std::uint8_t aiguillage, const std::uint8_t* carte, TBipoint zone, unsigned char* src,
                         unsigned char* dst)
{
    if (aiguillage == 0)
        return;
    if (aiguillage != 1 && aiguillage != 2) {
        ErreurCode(1367);
        return;
    }
    unsigned char* plan = aiguillage == 1 ? src : dst;
    if (plan == nullptr || carte == nullptr)
        return;
    const TBipoint z = ZoneTexelsSurGrille(zone);
    for (int ty = z.y0; ty <= z.y1; ++ty)
        for (int tx = z.x0; tx <= z.x1; ++tx) {
            if (carte[tx + kTexelsCote * ty] == 0)
                continue;
            for (int j = 0; j < kCoteTexel; ++j) {
                unsigned char* p = plan + 256 * (kCoteTexel * ty + j) + kCoteTexel * tx;
                for (int i = 0; i < kCoteTexel; ++i)
                    p[i] = static_cast<unsigned char>(255 - p[i]);
            }
        }
}
