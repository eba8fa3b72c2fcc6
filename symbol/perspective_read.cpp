/*
 * Reads a symbol whose four corners are known out of a 256 x 256 grey image.
 * LectureSymboleConnuPerspHF settles the cell count, sizes the matrix and owns the temporary cell
 * array; Lecture_symbole_persp_HF then derives the side lines and their vanishing points and
 * drives the remaining steps. The cell array carries the data between steps: the grid gives each
 * cell a position, sampling adds up grey levels, and Charge_mat_Echantillonneur turns those sums
 * into means and the means into modules. Orientation comes last, because it works on the loaded
 * matrix.
 */
#include "symbol/perspective_read.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "imaging/statistics.h"
#include "source/erreur.h"
#include "source/ruban.h"
#include "source/trace.h"
#include "symbol/drawing.h"
#include "symbol/frequency_analysis.h"
#include "symbol/perspective_grid.h"
#include "symbol/report.h"
#include "symbol/scaltool.h"
#include "symbol/value_report.h"

namespace {

constexpr const char* kModule = "ANALLEC";

// Callers return this result, cast to their own type, as their failure value.
int Signale(const char* texte, unsigned reference)
{
    return symbol_report::SignaleErreur(kModule, texte, reference);
}

bool DroitesDefinies(const TDroite& AB, const TDroite& BC, const TDroite& CD, const TDroite& DA)
{
    return AB.Existe() && BC.Existe() && CD.Existe() && DA.Existe();
}

}  // namespace

// While this is still 0, the test n >= xTailleMaxSymbole refuses every count, so
// InitialiseLectureSymbole has to run before the first read.
double xTailleMaxSymbole = 0;

void InitialiseLectureSymbole()
{
    ResetEchantillonneur(&echantillonneurnul);
    // The root is about 57.24, giving a limit of about 55.24: 55 passes and 56 is refused. With
    // the border, 57 x 57 x 20 = 64,980 bytes fit, while 58 x 58 x 20 = 67,280 do not.
    xTailleMaxSymbole = std::sqrt(3276.75) - 2;
}

std::int16_t LectureSymboleConnuPerspHF(TQuadrilatere quad, TDataMatrix* pSymbole, unsigned char* source,
                                        unsigned char* puCible, unsigned orientation, unsigned wFrequenceForcee,
                                        unsigned char mode)
{
    if (!pSymbole)
        return static_cast<std::int16_t>(Signale("Pointeur nul", 111));
    // Corners and orientation are passed together so that they stay consistent. quad is a copy, so
    // the caller's corners do not move.
    NormaliseCoinsQuadrilatere(&quad, &orientation);
    unsigned n = wFrequenceForcee;
    float table1[kTailleTableCentres] = {};
    float table2[kTailleTableCentres] = {};
    TBipoint axe1 = BipointErreur, axe2 = BipointErreur;
    // A forced count skips the measurement, which leaves the tables at zero and the axes at
    // BipointErreur.
    if (n == 0 && !AnalFreqQuadGenerique(quad, &n, source, orientation, 0, nullptr, nullptr, nullptr, table1, table2,
                                         &axe1, &axe2))
        return 0;
    // Tested before Set, so a refused count leaves pSymbole as it was.
    if (n >= xTailleMaxSymbole)
        return static_cast<std::int16_t>(Erreur("Matrice trop grande (limité à 55) f=", static_cast<int>(n), 305));
    pSymbole->Set(n);
    if (!pSymbole->pCellules)
        return static_cast<std::int16_t>(ErreurAllocation(139));
    std::unique_ptr<ECHANTILLONNEUR[]> echantillonneur(new (std::nothrow)
                                                           ECHANTILLONNEUR[NombreCellulesEchantillonneur(n)]);
    // The matrix already has its n x n size here, so it is emptied again to keep a failed read
    // from looking like a result.
    if (!echantillonneur) {
        pSymbole->Set(0);
        return static_cast<std::int16_t>(Signale("Allocation refusée.", 305));
    }
    RaZech(echantillonneur.get(), n);
    // Both tables are passed or neither is; the callees refuse a single one. After a forced count
    // they hold no measurement, so null is passed and the grid is built from the corners.
    const bool mesure = wFrequenceForcee == 0;
    const char lu = Lecture_symbole_persp_HF(n, quad, pSymbole, echantillonneur.get(), static_cast<char>(mode), source,
                                             puCible, mesure ? table1 : nullptr, mesure ? table2 : nullptr, axe1, axe2);
    if (!lu)
        pSymbole->Set(0);
    return lu;
}

char Lecture_symbole_persp_HF(unsigned n, TQuadrilatere quad, TDataMatrix* pSymbole, ECHANTILLONNEUR* echantillonneur,
                              char mode, unsigned char* source, unsigned char* puCible, float* table1, float* table2,
                              TBipoint axe1, TBipoint axe2)
{
    // n sizes the cell array and uTaille the matrix. They must agree, since the later steps take
    // their loop bounds from one or the other.
    if (!pSymbole || pSymbole->uTaille == 0 || quad.Pervers() || pSymbole->uTaille != n || !pSymbole->pCellules ||
        (table1 == nullptr) != (table2 == nullptr))
        return static_cast<char>(Signale("Problème étrange.", 430));
    TDroite AB, BC, CD, DA;
    if (!DroitesPorteuses(quad, &AB, &BC, &CD, &DA))
        return static_cast<char>(Signale("Echec interne (porteuses quadrilatère).", 431));
    TVecteur Pf_AB, Pf_AD;
    int AB_converge = 0, AD_converge = 0;
    // AB with CD gives one vanishing point and BC with DA the other. Each comes with a flag
    // telling whether the pair converges, and the grid builder needs both.
    if (!TDroite::CalculeFuiteFaisceau(AB, CD, &Pf_AB, &AB_converge) ||
        !TDroite::CalculeFuiteFaisceau(BC, DA, &Pf_AD, &AD_converge))
        return static_cast<char>(Signale("Echec interne (fuites).", 435));
    if (mode == 0 || mode == 1)
        return static_cast<char>(Signale("Procédure condamnée", 591));
    if (mode != kLecturePerspective && mode != kLectureGrilleMesuree)
        return static_cast<char>(Signale("Echec interne (perspective non définie)", 593));
    // The measured grid needs both axes. Without them this mode falls back to the branch below,
    // which lays the grid from the corners alone.
    if (mode == kLectureGrilleMesuree && axe1.Existe() && axe2.Existe()) {
        if (!Lecture_symbole_persp_hyp_CV_HF_balay_smb(n, quad, Pf_AB, Pf_AD, static_cast<char>(AB_converge),
                                                       static_cast<char>(AD_converge), echantillonneur, AB, BC, CD, DA,
                                                       source, puCible, table1, table2, axe1, axe2))
            return static_cast<char>(Signale("Echec interne (lecture rapide avec grille pré-calculée)", 531));
    } else if (!Lecture_symbole_persp_hyp_CV_HF_balay_smb(n, quad, Pf_AB, Pf_AD, static_cast<char>(AB_converge),
                                                          static_cast<char>(AD_converge), echantillonneur, AB, BC, CD,
                                                          DA, source, puCible, nullptr, nullptr, bipNul, bipNul)) {
        return static_cast<char>(Signale("Echec interne (lecture rapide perspective hyperbolique)", 464));
    }
    if (!Charge_mat_Echantillonneur(pSymbole, echantillonneur))
        return static_cast<char>(Signale("Erreur à l'échantillonage", 0));
    // A mirrored grid is transposed before the turn, because no rotation can undo a mirror image.
    if (!EchantillonnageDirect(echantillonneur, n))
        pSymbole->Transpositon();
    return static_cast<char>(pSymbole->PivoteHorlogeRail());
}

char Lecture_symbole_persp_hyp_CV_HF_balay_smb(unsigned n, TQuadrilatere quad, TVecteur Pf_AB, TVecteur Pf_AD,
                                               char AB_converge, char AD_converge, ECHANTILLONNEUR* echantillonneur,
                                               TDroite AB, TDroite BC, TDroite CD, TDroite DA, unsigned char* source,
                                               unsigned char* puCible, float* table1, float* table2, TBipoint axe1,
                                               TBipoint axe2)
{
    // puCible is required even when tracing is off and nothing will be drawn into it.
    if (!DroitesDefinies(AB, BC, CD, DA) || !echantillonneur || n == 0 || !puCible || !source ||
        (table1 == nullptr) != (table2 == nullptr))
        return static_cast<char>(Signale("Attack of the Blob.", 773));
    const TVecteur A(quad.A), B(quad.B), C(quad.C), D(quad.D);
    const int grille =
        table1 ? Degrillage_symbole(A, B, axe1, axe2, Pf_AB, Pf_AD, n, AB_converge, AD_converge, echantillonneur,
                                    table1, table2)
               : Degrillage_symbole(A, B, D, AB, DA, Pf_AB, Pf_AD, n, AB_converge, AD_converge, echantillonneur);
    if (!grille)
        return static_cast<char>(Signale("Unknown error in Degrillage_symbole", 911));
    const float periode = DeterminePeriodeSpatialeMin(A, B, C, D, n);
    // The sampling radius follows the smallest cell period, so that the diamond stays well inside
    // its cell. A period of 10 gives 10 / 3 = 3.33, floor 3, radius 2, or 13 pixels. Below 6 the
    // radius is 0 and one pixel is read; from 12 upwards it stays at 3, or 25 pixels.
    const int couches = std::clamp(PlancherEntier(periode / 3, kModule) - 1, 0, nb_couches_limite);
    const int r = ArrondiEntier(couches, kModule);
    ActiveRuban("Lecture");
    for (unsigned i = 0; i < n; ++i) {
        for (unsigned j = 0; j < n; ++j) {
            ECHANTILLONNEUR* cellule = ech(echantillonneur, static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
            const int X = ArrondiEntier(cellule->position.x, kModule);
            const int Y = ArrondiEntier(cellule->position.y, kModule);
            // Row dy of the diamond reaches r - |dy| pixels to each side of the centre. Pixels
            // outside 0 to 255 are skipped, so a cell near the border averages fewer of them and
            // one wholly outside keeps a surface of 0.
            for (int dy = -r; dy <= r; ++dy) {
                if (Y - dy < 0 || Y - dy > 255)
                    continue;
                const int largeur = r - std::abs(dy);
                for (int dx = -largeur; dx <= largeur; ++dx) {
                    if (X - dx < 0 || X - dx > 255)
                        continue;
                    // The sums are added to what the cell already holds, so ndg and surf_cumulee
                    // must be zero on entry.
                    cellule->ndg += source[(Y - dy) * 256 + (X - dx)];
                    cellule->surf_cumulee += 1.0f;
                }
            }
            if (fTracage)
                DessineRetic(source, TCoordonnee(static_cast<std::int16_t>(X), static_cast<std::int16_t>(Y)), puCible,
                             static_cast<unsigned>(r));
            AvanceRuban(static_cast<std::uint8_t>((i * n + j) * 100 / (n * n)));
        }
    }
    FermeRuban();
    return 1;
}

int Charge_mat_Echantillonneur(TDataMatrix* pSymbole, ECHANTILLONNEUR* echantillonneur)
{
    const unsigned n = pSymbole ? pSymbole->uTaille : 0;
    // The lookups below pass only i and j; this call with a null array is what hands ech the side
    // n, so keep it ahead of them.
    ech(nullptr, static_cast<std::int16_t>(n), 0);
    std::vector<unsigned char> liste_ndg;
    liste_ndg.reserve(n * n);
    if (!echantillonneur || n == 0 || !pSymbole->pCellules)
        return Signale("Pas de Chpliz dans les Jingouz", 553);
    for (unsigned i = 0; i < n; ++i) {
        for (unsigned j = 0; j < n; ++j) {
            ECHANTILLONNEUR* cellule = ech(echantillonneur, static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
            if (cellule->surf_cumulee <= 0) {
                // Real means are never negative, so -1 marks a cell without pixels. It stays out
                // of the threshold and becomes kModuleIndefini.
                cellule->ndg = -1.0f;
                continue;
            }
            // The sum is replaced by the mean in place, so a second call on the same cells would
            // divide again.
            cellule->ndg /= cellule->surf_cumulee;
            liste_ndg.push_back(ArrondiOctet(std::clamp(cellule->ndg, 0.0f, 255.0f), kModule));
        }
    }
    const bool rienLu = liste_ndg.empty();
    if (rienLu)
        Signale("Toutes cellules de surface nulle", 614);
    // Means of 20, 20, 200 and 240 give a threshold of 120: two black modules and two white. A
    // mean equal to the threshold counts as black, so a uniform symbol reads all black.
    const float seuil = rienLu ? 128.0f : Moyenne_courbe(liste_ndg.data(), static_cast<long>(liste_ndg.size()));
    for (unsigned i = 0; i < n; ++i) {
        for (unsigned j = 0; j < n; ++j) {
            // The indices swap here: grid cell (i, j) goes to Cellule(j, i).
            const float ndg = ech(echantillonneur, static_cast<std::int16_t>(i), static_cast<std::int16_t>(j))->ndg;
            *pSymbole->Cellule(j, i) = ndg < 0 ? kModuleIndefini : ndg > seuil ? kModuleBlanc : kModuleNoir;
        }
    }
    // A reading that saw no pixel at all read nothing.
    return rienLu ? 0 : 1;
}

int EchantillonnageDirect(ECHANTILLONNEUR* echantillonneur, unsigned n)
{
    if (!echantillonneur)
        return Signale("Erreur code", 540);
    ech(nullptr, static_cast<std::int16_t>(n), 0);
    const std::int16_t dernier = static_cast<std::int16_t>(n - 1);
    const TVecteur P = ech(echantillonneur, 0, 0)->position;
    const TVecteur Q = ech(echantillonneur, dernier, 0)->position;
    const TVecteur R = ech(echantillonneur, 0, dernier)->position;
    // Cross product of the grid's two edges from cell (0, 0). With P (0, 0), Q (10, 0) and R (0,
    // 10) it is 100 and the result is 1; with Q and R exchanged it is -100 and the caller
    // transposes. For n = 1 the three points coincide and the result is 0.
    const float g = (Q.x - P.x) * (R.y - P.y) - (R.x - P.x) * (Q.y - P.y);
    return g > 0 ? 1 : 0;
}
