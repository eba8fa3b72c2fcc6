/*
 * Measures how regular the light and dark runs of a profile are. The profile is binarised and cut
 * into runs, the interior runs set a tolerance, and end runs that break it or have the wrong
 * colour are dropped before the final statistics. AnalyseFrequenceLigne does this on a copy,
 * AnalyseDestFrequenceLigne on the caller's buffer. CritereValiditeFrequenceDUneLigne then turns
 * such statistics into a score using the same tolerance formula.
 */
#include "symbol/run_analysis.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "symbol/curves.h"
#include "symbol/scaltool.h"

namespace {

constexpr const char* kModule = "ANLFREQ";

bool Sombre(unsigned char echantillon)
{
    return echantillon == 0;
}

// Whether the run at each end is to be dropped for its colour alone.
void RetraitsParCouleur(const unsigned char* profil, int L, unsigned flags, int* debut, int* fin)
{
    *debut = 0;
    *fin = 0;
    // Without both flags no end is dropped for its colour; the length test in the caller still
    // applies.
    if (!(flags & kRunsBordsConnus) || !(flags & kRunsRetraitBord))
        return;
    const bool attenduSombre = (flags & kRunsBordsSombres) != 0;
    const bool ancreEnFin = (flags & kRunsAncreEnFin) != 0;
    const bool ancreSombre = Sombre(ancreEnFin ? profil[L - 1] : profil[0]);
    const bool autreSombre = Sombre(ancreEnFin ? profil[0] : profil[L - 1]);
    const int ancre = ancreSombre == attenduSombre;
    // An even count ends in two colours, an odd one in the same colour twice.
    int autre = 0;
    // With dark borders expected and an even count, the far end is dropped when it is light; with
    // an odd count, when it is dark. If the parity is unknown, the far end is left to the length
    // test.
    if (flags & kRunsPariteConnue)
        autre = (flags & kRunsComptePair) ? autreSombre != attenduSombre : autreSombre == attenduSombre;
    *debut = ancreEnFin ? autre : ancre;
    *fin = ancreEnFin ? ancre : autre;
}

bool HorsBornes(unsigned longueur, int bas, int haut)
{
    // The comparison is signed because bas can be negative: a mean of 2 with a deviation of 2
    // gives a tolerance of 4.4 and a lower bound of -2. Both bounds are accepted lengths.
    return static_cast<int>(longueur) < bas || static_cast<int>(longueur) > haut;
}

}  // namespace

int SeuilleLigne(unsigned char* profil, unsigned L, float seuil)
{
    if (!profil)
        return 0;
    for (unsigned i = 0; i < L; ++i)
        profil[i] = profil[i] > seuil ? 255 : 0;
    return 1;
}

int ShiftTable(float* table, unsigned n, int k)
{
    // With n = 5 and k = -2, entries 2 to 4 move to 0 to 2 and 3 is returned; with k = 2, entries
    // 0 to 2 move to 2 to 4 and the last two are lost. The ranges can overlap, hence memmove.
    if (k <= 0) {
        const unsigned pas = static_cast<unsigned>(-k);
        if (pas >= n)
            return static_cast<int>(n) + k;
        std::memmove(table, table + pas, (n - pas) * sizeof(float));
        return static_cast<int>(n) + k;
    }
    const unsigned pas = static_cast<unsigned>(k);
    if (pas < n)
        std::memmove(table + pas, table, (n - pas) * sizeof(float));
    return 0;
}

int AnalyseDestFrequenceLigne(unsigned char* profil, int L, float seuil, int* f, float* moyenne, float* sigma,
                              unsigned* plusCourt, unsigned* plusLong, int* retraitDebut, int* retraitFin,
                              float* tolerance, int* statut, unsigned flags, float* centres)
{
    if (!profil || !f || !moyenne || !sigma || !plusCourt || !plusLong || !retraitDebut || !retraitFin || !tolerance ||
        !statut || L <= 1 || seuil < 0)
        return 0;
    *statut = 0;
    SeuilleLigne(profil, static_cast<unsigned>(L), seuil);

    std::vector<std::uint16_t> runs;
    std::vector<float> milieux;
    int debut = 0;
    // The extra step i = L closes the last run. The centre is a fraction of the length: samples 4
    // to 7 of 20 give (4 + 7 + 1) / 2 / 20 = 0.3.
    for (int i = 1; i <= L; ++i) {
        if (i < L && profil[i] == profil[debut])
            continue;
        runs.push_back(static_cast<std::uint16_t>(i - debut));
        milieux.push_back((debut + (i - 1) + 1) / 2.0f / static_cast<float>(L));
        debut = i;
    }
    int nb = static_cast<int>(runs.size());
    // This still returns 1, so callers must test the status before reading the other results.
    if (nb < 4) {
        *statut |= kRunsMoinsDeQuatre;
        return 1;
    }
    if (centres)
        std::copy(milieux.begin(), milieux.end(), centres);

    // End runs may be truncated, so they do not influence the tolerance they are judged by. Four
    // runs or more leave at least two here. A mean of 5 and a deviation of 0.5 give a tolerance of
    // 2, so end runs of 3 to 7 samples pass.
    const STATISTIQUES interieurs = Statistiques_courbe(runs.data() + 1, nb - 2);
    const float mu = interieurs.moy;
    const float t = std::max(2 * interieurs.ecart_type + 0.2f * mu, 1.0f);
    *tolerance = t;

    RetraitsParCouleur(profil, L, flags, retraitDebut, retraitFin);
    const int bas = ArrondiEntier(mu - t, kModule);
    const int haut = ArrondiEntier(mu + t, kModule);
    // The end goes before the start, while nb - 1 still indexes the last run.
    if (*retraitFin || HorsBornes(runs[nb - 1], bas, haut)) {
        *retraitFin = 1;
        --nb;
    }
    int premier = 0;
    if (*retraitDebut || HorsBornes(runs[0], bas, haut)) {
        *retraitDebut = 1;
        // Moves the centres so that entry 0 belongs to the first kept run; runs itself stays in
        // place and premier skips its first entry.
        if (centres)
            ShiftTable(centres, static_cast<unsigned>(nb), -1);
        --nb;
        premier = 1;
    }
    // Parity is enforced only if both ends survived. For example, 22 runs where an odd count is
    // required become 21, marked in the status and not in retraitFin.
    if ((flags & kRunsPariteConnue) && !*retraitDebut && !*retraitFin) {
        const bool pair = nb % 2 == 0;
        if (pair != ((flags & kRunsComptePair) != 0)) {
            --nb;
            *statut |= kRunsCorrectionParite;
        }
    }

    const STATISTIQUES gardes = Statistiques_courbe(runs.data() + premier, nb);
    *f = std::min(nb, 32767);
    *moyenne = gardes.moy;
    *sigma = gardes.ecart_type;
    *plusCourt = gardes.min;
    *plusLong = gardes.max;
    return 1;
}

int AnalyseFrequenceLigne(const unsigned char* profil, int L, float seuil, int* f, float* moyenne, float* sigma,
                          unsigned* plusCourt, unsigned* plusLong, int* statut, int* retraitDebut, int* retraitFin,
                          float* tolerance, unsigned flags, float* centres)
{
    if (!profil || L <= 0)
        return 0;
    // The analysis overwrites its input, so it works on a copy and the caller's samples keep their
    // grey levels.
    std::vector<unsigned char> copie(profil, profil + L);
    return AnalyseDestFrequenceLigne(copie.data(), L, seuil, f, moyenne, sigma, plusCourt, plusLong, retraitDebut,
                                     retraitFin, tolerance, statut, flags, centres);
}

int CritereValiditeFrequenceDUneLigne(int f, float periode, float sigma, unsigned char plusCourt,
                                      unsigned char plusLong, float* critere)
{
    if (!critere || f <= 0)
        return 0;
    // A mean of 5 and a deviation of 0.5 allow 3 to 7: extremes 4 and 6 score 0.05, while a
    // longest run of 8 scores 1.
    const float t = std::max(2 * sigma + 0.2f * periode, 1.0f);
    const int bas = ArrondiEntier(periode - t, kModule);
    const int haut = ArrondiEntier(periode + t, kModule);
    const bool regulier = !HorsBornes(plusCourt, bas, haut) && !HorsBornes(plusLong, bas, haut);
    *critere = regulier ? sigma / 10 : 1.0f;
    return 1;
}
