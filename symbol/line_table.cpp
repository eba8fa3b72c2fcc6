/*
 * Owns the line table shared by the repairs and the L search, together with their thresholds and
 * the list of refused pairs. GereTableLignes allocates and frees the table and the list together,
 * and most functions test the pointers before use. Pairs are stored as table indices, so sorting
 * must be done before pairs are excluded; after a new sort the old exclusions would name other
 * lines.
 */
#include "symbol/line_table.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

#include "symbol/contour_report.h"

LIGNE_AB* algnTableLignes = nullptr;
std::uint16_t NLA = 0;
// Lines in use, whereas NLA is the allocated capacity.
std::uint16_t wNbl = 0;
// Each refused pair is stored as a coordinate, with x the first leg's index and y the second's.
std::vector<TCoordonnee>* plstPairesExclues = nullptr;

std::uint16_t uLongueurMinChaine = 4;
std::uint16_t uLongueurMaxChaine = 2047;
// A distance in pixels, squared by the joining before it is compared.
std::uint8_t uSeuilRaccordementCarre = 1;
float xSeuil_tanEcartAngulaireRaccordementParallele = 0;
float xSeuil_tanEcartAngulaireRaccordementOrthogonal = 0;
float xSeuil_tanEcartangulaireUnification = 0;
float xSeuilAngulaireReconnaissanceSymbole = 65.0f;
// Derived from the angle above: 65 degrees gives about 0.423, and as the search compares the
// absolute cosine, legs between 65 and 115 degrees apart pass.
float xSeuil_cosEcartAngulaireSymbole = 0;
std::uint16_t uLongueurMinBrancheSymbole = 10;
// Applied both ways, so a leg of 30 can pair with one of 20 or 45 but not with one of 60.
float xRapportMaxBranchesSymbole = 1.6666666f;

// Must be called again after the recognition angle changes, because the search reads only the
// cosine. The two constants are 5 and 85 degrees in radians.
void InitialiseSeuilsContour()
{
    xSeuil_tanEcartAngulaireRaccordementParallele = static_cast<float>(std::tan(0.0872664626));
    xSeuil_tanEcartAngulaireRaccordementOrthogonal = static_cast<float>(std::tan(1.4835298642));
    xSeuil_tanEcartangulaireUnification = xSeuil_tanEcartAngulaireRaccordementParallele;
    xSeuil_cosEcartAngulaireSymbole =
        static_cast<float>(std::cos(xSeuilAngulaireReconnaissanceSymbole / 180.0 * std::numbers::pi));
}

namespace {

// Runs after the settings above, which are defined earlier in this file.
struct InitialisationContour {
    InitialisationContour() { InitialiseSeuilsContour(); }
} initialisationContour;

}  // namespace

// Nonzero allocates and returns the capacity, zero frees and returns 0. Neither path touches wNbl,
// so readers must check the table pointer before trusting the count.
int GereTableLignes(std::int16_t fAlloue)
{
    if (fAlloue != 0) {
        if (algnTableLignes != nullptr)
            return ErreurContour("Tableau non vide.", 551);
        auto* table = new (std::nothrow) LIGNE_AB[kCapaciteTableLignes];
        auto* liste = new (std::nothrow) std::vector<TCoordonnee>;
        // The globals are set only once both allocations have succeeded, so a failure leaves no
        // half-built state.
        if (table == nullptr || liste == nullptr) {
            delete[] table;
            delete liste;
            return ErreurContour("Erreur d'allocation.", 552);
        }
        algnTableLignes = table;
        plstPairesExclues = liste;
        NLA = kCapaciteTableLignes;
        return NLA;
    }
    delete[] algnTableLignes;
    delete plstPairesExclues;
    algnTableLignes = nullptr;
    plstPairesExclues = nullptr;
    NLA = 0;
    return 0;
}

LIGNE_AB* GetTableLignes()
{
    return algnTableLignes;
}

int CoincidePointLigne(TCoordonnee P, LIGNE_AB& entree, std::int16_t* fErreur)
{
    const TVecteur A(entree.A);
    const TVecteur B(entree.B);
    if (entree.lg == 0)
        entree.lg = TLigne(TCoordonnee(entree.A), TCoordonnee(entree.B)).Longueur();
    // A line reduced to a point has no direction, so only an exact match counts; fErreur is not
    // written here.
    if (entree.lg == 0)
        return TCoordonnee(entree.A) == P ? 1 : 0;

    const TVecteur p(P);
    const float t = ((B - A) * (p - A)) / entree.lg;
    const float d = TDroite(A, B).Distance(p);
    if (d == kFlottantIndefini) {
        if (fErreur)
            *fErreur = 1;
        return ErreurContour("Echec à la coïncidence de la ligne.", 809);
    }
    if (fErreur)
        *fErreur = 0;
    return d <= 1.1f && t >= -1.1f && t <= entree.lg + 1.1f ? 1 : 0;
}

// Takes the first match in table order, which after sorting is the longest. Finding nothing still
// returns 1, with index 0xFFFF; 0 means the test itself failed.
int DesigneLigne(TCoordonnee P, TLigne* ligne, std::uint16_t* index)
{
    *ligne = TLigne(TCoordonnee(0, 0), TCoordonnee(0, 0));
    *index = 0;
    for (std::uint16_t k = 0; algnTableLignes != nullptr && k < wNbl && k < NLA; ++k) {
        std::int16_t fErreur = 0;
        const int dessus = CoincidePointLigne(P, algnTableLignes[k], &fErreur);
        if (fErreur) {
            *index = 0xFFFF;
            return 0;
        }
        if (dessus) {
            *ligne = TLigne(algnTableLignes[k]);
            *index = k;
            return 1;
        }
    }
    *index = 0xFFFF;
    return 1;
}

namespace {

std::vector<TCoordonnee>::iterator TrouvePaire(std::int16_t i, std::int16_t j)
{
    return std::find(plstPairesExclues->begin(), plstPairesExclues->end(), TCoordonnee(i, j));
}

}  // namespace

// The order matters: refusing (i, j) leaves (j, i) admitted. Without a list every pair is
// admitted.
int PaireLignesAdmise(std::int16_t i, std::int16_t j)
{
    if (plstPairesExclues == nullptr)
        return 1;
    return TrouvePaire(i, j) == plstPairesExclues->end() ? 1 : 0;
}

int ExclutPaireLignes(std::int16_t i, std::int16_t j, std::int16_t fRetire)
{
    if (plstPairesExclues == nullptr)
        return 0;
    auto trouvee = TrouvePaire(i, j);
    if (fRetire != 0) {
        if (trouvee != plstPairesExclues->end())
            plstPairesExclues->erase(trouvee);
        return 1;
    }
    // A pair is never stored twice, so one removal is enough to readmit it.
    if (trouvee != plstPairesExclues->end())
        return 1;
    try {
        plstPairesExclues->push_back(TCoordonnee(i, j));
    } catch (const std::bad_alloc&) {
        return ErreurContour("Erreur d'allocation.", 553);
    }
    return 1;
}

int fcmp_DifferenceDeLongueur(const LIGNE_AB& a, const LIGNE_AB& b)
{
    return b.lg - a.lg;
}

// Longest first. The stable sort keeps equal lengths in their previous order, which matters
// because the searches take the first line that fits.
void TrieTableLignes()
{
    if (algnTableLignes == nullptr)
        return;
    std::stable_sort(algnTableLignes, algnTableLignes + wNbl,
                     [](const LIGNE_AB& a, const LIGNE_AB& b) { return fcmp_DifferenceDeLongueur(a, b) < 0; });
}

// Empties the list but keeps it allocated, so new pairs can still be excluded.
void VideExclusionsLignes()
{
    if (plstPairesExclues != nullptr)
        plstPairesExclues->clear();
}
