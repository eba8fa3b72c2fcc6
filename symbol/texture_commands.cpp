/*
 * Runs the texture commands on an engine's three 256 by 256 planes. A command other than 404 first
 * refreshes the contour plane, which the edge criteria read; criteria then fill texel maps, and
 * the result is either one map painted into the destination plane or a combination of three maps.
 * The entry points that take planes lend them to the engine for one call.
 * VraisemblanceZoneSurPlans computes no contours, so its work plane must already hold them.
 */
#include <utility>
#include <vector>

#include "imaging/planes.h"
#include "source/erreur.h"
#include "symbol/edges.h"
#include "symbol/texture.h"
#include "symbol/texture_report.h"

namespace {

constexpr char kPointeurNul[] = "Pointeur nul.";
constexpr unsigned kRefPointeurNul = 1368;

// The engine's planes for the time of one call, put back however it ends.
class PlansInstalles {
public:
    // The initialisers save the engine's current planes before the body replaces them, and the
    // engine must outlive this object.
    PlansInstalles(TTexture& moteur, unsigned char* src, unsigned char* dst, unsigned char* travail)
        : moteur_(moteur), src_(moteur.pSource), dst_(moteur.pDestin), travail_(moteur.pContour)
    {
        moteur.pSource = src;
        moteur.pDestin = dst;
        moteur.pContour = travail;
    }
    ~PlansInstalles()
    {
        moteur_.pSource = src_;
        moteur_.pDestin = dst_;
        moteur_.pContour = travail_;
    }
    // A copy's destructor would put the planes back a second time, possibly over those of a later
    // call.
    PlansInstalles(const PlansInstalles&) = delete;
    PlansInstalles& operator=(const PlansInstalles&) = delete;

private:
    TTexture& moteur_;
    unsigned char* src_;
    unsigned char* dst_;
    unsigned char* travail_;
};

}  // namespace

void TTexture::PassagesParZero()
{
    const auto seuil = static_cast<std::uint8_t>(seuilzc);
    // A hard copy asked for is the Laplacian of this very call, written to its file.
    if (!fHardCopy && memoireZC_.Retrouve(pSource, seuil, pContour))
        return;
    // Copied before the computation, so the source remembered is the input even when the source
    // and contour planes share memory.
    std::vector<unsigned char> source(pSource, pSource + imaging::kPlaneBytes);
    // The texel criteria measure lines one pixel wide: a flat pixel beside a lobe is not an edge.
    if (CalculeZCLaplacien(pSource, pContour, 4, seuil, true))
        memoireZC_.Retient(std::move(source), seuil, pContour);
}

void TTexture::CmTexture(std::uint16_t commande)
{
    if (!PlansPresents()) {
        ErreurTexture(kPointeurNul, kRefPointeurNul);
        return;
    }
    // Compacite (404) reads the source plane, not the contours.
    if (commande != 404)
        PassagesParZero();
    // Both pointers go to TI1, so ShowTI, which reads Tsrc, shows what a criterion wrote through
    // Tdst.
    SetTdst(1);
    SetTsrc(1);
    const TBipoint Z = rZoneTexels;
    switch (commande) {
    case 400: Densite(Z); break;
    case 401: Granularite(); break;
    case 402: Discontinuite(); break;
    case 403: Continuite(Z); break;
    case 404: Compacite(); break;
    case 405: Proximite(Z); break;
    // Detection expects continuity in TI1, density in TI2 and proximity in TI3. It draws its own
    // result, which ShowTI would paint over.
    case 407:
        TraceTexture("Start detection", 166);
        SetTdst(1);
        Continuite(Z);
        SetTdst(2);
        Densite(Z);
        SetTdst(3);
        TraceTexture("Enter Proximité", 173);
        Proximite(Z);
        TraceTexture("Enter Detection", 173);
        Detection();
        TraceTexture("End detection", 175);
        return;
    case 412: VraisemblanceZone(2, Z); return;
    case 413: return;
    default: ErreurCode(218); return;
    }
    ShowTI();
}

std::uint16_t TTexture::VraisemblanceZone(std::uint8_t surimpression, TBipoint zone)
{
    SetTdst(1);
    Continuite(zone);
    SetTdst(2);
    Densite(zone);
    SetTdst(3);
    Proximite(zone);
    const std::uint16_t n = Vraisemblance(zone);
    // The background goes in before the overlay, which inverts the pixels it finds.
    RemplisFond(FondVisu);
    SurimpressionTexels(surimpression, TI4, zone, pSource, pDestin);
    return n;
}

void TTexture::CmTextureSurPlans(TTexture* moteur, std::uint16_t commande, unsigned char* src, unsigned char* dst,
                                 unsigned char* travail)
{
    if (moteur == nullptr) {
        ErreurTexture(kPointeurNul, kRefPointeurNul);
        return;
    }
    // Null planes are caught by CmTexture once installed; the old ones still come back on return.
    const PlansInstalles plans(*moteur, src, dst, travail);
    moteur->CmTexture(commande);
}

std::uint16_t TTexture::VraisemblanceZoneSurPlans(TTexture* moteur, std::uint8_t surimpression, TBipoint zone,
                                                  unsigned char* src, unsigned char* dst, unsigned char* travail)
{
    if (moteur == nullptr || src == nullptr || dst == nullptr || travail == nullptr)
        return static_cast<std::uint16_t>(ErreurTexture(kPointeurNul, kRefPointeurNul));
    // The zone is in texels: a full plane given in pixels, with x1 = 255, fails the bound of 32
    // before the engine is touched.
    if (!ZoneTexelsAdmise(zone))
        return static_cast<std::uint16_t>(
            ErreurTexture("Texture zone too wide (maybe you used pixel units instead of texel units", 1375));
    const PlansInstalles plans(*moteur, src, dst, travail);
    return moteur->VraisemblanceZone(surimpression, zone);
}
