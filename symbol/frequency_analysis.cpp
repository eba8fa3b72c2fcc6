/*
 * Measures how many modules a symbol has by sweeping its quadrilateral with cuts and looking for
 * the cut that behaves like a clock track. A first pass gives each cut a run count and a
 * regularity criterion, low being good, in two byte curves. The curve analysis then picks a low,
 * flat stretch near an end of the sweep, mirroring the curves when the minimum lies in the far
 * half. A second pass over the chosen cut alone leaves its run centres and axis. The two-direction
 * entry does this twice, turning the corners by one place in between, and accepts only equal
 * counts.
 */
#include "symbol/frequency_analysis.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <new>

#include "imaging/planes.h"
#include "imaging/statistics.h"
#include "symbol/curves.h"
#include "symbol/drawing.h"
#include "symbol/report.h"
#include "symbol/run_analysis.h"
#include "symbol/scaltool.h"
#include "symbol/value_report.h"

namespace {

constexpr const char* kModule = "ANLFREQ";
// Sizes the mirrored copies of the curves and keeps a cut index within one byte.
constexpr int kNbCoupesMax = 256;
// No symbol has more modules than the reader's sampler holds. A cut along a turned side
// runs through pixels alternately inside and outside the symbol and shows a very regular
// run every pixel or two: such a frequency is the pixel grid, never a clock track.
constexpr int kFrequenceMaxSymbole = 55;
// A profile inside a 256 x 256 plane has at most 256 samples; the work tables are one
// longer than the callers' tables of centres (kTailleTableCentres).
constexpr int kTailleProfil = kTailleTableCentres + 1;

// Hands back the report's own result, so a failing function can report and return in one
// statement.
int Signale(const char* texte, unsigned reference)
{
    return symbol_report::SignaleErreur(kModule, texte, reference);
}

unsigned Coin(unsigned orientation)
{
    return orientation & kOrientationCoin;
}

void PoseCoin(unsigned* orientation, unsigned coin)
{
    *orientation = (*orientation & ~kOrientationCoin) | (coin & kOrientationCoin);
}

// The flags of the run analysis from the reading-properties word.
unsigned DrapeauxCoupe(unsigned orientation)
{
    // The run flags are taken by masking the properties word directly, so the kRuns bits named
    // here must keep the same positions as their kOrientation counterparts.
    unsigned flags =
        orientation & (kRunsBordsConnus | kRunsBordsSombres | kRunsRetraitBord | kRunsPariteConnue | kRunsComptePair);
    // The anchor depends on the corner index, so this needs the word as already renumbered for the
    // current direction.
    if ((orientation & kOrientationCoinValide) && Coin(orientation) > 1)
        flags |= kRunsAncreEnFin;
    return flags;
}

}  // namespace

// The corner index follows the shift alone; a flip affects only the mirror bit, and only when that
// bit is being tracked. A result of 0 means either corner 0 or no valid corner index.
int NormaliseCoinsQuadrilatere(TQuadrilatere* quad, unsigned* orientation)
{
    int s = 0;
    quad->DecCircMaxEnTete(&s);
    // Zero cannot carry a sign, so a null shift becomes a full turn of 4 and can still be negated
    // to record a flip.
    if (s == 0)
        s = 4;
    if (quad->FlipMaxEnSecond(1))
        s = -s;
    if (s < 0 && (*orientation & kOrientationSuiviMiroir))
        *orientation ^= kOrientationMiroir;
    if (!(*orientation & kOrientationCoinValide))
        return 0;
    static constexpr unsigned kRenumerotation[8] = {3, 4, 2, 0, 1, 5, 6, 7};
    // Index 2 maps to 2: with a shift of 1 it becomes (2 + 4 - 1) % 4 = 1, and with the full turn
    // it stays 2. The added 4 keeps the unsigned subtraction from wrapping.
    const unsigned c = (kRenumerotation[Coin(*orientation)] + 4 - static_cast<unsigned>(std::abs(s))) % 4;
    PoseCoin(orientation, c);
    return static_cast<int>(c);
}

// Adding 3 modulo 4 steps the index back by one without going below zero, so corner 0 becomes 3.
int DecaleCoinsQuadrilatere(TQuadrilatere* quad, unsigned* orientation)
{
    quad->DecCirc(1);
    if (*orientation & kOrientationCoinValide)
        PoseCoin(orientation, (Coin(*orientation) + 3) % 4);
    return 1;
}

// Works on its own copies of the quadrilateral and the word. When the second direction fails or
// disagrees, *n still holds the first count, so the result must be tested before it. In mode 1
// both sweeps use the same buffers, which end with the second direction's curves.
int AnalFreqQuadGenerique(TQuadrilatere quad, unsigned* n, unsigned char* plane, unsigned orientation,
                          unsigned char mode, unsigned char* courbeF, unsigned char* courbeC, unsigned* taille,
                          float* table1, float* table2, TBipoint* axe1, TBipoint* axe2)
{
    NormaliseCoinsQuadrilatere(&quad, &orientation);
    if (!n)
        return 0;
    if (!AnalFreqQuadGenerique(quad, n, plane, orientation, mode, courbeF, courbeC, taille, table1, axe1))
        return 0;
    DecaleCoinsQuadrilatere(&quad, &orientation);
    unsigned second = 0;
    if (!AnalFreqQuadGenerique(quad, &second, plane, orientation, mode, courbeF, courbeC, taille, table2, axe2))
        return 0;
    return second == *n;
}

int AnalFreqQuadGenerique(TQuadrilatere quad, unsigned* n, unsigned char* plane, unsigned orientation,
                          unsigned char mode, unsigned char* courbeF, unsigned char* courbeC, unsigned* taille,
                          float* table, TBipoint* axe)
{
    if (mode != 0 && mode != 1 && mode != 3)
        return Signale("Mode inconnu.", 1334);
    if (!n || (mode == 1 && (!taille || !courbeF || !courbeC)))
        return Signale("Pointeurs nuls.", 684);
    const int dx = quad.B.x - quad.A.x, dy = quad.B.y - quad.A.y;
    // The sweep advances one pixel at a time along the axis where AB extends further. From A (10,
    // 20) to B (110, 40) it follows x, with 101 cuts.
    const char selonX = std::abs(dx) > std::abs(dy);
    const int etendue = selonX ? dx : dy;
    const char pas = static_cast<char>((etendue > 0) - (etendue < 0));
    const int nbCoupes = std::abs(etendue) + 1;
    const auto echec = [&] {
        *n = 0;
        if (mode == 1)
            *taille = 0;
        return 0;
    };
    // On entry *taille is the room in the caller's curves; on success it becomes the number of
    // cuts.
    if (mode == 1 && *taille < static_cast<unsigned>(nbCoupes)) {
        Erreur("Taille des table de sauvegarde insuffisante NbCoupes=", nbCoupes, 1429);
        return echec();
    }
    if (mode == 3)
        return CalculeCourbeFreqQuad(quad.A, quad.B, quad.C, quad.D, etendue, pas, selonX, orientation, nullptr,
                                     nullptr, plane, 3, table, axe, static_cast<int>(*n));

    std::unique_ptr<unsigned char[]> frequences(new (std::nothrow) unsigned char[nbCoupes]);
    if (!frequences) {
        Signale("Death has been allocated for you... !", 750);
        return echec();
    }
    std::unique_ptr<unsigned char[]> criteres(new (std::nothrow) unsigned char[nbCoupes]);
    if (!criteres) {
        Signale("A little place has been allocated for you in Hell. ", 1357);
        return echec();
    }
    if (!CalculeCourbeFreqQuad(quad.A, quad.B, quad.C, quad.D, etendue, pas, selonX, orientation, frequences.get(),
                               criteres.get(), plane, 1, table, axe, 0)) {
        Signale("Welcome in Bugland !", 1359);
        return echec();
    }
    // The copy must come before the analysis, which overwrites rejected stretches of the criterion
    // with 255.
    if (mode == 1) {
        *taille = static_cast<unsigned>(nbCoupes);
        std::copy_n(frequences.get(), nbCoupes, courbeF);
        std::copy_n(criteres.get(), nbCoupes, courbeC);
    }
    // Three retries follow the first attempt, so at most four stretches are examined.
    int compte = 0, indice = 0, essais = 3;
    // Only the count is cleared here: curves already handed back in mode 1 keep their size and
    // contents.
    if (!AnalyseCourbeFreqQuad(frequences.get(), criteres.get(), nbCoupes, &compte, &indice, &essais)) {
        *n = 0;
        return 0;
    }
    *n = static_cast<unsigned>(compte);
    // The first pass left the centres and axis of the lowest criterion of all, which may belong to
    // a rejected stretch; this pass replaces them with those of the chosen cut.
    if (!CalculeCourbeFreqQuad(quad.A, quad.B, quad.C, quad.D, etendue, pas, selonX, orientation, frequences.get(),
                               criteres.get(), plane, 2, table, axe, indice)) {
        Signale("Analyse de tranche spécifique impossible", 799);
        *n = 0;
        return 0;
    }
    return 1;
}

int CalculeCourbeFreqQuad(TCoordonnee A, TCoordonnee B, TCoordonnee C, TCoordonnee D, int etendue, char pas,
                          char selonX, unsigned orientation, unsigned char* courbeF, unsigned char* courbeC,
                          unsigned char* plane, unsigned char type, float* table, TBipoint* axe, int indice)
{
    // The position along the sweep is divided by etendue, so a side reduced to a point must be
    // refused here.
    if (etendue == 0)
        return Signale("Valeur nulle inattendue.", 1473);
    if (type != 3 && (!courbeF || !courbeC || !Numeroplan(plane)))
        return Signale("Pointeur nul inattendu.", 1473);
    const int debut = selonX ? A.x : A.y;
    const int fin = selonX ? B.x : B.y;
    const unsigned flags = DrapeauxCoupe(orientation);
    std::array<unsigned char, kTailleProfil> profil{};
    std::array<float, kTailleProfil> centres{};
    // A cut with fewer than four runs keeps what the cut before it gave.
    int f = 0, statut = 0, retraitDebut = 0, retraitFin = 0;
    float moyenne = 0, sigma = 0, tolerance = 0;
    unsigned plusCourt = 0, plusLong = 255;
    float meilleur = 2.0f;
    int r = 0;
    for (int k = debut;; k += pas, ++r) {
        if (type == 1 || r == indice) {
            // At t = 0 the cut starts from B, not A. With A (10, 20) and B (110, 40), k = 35 gives
            // t = 0.25, cut 25 and the point (85, 35).
            const float t = static_cast<float>(k - debut) / static_cast<float>(etendue);
            const TVecteur p = TVecteur::Barycentre(TVecteur(A), t, TVecteur(B), 1 - t);
            const TVecteur q = TVecteur::Barycentre(TVecteur(D), t, TVecteur(C), 1 - t);
            TBipoint coupe(TCoordonnee(ArrondiEntier(p.x, kModule), ArrondiEntier(p.y, kModule)),
                           TCoordonnee(ArrondiEntier(q.x, kModule), ArrondiEntier(q.y, kModule)));
            if (type == 3) {
                if (axe)
                    *axe = coupe;
                return 1;
            }
            unsigned L = 0;
            // A cut that leaves the plane has no profile: the analysis below refuses it.
            if (MemoLigne(plane, coupe, profil.data(), &L) == 0)
                L = 0;
            const float seuil = L > 0 ? Statistiques_courbe(profil.data(), static_cast<long>(L)).moy : 0.0f;
            if (!AnalyseFrequenceLigne(profil.data(), static_cast<int>(L), seuil, &f, &moyenne, &sigma, &plusCourt,
                                       &plusLong, &statut, &retraitDebut, &retraitFin, &tolerance, flags,
                                       centres.data()))
                return Signale("Erreur AnalyseFrequenceLigne", 1709);
            if (f < 0)
                return Signale("Godzilla attacks San-Francisco", 1477);
            // The curves hold bytes, so larger counts are reported and then held at 255.
            if (f > 255) {
                Erreur("Saturation à haute fréquence : f=", f, 1484);
                f = 255;
            }
            // Mean run length in samples: 200 samples and 20 runs give 10. Without runs the whole
            // length stands in, avoiding a division by zero.
            const float periode = f == 0 ? static_cast<float>(L) : static_cast<float>(L) / f;
            // Keeps the write inside the |etendue| + 1 entries of the curves even if pas and
            // etendue do not match the corners.
            if (r < 0 || r > std::abs(etendue))
                return Signale("index hors espace autorisé", 1594);
            courbeF[r] = static_cast<unsigned char>(f);
            // A corrected parity keeps the count but makes the axis undefined, so a user of axe
            // must test Existe().
            if (statut & kRunsCorrectionParite)
                coupe = BipointErreur;
            // A cut with fewer than four runs keeps this value, stored as 255, the worst the curve
            // can hold.
            float critere = 1.0f;
            if (!(statut & kRunsMoinsDeQuatre) &&
                !CritereValiditeFrequenceDUneLigne(f, periode, sigma,
                                                   static_cast<unsigned char>(std::min(plusCourt, 255u)),
                                                   static_cast<unsigned char>(std::min(plusLong, 255u)), &critere))
                return Signale("Erreur CritereValiditeFrequenceDUneLigne", 1748);
            // Scales to a byte with rounding; the clamp comes first because converting an
            // out-of-range float to a byte is undefined.
            courbeC[r] = static_cast<unsigned char>(std::clamp(critere * 255.0f + 0.5f, 0.0f, 255.0f));
            // Both outputs are needed or neither is written. The strict comparison keeps the
            // earliest of equal cuts.
            if (critere < meilleur && table && axe) {
                meilleur = critere;
                // Only the first f entries belong to this cut; later ones may remain from an
                // earlier cut with more runs.
                std::copy_n(centres.begin(), std::min(f, static_cast<int>(kTailleTableCentres)), table);
                *axe = coupe;
            }
        }
        // Tested by equality because the sweep may run up or down and must include its last cut.
        if (k == fin)
            break;
    }
    return 1;
}

// The index returned refers to the curves as passed in: each level that mirrors them also mirrors
// the result back, even when a retry mirrors again.
int AnalyseCourbeFreqQuad(unsigned char* courbeF, unsigned char* courbeC, int nbCoupes, int* n, int* indice,
                          int* essais)
{
    if (nbCoupes > kNbCoupesMax)
        return Erreur("Dépassement du nombre d'échantillons, NbCoupes=", nbCoupes, 918);
    if (nbCoupes <= 0 || !courbeF || !courbeC || !n)
        return Erreur("Tableau non alloué", nbCoupes, 920);
    const unsigned char m = static_cast<unsigned char>(Loc_minimum_courbe(courbeC, static_cast<unsigned>(nbCoupes)));
    if (indice)
        *indice = m;
    if (m >= nbCoupes)
        return Erreur("Echec à la recherche du minimum, uIdxCritMin=", m, 1532);
    if (m <= nbCoupes / 2)
        return AnalyseCourbeFreqQuadMinCritDeb(courbeF, courbeC, nbCoupes, n, m, indice, essais);
    // The stretch is always sought from the nearer end of the sweep.
    std::array<unsigned char, kNbCoupesMax> inverseF{}, inverseC{};
    std::reverse_copy(courbeF, courbeF + nbCoupes, inverseF.begin());
    std::reverse_copy(courbeC, courbeC + nbCoupes, inverseC.begin());
    int trouve = 0;
    // With 101 cuts, a minimum at 90 is searched as 10 in the mirrored curves, and a result of 10
    // returns as 90.
    const int resultat = AnalyseCourbeFreqQuadMinCritDeb(inverseF.data(), inverseC.data(), nbCoupes, n,
                                                         static_cast<unsigned char>(nbCoupes - 1 - m), &trouve, essais);
    if (indice)
        *indice = nbCoupes - 1 - trouve;
    return resultat;
}

int AnalyseCourbeFreqQuadMinCritDeb(unsigned char* courbeF, unsigned char* courbeC, int nbCoupes, int* n,
                                    unsigned char a, int* indiceChoisi, int* essais)
{
    if (!courbeF || !courbeC || !n || nbCoupes == 0)
        return Signale("Analyse impossible", 1737);
    const unsigned char f = courbeF[a];
    *n = f;
    // The limit lies halfway between the minimum and the curve's mean: 20 and 180 give 100. Since
    // rejected stretches are raised to 255, it does not tighten from one attempt to the next.
    const int seuil = ArrondiEntier((courbeC[a] + Moyenne_courbe(courbeC, nbCoupes)) / 2.0, kModule);
    const auto dansPalier = [&](int i) { return courbeC[i] <= seuil && courbeF[i] == f; };
    // The stretch is the half-open range from o to e, grown both ways from the minimum while the
    // criterion stays low and the count is unchanged.
    int o = a, e = a + 1;
    while (o > 0 && dansPalier(o - 1))
        --o;
    while (e < nbCoupes && dansPalier(e))
        ++e;
    // A stretch that does not begin near the end of the sweep is a regular data cut, not
    // the clock track: like a stretch of the wrong width, it sends the search on to the
    // next minimum, so that a data cut more regular than the track does not end it.
    if (o <= 3 && f != 0 && f <= kFrequenceMaxSymbole) {
        // Expected module width in cuts, taking as many modules across the sweep as along a cut.
        // With 200 cuts and f = 20 it is 10, and widths from 7 to 13 are accepted.
        const float v = static_cast<float>(nbCoupes) / f;
        const float largeur = static_cast<float>(e - o);
        if (largeur >= (1 - 0.15f) * v - 2 && largeur <= (1 + 0.15f) * v + 2) {
            if (indiceChoisi)
                *indiceChoisi = a;
            return 1;
        }
    }
    if (essais && *essais > 0) {
        // Every cut of the stretch has the same frequency and would find the same stretch
        // again: the next attempt goes to the next minimum, not to the stretch's next cut.
        // (Only the cut itself was given up before, so a regular data row as wide as a
        // module of a large symbol used up every attempt.)
        std::fill(courbeC + o, courbeC + e, 255);
        // This budget is what bounds the mutual recursion; the next call also decides afresh which
        // end is nearer.
        --*essais;
        return AnalyseCourbeFreqQuad(courbeF, courbeC, nbCoupes, n, indiceChoisi, essais);
    }
    // *n still holds the last count tried, so it means nothing without a successful result.
    return 0;
}
