/*
 * Reads one cut as a sequence of runs and scores how well it fits an expected odd count n.
 * AnalFreqCoupe thresholds the profile into a change list, converts that to run lengths, bridges
 * very short runs, splits very long ones, and passes the outcome to Critere_frequence. Bridging
 * comes first so that specks inside a long run are absorbed before it is divided. Both repairs
 * keep the total length and the parity of the run count.
 */
#include "symbol/single_cut.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

#include "symbol/curves.h"
#include "symbol/report.h"
#include "symbol/scaltool.h"

namespace {

constexpr const char* kModule = "ANLFREQ";

// In Critere_frequence, K scales the exponent of a term and VN sets where that exponent is zero
// (at twice VN for etn).
constexpr float VN_pof = 0.25f, K_pof = 1.0f;
constexpr float VN_etn = 0.1f, K_etn = 1.0f;
constexpr float VN_nfs = 0.5f, K_nfs = 1.0f;

int Signale(const char* texte)
{
    return symbol_report::SignaleErreur(kModule, texte, 0);
}

bool NombreAttenduValide(int n)
{
    // The count must be odd and at least 3, so that both ends of the cut have the same colour.
    return n > 2 && n % 2 == 1;
}

int RefuseListe()
{
    return Signale("Liste de plages non conforme.");
}

int LongueurTotale(const std::vector<unsigned char>& runs)
{
    return std::accumulate(runs.begin(), runs.end(), 0);
}

// More runs expected than the cut has samples would split runs into empty ones.
bool RunsValides(const std::vector<unsigned char>& runs, int n)
{
    if (!NombreAttenduValide(n) || runs.size() <= 2 || n > LongueurTotale(runs))
        return RefuseListe();
    return true;
}

float LongueurAttendue(const std::vector<unsigned char>& runs, int n)
{
    return static_cast<float>(LongueurTotale(runs)) / n;
}

// The run lengths of a change list: run k ends at the k-th position, the last at L - 1.
std::vector<unsigned char> LongueursPlages(const std::vector<unsigned char>& liste)
{
    std::vector<unsigned char> plages;
    // Starting at -1 counts sample 0 in the first run: the list {2, 1, 3, 7, 11} gives lengths 4,
    // 4 and 4. Entries 0 and 1 are the change count and the first level.
    int precedente = -1;
    for (std::size_t k = 2; k < liste.size(); ++k) {
        plages.push_back(static_cast<unsigned char>(liste[k] - precedente));
        precedente = liste[k];
    }
    return plages;
}

}  // namespace

std::vector<unsigned char> SeuilleCoupe(const unsigned char* profil, float seuil, int L)
{
    // The list keeps its layout even here: no change, level 255, last position 0.
    if (!profil || L <= 0)
        return {0, 255, 0};
    std::vector<unsigned char> changements;
    int premier = -1, niveau = -1;
    for (int i = 0; i < L; ++i) {
        // A sample equal to the threshold has no level of its own and extends the current run.
        // With threshold 100, the samples 200, 200, 100, 50, 50 give the list {1, 1, 2, 4}, hence
        // runs of 3 and 2. Positions are stored in bytes, so L must not exceed 256.
        if (profil[i] == seuil)
            continue;
        const int ici = profil[i] > seuil ? 1 : 0;
        if (niveau < 0)
            premier = ici;
        else if (ici != niveau)
            changements.push_back(static_cast<unsigned char>(i - 1));
        niveau = ici;
    }
    std::vector<unsigned char> liste = {static_cast<unsigned char>(changements.size()),
                                        static_cast<unsigned char>(premier < 0 ? 0 : premier)};
    liste.insert(liste.end(), changements.begin(), changements.end());
    liste.push_back(static_cast<unsigned char>(L - 1));
    return liste;
}

int AlSeuilleCoupe(const unsigned char* profil, float seuil, int L, unsigned char* liste)
{
    if (!liste)
        return Signale("Liste non allouée.");
    const std::vector<unsigned char> l = SeuilleCoupe(profil, seuil, L);
    // The caller's buffer needs up to L + 2 bytes, and three when there is no profile.
    std::copy(l.begin(), l.end(), liste);
    return 1;
}

int pontage_long(std::vector<unsigned char>& runs, int n)
{
    if (!RunsValides(runs, n))
        return 0;
    // Computed once, since merging does not alter the total.
    const float attendue = LongueurAttendue(runs, n);
    for (;;) {
        std::size_t choisi = 0;
        // The shortest eligible run wins, the first one on a tie. End runs are not candidates, as
        // they lack a neighbour, which lets index 0 mean that none was found.
        for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
            const int fusion = runs[i - 1] + runs[i] + runs[i + 1];
            if (runs[i] < attendue / 3 && fusion < 2 * attendue && (choisi == 0 || runs[i] < runs[choisi]))
                choisi = i;
        }
        if (choisi == 0)
            return 1;
        // The run and both neighbours become one. For n = 3, {5, 1, 4, 10, 10} has an expected
        // length of 10 and becomes {10, 10, 10}. The list loses two entries per pass, so the loop
        // ends.
        runs[choisi - 1] = static_cast<unsigned char>(runs[choisi - 1] + runs[choisi] + runs[choisi + 1]);
        runs.erase(runs.begin() + static_cast<long>(choisi), runs.begin() + static_cast<long>(choisi) + 2);
    }
}

int hachage_long(std::vector<unsigned char>& runs, int n)
{
    if (!RunsValides(runs, n))
        return 0;
    const float attendue = LongueurAttendue(runs, n);
    // Marks the pieces already produced, so that they are not split again and the loop ends. It
    // must stay aligned with runs through each erase and insert.
    std::vector<bool> faits(runs.size(), false);
    for (;;) {
        std::size_t choisi = runs.size();
        for (std::size_t i = 0; i < runs.size(); ++i)
            if (!faits[i] && runs[i] > 2 * attendue && (choisi == runs.size() || runs[i] > runs[choisi]))
                choisi = i;
        if (choisi == runs.size())
            return 1;
        const int longueur = runs[choisi];
        // One sample expected per run would ask an even run for one part more than its samples.
        const int D = std::min<int>(ArrondiEntier((longueur / attendue - 1) / 2, kModule), (longueur - 1) / 2);
        const int parts = 2 * D + 1;
        // Equal parts; the remainder goes to the first ones so that the length is kept.
        std::vector<unsigned char> morceaux(static_cast<std::size_t>(parts));
        for (int k = 0; k < parts; ++k)
            morceaux[static_cast<std::size_t>(k)] =
                static_cast<unsigned char>(longueur / parts + (k < longueur % parts));
        runs.erase(runs.begin() + static_cast<long>(choisi));
        runs.insert(runs.begin() + static_cast<long>(choisi), morceaux.begin(), morceaux.end());
        faits.erase(faits.begin() + static_cast<long>(choisi));
        faits.insert(faits.begin() + static_cast<long>(choisi), morceaux.size(), true);
    }
}

int AnalFreqCoupe(const unsigned char* profil, int L, float seuil, int n, TAnalyseCoupe* resultat)
{
    if (!profil || !resultat)
        return Signale("Coupe non allouée.");
    // Positions and lengths are held in bytes, hence the limit of 255. These refusals leave the
    // result unwritten.
    if (L < 1 || L > 255)
        return Signale("Longueur de coupe hors champ.");
    if (!NombreAttenduValide(n) || n > L)
        return RefuseListe();
    const std::vector<unsigned char> liste = SeuilleCoupe(profil, seuil, L);
    // The criterion starts at 1, the rejected value, and keeps it when too few runs remain to be
    // scored.
    TAnalyseCoupe analyse{LongueursPlages(liste), liste[1], 1};
    std::vector<unsigned char>& plages = analyse.plages;
    // Bridging never leaves fewer than three of an odd count, so a cut left with one or two
    // runs is even and would be rejected whatever the splitting did.
    const int lues = static_cast<int>(plages.size());
    if (lues > 2)
        pontage_long(plages, n);
    const int apresPontage = static_cast<int>(plages.size());
    if (apresPontage > 2) {
        hachage_long(plages, n);
        const int f = static_cast<int>(plages.size());
        const float attendue = static_cast<float>(L) / n;
        // Counts the runs within a third of the expected length: for L = 30 and n = 3, those of 7
        // to 13 samples.
        const int conformes = static_cast<int>(std::count_if(
            plages.begin(), plages.end(), [&](unsigned char p) { return std::fabs(p - attendue) <= attendue / 3; }));
        const STATISTIQUES s = Statistiques_courbe(plages.data(), f);
        // The last two arguments are the runs removed by bridging and those added by splitting, so
        // heavy repair worsens the score.
        analyse.critere = Critere_frequence(f, conformes, s.moy, s.ecart_type, lues - apresPontage, f - apresPontage);
    }
    *resultat = analyse;
    return 1;
}

float Critere_frequence(int f, int b, float c, float d, int e, int g)
{
    // Guards both divisions below: a near-zero mean is refused, and f = 0 is caught as an even
    // count.
    if (c < 0.0001f || f % 2 == 0)
        return 1.0f;
    const float ff = static_cast<float>(f);
    // Lower is better, and the arctangent maps the positive sum into 0 to 1. With all runs
    // conforming, no deviation and no repair, the terms are 0.47, 0.82 and 0.61, and the score is
    // about 0.69, the lowest a cut can reach here.
    const double somme = std::exp(-K_pof * (b / ff - VN_pof)) + std::exp((d / c - 2 * VN_etn) * K_etn) +
                         std::exp(((e + g) / ff - VN_nfs) * K_nfs);
    return static_cast<float>(2 / M_PI * std::atan(somme));
}
