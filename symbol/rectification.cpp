/*
 * Resamples the image inside a quadrilateral into an n x n byte square. The short overload derives
 * the four carrier lines and the vanishing data of both pairs of opposite sides, then passes them
 * to the long one. That one hands MatriceurEchantillonneur to the grid routine, and source,
 * destination and n reach the callback through its untyped context pointer. Failures are reported
 * under one module name and come back as 0.
 */
#include "symbol/rectification.h"

#include <cstdint>

#include "imaging/planes.h"
#include "symbol/drawing.h"
#include "symbol/perspective_grid.h"
#include "symbol/reperage.h"
#include "symbol/report.h"
#include "symbol/scaltool.h"

namespace {

constexpr const char* kModule = "ANALLEC";

struct ContexteMatriceur {
    const unsigned char* source;
    unsigned char* destination;
    unsigned n;
};

int Signale(const char* texte, unsigned reference)
{
    return symbol_report::SignaleErreur(kModule, texte, reference);
}

}  // namespace

int MatriceurEchantillonneur(TVecteur position, unsigned i, unsigned j, void* contexte)
{
    const auto* c = static_cast<const ContexteMatriceur*>(contexte);
    // Rows are 256 bytes long, so X = 256, Y = 0 lands on the first byte of row 1, and X = 5, Y =
    // -1 gives -251, which wraps to 65285: row 255, column 5. The source must therefore hold 65536
    // bytes.
    const int Y = ArrondiEntier(position.y, kModule);
    const int X = ArrondiEntier(position.x, kModule);
    // A centre outside the plane wraps within it: the offset keeps 16 bits.
    const std::uint16_t decalage = static_cast<std::uint16_t>(Y * 256 + X);
    c->destination[i * c->n + j] = c->source[decalage];
    return 1;
}

int TransformationRaideVersMatriceCarree(unsigned n, TQuadrilatere quad, TVecteur Pf_AB, TVecteur Pf_AD,
                                         char AB_converge, char AD_converge, TDroite AB, TDroite BC, TDroite CD,
                                         TDroite DA, unsigned char* source, unsigned char* destination)
{
    // These checks precede the first write, so a 1032 failure leaves the destination untouched,
    // whereas 911 can follow a partly filled grid.
    if (!AB.Existe() || !BC.Existe() || !CD.Existe() || !DA.Existe() || n == 0 || !destination || !source)
        return Signale("Attack of the Blob.", 1032);
    ContexteMatriceur contexte{source, destination, n};
    if (!DegrillageSymbole(TVecteur(quad.A), TVecteur(quad.B), TVecteur(quad.D), AB, DA, Pf_AB, Pf_AD, n, AB_converge,
                           AD_converge, &contexte, MatriceurEchantillonneur))
        return Signale("Unknown error in Degrillage_symbole", 911);
    return 1;
}

int TransformationRaideVersMatriceCarree(TQuadrilatere quad, unsigned char* source, unsigned char* destination,
                                         unsigned n)
{
    // Works on a by-value copy, so the caller's corners do not change. It must precede
    // DroitesPorteuses, since AB to DA follow the corner order it leaves.
    quad.FlipParcoursTrigo();
    if (n == 0 || quad.Pervers() || !source || !destination)
        return Signale("Starting spec unresolved", 209);
    TDroite AB, BC, CD, DA;
    if (!DroitesPorteuses(quad, &AB, &BC, &CD, &DA))
        return Signale("Echec interne (porteuses quadrilatère).", 211);
    TVecteur Pf_AB, Pf_AD;
    int AB_converge = 0, AD_converge = 0;
    // DA first, so that parallel sides give DA's direction.
    if (!TDroite::CalculeFuiteFaisceau(AB, CD, &Pf_AB, &AB_converge) ||
        !TDroite::CalculeFuiteFaisceau(DA, BC, &Pf_AD, &AD_converge))
        return Signale("Echec interne (fuites).", 214);
    // A grid that failed left the destination partly written: that is a failure.
    if (!TransformationRaideVersMatriceCarree(n, quad, Pf_AB, Pf_AD, static_cast<char>(AB_converge),
                                              static_cast<char>(AD_converge), AB, BC, CD, DA, source, destination))
        return 0;
    // The mirror is given the destination itself, so it has to wait until the grid is complete.
    // Its Ra2Rb sends (x, y) to (x, 256 - y).
    if (Numeroplan(destination)) {
        TReperage miroir;
        miroir.SetSymetrieHoriz(128.0);
        UseRotat(miroir, destination);
    }
    return 1;
}
